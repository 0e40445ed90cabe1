#pragma once
// A marker of a clip: a time, free attributes and exactly one clip-effect group that acts for the
// group's durationSeconds from the marker's time. Always owned by a std::shared_ptr.
// Thread contract: main thread only.
#include <memory>

#include "MotionFramework/Core/MediaTime.h"
#include "MotionFramework/Effects/ClipEffectGroupContainer.h"
#include "OrbelFoundation/ArchiverNode.h"
#include "OrbelFoundation/Observable.h"
#include "OrbelFoundation/Properties.h"
#include "OrbelFoundation/UnarchiverNode.h"

namespace Orbel::MotionFramework {

class ClipEffectGroup;
class NewClip;
class TimelineState;

class NewMarker : public Foundation::Observable,
                  public Foundation::Unarchivable,
                  public Foundation::Archivable,
                  public ClipEffectGroupContainer {
public:
    NewMarker();
    explicit NewMarker(const MediaTime& markerTime);
    // The other's time, a copy of its attributes and of its group; no clip.
    explicit NewMarker(const std::shared_ptr<const NewMarker>& other);
    ~NewMarker() override;

    const MediaTime& markerTime() const { return m_marker_time; }
    // Silent when the time is unchanged; not clamped.
    void setMarkerTime(const MediaTime& markerTime);
    const Foundation::Properties& attributes() const { return m_attributes; }
    // Announces on every call.
    void setAttributes(const Foundation::Properties& attributes);
    std::shared_ptr<ClipEffectGroup> clipEffectGroup() const { return m_clip_effect_group; }
    void setClipEffectGroup(const std::shared_ptr<ClipEffectGroup>& group);

    std::shared_ptr<NewClip> markerContainer() const;
    // A clip is set once while it lives; null is always accepted.
    void setMarkerContainer(const std::shared_ptr<NewClip>& clip);

    std::shared_ptr<TimelineState> getTimelineState() const;
    void setTimelineState(const std::shared_ptr<TimelineState>& state);

    std::list<Foundation::String> allAttributeKeys() const override;
    std::list<Foundation::String> toOneKeys() const override;
    boost::any valueForKey(const Foundation::String& key) override;
    void setValueForKey(const boost::any& value, const Foundation::String& key) override;
    std::shared_ptr<Foundation::Observable> objectForKey(const Foundation::String& key) override;
    void setObjectForKey(const std::shared_ptr<Foundation::Observable>& object, const Foundation::String& key) override;
    std::shared_ptr<Foundation::ObjectSpecifier> objectSpecifier() const override;

    std::shared_ptr<Foundation::ObjectSpecifier>
    objectSpecifierForClipEffectGroup(const std::shared_ptr<ClipEffectGroup>& group) const override;

    void archive(const boost::shared_ptr<Foundation::ArchiverNode>& node, Foundation::String& typeName) override;
    void unarchive(const boost::shared_ptr<Foundation::UnarchiverNode>& node) override;

private:
    // Swaps the group and its owner links, without notification.
    void replaceClipEffectGroup(const std::shared_ptr<ClipEffectGroup>& group);

    MediaTime m_marker_time;
    Foundation::Properties m_attributes;
    std::shared_ptr<ClipEffectGroup> m_clip_effect_group;
    std::weak_ptr<NewClip> m_marker_container;
};

// True when the first marker's time is strictly before the second's.
bool MarkerLess(const std::shared_ptr<NewMarker>& first, const std::shared_ptr<NewMarker>& second);

} // namespace Orbel::MotionFramework
