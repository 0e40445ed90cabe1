#include "VireziViruveZurozavoz/Export/MovieFrameSource.h"

namespace Orbel::Rendering {

void MovieFrameSource::willRequestFrames(const std::vector<MotionFramework::TimeInterval>&, const geometry::Size&) {}

} // namespace Orbel::Rendering
