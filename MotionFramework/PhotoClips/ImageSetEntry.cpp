/*
 * Presents a photo file, named by a media reference, as an upright picture. The reference leads to
 * an image proxy made on first use; the proxy's pixels are turned by an orientation code, then
 * framed for output, with a placeholder standing in when the photo cannot be had. Proxy and
 * thumbnail are caches of the file, so whatever replaces the reference drops both. The entry is
 * the container of its reference and must be released from it before the reference moves on. Load
 * notices from the proxy arrive on another thread and are posted to the main thread.
 */
#include "MotionFramework/PhotoClips/ImageSetEntry.h"

#include "Imaging/Loading/DataLoader.h"
#include "Imaging/Loading/FileImageProxy.h"
#include "Imaging/Loading/ImageProxy.h"
#include "Imaging/Loading/ImageSourceProperties.h"
#include "Imaging/Models/ImageModel.h"
#include "Imaging/Models/ImageModelFactory.h"
#include "Imaging/Models/RenderSessionKeys.h"
#include "MotionFramework/Composition/MotionSession.h"
#include "MotionFramework/Core/ArchiveNames.h"
#include "MotionFramework/Core/MediaReference.h"
#include "MotionFramework/Core/MediaReferences.h"
#include "MotionFramework/PhotoClips/AdaptiveBlur.h"
#include "MotionFramework/PhotoClips/ImageSetEntryGraphic.h"
#include "MotionFramework/PhotoClips/PhotoPlaceholder.h"
#include "MotionFramework/PhotoClips/ThumbnailLoader.h"
#include "OrbelFoundation/AffineTransform.h"
#include "OrbelFoundation/Exception.h"
#include "OrbelFoundation/FileInfo.h"
#include "OrbelFoundation/GeometryArchiving.h"
#include "OrbelFoundation/GeometryUtilities.h"
#include "OrbelFoundation/MainThreadQueue.h"
#include "OrbelFoundation/ObjectSpecifier.h"

#include <QFileInfo>

#include <boost/make_shared.hpp>

#include <cmath>

