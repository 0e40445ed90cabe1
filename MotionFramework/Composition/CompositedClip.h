#pragma once
// A stack of layers shown at once: the master clip of a movie, audio tracks and object tracks. Each
// layer is a ClipCompositor (a clip, its start time here and its frame in unit coordinates of this
// picture), kept bottom first; every later layer is drawn over the ones before it. Layers are
// independent in time and the stack lasts until its latest layer ends.
// Layers come and go only through the key-value insertion and removal of "clipCompositors", so every
// change of the stack is observed and reported up the clip tree.
// Always owned by a std::shared_ptr.
// Thread contract: main thread only.
#include <vector>

#include "MotionFramework/Composition/ClipCompositorOwner.h"
#include "MotionFramework/Core/ClipContainer.h"

namespace Orbel::MotionFramework {

class ClipCompositor;
class NewAudioClip;

class NewCompositedClip : public NewClipContainer, public ClipCompositorOwner {
public:
    using ClipCompositorsChangedSignal = boost::signals2::signal<void(std::shared_ptr<NewCompositedClip>)>;

    // Key-value coding keys.
    static constexpr wchar_t AspectRatioKey[] = L"aspectRatio";
    static constexpr wchar_t ClipCompositorsKey[] = L"clipCompositors";

    // No layers, aspect ratio 1, the master clip's role.
    NewCompositedClip();
    explicit NewCompositedClip(float aspectRatio);
    ~NewCompositedClip() override;

    std::shared_ptr<NewCompositedClip> shared_from_this();
    std::shared_ptr<const NewCompositedClip> shared_from_this() const;

    // Emitted after every insertion and removal of a layer.
    ClipCompositorsChangedSignal& clipCompositorsChangedSignal() { return m_clip_compositors_changed_signal; }

    // Announces on every call; the layers' clips keep their aspect ratios (changeAspectRatio passes a
    // new ratio down).
    void setAspectRatio(float aspectRatio);
    // A track role (TrackRole.h); any other value fails the check. Not announced.
    void setClipType(unsigned int clipType);

    // The new layer goes directly below the layer of `above`, or on top when `above` is null or not here.
    void insertClip(const std::shared_ptr<NewClip>& clip, const std::shared_ptr<NewClip>& above,
                    const geometry::Rectangle& frame, const MediaTime& start);
    // Below the clip at the index; on top past the last index.
    void insertClip(const std::shared_ptr<NewClip>& clip, unsigned int index, const geometry::Rectangle& frame,
                    const MediaTime& start);
    // On top.
    void addClip(const std::shared_ptr<NewClip>& clip, const geometry::Rectangle& frame, const MediaTime& start);
    void addClipCompositor(const std::shared_ptr<ClipCompositor>& compositor, const geometry::Rectangle& frame,
                           const MediaTime& start);
    const std::vector<std::shared_ptr<ClipCompositor>>& clipCompositors() const { return m_clip_compositors; }
    unsigned int indexOfClipCompositor(const std::shared_ptr<ClipCompositor>& compositor) const override;
    // The first layer holding this very clip; null when none does.
    std::shared_ptr<ClipCompositor> clipCompositorForClip(const std::shared_ptr<NewClip>& clip) const;
    // Removes every layer, bottom first.
    void removeAllClips();
    void setClipCompositors(const std::vector<std::shared_ptr<ClipCompositor>>& compositors);

    // The operations below that name a clip fail with "clip_compositor != NULL" when it has no layer
    // here, before anything changes.
    void removeClip(const std::shared_ptr<NewClip>& clip);
    // Also reports the moved clip's timing change to this clip's container.
    void setStartTimeForClip(const std::shared_ptr<NewClip>& clip, const MediaTime& start);
    geometry::Rectangle frameForClip(const std::shared_ptr<NewClip>& clip) const;
    void setFrameForClip(const std::shared_ptr<NewClip>& clip, const geometry::Rectangle& frame);

    // Audio tracks. The clip is replaced by a trimmed copy on top, placed so that its sound keeps its
    // movie times.
    void trimAudioClip(const std::shared_ptr<NewAudioClip>& clip);
    // Splits the clip at the time of this track when that lies more than 0.1 s inside the part between
    // its fades; the second half becomes a trimmed copy on top, the first half ends at the split
    // without a fade-out and is trimmed in turn.
    void splitAudioClip(const std::shared_ptr<NewAudioClip>& clip, const MediaTime& time);
    MediaTime startTimeForClip(const std::shared_ptr<NewClip>& clip) const override;
    MediaTime endTimeForClip(const std::shared_ptr<NewClip>& clip) const override;

