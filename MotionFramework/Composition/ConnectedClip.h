#pragma once
// The clip container that plays its clips one after the other, each joined to the next by the
// transition of its connector: a photo track, or a layout group inside one. Times are local: 0 is the
// start of the first connector. Start times are cached beside the connectors and refreshed on read.
// Always owned by a std::shared_ptr.
// Thread contract: main thread (or the thread that renders); no locking, and even const reads write
// the timing cache.
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <limits>
#include <memory>
#include <vector>

#include "MotionFramework/Composition/ClipConnectorOwner.h"
#include "MotionFramework/Composition/DecoratorClip.h"

namespace Orbel::MotionFramework {

class NewConnectedClip : public DecoratorClip, public ClipConnectorOwner {
public:
    using ImageSourceSet = std::unordered_set<std::shared_ptr<ImageSource>>;

    // Key-value coding keys.
    static constexpr wchar_t AspectRatioKey[] = L"aspectRatio";
    static constexpr wchar_t ClipConnectorsKey[] = L"clipConnectors";
    // The unit named by failed checks.
    static constexpr char FailureSource[] = "MotionFramework/ConnectedClip";

    NewConnectedClip();
    explicit NewConnectedClip(float aspectRatio);
    ~NewConnectedClip() override;

    std::shared_ptr<NewConnectedClip> shared_from_this();
    std::shared_ptr<const NewConnectedClip> shared_from_this() const;

    // Announces on every call, even for the current value.
    void setAspectRatio(float aspectRatio);
    float aspectRatio() const override { return m_aspect_ratio; }
    void changeAspectRatio(float aspectRatio) override;
    int clipType() const override { return static_cast<int>(m_clip_type); }
    // Set by the code that builds tracks and groups, right after construction; not announced.
    void setClipType(unsigned int clipType) { m_clip_type = clipType; }
    bool limitTransitionOverlap() const override { return true; }

    // Queries over the sequence; clips and connectors are compared by identity.
    unsigned int clipCount() const override { return static_cast<unsigned int>(m_clip_connectors.size()); }
    std::shared_ptr<ClipConnector> clipConnectorAtIndex(unsigned int index) const;
    std::shared_ptr<NewClip> clipAtIndex(unsigned int index) const override;
    std::vector<std::shared_ptr<ClipConnector>> clipConnectors() const;
    // The same list without the copy, for walks over long sequences: valid until the list next changes.
    const std::vector<std::shared_ptr<ClipConnector>>& clipConnectorList() const;
    std::list<std::shared_ptr<NewClip>> clips() const override;
    std::shared_ptr<ClipConnector> firstClipConnector() const;
    std::shared_ptr<ClipConnector> lastClipConnector() const;
    // The connected clip must not be empty.
    std::shared_ptr<NewClip> firstClip() const;
    std::shared_ptr<NewClip> lastClip() const;
    std::shared_ptr<ClipConnector> clipConnectorForClip(const std::shared_ptr<NewClip>& clip) const;
    std::shared_ptr<ClipConnector>
    clipConnectorForTransition(const std::shared_ptr<Transition>& transition) const override;
    // The transition must belong to this connected clip.
    std::shared_ptr<NewClip> clipForTransition(const std::shared_ptr<Transition>& transition) const;
    std::shared_ptr<ClipConnector> clipConnectorAfter(const std::shared_ptr<ClipConnector>& connector) const;
    std::shared_ptr<ClipConnector> clipConnectorBefore(const std::shared_ptr<ClipConnector>& connector) const;
    std::shared_ptr<NewClip> clipAfter(const std::shared_ptr<NewClip>& clip) const;
    std::shared_ptr<NewClip> clipBefore(const std::shared_ptr<NewClip>& clip) const;
    bool containsClip(const std::shared_ptr<NewClip>& clip) const;
    unsigned int indexOfClip(const std::shared_ptr<NewClip>& clip) const override;
    unsigned int indexOfClipConnector(const std::shared_ptr<ClipConnector>& connector) const override;
    std::shared_ptr<Foundation::ObjectSpecifier>
    objectSpecifierForClip(const std::shared_ptr<NewClip>& clip) const override;
    int clipMediaType() const override;
    bool doesContainMedia() const override;
    bool isEmpty() const override;

    // Editing, through the key-value coding so that undo records it.
    void insertClipConnector(const std::shared_ptr<ClipConnector>& connector, unsigned int index);
    void uninsertClipConnectorAtIndex(unsigned int index);
    void removeAllClipConnectors();
    // Appends each connector at the end; those present stay.
    void setClipConnectors(const std::vector<std::shared_ptr<ClipConnector>>& connectors);

