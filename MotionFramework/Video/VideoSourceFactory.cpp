// The one place that picks the platform's video source, and the reader of archived sources.
#include "MotionFramework/Core/ArchiveNames.h"
#include "MotionFramework/Video/AVVideoSource.h"
#include "MotionFramework/Video/VideoSource.h"

namespace Orbel::MotionFramework {

std::shared_ptr<VideoSource> VideoSource::makeFileVideoSource()
{
    return std::make_shared<AVVideoSource>();
}

std::shared_ptr<VideoSource> VideoSource::makeFileVideoSourceWithURL(const Foundation::URL& url)
{
    return std::make_shared<AVVideoSource>(url);
}

std::shared_ptr<VideoSource>
VideoSource::unarchiveVideoSource(const boost::shared_ptr<Foundation::UnarchiverNode>& node)
{
    if (!node || node->attribute(ArchiveNames::TypeAttribute) != ArchiveNames::FileVideoSourceType)
        return {};
    const auto source = makeFileVideoSource();
    source->unarchive(node);
    return source;
}

} // namespace Orbel::MotionFramework
