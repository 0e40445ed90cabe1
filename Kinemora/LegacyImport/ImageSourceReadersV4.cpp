/*
 * Each constructor takes the archived values out of the coder and keeps them nearly raw; the
 * current-model objects are built only when imageSource() or mediaReference() is called, as new
 * objects on each call. A photo or panorama holds its file either as a media reference or as a
 * bare URL, depending on which key the archive has. The photo reader also settles the orientation
 * while decoding, for which it may open the photo file itself. Repairs of sizes and ratios wait
 * until the conversion, so the accessors still give what was archived.
 */
#include "Kinemora/LegacyImport/ImageSourceReadersV4.h"

#include "Imaging/Loading/ImageSourceProperties.h"
#include "Kinemora/LegacyImport/KeyedReading.h"
#include "Kinemora/LegacyImport/PlatformValueConverters.h"
#include "MotionFramework/Core/MediaReference.h"
#include "MotionFramework/Core/ReadValueRepair.h"
#include "MotionFramework/PhotoClips/BlankImageSource.h"
#include "MotionFramework/PhotoClips/ImageSetEntry.h"
#include "OrbelFoundation/Color.h"
#include "Platform/Files/RegularFile.h"
#include "Platform/KeyedArchive/KeyedUnarchiver.h"

#include <QUrl>

namespace {

using Kinemora::Platform::KeyedUnarchiver;
using Orbel::MotionFramework::ImageSetEntry;

// The media reference of "media-reference", else the URL of "url".
template <typename Reader>
void imageReaderDecodeMedia(KeyedUnarchiver& coder, Reader& media, std::shared_ptr<Kinemora::Platform::KeyedUrl>& url)
{
    // The presence of the key decides, not the success of the read: a "media-reference" of another
    // kind leaves both pointers null and "url" is not tried.
    if (coder.containsValueForKey("media-reference"))
        media = decodeKeyedAs<MediaReferenceV4>(coder, "media-reference");
    else
        url = decodeKeyedAs<Kinemora::Platform::KeyedUrl>(coder, "url");
}

// The orientation code recorded in the photo file, when it is a regular file that can be read.
std::optional<int> imageReaderFileOrientation(const MediaReferenceV4* media)
{
    // A photo archived with only a URL has no media reference, so its file is not consulted.
    if (!media || !media->absoluteURL())
        return std::nullopt;
    const QString path = QUrl(media->absoluteURL()->text).path();
    if (path.isEmpty() || !Kinemora::Platform::isRegularFile(path))
        return std::nullopt;
    Orbel::Imaging::ImageSourceProperties properties(Orbel::Foundation::makeString(path));
    if (!properties.valid())
        return std::nullopt;
    return ImageSetEntry::mapOrientation(properties.orientation());
}

} // namespace

BDAliasV4::BDAliasV4(KeyedUnarchiver& coder)
    : m_data(decodeKeyedAs<Kinemora::Platform::KeyedData>(coder, "bd-alias-data"))
{
}

MediaReferenceV4::MediaReferenceV4(KeyedUnarchiver& coder)
    : m_absolute_url(decodeKeyedAs<Kinemora::Platform::KeyedUrl>(coder, "media-reference-absolute-url"))
    , m_alias(coder.decodeObjectForKey("media-reference-alias"))
{
    if (auto text = decodeKeyedAs<Kinemora::Platform::KeyedString>(coder, "media-reference-relative-path"))
        m_relative_path = text->text;
}

std::shared_ptr<Orbel::MotionFramework::MediaReference> MediaReferenceV4::mediaReference() const
{
    auto reference = std::make_shared<Orbel::MotionFramework::MediaReference>();
    // Only the URL and the relative path go into the new reference; the alias stays reachable
    // through alias() alone.
    reference->initialize(NSURLToUrl(m_absolute_url.get()), Orbel::Foundation::makeString(m_relative_path));
    return reference;
}

ImageSourceV4::ImageSourceV4(KeyedUnarchiver&) {}

std::shared_ptr<Orbel::MotionFramework::ImageSource> ImageSourceV4::imageSource() const
{
    return nullptr;
}

