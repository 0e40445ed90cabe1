/*
 * Hands the limit to FFmpeg through a once flag, so threads that race on the first call wait until
 * it is set.
 */
#include "Platform/Media/FFmpeg/AllocationBudget.h"

extern "C" {
#include <libavutil/mem.h>
}

#include <mutex>

namespace Kinemora::Platform::FFmpeg {

void installAllocationBudget()
{
    static std::once_flag once;
    std::call_once(once, [] { av_max_alloc(MaximumAllocationBytes); });
}

} // namespace Kinemora::Platform::FFmpeg
