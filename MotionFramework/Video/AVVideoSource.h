#pragma once
// The video source of a movie file: keeps the file as a media reference, opens it when something needs
// it, answers its duration and frame size (or the values stored in the document while the file cannot
// be opened), gives the exact frame of a source time, and keeps a 128-pixel thumbnail that is built on
// the thumbnail pool, stored in the document and marked with a red disc while the movie is missing.
// Archive type "file-video-source".
// Thread contract: main thread only; the thumbnail pool reaches only the private data's thumbnail calls.
#include <memory>

#include "MotionFramework/Core/MediaReferenceContainer.h"
#include "MotionFramework/Video/VideoSource.h"
#include "OrbelFoundation/Data.h"

namespace Orbel::MotionFramework {

class MediaReference;

class AVVideoSource : public VideoSource, public MediaReferenceContainer {
public:
    class PrivateData;

    static constexpr wchar_t MediaReferenceKey[] = L"mediaReference";

    // No media reference yet: to be unarchived or copied into.
    AVVideoSource();
    explicit AVVideoSource(const Foundation::URL& url);
    ~AVVideoSource() override;

    // Key-value coding: to-one "mediaReference".
    std::list<Foundation::String> toOneKeys() const override;
    std::shared_ptr<Foundation::Observable> objectForKey(const Foundation::String& key) override;
    void setObjectForKey(const std::shared_ptr<Foundation::Observable>& object, const Foundation::String& key) override;

    std::shared_ptr<VideoSource> copy(bool deep) const override;
    // The other must be an AVVideoSource: its reference, duration, size and thumbnail are taken.
    void copyFrom(const std::shared_ptr<const VideoSource>& other, bool deep) override;
    // "duration" and "video-size" are required (MalformedData).
    void unarchive(const boost::shared_ptr<Foundation::UnarchiverNode>& node) override;
    void archive(const boost::shared_ptr<Foundation::ArchiverNode>& node, Foundation::String& typeName) override;
    // Another AVVideoSource for the same URL.
    bool isEqual(const std::shared_ptr<VideoSource>& other) const override;
    // Opens the movie unless it is open; a file that cannot be opened is tried again next time.
    void prepare() override;
    bool available() const override;
    bool ready() const override;
    Foundation::URL URL() const override;
    void setURL(const Foundation::URL& url) override;
    void willSaveToPath(const Foundation::String& path) override;
    // Finds a moved movie beside the document and opens it there.
    void didLoadFromPath(const Foundation::String& path) override;
    // The thumbnail is built again for the next request.
    void aspectRatioChanged(float aspectRatio) override;
    // The date the movie file states it was made, else the file's modification date.
    Foundation::DateTime date() const override;
    // Null while it is being built; marked while the movie cannot be read.
    ImageModelPtr thumbnailImageModel() override;
    // The first frame fitted into a square of the natural height.
    ImageModelPtr imageModel() override;
    // The frame shown at t fitted into the destination (rectangle = the destination); without the movie,
    // the thumbnail fitted there, or an empty picture of the size.
    ImageModelPtr imageModelForTime(const MediaTime& t, const std::shared_ptr<VideoClip>& clip,
                                    const geometry::Size& size, geometry::Rectangle& rectangle, float aspectRatio,
                                    int renderingMode, const MotionSessionPtr& session) override;
    MediaTime duration() const override;
    geometry::Size naturalSize() const override;
    void buildMediaReferences(const std::shared_ptr<MediaReferences>& references) override;
    Foundation::String className() const override;
    std::ostream& description(std::ostream& stream) const override;

    std::shared_ptr<Foundation::ObjectSpecifier>
    objectSpecifierForMediaReference(const std::shared_ptr<MediaReference>& reference) const override;

    // Closes the movie and forgets its last frame; stored values and the thumbnail stay.
    void unprepare();
    // Called by a thread that draws movies after each frame: the sources it drew frames of that were not
    // asked for one over the last PrivateData::IdleFramesKept frames let go of the last frame and the
    // decoder (a clip that is over holds neither to the end of the movie). Frames stay the same.
    static void releaseIdleFrames();
    // Announces "mediaReference" and closes the old movie.
    void setMediaReference(const std::shared_ptr<MediaReference>& reference);
    const std::shared_ptr<MediaReference>& mediaReference() const { return m_media_reference; }
    // The thumbnail as JPEG bytes (empty without one), and a thumbnail set from such bytes.
    Foundation::Data thumbnailData() const;
    void setThumbnailData(const Foundation::Data& data);
    const std::shared_ptr<PrivateData>& privateData() const { return m_private_data; }

private:
    void adoptMediaReference(const std::shared_ptr<MediaReference>& reference);

    std::shared_ptr<MediaReference> m_media_reference;
    const std::shared_ptr<PrivateData> m_private_data;
};

} // namespace Orbel::MotionFramework
