/*
 * Ties a picture file to an object clip: the media reference names the file, drawing starts the
 * read, and the result is kept in the clip until the reference changes. Each read takes a new
 * number from m_load_generation, and graphicRead drops a result whose number is no longer current,
 * so forgetGraphic cancels a pending read merely by counting up. The natural size lives apart from
 * the read file and outlasts it, which lets the frame be worked out before, or without, a
 * successful read. A changed reference runs through forgetGraphic and then graphicChanged, in that
 * order, so whoever redraws in response finds the old picture gone.
 */
#include "MotionFramework/ObjectClips/GraphicClip.h"

#include <cmath>

#include <boost/make_shared.hpp>

#include "Imaging/Models/ImageModel.h"
#include "Imaging/Models/ImageModelFactory.h"
#include "Imaging/Models/RenderSessionKeys.h"
#include "MotionFramework/Composition/MotionSession.h"
#include "MotionFramework/Core/ArchiveNames.h"
#include "MotionFramework/Core/ClipContainer.h"
#include "MotionFramework/Core/MediaReference.h"
#include "MotionFramework/Core/MediaReferences.h"
#include "OrbelFoundation/AffineTransform.h"
#include "OrbelFoundation/Exception.h"
#include "OrbelFoundation/GeometryArchiving.h"
#include "OrbelFoundation/ObjectSpecifier.h"