    // Forwarded to every connector or clip, in order. Media references include the background photos.
    void buildMediaReferences(const std::shared_ptr<MediaReferences>& references) override;
    void changeMediaFromURL(const Foundation::URL& from, const Foundation::URL& to) override;
    void beginRendering(int mode) override;
    void endRendering(int mode) override;
    void backgroundColorChanged() override;
    void willSaveToPath(const Foundation::String& path) override;
    void didLoadFromPath(const Foundation::String& path) override;
    // Each clip at its connector's start; true only when every clip answered true.
    bool addAudioToMovie(const std::shared_ptr<MixedAudioMovie>& movie, const MediaTime& start) override;

    // Timing.
    void calculateEndTime(MediaTime& first, MediaTime& second) const override;
    MediaTime duration() const override;
    MediaTime startTimeForClipConnector(const std::shared_ptr<ClipConnector>& connector) const;
    // The start of the connector at the index, which must be below clipCount().
    MediaTime startTimeAtIndex(std::size_t index) const;
    MediaTime startTimeForClip(const std::shared_ptr<NewClip>& clip) const override;
    MediaTime endTimeForClip(const std::shared_ptr<NewClip>& clip) const override;
    // t - start, clamped to the clip's [0, duration].
    MediaTime relativeTimeForClipConnector(const MediaTime& t, const std::shared_ptr<ClipConnector>& connector) const;
    // The active connector's transition at t in the lane of the connectors k with k mod laneCount ==
    // laneIndex; index is the lane's connector shown, nextIndex the lane's next one while the transition
    // into it runs (NOT_FOUND when none).
    std::shared_ptr<Transition> transitionAndIndexesForTime(const MediaTime& t, unsigned int laneIndex,
                                                            unsigned int laneCount, unsigned int& index,
                                                            unsigned int& nextIndex) const;
    void transitionDurationChanged(const std::shared_ptr<Transition>& transition, const MediaTime& oldDuration,
                                   const MediaTime& newDuration) override;
    void clipConnectorTransitionDurationChanged(const std::shared_ptr<ClipConnector>& connector,
                                                const MediaTime& oldDuration, const MediaTime& newDuration) override;
    void containedClipDurationChanged(const std::shared_ptr<NewClip>& clip, const MediaTime& oldDuration,
                                      const MediaTime& newDuration) override;
    // A shift a contained clip announces for its own later clips reaches on to this clip's former end;
    // the contained clip's report of its new duration then announces no second one.
    void containedClipSlipMedia(const std::shared_ptr<NewClip>& clip, const MediaTime& amount, const MediaTime& time,
                                const MediaTime& until) override;
    // Announces that the media from the connector's former start until this clip's former end moves by
    // delta; the timing is already refreshed. A null connector or a delta of 0 announces nothing.
    void slipClipConnector(const std::shared_ptr<ClipConnector>& connector, const MediaTime& delta);
    std::shared_ptr<TimelineState> getTimelineState() const override;
    void setTimelineState(const std::shared_ptr<TimelineState>& state) override;

    // The picture: the layout's (through DecoratorClip), which draws each lane with the lane form.
    ImageModelPtr imageModelForTime(const MediaTime& t, const geometry::Size& size,
                                    const MotionSessionPtr& session) override;
    // One lane's picture over its background; the clip must have a container.
    ImageModelPtr imageModelForTime(const MediaTime& t, const geometry::Size& size, const MotionSessionPtr& session,
                                    unsigned int laneIndex, unsigned int laneCount);
    // The background of a layout group at the clip time; an empty picture for other clips.
    ImageModelPtr backgroundImageModelForTimeAndClip(const std::shared_ptr<NewClip>& clip, const MediaTime& t,
                                                     const geometry::Size& size, const MotionSessionPtr& session);
    ImageSourceSet imageSourcesInTimeInterval(const TimeInterval& interval) override;
    // Each lane clip stays on screen until the lane's next clip replaces it.
    ImageSourceSet imageSourcesInTimeInterval(const TimeInterval& interval, unsigned int laneIndex,
                                              unsigned int laneCount);

