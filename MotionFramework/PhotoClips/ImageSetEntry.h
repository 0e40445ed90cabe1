#pragma once
// A photo file as an image source: its media reference, the orientation code that turns the stored
// picture upright, the stored pixel size, the loader of its pixels and a small JPEG thumbnail.
// Thread contract: main thread only, except imageModelForThumbnailWithSize and thumbnailLoaded, which
// the thumbnail pool calls.
#include <boost/shared_ptr.hpp>

#include <mutex>

#include "MotionFramework/Core/MediaReferenceContainer.h"
#include "MotionFramework/PhotoClips/ImageSource.h"
#include "MotionFramework/PhotoClips/ThumbnailLoaderInterface.h"
#include "OrbelFoundation/Data.h"

namespace Orbel::geometry {
class AffineTransform;
}

namespace Orbel::Imaging {
class ImageProxy;
class ImageSourceProperties;
} // namespace Orbel::Imaging

namespace Orbel::MotionFramework {

class ImageSetEntryGraphic;
class MediaReference;

class ImageSetEntry : public ImageSource, public MediaReferenceContainer, public ThumbnailLoaderInterface {
public:
    // Orientation codes: how the stored picture is turned to be seen upright.
    enum TransposeType {
        FLIP_VERTICAL = 0,
        FLIP_HORIZONTAL = 1,
        TRANSVERSE = 2,
        TRANSPOSE = 3,
        ROTATE_0 = 4,
        ROTATE_90 = 5, // a quarter turn counter-clockwise
        ROTATE_180 = 6,
        ROTATE_270 = 7, // a quarter turn clockwise
    };
    // What the user does to a photo's orientation.
    enum ModificationType {
        MODIFY_ROTATE_CLOCKWISE = 16,
        MODIFY_ROTATE_COUNTER_CLOCKWISE = 17,
        MODIFY_FLIP_HORIZONTAL = 18,
        MODIFY_FLIP_VERTICAL = 19,
    };

    // A reference with an empty URL, upright, no size.
    ImageSetEntry();
    // Upright, sized by the proxy's natural bounds.
    ImageSetEntry(const boost::shared_ptr<Imaging::ImageProxy>& proxy, const Foundation::URL& url);
    ~ImageSetEntry() override;

    void initialize(const std::shared_ptr<MediaReference>& mediaReference, int transposeType,
                    const Foundation::Data& thumbnail, const geometry::Size& imageSize);
    // Reads the file's properties when none are given; an empty URL is a failed check.
    static std::shared_ptr<ImageSetEntry>
    imageSetEntryWithImporter(std::shared_ptr<Imaging::ImageSourceProperties> properties, const Foundation::URL& url);

    // The orientation code of a file orientation 1..8.
    static int mapOrientation(int fileOrientation);
    // The code after the modification is applied to the stored picture before the code's own turn.
    static int modifiedTransposeType(int type, int modificationType);
    // The map from stored-picture coordinates to upright ones (y up) for a stored picture of the size.
    static geometry::AffineTransform orientationTransform(int type, const geometry::Size& rawSize);
    // Whether the code exchanges width and height.
    static bool isTransposing(int type);

    Foundation::String className() const override;
    // The stored size, exchanged for the codes that turn the picture a quarter.
    geometry::Size naturalSize() const override;
    // Upright, y up; a missing file shows its thumbnail (or gray) with "Missing" over it.
    ImageModelPtr imageModel() const override;
    // What is drawn of a photo that cannot be shown (a missing file, or one that does not decode): its
    // stored thumbnail (or gray) over the natural size with "Missing" over it.
    ImageModelPtr missingImageModel() const;
    // When exporting, a shrunk photo is blurred first by its "adaptiveBlurEnum" level, so that its fine
    // detail does not flicker in the movie. A photo whose file is missing, or (when exporting, after
    // waiting for its load) whose file does not decode, is the placeholder instead, drawn at size and
    // never blurred.
    ImageModelPtr imageModel(const geometry::Rectangle& frame, float rotationDegrees, const geometry::Size& size,
                             const MotionSessionPtr& session = {}) const override;
    // Null while the thumbnail is being built; the change signal (true) says when it is there.
    ImageModelPtr thumbnailImageModel() const override;
    Foundation::URL URL() const override;
    Foundation::String name() const override;
    bool available() const override;
    std::shared_ptr<ImageSource> copy(bool keepIdentity) const override;
    void willSaveToPath(const Foundation::String& path) override;
    void didLoadFromPath(const Foundation::String& path) override;
    // Re-points the entry at another file, taking its stored size when it is a readable picture; the
    // orientation code stays.
    void useNewPath(const Foundation::String& filePath) override;
    void buildMediaReferences(const std::shared_ptr<MediaReferences>& references) const override;

