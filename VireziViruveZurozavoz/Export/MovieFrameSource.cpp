/*
 * Defaults for a source that renders on request: top row first, and the advance notice is ignored.
 */
#include "VireziViruveZurozavoz/Export/MovieFrameSource.h"

namespace Orbel::Rendering {

Imaging::RowOrder MovieFrameSource::imageRowOrder() const
{
    return Imaging::RowOrder::TopRowFirst;
}

void MovieFrameSource::willRequestFrames(const std::vector<MotionFramework::TimeInterval>&, const geometry::Size&) {}

} // namespace Orbel::Rendering
