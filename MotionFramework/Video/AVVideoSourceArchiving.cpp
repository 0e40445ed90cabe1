// The platform video source's archive element and copies.
#include "MotionFramework/Core/ArchivableHandle.h"
#include "MotionFramework/Core/ArchiveNames.h"
#include "MotionFramework/Core/MalformedData.h"
#include "MotionFramework/Core/MediaReference.h"
#include "MotionFramework/Core/ReadValueRepair.h"
#include "MotionFramework/Video/AVVideoSource.h"
#include "MotionFramework/Video/AVVideoSourcePrivateData.h"
#include "OrbelFoundation/Exception.h"
#include "OrbelFoundation/GeometryArchiving.h"
#include "OrbelFoundation/KeyedArchiving.h"

namespace Orbel::MotionFramework {

using Foundation::ArchiverNode;
using Foundation::Data;
using Foundation::String;
using Foundation::UnarchiverNode;
using geometry::Size;

namespace Names = ArchiveNames;

namespace {

// Failed checks name the unit of the platform video source.
constexpr std::string_view AVVideoSourceUnit = "MotionFramework/AVVideoSource";

} // namespace

std::shared_ptr<VideoSource> AVVideoSource::copy(bool deep) const
{
    const auto source = std::make_shared<AVVideoSource>();
    // shared_from_this() requires that this source is itself owned by a shared_ptr.
    source->copyFrom(std::static_pointer_cast<const VideoSource>(shared_from_this()), deep);
    return source;
}

void AVVideoSource::copyFrom(const std::shared_ptr<const VideoSource>& other, bool deep)
{
    VideoSource::copyFrom(other, deep);
    const auto av_video_source = std::dynamic_pointer_cast<const AVVideoSource>(other);
    DoThrowIn(AVVideoSourceUnit, av_video_source != NULL);
    // The reference is copied, not shared, because it points back to a single container: sharing
    // it would take it from the other source, and the end of either source would clear that
    // pointer for both.
    if (av_video_source->m_media_reference)
        adoptMediaReference(av_video_source->m_media_reference->copy());
    // What the other knows stays known while this one cannot open its movie.
    m_private_data->setStoredDuration(av_video_source->duration());
    // Like duration(), naturalSize() opens the other's movie if it can, so the values stored here
    // are those of the file when it is readable and the other's own stored ones when it is not.
    m_private_data->setStoredSize(av_video_source->naturalSize());
    m_private_data->setThumbnailData(av_video_source->thumbnailData());
}

void AVVideoSource::archive(const boost::shared_ptr<ArchiverNode>& node, String& typeName)
{
    VideoSource::archive(node, typeName);
    if (m_media_reference)
        node->addChild(Names::FileVideoSourceMediaReference, archivableHandle(m_media_reference));
    // Both values pass through prepare(): an open movie writes its real duration and size, and a
    // missing one writes back what the document held, so saving without the movie loses nothing.
    node->addChildValue<float>(Names::FileVideoSourceDuration, duration().seconds());
    node->addChildValue<Size>(Names::FileVideoSourceVideoSize, naturalSize());
    const Data thumbnail = thumbnailData();
    if (!thumbnail.isEmpty())
        node->addChildValue<Data>(Names::FileVideoSourceThumbnail, thumbnail);
    // Set after the base call, so this name stands whatever the base class put there.
    typeName = Names::FileVideoSourceType;
}

void AVVideoSource::unarchive(const boost::shared_ptr<UnarchiverNode>& node)
{
    // The two required values are read before anything is changed, so a node lacking either throws
    // while this source is still as it was.
    float duration = 0;
    Size size;
    if (!node->readChildValue(Names::FileVideoSourceDuration, duration))
        throw MalformedData("a file video source without \"duration\"");
    if (!node->readChildValue(Names::FileVideoSourceVideoSize, size))
        throw MalformedData("a file video source without \"video-size\"");

    VideoSource::unarchive(node);
    const auto reference_node = node->child(Names::FileVideoSourceMediaReference);
    // Without a reference node the source gets a reference with an empty URL instead of none, so a
    // later setURL() has something to set; prepare() ignores an empty URL.
    adoptMediaReference(reference_node
                            ? MediaReference::unarchiveMediaReference(reference_node, MediaReference::MEDIA_ROLE_VIDEO)
                            : std::make_shared<MediaReference>(Foundation::URL(), MediaReference::MEDIA_ROLE_VIDEO));
    m_private_data->setStoredDuration(ReadValueRepair::repairedSeconds(duration));
    m_private_data->setStoredSize(size);
    Data thumbnail;
    // The thumbnail is optional; without one, the loader builds it on request.
    if (node->readChildValue(Names::FileVideoSourceThumbnail, thumbnail))
        m_private_data->setThumbnailData(thumbnail);
}

} // namespace Orbel::MotionFramework