    const std::shared_ptr<MediaReference>& mediaReference() const { return m_media_reference; }
    int transposeType() const { return m_transpose_type; }
    // Also reports a changed picture.
    void setTransposeType(int type);
    void modifyTransposeTypeBy(int modificationType);
    // The stored pixel size, as the file was last read (key-value coding "imageSize", so that undo and a
    // replayed log keep it with the file).
    void setImageSize(const geometry::Size& size);
    // Null while the URL is empty. When its picture arrives (on a loader thread), the entry reports a
    // better copy on the main thread, if the entry still exists then.
    boost::shared_ptr<Imaging::ImageProxy> imageProxy() const;
    // A new one on every call.
    std::shared_ptr<ImageSetEntryGraphic> imageSetEntryGraphic() const;
    // The thumbnail as JPEG bytes; empty without one.
    Foundation::Data thumbnailData() const;
    // Bytes that are no image leave no thumbnail.
    void setThumbnailData(const Foundation::Data& thumbnail);

    // Thumbnail pool: the file decoded on its own (the entry's proxy is not touched), oriented and
    // fitted into (0, 0, size, size).
    ImageModelPtr imageModelForThumbnailWithSize(unsigned int size) override;
    // Thumbnail pool: posts the change signal (true) to the main thread.
    void thumbnailLoaded(std::weak_ptr<ThumbnailLoader> loader) override;

    std::shared_ptr<Foundation::ObjectSpecifier>
    objectSpecifierForMediaReference(const std::shared_ptr<MediaReference>& reference) const override;

    std::list<Foundation::String> allAttributeKeys() const override;
    std::list<Foundation::String> toOneKeys() const override;
    boost::any valueForKey(const Foundation::String& key) override;
    void setValueForKey(const boost::any& value, const Foundation::String& key) override;
    std::shared_ptr<Foundation::Observable> objectForKey(const Foundation::String& key) override;
    void setObjectForKey(const std::shared_ptr<Foundation::Observable>& object, const Foundation::String& key) override;

    void archive(const boost::shared_ptr<Foundation::ArchiverNode>& node, Foundation::String& typeName) override;
    void unarchive(const boost::shared_ptr<Foundation::UnarchiverNode>& node) override;

private:
    // Observed change of the reference: the entry owns the new one, lets the old one go, drops its thumbnail.
    void setMediaReference(const std::shared_ptr<MediaReference>& reference);
    void adoptMediaReference(const std::shared_ptr<MediaReference>& reference);
    // A reference re-pointed at another file (a moved photo found again) reloads the picture.
    void watchMediaReference(const std::shared_ptr<MediaReference>& reference);
    geometry::Size rawSize() const;
    // The file's picture, turned upright.
    ImageModelPtr pictureImageModel() const;
    ImageModelPtr storedThumbnail() const;
    // The thumbnail (or gray) stretched over size, with the word of a photo that cannot be shown.
    static ImageModelPtr placeholderImageModel(const ImageModelPtr& thumbnail, const geometry::Size& size);
    // Made on first use; the entry must be owned by a shared pointer by then.
    const std::shared_ptr<ThumbnailLoader>& thumbnailLoader() const;
    // The picture changed: the thumbnail is built again from the current file and orientation.
    void releaseThumbnail();
    // What the thumbnail pool reads instead of the entry's own members.
    void updateThumbnailSource() const;
    void setImageProxy(const boost::shared_ptr<Imaging::ImageProxy>& proxy) const;
    void watchImageProxy() const;

    std::shared_ptr<MediaReference> m_media_reference;
    int m_transpose_type = ROTATE_0;
    geometry::Size m_image_size;
    mutable std::shared_ptr<ThumbnailLoader> m_thumbnail_loader;
    // Guards the copies of the URL and orientation code that the thumbnail pool reads.
    mutable std::mutex m_thumbnail_source_mutex;
    mutable Foundation::URL m_thumbnail_url;
    mutable int m_thumbnail_transpose_type = ROTATE_0;
    mutable boost::shared_ptr<Imaging::ImageProxy> m_image_proxy;
    mutable boost::signals2::scoped_connection m_proxy_connection;
    boost::signals2::scoped_connection m_reference_connection;
};

} // namespace Orbel::MotionFramework
