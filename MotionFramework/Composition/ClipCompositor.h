#pragma once
// One layer of a composited clip: a clip, where it starts in the composited clip's time and the frame
// it fills, in unit coordinates of the composited clip's picture ((0, 0, 1, 1) is the whole picture).
// The composited clip owns its compositors and becomes the container of each clip.
// Always owned by a std::shared_ptr.
// Thread contract: main thread only.
#include <memory>

#include "MotionFramework/Core/MediaTime.h"
#include "MotionFramework/Core/RenderingTypes.h"
#include "OrbelFoundation/ArchiverNode.h"
#include "OrbelFoundation/GeometryPrimitives.h"
#include "OrbelFoundation/Observable.h"
#include "OrbelFoundation/UnarchiverNode.h"

namespace Orbel::MotionFramework {

class MediaReferences;
class NewClip;
class NewClipContainer;
class TimelineState;

class ClipCompositor : public Foundation::Observable, public Foundation::Unarchivable, public Foundation::Archivable {
public:
    // Key-value coding keys.
    static constexpr wchar_t ClipKey[] = L"clip";
    static constexpr wchar_t StartTimeKey[] = L"startTime";
    static constexpr wchar_t FrameKey[] = L"frame";
    // The key of the composited clip's layers, used in specifiers.
    static constexpr wchar_t ClipCompositorsKey[] = L"clipCompositors";

    // No clip, start 0, frame (0, 0, 0, 0).
    ClipCompositor();
    // A copy of the other's clip (keeping identities when asked), start time and frame; not the owner.
    // The other must have a clip.
    ClipCompositor(const std::shared_ptr<const ClipCompositor>& other, bool keepIdentity);
    ~ClipCompositor() override;

    // setClip, setStartTime, setFrame.
    void initialize(const std::shared_ptr<NewClip>& clip, const MediaTime& startTime, const geometry::Rectangle& frame);

    const std::shared_ptr<NewClip>& clip() const { return m_clip; }
    // A clip that still has another live container is refused before anything changes.
    void setClip(const std::shared_ptr<NewClip>& clip);
    const MediaTime& startTime() const { return m_start_time; }
    // Announces on every call; a clip with audio also announces an audio change.
    void setStartTime(const MediaTime& startTime);
    const geometry::Rectangle& frame() const { return m_frame; }
    // Announces on every call.
    void setFrame(const geometry::Rectangle& frame);

    // The composited clip, held as a container that also implements ClipCompositorOwner. A live owner
    // is set once; null is always accepted. It becomes the container of the clip.
    std::shared_ptr<NewClipContainer> compositedClip() const;
    void setCompositedClip(const std::shared_ptr<NewClipContainer>& compositedClip);

    // The operations below need a clip.
    // The clip's end times moved by the start time.
    void calculateEndTime(MediaTime& first, MediaTime& second) const;
    // The layer's bare picture at time t of the composited clip, for a picture of the given size:
    // the clip drawn into its frame fitted to the clip's aspect ratio. Null outside [start, start +
    // duration] and without clip.
    ImageModelPtr imageModelForTime(const MediaTime& t, const geometry::Size& size, const MotionSessionPtr& session);
    void backgroundColorChanged();
    void buildMediaReferences(const std::shared_ptr<MediaReferences>& references);
    void beginRendering(int mode);
    void endRendering(int mode);
    bool isEmpty() const;

    std::shared_ptr<TimelineState> getTimelineState() const;
    // Restores the clip, then the start time and the frame, which always notify.
    void setTimelineState(const std::shared_ptr<TimelineState>& state);

    std::list<Foundation::String> allAttributeKeys() const override;
    std::list<Foundation::String> toOneKeys() const override;
    boost::any valueForKey(const Foundation::String& key) override;
    void setValueForKey(const boost::any& value, const Foundation::String& key) override;
    std::shared_ptr<Foundation::Observable> objectForKey(const Foundation::String& key) override;
    void setObjectForKey(const std::shared_ptr<Foundation::Observable>& object, const Foundation::String& key) override;
    // "<composited clip>.clipCompositors[i]"; an unowned compositor fails the check.
    std::shared_ptr<Foundation::ObjectSpecifier> objectSpecifier() const override;

    // "clip", "startTime", "frame"; the type name is "clip-compositor".
    void archive(const boost::shared_ptr<Foundation::ArchiverNode>& node, Foundation::String& typeName) override;
    // A missing, repeated or unknown "clip" leaves the compositor without clip.
    void unarchive(const boost::shared_ptr<Foundation::UnarchiverNode>& node) override;

private:
    std::shared_ptr<NewClip> m_clip;
    MediaTime m_start_time;
    geometry::Rectangle m_frame;
    std::weak_ptr<NewClipContainer> m_composited_clip;
};

} // namespace Orbel::MotionFramework
