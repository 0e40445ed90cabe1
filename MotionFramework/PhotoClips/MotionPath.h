#pragma once
// A photo or blank slide on a photo track: the picture (an image source) seen through a camera that
// holds and travels along key frames. The path owns its key frames and its image source; its total
// duration is the sum of the holds and motions of its motion endpoints. Archive type "motion-clip".
// Thread contract: main thread only.
#include <list>
#include <memory>
#include <vector>

#include <boost/signals2/connection.hpp>

#include "MotionFramework/Core/Clip.h"
#include "MotionFramework/PhotoClips/ImageSourceContainer.h"
#include "MotionFramework/PhotoClips/KeyFrameContainer.h"

namespace Orbel::Graphics {
class Color;
}

namespace Orbel::MotionFramework {

class ImageSetEntry;
class KeyFrame;
class Path;
class Segment;
class TimelineState;

class NewMotionPath : public NewClip, public ImageSourceContainer, public KeyFrameContainer {
public:
    // Key-value coding keys.
    static constexpr wchar_t KeyFramesKey[] = L"keyFrames";
    static constexpr wchar_t ImageSourceKey[] = L"imageSource";
    static constexpr wchar_t AspectRatioKey[] = L"aspectRatio";
    static constexpr wchar_t AspectRatioBehaviorKey[] = L"aspectRatioBehavior";

    // Empty: no key frames, no image source, aspect ratio 1, behaviour 0 (inherit).
    NewMotionPath();
    ~NewMotionPath() override;

    // A path with the key frames in order, the image source (may be null) and the aspect ratio.
    static std::shared_ptr<NewMotionPath> newMotionPath(const std::vector<std::shared_ptr<KeyFrame>>& keyFrames,
                                                        const std::shared_ptr<ImageSource>& imageSource,
                                                        float aspectRatio);

    // Key frames.
    unsigned int keyFrameCount() const { return static_cast<unsigned int>(m_key_frames.size()); }
    // Throws std::out_of_range past the end.
    std::shared_ptr<KeyFrame> keyFrameAtIndex(unsigned int index) const;
    const std::vector<std::shared_ptr<KeyFrame>>& keyFrames() const { return m_key_frames; }
    // Null when the path has no key frames.
    std::shared_ptr<KeyFrame> firstKeyFrame() const;
    std::shared_ptr<KeyFrame> lastKeyFrame() const;
    // NOT_FOUND when absent.
    unsigned int indexOfKeyFrame(const std::shared_ptr<KeyFrame>& keyFrame) const;
    // Null at the ends or when absent.
    std::shared_ptr<KeyFrame> keyFrameAfter(const std::shared_ptr<KeyFrame>& keyFrame) const;
    std::shared_ptr<KeyFrame> keyFrameBefore(const std::shared_ptr<KeyFrame>& keyFrame) const;
    // The first and last key frames act as motion endpoints whatever their flag says.
    bool actsAsMotionEndpoint(unsigned int index) const;

    void addKeyFrame(const std::shared_ptr<KeyFrame>& keyFrame);
    // Before `before`; appended when `before` is null or not in the path.
    void insertKeyFrame(const std::shared_ptr<KeyFrame>& keyFrame, const std::shared_ptr<KeyFrame>& before);
    // The path must keep one key frame. With `keepTiming` the neighbours take over the removed
    // endpoint's time, so the total duration stays.
    void removeKeyFrame(const std::shared_ptr<KeyFrame>& keyFrame, bool keepTiming);

    // Timing.
    MediaTime totalDuration() const override;
    void keyFrameTimingChanged(MediaTime oldTotal) override;
    // Where an endpoint's hold starts within the path; 0 for a pass-through or absent key frame.
    MediaTime durationToKeyFrame(const std::shared_ptr<KeyFrame>& keyFrame) const;
    // The key frame and those after it up to the next endpoint; for the last key frame, those back to
    // the previous endpoint and then it.
    std::vector<std::shared_ptr<KeyFrame>> keyFrameGroup(const std::shared_ptr<KeyFrame>& keyFrame) const;
    // One path per endpoint but the last key frame (one for a single key frame). The same object is
    // handed out again while someone holds it.
    std::vector<std::shared_ptr<Path>> paths() const;
    std::list<std::shared_ptr<Segment>> segments() const override;
    std::shared_ptr<Segment> firstSegment() const override;

