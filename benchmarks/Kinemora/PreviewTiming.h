#pragma once
// The figures the preview's paint benchmarks give: the processor time of the whole process and the
// percentiles of a list of frame times.
#include <algorithm>
#include <ctime>
#include <vector>

namespace Kinemora::Benchmarks {

// Processor time of every thread of the process (the software rasterizer's threads too), in ms.
inline double processCpuMilliseconds()
{
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return double(now.tv_sec) * 1e3 + double(now.tv_nsec) / 1e6;
}

// The value at the fraction (0.5 the median) of the sorted values; 0 for none.
inline double percentile(std::vector<double> values, double fraction)
{
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    const auto index = static_cast<std::size_t>(fraction * double(values.size() - 1) + 0.5);
    return values[index];
}

} // namespace Kinemora::Benchmarks