namespace Orbel::MotionFramework {

using Foundation::String;
using geometry::Rectangle;
using geometry::Size;

namespace {

// Graphics are sized as if the destination were this many lines high.
constexpr float kGraphicReferenceLines = 480.0f;

// The finite tests are needed besides the sign tests, since infinity is greater than zero.
// stretchOnto divides by the size of its source rectangle, so a bitmap's extent has to pass here
// first.
bool isUsableFrame(const Rectangle& frame)
{
    return std::isfinite(frame.origin.x()) && std::isfinite(frame.origin.y()) && std::isfinite(frame.size.width)
        && std::isfinite(frame.size.height) && frame.size.width > 0 && frame.size.height > 0;
}

// Maps (0, 0, from) onto the frame.
geometry::AffineTransform stretchOnto(const Rectangle& frame, const Rectangle& from)
{
    // The last translation acts on a point first: the source's origin goes to zero, then the
    // scale, then the move to the frame. With a 200 by 100 source at zero and a 100 by 50 frame at
    // (10, 20), both factors are 0.5 and the corner (200, 100) lands on (110, 70).
    geometry::AffineTransform transform;
    transform.translate(frame.origin.x(), frame.origin.y(), 0);
    transform.scale(frame.size.width / from.size.width, frame.size.height / from.size.height, 1);
    transform.translate(-from.origin.x(), -from.origin.y(), 0);
    return transform;
}

} // namespace

GraphicClip::GraphicClip() = default;

GraphicClip::GraphicClip(const String& name, const Foundation::URL& file, const geometry::Point& location, float scale,
                         const MediaTime& duration)
    : NewObjectClip(name, location, duration, MediaTime(), MediaTime(), scale)
{
    adoptMediaReference(std::make_shared<MediaReference>(file, MediaReference::MEDIA_ROLE_GRAPHIC));
}

GraphicClip::~GraphicClip()
{
    // The reference is shared and may outlive the clip, so its pointer back to the clip has to be
    // cleared here.
    if (m_media_reference)
        m_media_reference->setMediaReferenceContainer(nullptr);
}

Foundation::URL GraphicClip::URL() const
{
    return m_media_reference ? m_media_reference->URL() : Foundation::URL();
}

void GraphicClip::loadGraphic(bool now)
{
    // A failed read is final until forgetGraphic runs, so a missing file is not tried again at
    // each drawing. Only a read still under way can be overtaken, and only with `now`.
    if (m_load_state == GRAPHIC_LOADED || m_load_state == GRAPHIC_FAILED || (m_load_state == GRAPHIC_LOADING && !now))
        return;
    const Foundation::URL url = URL();
    if (!url.isLocalFileURL()) {
        // Counting up here too makes a background read that is still under way come back with an
        // old number.
        ++m_load_generation;
        m_load_state = GRAPHIC_FAILED;
        return;
    }
    const unsigned int generation = ++m_load_generation;
    const std::weak_ptr<Foundation::Observable> weak = weak_from_this();
    // A clip nobody owns cannot be found again from the main-thread queue: it reads at once.
    if (now || weak.expired()) {
        graphicRead(generation, readGraphicFile(url.localFile()), false);
        return;
    }
    m_load_state = GRAPHIC_LOADING;
    // The handler holds the clip weakly and carries its own number: a clip that is gone by then is
    // skipped, and a clip that has moved on to another read ignores the result.
    readGraphicFileInBackground(url.localFile(), [weak, generation](const GraphicFile& file) {
        if (const auto observable = weak.lock())
            std::static_pointer_cast<GraphicClip>(observable)->graphicRead(generation, file, true);
    });
}

void GraphicClip::graphicRead(unsigned int generation, const GraphicFile& file, bool announce)
{
    if (generation != m_load_generation)
        return;
    m_graphic = file;
    m_load_state = file.readable() ? GRAPHIC_LOADED : GRAPHIC_FAILED;
    // A failed read leaves the earlier or archived size in place, so the clip's frame keeps its
    // proportions although nothing is drawn.
    if (file.readable())
        m_graphic_size = file.naturalSize;
    if (announce)
        graphicChanged(false);
}

void GraphicClip::forgetGraphic()
{
    // m_graphic_size is left alone on purpose: the frame still needs it until the next read
    // succeeds.
    ++m_load_generation;
    m_graphic = GraphicFile();
    m_load_state = GRAPHIC_NOT_LOADED;
}

void GraphicClip::graphicChanged(bool flag)
{
    // Holds the clip for the whole call, since a slot of the signal could let go of its last other
    // owner.
    const std::shared_ptr<NewClip> self = shared_from_this();
    m_image_source_changed_signal(self, flag);
    if (const auto container = clipContainer())
        container->containedClipImageSourceChanged(self, flag);
}

Size GraphicClip::objectSizeForDestinationRect(const Rectangle& destination) const
{
    // With scale 1 and a destination 1080 high the factor is 2.25, so a 400 by 200 picture takes
    // 900 by 450. The destination's width plays no part.
    const float factor = scale() * destination.size.height / kGraphicReferenceLines;
    return Size(m_graphic_size.width * factor, m_graphic_size.height * factor);
}

ImageModelPtr GraphicClip::imageModelForTime(const MediaTime& t, const Size& size, const MotionSessionPtr& session)
{
    // Before the base works out the frame, which the natural size of a file read now may change.
    if (m_media_reference)
        loadGraphic(session && session->renderingMode() == Imaging::RenderSessionKeys::ExportRenderingMode);
    return NewObjectClip::imageModelForTime(t, size, session);
}

ImageModelPtr GraphicClip::objectImageModelForTime(const MediaTime&, const ObjectClipAnimation& animation,
                                                   const Size& size, const MotionSessionPtr&)
{
    // While a background read is under way the clip draws nothing; graphicRead then announces the
    // picture, which gives the container the chance to draw again.
    if (m_load_state != GRAPHIC_LOADED || !isUsableFrame(animation.frame))
        return {};
    auto* const factory = Imaging::ImageModelFactory::instance();
    if (m_graphic.isSVG) {
        // Drawn by the SVG painter at the frame's own resolution.
        return factory->imageModelFromSVG(m_graphic.bytes, size,
                                          stretchOnto(animation.frame, Rectangle::fromSize(m_graphic.naturalSize)));
    }
    // The bitmap is stretched from its own extent, whose origin need not be zero, whereas the SVG
    // branch starts from a rectangle at zero.
    const Rectangle extent = m_graphic.bitmap->extent();
    if (!isUsableFrame(extent))
        return {};
    return factory->imageModelTransformedBy(m_graphic.bitmap, stretchOnto(animation.frame, extent));
}

std::shared_ptr<NewClip> GraphicClip::copy(bool keepIdentity) const
{
    const auto clip = std::make_shared<GraphicClip>();
    clip->copyFrom(shared_from_this(), keepIdentity);
    return clip;
}

void GraphicClip::copyFrom(const std::shared_ptr<const NewClip>& other, bool keepIdentity)
{
    NewObjectClip::copyFrom(other, keepIdentity);
    const auto graphic = std::dynamic_pointer_cast<const GraphicClip>(other);
    // Another kind of object clip hands over only what the base class copies; the graphic here
    // stays as it was.
    if (!graphic)
        return;
    if (m_media_reference)
        m_media_reference->setMediaReferenceContainer(nullptr);
    m_media_reference.reset();
    // Someone else may still hold the old reference, and without this its later changes would make
    // the clip forget a graphic that no longer comes from it.
    m_reference_connection.disconnect();
    if (graphic->m_media_reference)
        adoptMediaReference(graphic->m_media_reference->copy());
    m_graphic_size = graphic->m_graphic_size;
    // Must come before the state is taken over below, because it resets that state; it also drops
    // a read this clip had started for its former file.
    forgetGraphic();
    // A read file is shared; one still being read is read again by the copy.
    if (graphic->m_load_state == GRAPHIC_LOADED || graphic->m_load_state == GRAPHIC_FAILED) {
        m_graphic = graphic->m_graphic;
        m_load_state = graphic->m_load_state;
    }
}

void GraphicClip::buildMediaReferences(const std::shared_ptr<MediaReferences>& references)
{
    NewObjectClip::buildMediaReferences(references);
    references->addMediaReference(m_media_reference);
}

void GraphicClip::changeMediaFromURL(const Foundation::URL& from, const Foundation::URL& to)
{
    // The read file is not touched here: the connection made in adoptMediaReference forgets it
    // once the reference reports a change.
    if (m_media_reference && m_media_reference->URL() == from)
        m_media_reference->setURL(to);
}

void GraphicClip::willSaveToPath(const String& path)
{
    NewObjectClip::willSaveToPath(path);
    if (m_media_reference)
        m_media_reference->setDocumentPath(path);
}

void GraphicClip::didLoadFromPath(const String& path)
{
    NewObjectClip::didLoadFromPath(path);
    if (!m_media_reference)
        return;
    // The document path has to be set before resolving, since a moved file is looked for beside
    // the document.
    m_media_reference->setDocumentPath(path);
    m_media_reference->resolveURL();
}

std::shared_ptr<Foundation::ObjectSpecifier>
GraphicClip::objectSpecifierForMediaReference(const std::shared_ptr<MediaReference>&) const
{
    if (!clipContainer())
        return nullptr;
    return std::make_shared<Foundation::PropertySpecifier>(objectSpecifier(), MediaReferenceKey);
}

void GraphicClip::adoptMediaReference(const std::shared_ptr<MediaReference>& reference)
{
    reference->setMediaReferenceContainer(this);
    // The reference changes on the main thread, and the connection ends with the clip.
    m_reference_connection = reference->changedSignal().connect([this] {
        forgetGraphic();
        graphicChanged(true);
    });
    m_media_reference = reference;
}

void GraphicClip::setMediaReference(const std::shared_ptr<MediaReference>& reference)
{
    DoThrowCheck(reference != NULL);
    // Setting the same reference again announces nothing and keeps the file already read.
    if (reference == m_media_reference)
        return;
    reference->setMediaReferenceContainer(this);
    // A copy of the pointer, since the member is overwritten before the closing notification needs
    // the old reference.
    const std::shared_ptr<MediaReference> old = m_media_reference;
    beginNotifyChangeObject(MediaReferenceKey, old);
    if (old)
        old->setMediaReferenceContainer(nullptr);
    adoptMediaReference(reference);
    forgetGraphic();
    endNotifyChangeObject(MediaReferenceKey, old, reference);
    graphicChanged(true);
}

std::list<String> GraphicClip::toOneKeys() const
{
    std::list<String> keys = NewObjectClip::toOneKeys();
    keys.push_back(MediaReferenceKey);
    return keys;
}

std::shared_ptr<Foundation::Observable> GraphicClip::objectForKey(const String& key)
{
    if (key == MediaReferenceKey)
        return m_media_reference;
    return NewObjectClip::objectForKey(key);
}

void GraphicClip::setObjectForKey(const std::shared_ptr<Foundation::Observable>& object, const String& key)
{
    // An object of another type, or null, arrives as null and fails the check in
    // setMediaReference, so the reference cannot be cleared through its key.
    if (key == MediaReferenceKey)
        setMediaReference(std::dynamic_pointer_cast<MediaReference>(object));
    else
        NewObjectClip::setObjectForKey(object, key);
}

void GraphicClip::archive(const boost::shared_ptr<Foundation::ArchiverNode>& node, String& typeName)
{
    NewObjectClip::archive(node, typeName);
    typeName = ArchiveNames::GraphicClipType;
    if (m_media_reference) {
        const auto reference = boost::make_shared<Foundation::ArchiverNode>(ArchiveNames::GraphicClipMediaReference);
        String referenceType;
        m_media_reference->archive(reference, referenceType);
        // Set after archiving, because that call is what fills in the type name.
        reference->attributes[ArchiveNames::TypeAttribute] = referenceType;
        node->children.push_back(reference);
    }
    node->addChildValue<Size>(ArchiveNames::GraphicClipGraphicSize, m_graphic_size);
}

void GraphicClip::unarchive(const boost::shared_ptr<Foundation::UnarchiverNode>& node)
{
    NewObjectClip::unarchive(node);
    if (const auto child = node->child(ArchiveNames::GraphicClipMediaReference)) {
        if (const auto reference = MediaReference::unarchiveMediaReference(child, MediaReference::MEDIA_ROLE_GRAPHIC)) {
            if (m_media_reference)
                m_media_reference->setMediaReferenceContainer(nullptr);
            adoptMediaReference(reference);
        }
    }
    if (const auto child = node->child(ArchiveNames::GraphicClipGraphicSize)) {
        const Size size = Foundation::unarchive<Size>(child);
        // A damaged size becomes an empty one rather than reaching the frame arithmetic. Zero is
        // accepted: it is what a graphic that was never read has.
        const bool usable =
            std::isfinite(size.width) && std::isfinite(size.height) && size.width >= 0 && size.height >= 0;
        m_graphic_size = usable ? size : Size();
    }
    forgetGraphic();
}

} // namespace Orbel::MotionFramework
