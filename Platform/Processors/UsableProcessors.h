#pragma once
// How many processors the process may keep busy: the worker pools, the render threads and the encoder's
// threads are sized from it, not from the machine's count, so that a render pinned to two processors (or
// limited by its control group) starts as many threads as it can run.
// Thread contract: thread-safe.
#include <optional>
#include <string>

namespace Kinemora::Platform {

// The processors of the calling thread's affinity mask, fewer when the CPU limit of the process's control
// group allows less (a limit of 1.5 processors counts as 2); at least 1. Read anew on every call.
int usableProcessorCount();

// The CPU limit, in processors, that the control groups named by procSelfCgroup (the text of
// /proc/self/cgroup) set below the cgroup file system at root: the least of the version 2 "cpu.max" of the
// group and its ancestors, or of the version 1 "cpu.cfs_quota_us" over "cpu.cfs_period_us" of the cpu
// controller's group; nothing where no limit is set or nothing can be read.
std::optional<double> controlGroupProcessorLimit(const std::string& procSelfCgroup, const std::string& root);

// Of that many processors (at least 1), those a control group's limit leaves: the limit rounded up, at least 1.
int processorsWithinLimit(int processors, std::optional<double> limit);

} // namespace Kinemora::Platform
