#pragma once
// The abstract base of every element of a movie's timeline: identity, free-form clip attributes,
// markers, clip-effect groups, the weak link to the container that holds it, and the default answers
// of the clip interface. Clips are always owned by a std::shared_ptr.
// Thread contract: main thread only.
#include <memory>
#include <unordered_set>
#include <vector>

#include <boost/signals2/signal.hpp>

#include "MotionFramework/Core/MarkerContainer.h"
#include "MotionFramework/Core/MediaTime.h"
#include "MotionFramework/Core/RenderingTypes.h"
#include "MotionFramework/Core/TimeInterval.h"
#include "MotionFramework/Effects/ClipEffectGroupContainer.h"
#include "OrbelFoundation/ArchiverNode.h"
#include "OrbelFoundation/GeometryPrimitives.h"
#include "OrbelFoundation/Observable.h"
#include "OrbelFoundation/Properties.h"
#include "OrbelFoundation/URL.h"
#include "OrbelFoundation/UnarchiverNode.h"
#include "OrbelFoundation/Uuid.h"

namespace Orbel::MotionFramework {

class ClipEffectGroup;
class ImageSource;
class MediaReferences;
class MixedAudioMovie;
class NewClipContainer;
class NewCompositedClip;
class NewConnectedClip;
class NewMarker;
class Segment;
class TimelineState;

class NewClip : public Foundation::Observable,
                public Foundation::Unarchivable,
                public Foundation::Archivable,
                public MarkerContainer,
                public ClipEffectGroupContainer {
public:
    using ImageSourceChangedSignal = boost::signals2::signal<void(std::shared_ptr<NewClip>, bool)>;

    // Key-value coding keys.
    static constexpr wchar_t ClipAttributesKey[] = L"clipAttributes";
    static constexpr wchar_t MarkersKey[] = L"markers";
    static constexpr wchar_t ClipEffectGroupsKey[] = L"clipEffectGroups";

    NewClip();
    ~NewClip() override;

    // Replaces the attributes without notification.
    void initialize(const Foundation::Properties& clipAttributes);
    std::shared_ptr<NewClip> shared_from_this();
    std::shared_ptr<const NewClip> shared_from_this() const;

    const Foundation::Uuid& uuid() const { return m_uuid; }
    unsigned int ordinal() const { return m_ordinal; }
    void setOrdinal(unsigned int ordinal) { m_ordinal = ordinal; }
    ImageSourceChangedSignal& imageSourceChangedSignal() { return m_image_source_changed_signal; }

    // Set by the connector or compositor that holds the clip; a live container is set once, null is
    // always accepted.
    void setClipContainer(const std::shared_ptr<NewClipContainer>& container);
    std::shared_ptr<NewClipContainer> clipContainer() const;
    // The container when it is of that kind (a track, or a photo track's clip sequence), else null.
    std::shared_ptr<NewCompositedClip> compositedClipContainer() const;
    std::shared_ptr<NewConnectedClip> connectedClipContainer() const;

    // Every change announces "clipAttributes", even when the value is unchanged.
    void setClipAttributes(const Foundation::Properties& clipAttributes);
    void setValueForClipAttribute(const boost::any& value, const Foundation::String& key);
    void removeValueForClipAttribute(const Foundation::String& key);
    bool containsValueForClipAttribute(const Foundation::String& key) const;
    // A missing key is stored with the default, silently: reading (a repaint, say) is no edit.
    boost::any valueForClipAttribute(const Foundation::String& key, const boost::any& defaultValue);
    const Foundation::Properties& clipAttributes() const { return m_clip_attributes; }

    const std::vector<std::shared_ptr<NewMarker>>& markers() const { return m_markers; }
    // Throws std::out_of_range past the end.
    std::shared_ptr<NewMarker> markerAtIndex(unsigned int index) const;
    unsigned int indexOfMarker(const std::shared_ptr<NewMarker>& marker) const;
    const std::vector<std::shared_ptr<ClipEffectGroup>>& clipEffectGroups() const { return m_clip_effect_groups; }
    unsigned int indexOfClipEffectGroup(const std::shared_ptr<ClipEffectGroup>& group) const;

    // t minus where this clip starts in its container; the clip must have one.
    MediaTime convertParentTimeToClipTime(const MediaTime& t) const;
    // t minus the start of each link from this clip up to the top container.
    MediaTime convertGlobalTimeToClipTime(const MediaTime& t) const;

    // Key-value coding: "clipAttributes"; to-many "markers" and "clipEffectGroups".
    std::list<Foundation::String> allAttributeKeys() const override;
    std::list<Foundation::String> toManyKeys() const override;
    boost::any valueForKey(const Foundation::String& key) override;
    void setValueForKey(const boost::any& value, const Foundation::String& key) override;
    unsigned int countOfObjects(const Foundation::String& key) override;
    std::shared_ptr<Foundation::Observable> objectInObjectsAtIndex(unsigned int index,
                                                                   const Foundation::String& key) override;
    // An element that still has another owner is refused before anything changes.
    void insertObjectAtIndex(const std::shared_ptr<Foundation::Observable>& object, unsigned int index,
                             const Foundation::String& key) override;
    void removeObjectAtIndex(unsigned int index, const Foundation::String& key) override;
    // Its container's specifier for it; a clip without container fails the check.
    std::shared_ptr<Foundation::ObjectSpecifier> objectSpecifier() const override;

    // Every concrete clip makes an instance of its own class (in a shared pointer) and calls copyFrom.
    virtual std::shared_ptr<NewClip> copy(bool keepIdentity) const = 0;
    // Copies the base's data into a fresh clip; subclasses call it first.
    virtual void copyFrom(const std::shared_ptr<const NewClip>& other, bool keepIdentity);
    // The segment of the whole clip; clips with finer segments override both.
    virtual std::shared_ptr<Segment> firstSegment() const;
    virtual std::list<std::shared_ptr<Segment>> segments() const;
    virtual ImageModelPtr thumbnailImageModelWithSize(const geometry::Size& size);
    // The bare picture passed through the clip-effect groups (last to first), then through a copy of the
    // group of each marker, the clip's own and the session's markers in the interval, earliest first.
    ImageModelPtr imageModelForTimeWithEffects(const MediaTime& t, const geometry::Rectangle& frame,
                                               const TimeInterval& interval, const MotionSessionPtr& session);
    // Bit 1: the clip shows pictures; bit 2: it carries audio.
    virtual int clipMediaType() const = 0;
    // The states of the markers; every clip kind's own state embeds this one.
    virtual std::shared_ptr<TimelineState> getTimelineState() const;
    // Restores the markers of a state taken from this clip (pairs up to the shorter list).
    virtual void setTimelineState(const std::shared_ptr<TimelineState>& state);
    virtual void willSaveToPath(const Foundation::String& path);
    virtual void didLoadFromPath(const Foundation::String& path);
    // Climbs to the top of the clip tree.
    virtual void audioChanged();
    virtual void calculateEndTime(MediaTime& first, MediaTime& second) const = 0;
    virtual MediaTime duration() const = 0;
    // Width over height.
    virtual float aspectRatio() const = 0;
    virtual int aspectRatioBehavior() const;
    virtual float intrinsicAspectRatio() const;
    virtual void changeAspectRatio(float aspectRatio);
    virtual void backgroundColorChanged();
    // The bare picture at the clip time; null: the clip shows nothing.
    virtual ImageModelPtr imageModelForTime(const MediaTime& t, const geometry::Size& size,
                                            const MotionSessionPtr& session);
    virtual void buildMediaReferences(const std::shared_ptr<MediaReferences>& references);
    virtual bool doesContainMedia() const;
    virtual void changeMediaFromURL(const Foundation::URL& from, const Foundation::URL& to);
    // The mode of the rendering pass (2 for playback).
    virtual void beginRendering(int mode);
    virtual void endRendering(int mode);
    virtual bool isEmpty() const;
    virtual bool limitTransitionOverlap() const;
    // True when nothing was added.
    virtual bool addAudioToMovie(const std::shared_ptr<MixedAudioMovie>& movie, const MediaTime& start);
    virtual std::unordered_set<std::shared_ptr<ImageSource>> imageSourcesInTimeInterval(const TimeInterval& interval);
    virtual boost::any valueForKeyAtTime(const Foundation::String& key, const MediaTime& t);
    virtual Foundation::Properties metadata() const;

    // Writes "clipAttributes", "uuid", "markers" and "clipEffectGroups"; the type name is "clip".
    void archive(const boost::shared_ptr<Foundation::ArchiverNode>& node, Foundation::String& typeName) override;
    void unarchive(const boost::shared_ptr<Foundation::UnarchiverNode>& node) override;
    // The clip factory: the clip kind registered under the element's "type", read from the element;
    // null for a type no kind answers and for an element its kind reports as malformed (MalformedData).
    static std::shared_ptr<NewClip> unarchiveClip(const boost::shared_ptr<Foundation::UnarchiverNode>& node);

    std::shared_ptr<Foundation::ObjectSpecifier>
    objectSpecifierForMarker(const std::shared_ptr<NewMarker>& marker) const override;
    std::shared_ptr<Foundation::ObjectSpecifier>
    objectSpecifierForClipEffectGroup(const std::shared_ptr<ClipEffectGroup>& group) const override;

protected:
    ImageSourceChangedSignal m_image_source_changed_signal;

private:
    template <typename Change>
    void changeClipAttributes(Change change);
    void insertMarker(const std::shared_ptr<NewMarker>& marker, unsigned int index);
    void insertClipEffectGroup(const std::shared_ptr<ClipEffectGroup>& group, unsigned int index);

    std::weak_ptr<NewClipContainer> m_clip_container;
    Foundation::Properties m_clip_attributes;
    std::vector<std::shared_ptr<NewMarker>> m_markers;
    std::vector<std::shared_ptr<ClipEffectGroup>> m_clip_effect_groups;
    Foundation::Uuid m_uuid;
    unsigned int m_ordinal = 0;
};

// Every clip hashes to 1, so hashed sets of clips keep them in one bucket.
std::size_t hash_value(const std::shared_ptr<NewClip>& clip);

} // namespace Orbel::MotionFramework
