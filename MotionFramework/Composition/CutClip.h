#pragma once
// A clip that shows the range from its in time to its out time of another clip. Nothing in the
// program makes one; documents and the recovery log recreate it. The inner clip has no container:
// it is reached only through this clip. Audio is not forwarded.
// Always owned by a std::shared_ptr.
// Thread contract: main thread only.
#include "MotionFramework/Core/Clip.h"

namespace Orbel::MotionFramework {

class NewCutClip : public NewClip {
public:
    // No inner clip, in and out times 0.
    NewCutClip();
    NewCutClip(std::shared_ptr<NewClip> clip, const MediaTime& inTime, const MediaTime& outTime);
    ~NewCutClip() override;

    const std::shared_ptr<NewClip>& clip() const { return m_clip; }
    const MediaTime& inTime() const { return m_in_time; }
    const MediaTime& outTime() const { return m_out_time; }

    std::shared_ptr<NewClip> copy(bool keepIdentity) const override;
    // The clip base's data, then a copy of the inner clip made with the same flag, and the times; the
    // source must be a cut clip.
    void copyFrom(const std::shared_ptr<const NewClip>& other, bool keepIdentity) override;

    // Out minus in, never below 0, for both end times.
    MediaTime duration() const override;
    void calculateEndTime(MediaTime& first, MediaTime& second) const override;
    // The inner clip's; 1 and 0 without one.
    float aspectRatio() const override;
    int clipMediaType() const override;
    // The inner clip's picture at in + t; null without one.
    ImageModelPtr imageModelForTime(const MediaTime& t, const geometry::Size& size,
                                    const MotionSessionPtr& session) override;
    // The inner clip's for the interval moved by the in time.
    std::unordered_set<std::shared_ptr<ImageSource>> imageSourcesInTimeInterval(const TimeInterval& interval) override;

    // Forwarded to the inner clip; the clip base's answers without one.
    bool isEmpty() const override;
    bool doesContainMedia() const override;
    void buildMediaReferences(const std::shared_ptr<MediaReferences>& references) override;
    void changeMediaFromURL(const Foundation::URL& from, const Foundation::URL& to) override;
    void willSaveToPath(const Foundation::String& path) override;
    void didLoadFromPath(const Foundation::String& path) override;
    void beginRendering(int mode) override;
    void endRendering(int mode) override;

    // The clip base's state with the times; restoring puts back the clip base's state only.
    std::shared_ptr<TimelineState> getTimelineState() const override;
    void setTimelineState(const std::shared_ptr<TimelineState>& state) override;

    // The clip base's children, "clip" (when there is one), "in-time" and "out-time"; the type name is
    // "cut-clip".
    void archive(const boost::shared_ptr<Foundation::ArchiverNode>& node, Foundation::String& typeName) override;
    void unarchive(const boost::shared_ptr<Foundation::UnarchiverNode>& node) override;

private:
    std::shared_ptr<NewClip> m_clip;
    MediaTime m_in_time;
    MediaTime m_out_time;
};

} // namespace Orbel::MotionFramework
