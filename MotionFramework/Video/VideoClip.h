#pragma once
// A span of a movie file shown in a photo track like a slide: the part of its source from the in-time to
// the out-time, fitted into (or, zoomed, filling and cropped to) the frame of its aspect ratio, with its
// sound in the movie's mix at its volume. The clip owns its video source; a clip read from a document
// whose source is of an unknown kind has none and shows and sounds nothing. Archive type "video-clip".
// Always owned by a std::shared_ptr.
// Thread contract: main thread only; the source's thumbnail arrives through the main-thread queue.
#include "MotionFramework/Core/Clip.h"

namespace Orbel::MotionFramework {

class VideoSource;

class VideoClip : public NewClip {
public:
    // Key-value coding keys.
    static constexpr wchar_t VideoSourceKey[] = L"videoSource";
    static constexpr wchar_t AspectRatioKey[] = L"aspectRatio";
    static constexpr wchar_t ZoomKey[] = L"zoom";
    static constexpr wchar_t InTimeKey[] = L"inTime";
    static constexpr wchar_t OutTimeKey[] = L"outTime";
    static constexpr wchar_t VolumeKey[] = L"volume";
    // The loudest a clip plays: four times its file's level.
    static constexpr float MaximumVolume = 4.0f;

    // No source, aspect ratio 1; used by the clip reader and by copy.
    VideoClip();
    // All of the source (out-time its duration); the source is linked by newVideoClip.
    VideoClip(const std::shared_ptr<VideoSource>& source, float aspectRatio);
    ~VideoClip() override;

    // A clip of the whole source, linked to it. The source is required.
    static std::shared_ptr<VideoClip> newVideoClip(const std::shared_ptr<VideoSource>& source, float aspectRatio);

    std::shared_ptr<VideoClip> shared_from_this();
    std::shared_ptr<const VideoClip> shared_from_this() const;

    const std::shared_ptr<VideoSource>& videoSource() const { return m_video_source; }
    bool zoom() const { return m_zoom; }
    const MediaTime& inTime() const { return m_in_time; }
    const MediaTime& outTime() const { return m_out_time; }
    float volume() const { return m_volume; }
    // The source's duration; 0 without a source.
    MediaTime maxDuration() const;

    // Every setter announces its key, even for an unchanged value. Replacing the source reports the
    // media that leaves and comes to the container and keeps the times.
    void setVideoSource(const std::shared_ptr<VideoSource>& source);
    void setAspectRatio(float aspectRatio);
    void setZoom(bool zoom);
    // At least 0; within 0.5 s of the out-time it becomes the out-time (an empty clip).
    void setInTime(const MediaTime& time);
    // At least the in-time + 0.5 s, at most the source's duration.
    void setOutTime(const MediaTime& time);
    // Limited to 0..4.
    void setVolume(float volume);
    // Tells the container, when there is one, that the duration changed from `oldDuration`.
    void durationChangedFrom(const MediaTime& oldDuration);
    // Main thread: the source's thumbnail is there. Nothing happens once the clip is gone.
    static void sendImageSourceChanged(const std::weak_ptr<VideoClip>& clip);

    // Key-value coding: "aspectRatio", "zoom", "inTime", "outTime", "volume"; to-one "videoSource".
    std::list<Foundation::String> allAttributeKeys() const override;
    std::list<Foundation::String> toOneKeys() const override;
    boost::any valueForKey(const Foundation::String& key) override;
    void setValueForKey(const boost::any& value, const Foundation::String& key) override;
    std::shared_ptr<Foundation::Observable> objectForKey(const Foundation::String& key) override;
    void setObjectForKey(const std::shared_ptr<Foundation::Observable>& object, const Foundation::String& key) override;

    std::shared_ptr<NewClip> copy(bool keepIdentity) const override;
    // The other must be a video clip; its source is copied, its values taken silently.
    void copyFrom(const std::shared_ptr<const NewClip>& other, bool keepIdentity) override;
    std::shared_ptr<Segment> firstSegment() const override;
    std::list<std::shared_ptr<Segment>> segments() const override;
    ImageModelPtr thumbnailImageModelWithSize(const geometry::Size& size) override;
    // 1: pictures.
    int clipMediaType() const override;
    std::shared_ptr<TimelineState> getTimelineState() const override;
    void setTimelineState(const std::shared_ptr<TimelineState>& state) override;
    void willSaveToPath(const Foundation::String& path) override;
    void didLoadFromPath(const Foundation::String& path) override;
    void calculateEndTime(MediaTime& first, MediaTime& second) const override;
    // Out-time minus in-time.
    MediaTime duration() const override;
    float aspectRatio() const override;
    void changeAspectRatio(float aspectRatio) override;
    // The source's frame at in-time + t, fitted or zoomed into the size and cropped to it.
    ImageModelPtr imageModelForTime(const MediaTime& t, const geometry::Size& size,
                                    const MotionSessionPtr& session) override;
    void buildMediaReferences(const std::shared_ptr<MediaReferences>& references) override;
    bool doesContainMedia() const override;
    void changeMediaFromURL(const Foundation::URL& from, const Foundation::URL& to) override;
    void beginRendering(int mode) override;
    void endRendering(int mode) override;
    bool isEmpty() const override;
    bool limitTransitionOverlap() const override;
    // The file's sound from the in-time for the duration at `start`, 0.5 s fades, at the volume; true when
    // nothing was added.
    bool addAudioToMovie(const std::shared_ptr<MixedAudioMovie>& movie, const MediaTime& start) override;
    // None: a video clip has nothing for the photo preloader.
    std::unordered_set<std::shared_ptr<ImageSource>> imageSourcesInTimeInterval(const TimeInterval& interval) override;
    // "filename" and "title" of the movie file, and its "date" when it is a local file.
    Foundation::Properties metadata() const override;

    // "aspect-ratio" and "video-source" are required (MalformedData).
    void archive(const boost::shared_ptr<Foundation::ArchiverNode>& node, Foundation::String& typeName) override;
    void unarchive(const boost::shared_ptr<Foundation::UnarchiverNode>& node) override;

private:
    void detachVideoSource();
    void linkVideoSource();

    std::shared_ptr<VideoSource> m_video_source;
    float m_aspect_ratio = 1.0f;
    bool m_zoom = false;
    MediaTime m_in_time;
    MediaTime m_out_time;
    float m_volume = 1.0f;
};

// Every video clip hashes to 1, so hashed sets of video clips keep them in one bucket.
std::size_t hash_value(const std::shared_ptr<VideoClip>& clip);

} // namespace Orbel::MotionFramework
