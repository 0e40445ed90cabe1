#pragma once
// The largest single block FFmpeg may allocate in this process. A damaged index can ask for gigabytes;
// refused, the file reads as one that cannot be read. Private to Platform/Media.
// Thread contract: thread-safe.
#include <cstddef>

namespace Kinemora::Platform::FFmpeg {

// Above the frames of any movie the system reads or writes (an 8K picture in 64-bit colour is 270 MB).
inline constexpr std::size_t MaximumAllocationBytes = std::size_t(512) << 20;

// Sets the budget for the process. The first call installs; later calls do nothing. Call it before the
// first FFmpeg call that may allocate.
void installAllocationBudget();

} // namespace Kinemora::Platform::FFmpeg