    // The camera at a time of the path: the frame rectangle on the photo and its total rotation.
    geometry::Rectangle frameForTime(const MediaTime& t) const;
    float rotationForTime(const MediaTime& t) const;

    // Aspect ratio (width over height of the frames) and its behaviour: 0 inherit, 1 intrinsic, 2 fixed.
    float aspectRatio() const override { return m_aspect_ratio; }
    int aspectRatioBehavior() const override { return m_aspect_ratio_behavior; }
    // The picture's width over height; 1 without a picture.
    float intrinsicAspectRatio() const override;
    // Key frames are left as they are.
    void setAspectRatio(float aspectRatio);
    // Also reported to the container.
    void setAspectRatioBehavior(int behavior);
    // The ratio the behaviour picks from `aspectRatio`; every frame reshaped to it about its horizontal
    // centre, keeping its height.
    void changeAspectRatio(float aspectRatio) override;
    void setAspectRatioAndAdjustKeyFrames(float aspectRatio);

    // Zoom, for a path showing a photo (a failed check otherwise). `movieSize` is the movie's frame size
    // and `aspectRatio` the frames' ratio.
    geometry::Size calculateMinimumSize(const geometry::Size& movieSize, float aspectRatio) const;
    // 1 for the smallest frame, 0 for the whole photo.
    float zoomForKeyFrame(const std::shared_ptr<KeyFrame>& keyFrame, const geometry::Size& movieSize,
                          float aspectRatio) const;
    // The frame of that zoom centred on `base`; with `snap`, moved inside the photo where it fits.
    // Does nothing for a path without a photo.
    void setFrameZoomForKeyFrame(const std::shared_ptr<KeyFrame>& keyFrame, float zoom, const geometry::Rectangle& base,
                                 const geometry::Size& movieSize, float aspectRatio, bool snap);
    // The same, but a path without a photo fails the check.
    void setZoom(float zoom, const std::shared_ptr<KeyFrame>& keyFrame, const geometry::Rectangle& base,
                 const geometry::Size& movieSize, float aspectRatio, bool keepInside);

    // Straightening zeroes the handles; curving gives automatic handles along the line through the
    // neighbours' centres.
    void setIsStraightForKeyFrame(const std::shared_ptr<KeyFrame>& keyFrame, bool isStraight);
    // The key frames in reverse order, handles exchanged, each segment's timing applied to its mirror.
    void reverse();

    // The image source.
    const std::shared_ptr<ImageSource>& imageSource() const { return m_image_source; }
    // The image source when it is a photo, else null.
    std::shared_ptr<ImageSetEntry> imageSetEntryX() const;
    // Always announced. A source that another owner holds is refused before anything changes.
    void setImageSource(const std::shared_ptr<ImageSource>& imageSource);
    // The picture changed: key-frame thumbnails are dropped and the change is announced.
    void imageSourceChanged(bool flag);
    // The colour the editors mark a key frame with.
    Graphics::Color colorForKeyFrame(const std::shared_ptr<KeyFrame>& keyFrame) const;
    // The picture seen through a key frame's frame, cached on the key frame.
    ImageModelPtr thumbnailImageModelForKeyFrame(const std::shared_ptr<KeyFrame>& keyFrame);

    // Timeline state: the clip's, every key frame's and a blank source's.
    std::shared_ptr<TimelineState> getTimelineState() const override;
    void setTimelineState(const std::shared_ptr<TimelineState>& state) override;