namespace Orbel::MotionFramework {

using Foundation::Data;
using Foundation::String;
using geometry::AffineTransform;
using geometry::Rectangle;
using geometry::Size;

namespace Names = ArchiveNames::PhotoClips;

namespace {

// Failed checks name the unit that holds every image-source kind.
constexpr std::string_view SourceUnit = "MotionFramework/ImageSource";

// The same keys serve the change notifications and the lookups by key, so an observer can read or
// write back what it was told about.
const wchar_t TransposeTypeKey[] = L"transposeType";
const wchar_t ImageSizeKey[] = L"imageSize";
const wchar_t MediaReferenceKey[] = L"mediaReference";

// File orientation 1..8 to orientation code.
const int OrientationCodes[8] = {4, 1, 6, 0, 3, 7, 2, 5};

// Row: modification 16..19; column: the current code.
const int ModifiedCodes[4][8] = {
    {2, 3, 1, 0, 7, 4, 5, 6},
    {3, 2, 0, 1, 5, 6, 7, 4},
    {6, 4, 7, 5, 1, 3, 0, 2},
    {4, 6, 5, 7, 0, 2, 1, 3},
};

std::shared_ptr<MediaReference> imageReference(const Foundation::URL& url)
{
    return std::make_shared<MediaReference>(url, MediaReference::MEDIA_ROLE_IMAGE);
}

} // namespace

ImageSetEntry::ImageSetEntry()
{
    // A reference with an empty URL, so that the methods below can use the member without a null
    // check.
    adoptMediaReference(imageReference(Foundation::URL()));
}

ImageSetEntry::ImageSetEntry(const boost::shared_ptr<Imaging::ImageProxy>& proxy, const Foundation::URL& url)
{
    // The proxy is not watched yet: weak_from_this() is still empty during construction, so
    // imageProxy() connects it later.
    setImageProxy(proxy);
    adoptMediaReference(imageReference(url));
    if (proxy)
        m_image_size = proxy->naturalBounds().size;
}

ImageSetEntry::~ImageSetEntry()
{
    // The reference may be shared and outlive the entry; it must not keep a pointer to it.
    if (m_media_reference)
        m_media_reference->setMediaReferenceContainer(nullptr);
}

void ImageSetEntry::initialize(const std::shared_ptr<MediaReference>& mediaReference, int transposeType,
                               const Data& thumbnail, const Size& imageSize)
{
    DoThrowCheck(mediaReference != NULL);
    if (mediaReference != m_media_reference) {
        // Refuses a reference owned elsewhere before anything changes.
        mediaReference->setMediaReferenceContainer(this);
        m_media_reference->setMediaReferenceContainer(nullptr);
        watchMediaReference(mediaReference);
        m_media_reference = mediaReference;
    }
    // The fields are written directly, with no attribute notifications. The old proxy and
    // thumbnail go before the given thumbnail is stored, or it would be thrown away with them.
    m_transpose_type = transposeType;
    m_image_size = imageSize;
    setImageProxy({});
    releaseThumbnail();
    if (!thumbnail.isEmpty())
        setThumbnailData(thumbnail);
}

std::shared_ptr<ImageSetEntry>
ImageSetEntry::imageSetEntryWithImporter(std::shared_ptr<Imaging::ImageSourceProperties> properties,
                                         const Foundation::URL& url)
{
    DoThrowIn(SourceUnit, !url.isEmpty());
    // Only a local file can be read for its properties here. A remote URL without properties gets
    // the default size and no turn.
    if (!properties && url.isLocalFileURL())
        properties = std::make_shared<Imaging::ImageSourceProperties>(url.localFile());
    auto entry = std::make_shared<ImageSetEntry>();
    Size size;
    int code = ROTATE_0;
    if (properties && properties->valid()) {
        size = properties->naturalSize();
        code = mapOrientation(properties->orientation());
    }
    entry->initialize(imageReference(url), code, Data(), size);
    return entry;
}

int ImageSetEntry::mapOrientation(int fileOrientation)
{
    // File orientations count from 1 and the table from 0: orientation 6 reads index 5, which is
    // code 7. Values outside 1 to 8 mean no turn.
    return fileOrientation >= 1 && fileOrientation <= 8 ? OrientationCodes[fileOrientation - 1] : int(ROTATE_0);
}

int ImageSetEntry::modifiedTransposeType(int type, int modificationType)
{
    const int modification_type = modificationType;
    // Both checks must come before the lookup, since the two values are used directly as table
    // indexes.
    DoThrowIn(SourceUnit, modification_type >= MODIFY_ROTATE_CLOCKWISE && modification_type <= MODIFY_FLIP_VERTICAL);
    DoThrowIn(SourceUnit, type >= FLIP_VERTICAL && type <= ROTATE_270);
    // The result is again one of the eight codes, so changes can be chained. Clockwise from code 4
    // goes 7, 6, 5 and back to 4 after four steps.
    return ModifiedCodes[modification_type - MODIFY_ROTATE_CLOCKWISE][type];
}

bool ImageSetEntry::isTransposing(int type)
{
    return type == TRANSVERSE || type == TRANSPOSE || type == ROTATE_90 || type == ROTATE_270;
}

// Maps raw picture coordinates to upright ones. A turn or mirror about the origin moves the
// picture to negative coordinates, and the translation brings it back so that it starts at (0, 0).
// For a raw size of 400 x 300, ROTATE_90 sends (0, 0) to (300, 0) and (400, 300) to (0, 400),
// which fills 300 x 400.
AffineTransform ImageSetEntry::orientationTransform(int type, const Size& rawSize)
{
    // The newest builder applies first. y is up: a quarter turn by +90 sends (x, y) to (-y, x).
    const double w = rawSize.width;
    const double h = rawSize.height;
    AffineTransform t;
    switch (type) {
    case FLIP_VERTICAL: // (x, h - y)
        t.translate(0, h, 0);
        t.scale(1, -1, 1);
        break;
    case FLIP_HORIZONTAL: // (w - x, y)
        t.translate(w, 0, 0);
        t.scale(-1, 1, 1);
        break;
    case TRANSVERSE: // (y, x)
        // The turn gives (-y, x) and the mirror (y, x), which is already in the positive quarter,
        // so no translation is needed.
        t.scale(-1, 1, 1);
        t.rotate(90, 0, 0, 1);
        break;
    case TRANSPOSE: // (h - y, w - x)
        t.translate(h, w, 0);
        t.scale(1, -1, 1);
        t.rotate(90, 0, 0, 1);
        break;
    case ROTATE_90: // (h - y, x)
        t.translate(h, 0, 0);
        t.rotate(90, 0, 0, 1);
        break;
    case ROTATE_180: // (w - x, h - y)
        t.translate(w, h, 0);
        t.scale(-1, -1, 1);
        break;
    case ROTATE_270: // (y, w - x)
        t.translate(0, w, 0);
        t.rotate(-90, 0, 0, 1);
        break;
    default:
        break;
    }
    return t;
}

String ImageSetEntry::className() const
{
    return L"ImageSetEntry";
}

Size ImageSetEntry::rawSize() const
{
    // The proxy's own bounds win over the stored size, which serves while there is no proxy.
    return m_image_proxy ? m_image_proxy->naturalBounds().size : m_image_size;
}

Size ImageSetEntry::naturalSize() const
{
    const Size raw = rawSize();
    // The four codes with a quarter turn swap the sides: a raw 400 x 300 reads as 300 x 400.
    return isTransposing(m_transpose_type) ? Size(raw.height, raw.width) : raw;
}

// Makes the proxy on first use, even though the method is const, and hands it the stored size as
// its bounds. With an empty URL and no proxy set the result is null.
boost::shared_ptr<Imaging::ImageProxy> ImageSetEntry::imageProxy() const
{
    const Foundation::URL url = URL();
    if (!m_image_proxy && !url.isEmpty())
        setImageProxy(boost::shared_ptr<Imaging::ImageProxy>(
            new Imaging::FileImageProxy(url, Rectangle::fromSize(m_image_size))));
    // Tried at every call, because a proxy given to the constructor could not be watched then;
    // once connected it returns at once.
    watchImageProxy();
    return m_image_proxy;
}

void ImageSetEntry::setImageProxy(const boost::shared_ptr<Imaging::ImageProxy>& proxy) const
{
    // Disconnected first, so that load changes of the replaced proxy are no longer observed. This
    // also lets watchImageProxy() connect to the new one.
    m_proxy_connection.disconnect();
    m_image_proxy = proxy;
}

void ImageSetEntry::watchImageProxy() const
{
    // Connected once the entry is owned, so the callback can hold it weakly.
    const std::weak_ptr<const Foundation::Observable> weak = weak_from_this();
    if (!m_image_proxy || m_proxy_connection.connected() || weak.expired())
        return;
    // The proxy calls this on its loader thread with its state lock held: only post.
    m_proxy_connection =
        m_image_proxy->connectLoadStateChangedObserver([weak](const boost::shared_ptr<Imaging::ImageProxy>&) {
            // Only the weak pointer travels with the posted call. The proxy does not keep the
            // entry alive, and an entry destroyed before the call runs is simply passed over.
            Foundation::PerformFunctionOnMainThread([weak] {
                if (const auto observable = weak.lock())
                    std::const_pointer_cast<ImageSetEntry>(std::static_pointer_cast<const ImageSetEntry>(observable))
                        ->changedSignal()(false);
            });
        });
}

ImageModelPtr ImageSetEntry::imageModel() const
{
    if (!available())
        return missingImageModel();
    return pictureImageModel();
}

ImageModelPtr ImageSetEntry::missingImageModel() const
{
    return placeholderImageModel(storedThumbnail(), naturalSize());
}

ImageModelPtr ImageSetEntry::pictureImageModel() const
{
    auto* factory = Imaging::ImageModelFactory::instance();
    const ImageModelPtr stored = factory->imageModelFromImageProxy(imageProxy());
    if (!stored)
        return {};
    if (m_transpose_type == ROTATE_0)
        return stored;
    // The raw size, not the natural one: the transform starts from the picture as it is stored.
    return factory->imageModelTransformedBy(stored, orientationTransform(m_transpose_type, rawSize()));
}

ImageModelPtr ImageSetEntry::storedThumbnail() const
{
    // Only a stored thumbnail: a build from a file that cannot be read would fail at every call.
    return m_thumbnail_loader ? m_thumbnail_loader->thumbnail() : ImageModelPtr();
}

ImageModelPtr ImageSetEntry::placeholderImageModel(const ImageModelPtr& thumbnail, const Size& size)
{
    return photoPlaceholderImageModel(thumbnail, size, L"Missing");
}

ImageModelPtr ImageSetEntry::imageModel(const Rectangle& frame, float rotationDegrees, const Size& size,
                                        const MotionSessionPtr& session) const
{
    // A null session counts as not exporting, so the session can be used freely wherever this is
    // true.
    const bool exporting = session && session->renderingMode() == Imaging::RenderSessionKeys::ExportRenderingMode;
    // An export waits for every photo's pixels anyway; one whose file is there but does not decode (a
    // header claiming a size its bytes do not hold) is known then, and shown as the placeholder.
    bool placeholder = !available();
    if (!placeholder && exporting) {
        const boost::shared_ptr<Imaging::ImageProxy> proxy = imageProxy();
        // Only an export reloads here; on other draws an available photo goes on to
        // pictureImageModel() without this check.
        placeholder = !proxy || !proxy->reload(true);
    }
    if (placeholder) {
        // Drawn at the destination's size: built at the photo's own size (which a damaged header may
        // make 90 x 53308) and then shrunk, its word and fill would cost what that size costs.
        const ImageModelPtr thumbnail = storedThumbnail();
        ImageModelPtr framed;
        // The thumbnail is first stretched to the photo's natural size, so that the frame, given
        // in photo pixels, cuts out the same part as it would of the photo. A thumbnail with an
        // empty extent cannot be scaled and is left out; the placeholder is then built without
        // one.
        if (thumbnail && thumbnail->extent().size.width > 0 && thumbnail->extent().size.height > 0)
            framed = imageModelThroughFrame(
                Imaging::ImageModelFactory::instance()->imageModelTransformedBy(
                    thumbnail,
                    geometry::TransformFromRectToRect(thumbnail->extent(), Rectangle::fromSize(naturalSize()), false)),
                frame, rotationDegrees, size);
        return placeholderImageModel(framed, size);
    }
    ImageModelPtr picture = pictureImageModel();
    // The blur comes before the framing because its radius is in photo pixels.
    if (picture && exporting) {
        const auto level = Foundation::loose_int_cast<unsigned int>(
            valueForImageSourceAttribute(Names::AdaptiveBlurLevelAttribute, DefaultAdaptiveBlurLevel));
        // A frame 3000 pixels wide drawn into 1000 shrinks by 3, and level 2 gives 0.5 * 3 = 1.5.
        // If the session holds no destination width, the fallback of 0 gives radius 0 and no blur.
        const float radius = adaptiveBlurRadius(
            level, frame.size.width, session->floatValueForKey(Imaging::RenderSessionKeys::DestFrameWidth, 0.0f));
        if (radius > 0)
            picture = Imaging::ImageModelFactory::instance()->imageModelGaussian2BlurredForShrinking(picture, radius);
    }
    return imageModelThroughFrame(picture, frame, rotationDegrees, size);
}

Foundation::URL ImageSetEntry::URL() const
{
    return m_media_reference->URL();
}

String ImageSetEntry::name() const
{
    const Foundation::URL url = URL();
    // Empty for a URL that is not a local file.
    return url.isLocalFileURL() ? Foundation::FileInfo(url.localFile()).fileName() : String();
}

// Asks in three steps and stops at the first success: a readable local file, data the loader has
// for the URL, then a proxy that already holds a bitmap. The last step reads the member, not
// imageProxy(), so asking does not create a proxy.
bool ImageSetEntry::available() const
{
    const Foundation::URL url = URL();
    if (url.isLocalFileURL()) {
        const QFileInfo file(Foundation::getQString(url.localFile()));
        if (file.isFile() && file.isReadable())
            return true;
    }
    if (!url.isEmpty() && !Imaging::DataLoader::instance().dataForURL(url).isEmpty())
        return true;
    return m_image_proxy && m_image_proxy->isMediaLoaded() && m_image_proxy->bitmapSource();
}

std::shared_ptr<ImageSource> ImageSetEntry::copy(bool keepIdentity) const
{
    auto entry = std::make_shared<ImageSetEntry>();
    // The reference is copied too, since a reference belongs to one container at a time and this
    // entry keeps its own.
    entry->initialize(m_media_reference->copy(), m_transpose_type, thumbnailData(), rawSize());
    entry->copyBaseFrom(*this, keepIdentity);
    return entry;
}

void ImageSetEntry::willSaveToPath(const String& path)
{
    m_media_reference->setDocumentPath(path);
}

void ImageSetEntry::didLoadFromPath(const String& path)
{
    m_media_reference->setDocumentPath(path);
    m_media_reference->resolveURL();
}

void ImageSetEntry::useNewPath(const String& filePath)
{
    const Imaging::ImageSourceProperties properties(filePath);
    // A file whose properties cannot be read leaves the stored size as it was; the reference is
    // replaced all the same.
    if (properties.valid())
        setImageSize(properties.naturalSize());
    setMediaReference(imageReference(Foundation::URL::fromLocalFile(filePath)));
    releaseThumbnail();
    changedSignal()(true);
}

void ImageSetEntry::buildMediaReferences(const std::shared_ptr<MediaReferences>& references) const
{
    references->addMediaReference(m_media_reference);
}

void ImageSetEntry::setImageSize(const Size& size)
{
    // An equal size sends no notification.
    if (size == m_image_size)
        return;
    const Size old = m_image_size;
    beginNotifyChangeAttribute(ImageSizeKey, old);
    m_image_size = size;
    endNotifyChangeAttribute(ImageSizeKey, old, m_image_size);
}

void ImageSetEntry::setTransposeType(int type)
{
    if (type == m_transpose_type)
        return;
    const int old = m_transpose_type;
    beginNotifyChangeAttribute(TransposeTypeKey, old);
    m_transpose_type = type;
    endNotifyChangeAttribute(TransposeTypeKey, old, m_transpose_type);
    // The thumbnail was made with the old orientation. It goes before the signal, so that a
    // listener who asks for one does not get the old picture.
    releaseThumbnail();
    changedSignal()(true);
}

void ImageSetEntry::modifyTransposeTypeBy(int modificationType)
{
    setTransposeType(modifiedTransposeType(m_transpose_type, modificationType));
}

std::shared_ptr<ImageSetEntryGraphic> ImageSetEntry::imageSetEntryGraphic() const
{
    // The entry must already be owned by a shared_ptr, otherwise shared_from_this() throws
    // std::bad_weak_ptr.
    return std::make_shared<ImageSetEntryGraphic>(std::static_pointer_cast<const ImageSetEntry>(shared_from_this()));
}

std::shared_ptr<Foundation::ObjectSpecifier>
ImageSetEntry::objectSpecifierForMediaReference(const std::shared_ptr<MediaReference>&) const
{
    const auto specifier = objectSpecifier();
    // Null when the entry itself has no specifier, as there is nothing to hang the property on.
    return specifier ? std::make_shared<Foundation::PropertySpecifier>(specifier, MediaReferenceKey) : nullptr;
}

// Takes over a reference without releasing the one held before; a caller replacing a reference
// does that first.
void ImageSetEntry::adoptMediaReference(const std::shared_ptr<MediaReference>& reference)
{
    reference->setMediaReferenceContainer(this);
    watchMediaReference(reference);
    m_media_reference = reference;
}

void ImageSetEntry::watchMediaReference(const std::shared_ptr<MediaReference>& reference)
{
    // The reference changes on the main thread, and the connection ends with the entry.
    m_reference_connection = reference->changedSignal().connect([this] {
        // Both caches are emptied before the signal, so listeners that draw again get the picture
        // of the new URL.
        setImageProxy({});
        releaseThumbnail();
        changedSignal()(true);
    });
}

void ImageSetEntry::setMediaReference(const std::shared_ptr<MediaReference>& reference)
{
    DoThrowCheck(reference != NULL);
    // Claimed before the old reference is let go: if the claim is refused, the entry still has its
    // old one.
    reference->setMediaReferenceContainer(this);
    const std::shared_ptr<MediaReference> old = m_media_reference;
    beginNotifyChangeObject(MediaReferenceKey, old);
    old->setMediaReferenceContainer(nullptr);
    watchMediaReference(reference);
    m_media_reference = reference;
    setImageProxy({});
    // The thumbnail was made of the old file (an undone replacement would keep showing the new picture).
    releaseThumbnail();
    endNotifyChangeObject(MediaReferenceKey, old, reference);
}

std::list<String> ImageSetEntry::allAttributeKeys() const
{
    std::list<String> keys = ImageSource::allAttributeKeys();
    keys.push_back(TransposeTypeKey);
    keys.push_back(ImageSizeKey);
    return keys;
}

std::list<String> ImageSetEntry::toOneKeys() const
{
    std::list<String> keys = ImageSource::toOneKeys();
    keys.push_back(MediaReferenceKey);
    return keys;
}

boost::any ImageSetEntry::valueForKey(const String& key)
{
    if (key == TransposeTypeKey)
        return m_transpose_type;
    if (key == ImageSizeKey)
        return m_image_size;
    return ImageSource::valueForKey(key);
}

void ImageSetEntry::setValueForKey(const boost::any& value, const String& key)
{
    // The transpose type goes through a loose integer cast, while the size must be stored as
    // exactly a Size or boost::any_cast throws.
    if (key == TransposeTypeKey)
        setTransposeType(Foundation::loose_int_cast<int>(value));
    else if (key == ImageSizeKey)
        setImageSize(boost::any_cast<Size>(value));
    else
        ImageSource::setValueForKey(value, key);
}

std::shared_ptr<Foundation::Observable> ImageSetEntry::objectForKey(const String& key)
{
    if (key == MediaReferenceKey)
        return m_media_reference;
    return ImageSource::objectForKey(key);
}

void ImageSetEntry::setObjectForKey(const std::shared_ptr<Foundation::Observable>& object, const String& key)
{
    if (key == MediaReferenceKey)
        setMediaReference(std::dynamic_pointer_cast<MediaReference>(object));
    else
        ImageSource::setObjectForKey(object, key);
}

void ImageSetEntry::archive(const boost::shared_ptr<Foundation::ArchiverNode>& node, String& typeName)
{
    typeName = Names::BitmapImageSourceType;
    archiveBase(node);
    // The reference is archived into a node of its own, because its type name is known only
    // afterwards and has to be set as an attribute of that node.
    const auto reference = boost::make_shared<Foundation::ArchiverNode>(Names::EntryMediaReference);
    String referenceType;
    m_media_reference->archive(reference, referenceType);
    reference->attributes[ArchiveNames::TypeAttribute] = referenceType;
    node->children.push_back(reference);
    node->addChildValue<int>(Names::TransposeType, m_transpose_type);
    // The size before any turn, matching the transpose type saved beside it; on loading,
    // naturalSize() swaps the sides again where needed.
    node->addChildValue<Size>(Names::ImageSize, rawSize());
    const Data thumbnail = thumbnailData();
    if (!thumbnail.isEmpty())
        node->addChildValue<Data>(Names::Thumbnail, thumbnail);
}

void ImageSetEntry::unarchive(const boost::shared_ptr<Foundation::UnarchiverNode>& node)
{
    unarchiveBase(node);
    if (const auto child = node->child(Names::EntryMediaReference)) {
        // If the child gives no reference, the present one stays and the entry is never without
        // one.
        if (const auto reference = MediaReference::unarchiveMediaReference(child, MediaReference::MEDIA_ROLE_IMAGE)) {
            m_media_reference->setMediaReferenceContainer(nullptr);
            adoptMediaReference(reference);
        }
    }
    if (const auto child = node->child(Names::TransposeType)) {
        const int type = Foundation::unarchive<int>(child);
        // A code out of range becomes no turn; kept, it would make the next rotate or flip throw
        // in modifiedTransposeType().
        m_transpose_type = type >= FLIP_VERTICAL && type <= ROTATE_270 ? type : int(ROTATE_0);
    }
    if (const auto child = node->child(Names::ImageSize)) {
        const Size size = Foundation::unarchive<Size>(child);
        // Zero is accepted, but a negative, infinite or NaN side replaces the whole size with the
        // default one.
        const bool usable =
            std::isfinite(size.width) && std::isfinite(size.height) && size.width >= 0 && size.height >= 0;
        m_image_size = usable ? size : Size();
    }
    // Both belong to what was held before loading. They are dropped before the archived thumbnail
    // is stored, which would otherwise be released as well.
    setImageProxy({});
    releaseThumbnail();
    if (const auto child = node->child(Names::Thumbnail))
        setThumbnailData(Foundation::unarchive<Data>(child));
}

} // namespace Orbel::MotionFramework
