#pragma once
// The media references and image sources of version-4 documents, read from their keyed archive and
// converted into the current model.
// Thread contract: one thread at a time.
#include "Platform/KeyedArchive/KeyedObject.h"

#include <QSizeF>
#include <QString>

#include <memory>

namespace Orbel::MotionFramework {
class ImageSource;
class MediaReference;
} // namespace Orbel::MotionFramework

namespace Kinemora::Platform {
class KeyedUnarchiver;
}

class BDAliasV4 : public Kinemora::Platform::KeyedObject {
public:
    explicit BDAliasV4(Kinemora::Platform::KeyedUnarchiver& coder);
    const std::shared_ptr<Kinemora::Platform::KeyedData>& data() const { return m_data; }

private:
    std::shared_ptr<Kinemora::Platform::KeyedData> m_data;
};

class MediaReferenceV4 : public Kinemora::Platform::KeyedObject {
public:
    explicit MediaReferenceV4(Kinemora::Platform::KeyedUnarchiver& coder);

    // No role set.
    std::shared_ptr<Orbel::MotionFramework::MediaReference> mediaReference() const;

    const std::shared_ptr<Kinemora::Platform::KeyedUrl>& absoluteURL() const { return m_absolute_url; }
    const QString& relativePath() const { return m_relative_path; }
    const Kinemora::Platform::KeyedObjectPointer& alias() const { return m_alias; }

private:
    std::shared_ptr<Kinemora::Platform::KeyedUrl> m_absolute_url;
    QString m_relative_path;
    Kinemora::Platform::KeyedObjectPointer m_alias;
};

// An image source of a kind the current model has no counterpart for: it converts to nothing.
class ImageSourceV4 : public Kinemora::Platform::KeyedObject {
public:
    ImageSourceV4() = default;
    explicit ImageSourceV4(Kinemora::Platform::KeyedUnarchiver& coder);
    virtual std::shared_ptr<Orbel::MotionFramework::ImageSource> imageSource() const;
};

class ImageSetEntryV4 : public ImageSourceV4 {
public:
    // An old "transpose-type" reads the photo's own orientation first, through the guarded file reads.
    explicit ImageSetEntryV4(Kinemora::Platform::KeyedUnarchiver& coder);

    // The next orientation code; a modification outside 16..19 or a code outside 0..7 throws.
    static int transposeType(int orientation, int modification);
    // The orientation after an old modification code 1..8; any other code keeps it.
    static int transposeTypeForOldCode(int orientation, int oldCode);

    std::shared_ptr<Orbel::MotionFramework::ImageSource> imageSource() const override;

    const std::shared_ptr<MediaReferenceV4>& mediaReference() const { return m_media_reference; }
    const std::shared_ptr<Kinemora::Platform::KeyedUrl>& url() const { return m_url; }
    int transposeType() const { return m_transpose_type; }
    const std::shared_ptr<Kinemora::Platform::KeyedData>& thumbnailData() const { return m_thumbnail_data; }
    QSizeF imageSize() const { return m_image_size; }

private:
    std::shared_ptr<MediaReferenceV4> m_media_reference;
    std::shared_ptr<Kinemora::Platform::KeyedUrl> m_url;
    int m_transpose_type = 4;
    std::shared_ptr<Kinemora::Platform::KeyedData> m_thumbnail_data;
    QSizeF m_image_size;
};

class BlankImageSourceV4 : public ImageSourceV4 {
public:
    explicit BlankImageSourceV4(Kinemora::Platform::KeyedUnarchiver& coder);

    // A missing colour is black; a ratio that is not above 0 is 1.
    std::shared_ptr<Orbel::MotionFramework::ImageSource> imageSource() const override;

    const std::shared_ptr<Kinemora::Platform::KeyedColor>& color() const { return m_color; }
    float aspectRatio() const { return m_aspect_ratio; }

private:
    std::shared_ptr<Kinemora::Platform::KeyedColor> m_color;
    float m_aspect_ratio = 0;
};

// A panorama: converts to nothing.
class QTVRImageSourceV4 : public ImageSourceV4 {
public:
    explicit QTVRImageSourceV4(Kinemora::Platform::KeyedUnarchiver& coder);

    const std::shared_ptr<MediaReferenceV4>& mediaReference() const { return m_media_reference; }
    const std::shared_ptr<Kinemora::Platform::KeyedUrl>& url() const { return m_url; }

private:
    std::shared_ptr<MediaReferenceV4> m_media_reference;
    std::shared_ptr<Kinemora::Platform::KeyedUrl> m_url;
};