    // NewClip.
    std::shared_ptr<NewClip> copy(bool keepIdentity) const override;
    void copyFrom(const std::shared_ptr<const NewClip>& other, bool keepIdentity) override;
    // The first key frame's part of the picture's thumbnail, fitted into the size.
    ImageModelPtr thumbnailImageModelWithSize(const geometry::Size& size) override;
    int clipMediaType() const override { return 1; }
    void willSaveToPath(const Foundation::String& path) override;
    void didLoadFromPath(const Foundation::String& path) override;
    void calculateEndTime(MediaTime& first, MediaTime& second) const override;
    MediaTime duration() const override { return totalDuration(); }
    // Writes "destFrameWidth" into the session, then draws the picture through the frame of the time.
    ImageModelPtr imageModelForTime(const MediaTime& t, const geometry::Size& size,
                                    const MotionSessionPtr& session) override;
    void buildMediaReferences(const std::shared_ptr<MediaReferences>& references) override;
    bool doesContainMedia() const override;
    void changeMediaFromURL(const Foundation::URL& from, const Foundation::URL& to) override;
    bool isEmpty() const override { return false; }
    // False for a blank slide.
    bool limitTransitionOverlap() const override;
    std::unordered_set<std::shared_ptr<ImageSource>> imageSourcesInTimeInterval(const TimeInterval& interval) override;
    // "filename", "title" and (for a photo file) "date".
    Foundation::Properties metadata() const override;

    // Key-value coding: "aspectRatio", "aspectRatioBehavior"; to-one "imageSource"; to-many "keyFrames".
    std::list<Foundation::String> allAttributeKeys() const override;
    std::list<Foundation::String> toOneKeys() const override;
    std::list<Foundation::String> toManyKeys() const override;
    boost::any valueForKey(const Foundation::String& key) override;
    void setValueForKey(const boost::any& value, const Foundation::String& key) override;
    std::shared_ptr<Foundation::Observable> objectForKey(const Foundation::String& key) override;
    void setObjectForKey(const std::shared_ptr<Foundation::Observable>& object, const Foundation::String& key) override;
    unsigned int countOfObjects(const Foundation::String& key) override;
    std::shared_ptr<Foundation::Observable> objectInObjectsAtIndex(unsigned int index,
                                                                   const Foundation::String& key) override;
    // A key frame still held by another live path is refused before anything changes.
    void insertObjectAtIndex(const std::shared_ptr<Foundation::Observable>& object, unsigned int index,
                             const Foundation::String& key) override;
    void removeObjectAtIndex(unsigned int index, const Foundation::String& key) override;

    std::shared_ptr<Foundation::ObjectSpecifier> objectSpecifierForKeyFrame(const KeyFrame& keyFrame) const override;
    std::shared_ptr<Foundation::ObjectSpecifier>
    objectSpecifierForImageSource(const std::shared_ptr<const ImageSource>& source) const override;

    // Type "motion-clip": the clip base's children, then "aspect-ratio", "aspect-ratio-behavior",
    // "key-frames" and "image-source".
    void archive(const boost::shared_ptr<Foundation::ArchiverNode>& node, Foundation::String& typeName) override;
    void unarchive(const boost::shared_ptr<Foundation::UnarchiverNode>& node) override;

private:
    std::shared_ptr<NewMotionPath> self();
    std::shared_ptr<const NewMotionPath> self() const;
    void insertKeyFrameAtIndex(const std::shared_ptr<KeyFrame>& keyFrame, unsigned int index);
    void reportDurationChange(const MediaTime& oldTotal);
    void dropCaches() const;
    // The natural size of the photo; fails the check without one.
    geometry::Size photoSize() const;
    void applyFrameZoom(const std::shared_ptr<KeyFrame>& keyFrame, float zoom, const geometry::Rectangle& base,
                        const geometry::Size& movieSize, float aspectRatio, bool snap);
    void reshapeKeyFrames(float aspectRatio);
    void detachImageSource();
    void copyImageSourceFrom(const NewMotionPath& other, bool keepIdentity);

    std::vector<std::shared_ptr<KeyFrame>> m_key_frames;
    float m_aspect_ratio = 1.0f;
    std::shared_ptr<ImageSource> m_image_source;
    int m_aspect_ratio_behavior = 0;
    mutable MediaTime m_total_duration;
    mutable bool m_total_duration_valid = false;
    // The paths handed out, kept weakly so the same object is given again while it lives.
    mutable std::vector<std::weak_ptr<Path>> m_paths;
    boost::signals2::scoped_connection m_image_source_connection;
};

// The motion path holding KEY_FRAME; null for a null key frame or one outside a motion path.
std::shared_ptr<NewMotionPath> motionPathOf(const std::shared_ptr<KeyFrame>& keyFrame);

} // namespace Orbel::MotionFramework
