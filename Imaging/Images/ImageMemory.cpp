#include "Imaging/Images/ImageMemory.h"

#include <mutex>

#if defined(__GLIBC__)
#include <malloc.h>
#endif
#if defined(__linux__)
#include <sys/prctl.h>
#endif

namespace Orbel::Imaging {

namespace {

// The largest block glibc lets the heap serve instead of a mapping of its own.
constexpr int LargestReusedBlock = 32 * 1024 * 1024;
constexpr int HeapGrowthStep = 64 * 1024 * 1024;
constexpr int FreeMemoryKept = 256 * 1024 * 1024;

} // namespace

void keepImageMemoryForReuse()
{
    static std::once_flag once;
    std::call_once(once, [] {
#if defined(__GLIBC__)
        mallopt(M_MMAP_THRESHOLD, LargestReusedBlock);
        mallopt(M_TOP_PAD, HeapGrowthStep);
        mallopt(M_TRIM_THRESHOLD, FreeMemoryKept);
#endif
    });
}

void releaseFreedImageMemory()
{
#if defined(__GLIBC__)
    malloc_trim(0);
#endif
}

void keepMemoryInSmallPages()
{
#if defined(__linux__)
    // Refused only by kernels without the setting, which then keep their own default.
    prctl(PR_SET_THP_DISABLE, 1, 0, 0, 0);
#endif
}

} // namespace Orbel::Imaging