ImageSetEntryV4::ImageSetEntryV4(KeyedUnarchiver& coder)
{
    // The media must be decoded first: the "transpose-type" step below looks up the photo file
    // through m_media_reference.
    imageReaderDecodeMedia(coder, m_media_reference, m_url);
    if (coder.containsValueForKey("transpose-type-v2")) {
        const int stored = coder.decodeIntForKey("transpose-type-v2");
        // A code outside the range keeps the initial 4. Storing it unchecked could make
        // transposeType() throw in the step below.
        if (stored >= ImageSetEntry::FLIP_VERTICAL && stored <= ImageSetEntry::ROTATE_270)
            m_transpose_type = stored;
        else
            qWarning("An old photo's orientation %d is unknown; it is shown upright.", stored);
    }
    // The old key is a change on top of an orientation, not an orientation itself. It starts from
    // the file's orientation if that can be read, which then replaces a "transpose-type-v2" value,
    // else from what is already set. With neither available and old code 8, the start is 4 and one
    // clockwise turn is applied.
    if (coder.containsValueForKey("transpose-type")) {
        if (const std::optional<int> fromFile = imageReaderFileOrientation(m_media_reference.get()))
            m_transpose_type = *fromFile;
        m_transpose_type = transposeTypeForOldCode(m_transpose_type, coder.decodeIntForKey("transpose-type"));
    }
    m_thumbnail_data = decodeKeyedAs<Kinemora::Platform::KeyedData>(coder, "thumbnail");
    m_image_size = coder.decodeSizeForKey("image-size");
}

int ImageSetEntryV4::transposeType(int orientation, int modification)
{
    return ImageSetEntry::modifiedTransposeType(orientation, modification);
}

// Turns an old code into a list of single modifications and applies them one after another, each
// to the result of the one before. Code 7 is two counter-clockwise quarter turns, so a half turn;
// code 5 has no case and leaves the orientation alone.
int ImageSetEntryV4::transposeTypeForOldCode(int orientation, int oldCode)
{
    constexpr int clockwise = ImageSetEntry::MODIFY_ROTATE_CLOCKWISE;
    constexpr int counterClockwise = ImageSetEntry::MODIFY_ROTATE_COUNTER_CLOCKWISE;
    constexpr int flipHorizontal = ImageSetEntry::MODIFY_FLIP_HORIZONTAL;
    constexpr int flipVertical = ImageSetEntry::MODIFY_FLIP_VERTICAL;
    std::vector<int> steps;
    switch (oldCode) {
    case 1:
        steps = {flipVertical};
        break;
    case 2:
        steps = {flipHorizontal};
        break;
    // Codes 3 and 4 hold the same two steps in opposite order. A quarter turn and a flip do not
    // commute, so swapping the steps would turn one code into the other.
    case 3:
        steps = {clockwise, flipVertical};
        break;
    case 4:
        steps = {flipVertical, clockwise};
        break;
    case 6:
        steps = {counterClockwise};
        break;
    case 7:
        steps = {counterClockwise, counterClockwise};
        break;
    case 8:
        steps = {clockwise};
        break;
    default:
        break;
    }
    for (int step : steps)
        orientation = transposeType(orientation, step);
    return orientation;
}

std::shared_ptr<Orbel::MotionFramework::ImageSource> ImageSetEntryV4::imageSource() const
{
    std::shared_ptr<Orbel::MotionFramework::MediaReference> reference;
    if (m_media_reference)
        reference = m_media_reference->mediaReference();
    else // a photo without any reference is a missing photo of an empty URL
        reference = std::make_shared<Orbel::MotionFramework::MediaReference>(
            NSURLToUrl(m_url.get()), Orbel::MotionFramework::MediaReference::MEDIA_ROLE_IMAGE);
    auto entry = std::make_shared<ImageSetEntry>();
    const QSizeF size = m_image_size;
    // One bad side discards both: -1 by 600 gives the default Size, while 0 by 600 passes as it
    // is.
    const bool sizeUsable =
        std::isfinite(size.width()) && std::isfinite(size.height()) && size.width() >= 0 && size.height() >= 0;
    entry->initialize(reference, m_transpose_type, NSDataToData(m_thumbnail_data.get()),
                      sizeUsable ? Orbel::geometry::Size(float(size.width()), float(size.height()))
                                 : Orbel::geometry::Size());
    return entry;
}

BlankImageSourceV4::BlankImageSourceV4(KeyedUnarchiver& coder)
    : m_color(decodeKeyedAs<Kinemora::Platform::KeyedColor>(coder, "color"))
    , m_aspect_ratio(coder.decodeFloatForKey("aspect-ratio"))
{
}

std::shared_ptr<Orbel::MotionFramework::ImageSource> BlankImageSourceV4::imageSource() const
{
    auto blank = std::make_shared<Orbel::MotionFramework::BlankImageSource>();
    blank->initialize(Orbel::Graphics::makeColor(NSColorToQColor(m_color.get())),
                      Orbel::MotionFramework::ReadValueRepair::repairedProportion(m_aspect_ratio, 1.0f));
    return blank;
}

// Keeps the reference for its accessors only; imageSource() is inherited from ImageSourceV4 and
// gives null.
QTVRImageSourceV4::QTVRImageSourceV4(KeyedUnarchiver& coder)
{
    imageReaderDecodeMedia(coder, m_media_reference, m_url);
}
