#include "Imaging/Images/ImageMemory.h"

#include <atomic>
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
// The C library's own values, for a process that keeps nothing for reuse.
constexpr int DefaultTopPad = 128 * 1024;
constexpr int DefaultTrimThreshold = 128 * 1024;

std::atomic<bool> memoryKeptForReuse{false};

// Sets how much free memory a heap keeps at its top: the top pad is also what every thread's heap keeps
// when its top shrinks after a large free, which it does only past the threshold.
void keepFreeHeapTops(int topPad, int trimThreshold)
{
#if defined(__GLIBC__)
    mallopt(M_TOP_PAD, topPad);
    mallopt(M_TRIM_THRESHOLD, trimThreshold);
#endif
}

} // namespace

void keepImageMemoryForReuse()
{
    static std::once_flag once;
    std::call_once(once, [] {
#if defined(__GLIBC__)
        mallopt(M_MMAP_THRESHOLD, LargestReusedBlock);
#endif
        keepFreeHeapTops(HeapGrowthStep, FreeMemoryKept);
        memoryKeptForReuse = true;
    });
}

void releaseFreedImageMemory()
{
#if defined(__GLIBC__)
    // Every heap's free blocks, and the main heap's top.
    malloc_trim(0);
#endif
    keepFreeHeapTops(0, 0);
}

void endFreedImageMemoryRelease()
{
    if (memoryKeptForReuse)
        keepFreeHeapTops(HeapGrowthStep, FreeMemoryKept);
    else
        keepFreeHeapTops(DefaultTopPad, DefaultTrimThreshold);
}

void keepMemoryInSmallPages()
{
#if defined(__linux__)
    // Refused only by kernels without the setting, which then keep their own default.
    prctl(PR_SET_THP_DISABLE, 1, 0, 0, 0);
#endif
}

} // namespace Orbel::Imaging
