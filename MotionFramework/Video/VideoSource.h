#pragma once
// What a video clip knows of its movie: readiness, duration and frame size, the picture of a source time,
// a thumbnail, its file for media bookkeeping, and a free-form attribute bag. Owned by its clip through a
// std::shared_ptr; the clip link back is weak. Archived inside the clip; only "file-video-source" is
// recreated from an archive.
// Thread contract: main thread only (a subclass may do its thumbnail work on the thumbnail pool).
#include <iosfwd>
#include <memory>

#include "MotionFramework/Core/MediaTime.h"
#include "MotionFramework/Core/RenderingTypes.h"
#include "OrbelFoundation/ArchiverNode.h"
#include "OrbelFoundation/DateTime.h"
#include "OrbelFoundation/GeometryPrimitives.h"
#include "OrbelFoundation/Observable.h"
#include "OrbelFoundation/Properties.h"
#include "OrbelFoundation/URL.h"
#include "OrbelFoundation/UnarchiverNode.h"

namespace Orbel::MotionFramework {

class MediaReferences;
class TimelineState;
class VideoClip;

class VideoSource : public Foundation::Observable, public Foundation::Unarchivable, public Foundation::Archivable {
public:
    // Key-value coding key of the attribute bag.
    static constexpr wchar_t VideoSourceAttributesKey[] = L"videoSourceAttributes";

    VideoSource();
    // Copies the other's attributes; the clip link stays empty.
    explicit VideoSource(const std::shared_ptr<VideoSource>& other);
    ~VideoSource() override;

    // Key-value coding: "videoSourceAttributes" (Properties).
    std::list<Foundation::String> allAttributeKeys() const override;
    std::list<Foundation::String> toOneKeys() const override;
    boost::any valueForKey(const Foundation::String& key) override;
    void setValueForKey(const boost::any& value, const Foundation::String& key) override;
    // "<clip>.videoSource"; a source without a live clip, or whose clip has no specifier, fails the check.
    std::shared_ptr<Foundation::ObjectSpecifier> objectSpecifier() const override;

    virtual std::shared_ptr<VideoSource> copy(bool deep) const = 0;
    // Base: the attribute bag.
    virtual void copyFrom(const std::shared_ptr<const VideoSource>& other, bool deep);
    // Base: reads "videoSourceAttributes" when present.
    void unarchive(const boost::shared_ptr<Foundation::UnarchiverNode>& node) override;
    // Base: writes "videoSourceAttributes"; the type name is "video-source".
    void archive(const boost::shared_ptr<Foundation::ArchiverNode>& node, Foundation::String& typeName) override;
    // Base: none.
    virtual std::shared_ptr<TimelineState> getTimelineState() const;
    virtual void setTimelineState(const std::shared_ptr<TimelineState>& state);
    // Base: only the very same object.
    virtual bool isEqual(const std::shared_ptr<VideoSource>& other) const;
    virtual void prepare();
    // The media can be read. Base: false.
    virtual bool available() const;
    // Frames can be delivered now. Base: available().
    virtual bool ready() const;
    virtual Foundation::URL URL() const;
    virtual void setURL(const Foundation::URL& url);
    // The rendering mode of a starting or ending pass.
    virtual void beginRendering(int mode);
    virtual void endRendering(int mode);
    virtual void willSaveToPath(const Foundation::String& path);
    virtual void didLoadFromPath(const Foundation::String& path);
    virtual void aspectRatioChanged(float aspectRatio);
    // When the movie was made. Base: the modification date of a local file, else an invalid date.
    virtual Foundation::DateTime date() const;
    // Base: imageModel().
    virtual ImageModelPtr thumbnailImageModel();
    // A still picture of the source. Base: none.
    virtual ImageModelPtr imageModel();
    // The picture of source time t; `rectangle` is set to where the picture lies within the destination.
    virtual ImageModelPtr imageModelForTime(const MediaTime& t, const std::shared_ptr<VideoClip>& clip,
                                            const geometry::Size& size, geometry::Rectangle& rectangle,
                                            float aspectRatio, int renderingMode, const MotionSessionPtr& session) = 0;
    virtual Foundation::String name() const;
    virtual MediaTime duration() const = 0;
    // In pixels.
    virtual geometry::Size naturalSize() const = 0;
    // Origin (0, 0) and naturalSize().
    virtual geometry::Rectangle naturalBounds() const;
    // A hint where the media may be found. Base: ignored.
    virtual void useNewPath(const Foundation::String& path);
    virtual bool supportsHighQuality() const;
    // Base: adds nothing.
    virtual void buildMediaReferences(const std::shared_ptr<MediaReferences>& references);
    virtual Foundation::String className() const = 0;
    virtual std::ostream& description(std::ostream& stream) const = 0;

    // Each announces "videoSourceAttributes" with the whole bag, even when nothing changes.
    void setVideoSourceAttributes(const Foundation::Properties& attributes);
    void setValueForVideoSourceAttribute(const boost::any& value, const Foundation::String& key);
    void removeValueForVideoSourceAttribute(const Foundation::String& key);
    // The stored value, or the default when the key is absent.
    boost::any valueForVideoSourceAttribute(const Foundation::String& key, const boost::any& defaultValue) const;
    const Foundation::Properties& videoSourceAttributes() const { return m_video_source_attributes; }

    // A second live owner fails the check ("ASSIGN OWNER FAILED video_clip"); empty always detaches.
    void setVideoSourceContainer(const std::weak_ptr<VideoClip>& clip);
    std::shared_ptr<VideoClip> videoClip() const { return m_video_clip.lock(); }

    // A platform source with no file yet (to be unarchived or copied into).
    static std::shared_ptr<VideoSource> makeFileVideoSource();
    static std::shared_ptr<VideoSource> makeFileVideoSourceWithURL(const Foundation::URL& url);
    // "file-video-source" recreates a platform source; any other type gives none. A platform source
    // element lacking what it requires throws MalformedData.
    static std::shared_ptr<VideoSource> unarchiveVideoSource(const boost::shared_ptr<Foundation::UnarchiverNode>& node);

private:
    template <typename Change>
    void changeVideoSourceAttributes(Change change);

    std::weak_ptr<VideoClip> m_video_clip;
    Foundation::Properties m_video_source_attributes;
};

} // namespace Orbel::MotionFramework