    // Key-value coding: "aspectRatio"; to-many "clipConnectors".
    std::list<Foundation::String> allAttributeKeys() const override;
    std::list<Foundation::String> toManyKeys() const override;
    boost::any valueForKey(const Foundation::String& key) override;
    void setValueForKey(const boost::any& value, const Foundation::String& key) override;
    unsigned int countOfObjects(const Foundation::String& key) override;
    std::shared_ptr<Foundation::Observable> objectInObjectsAtIndex(unsigned int index,
                                                                   const Foundation::String& key) override;
    // A connector that still belongs to another connected clip is refused before anything changes.
    void insertObjectAtIndex(const std::shared_ptr<Foundation::Observable>& object, unsigned int index,
                             const Foundation::String& key) override;
    void removeObjectAtIndex(unsigned int index, const Foundation::String& key) override;

    std::shared_ptr<NewClip> copy(bool keepIdentity) const override;
    // The decorator's copy, then copies of the source's connectors and its clip type (not its aspect
    // ratio).
    void copyFrom(const std::shared_ptr<const NewClip>& other, bool keepIdentity) override;
    // The decorator's children, "clipConnectors", "aspectRatio" and "clipType"; the type name is
    // "connected-clip".
    void archive(const boost::shared_ptr<Foundation::ArchiverNode>& node, Foundation::String& typeName) override;
    // Reads an older decorator element's "sourceClip" child in place of its own connectors.
    void unarchive(const boost::shared_ptr<Foundation::UnarchiverNode>& node) override;

private:
    void insertClipConnectorNotified(const std::shared_ptr<ClipConnector>& connector, unsigned int index);
    void removeClipConnectorNotified(unsigned int index);
    // The start times of the connectors before the index still hold: a refresh goes on from there, so that
    // an edit at the end of a long clip is timed again in constant time.
    void invalidateTimingFrom(std::size_t index)
    {
        m_cached_total_end_time_valid = false;
        m_timed_connectors = std::min(m_timed_connectors, index);
    }
    // The connector's clip or transition changed its duration: its length to the next one is read again,
    // and the starts after it move. All of them when it is not one of this clip's.
    void connectorLengthChanged(const std::shared_ptr<ClipConnector>& connector);
    // Every connector's length is read again, as after durations changed without a report.
    void forgetLengths();
    void refreshTiming() const;
    // The connector's length to the next one, read from its clip and transition only when unknown. Inline:
    // a refresh takes it for every later connector.
    MediaTime stepAfter(std::size_t index) const
    {
        // A length read is never NaN (the connector checks it).
        const MediaTime step = m_timing[index].step;
        return std::isnan(step.seconds()) ? readStep(index) : step;
    }
    // Reads the connector's length from its clip and transition and keeps it.
    MediaTime readStep(std::size_t index) const;
    // The first connector whose start a change of this connector's length moves: the next one; 0 (all of
    // them) when it is not one of this clip's.
    std::size_t firstStartMovedBy(const std::shared_ptr<ClipConnector>& connector) const;
    // The duration report and the timing report of every clip from position `from` on.
    void reportChangeToContainer(const MediaTime& oldTotal, const MediaTime& newTotal, unsigned int from);

    std::vector<std::shared_ptr<ClipConnector>> m_clip_connectors;
    // The contained clip whose coming report of a new duration has had its shift announced; compared only.
    const NewClip* m_slip_announced_by = nullptr;
    float m_aspect_ratio = 1.0f;
    unsigned int m_clip_type = 0;
    mutable MediaTime m_cached_total_end_time;
    mutable bool m_cached_total_end_time_valid = false;
    // How many leading connectors have their start time cached.
    mutable std::size_t m_timed_connectors = 0;
    struct ConnectorTiming {
        MediaTime start;
        // The length to the next connector as last read; NaN where it is to be read again.
        MediaTime step;
    };
    // Beside m_clip_connectors, in one block: a refresh after an edit near the start of a long clip adds
    // up known lengths and writes the later starts here, without touching every later connector, clip
    // and transition.
    mutable std::vector<ConnectorTiming> m_timing;
    static inline const MediaTime UnknownLength{std::numeric_limits<float>::quiet_NaN()};
};

// Adds the image sources of one lane clip's cycle (from its start to the lane's next clip) when the
// cycle meets the interval: before the clip begins its first instant, after it ends its last.
void ProcessCycle(const MediaTime& cycleStart, const MediaTime& cycleEnd, const TimeInterval& interval,
                  NewConnectedClip::ImageSourceSet& sources, const MediaTime& currentStart, const MediaTime& currentEnd,
                  const std::shared_ptr<ClipConnector>& connector);

} // namespace Orbel::MotionFramework