    // Key-value coding: "aspectRatio"; to-many "clipCompositors".
    std::list<Foundation::String> allAttributeKeys() const override;
    std::list<Foundation::String> toManyKeys() const override;
    boost::any valueForKey(const Foundation::String& key) override;
    void setValueForKey(const boost::any& value, const Foundation::String& key) override;
    unsigned int countOfObjects(const Foundation::String& key) override;
    std::shared_ptr<Foundation::Observable> objectInObjectsAtIndex(unsigned int index,
                                                                   const Foundation::String& key) override;
    void insertObjectAtIndex(const std::shared_ptr<Foundation::Observable>& object, unsigned int index,
                             const Foundation::String& key) override;
    void removeObjectAtIndex(unsigned int index, const Foundation::String& key) override;

    std::shared_ptr<NewClip> copy(bool keepIdentity) const override;
    // The source must be a composited clip; its layers are copied with the same flag.
    void copyFrom(const std::shared_ptr<const NewClip>& other, bool keepIdentity) override;
    int clipMediaType() const override;
    std::shared_ptr<TimelineState> getTimelineState() const override;
    // Restores the layers pair by pair (up to the shorter list), then the clip.
    void setTimelineState(const std::shared_ptr<TimelineState>& state) override;
    void willSaveToPath(const Foundation::String& path) override;
    void didLoadFromPath(const Foundation::String& path) override;
    // The latest end of any layer, for each of the two end times; 0 without layers.
    void calculateEndTime(MediaTime& first, MediaTime& second) const override;
    MediaTime duration() const override;
    float aspectRatio() const override { return m_aspect_ratio; }
    // Stores the ratio, then gives each layer's clip the ratio of the part of the picture it covers.
    void changeAspectRatio(float aspectRatio) override;
    void backgroundColorChanged() override;
    // The layers' pictures at this clip's time t composited bottom first (source over); the null model
    // of the size when no layer shows.
    ImageModelPtr imageModelForTime(const MediaTime& t, const geometry::Size& size,
                                    const MotionSessionPtr& session) override;
    void buildMediaReferences(const std::shared_ptr<MediaReferences>& references) override;
    bool doesContainMedia() const override;
    void changeMediaFromURL(const Foundation::URL& from, const Foundation::URL& to) override;
    void beginRendering(int mode) override;
    void endRendering(int mode) override;
    bool isEmpty() const override;
    bool limitTransitionOverlap() const override { return true; }
    // Each layer's clip at the layer's start time; the time argument is not used. True when every
    // layer answered true.
    bool addAudioToMovie(const std::shared_ptr<MixedAudioMovie>& movie, const MediaTime& start) override;
    std::unordered_set<std::shared_ptr<ImageSource>> imageSourcesInTimeInterval(const TimeInterval& interval) override;

    // The clip base's children, "clipCompositors", "aspectRatio" and "clipType"; the type name is
    // "composited-clip".
    void archive(const boost::shared_ptr<Foundation::ArchiverNode>& node, Foundation::String& typeName) override;
    // A layer whose clip cannot be read (an unknown clip type) is malformed data: it is reported on
    // standard error and left out.
    void unarchive(const boost::shared_ptr<Foundation::UnarchiverNode>& node) override;

    unsigned int clipCount() const override { return static_cast<unsigned int>(m_clip_compositors.size()); }
    std::shared_ptr<NewClip> clipAtIndex(unsigned int index) const override;
    unsigned int indexOfClip(const std::shared_ptr<NewClip>& clip) const override;
    std::list<std::shared_ptr<NewClip>> clips() const override;
    // "<this clip>.clipCompositors[i].clip".
    std::shared_ptr<Foundation::ObjectSpecifier>
    objectSpecifierForClip(const std::shared_ptr<NewClip>& clip) const override;
    // Rebuilds this clip's old duration from the clip's old duration and reports it upwards.
    void containedClipDurationChanged(const std::shared_ptr<NewClip>& clip, const MediaTime& oldDuration,
                                      const MediaTime& newDuration) override;
    int clipType() const override { return static_cast<int>(m_clip_type); }

private:
    void insertClipCompositor(const std::shared_ptr<ClipCompositor>& compositor, unsigned int index);
    void removeClipCompositor(unsigned int index);
    // Fails the check when the clip has no layer here.
    std::shared_ptr<ClipCompositor> requireClipCompositor(const std::shared_ptr<NewClip>& clip) const;
    // The aspect ratio of the part of the picture the frame covers.
    float aspectRatioForFrame(const geometry::Rectangle& frame) const;

    std::vector<std::shared_ptr<ClipCompositor>> m_clip_compositors;
    float m_aspect_ratio = 1.0f;
    unsigned int m_clip_type = 0;
    ClipCompositorsChangedSignal m_clip_compositors_changed_signal;
};

} // namespace Orbel::MotionFramework
