/*
 * Counts the processors the calling thread may run on and lowers that count to the CPU quota of
 * the process's control group. The text of /proc/self/cgroup is split into lines, each naming a
 * group whose quota files are looked up below the cgroup mount, and the smallest quota over period
 * wins. A file that cannot be opened or parsed counts as no limit, so a failure leaves the
 * affinity count standing. No state is kept between calls.
 */
#include "Platform/Processors/UsableProcessors.h"

#include <sched.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <fstream>
#include <sstream>
#include <thread>
#include <vector>

namespace Kinemora::Platform {

namespace {

// Nothing means the file could not be opened; an empty file gives an empty string, which the
// parsers then treat as no limit.
std::optional<std::string> readProcessorsFile(const std::string& path)
{
    std::ifstream file(path);
    if (!file)
        return std::nullopt;
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

// Reads the leading number and ignores what follows, such as the newline that ends a kernel file.
// Zero and negative values give nothing, which also keeps the callers from dividing by a zero
// period.
std::optional<double> positiveNumber(const std::string& text)
{
    std::istringstream stream(text);
    double value = 0;
    if (!(stream >> value) || !(value > 0) || !std::isfinite(value))
        return std::nullopt;
    return value;
}

void keepLeast(std::optional<double>& least, std::optional<double> value)
{
    if (value && (!least || *value < *least))
        least = value;
}

// "max 100000" is no limit; "150000 100000" is 1.5 processors.
std::optional<double> cpuMaxLimit(const std::string& text)
{
    std::istringstream stream(text);
    std::string quota;
    std::string period;
    if (!(stream >> quota >> period) || quota == "max")
        return std::nullopt;
    const std::optional<double> q = positiveNumber(quota);
    const std::optional<double> p = positiveNumber(period);
    if (!q || !p)
        return std::nullopt;
    return *q / *p;
}

// The version 2 group and each ancestor up to the root of the hierarchy.
std::optional<double> unifiedLimit(const std::string& root, std::string group)
{
    std::optional<double> least;
    // For the group "/a/b" this reads the files of "/a/b", "/a" and the root in turn. Each level
    // counts because an ancestor's quota also binds the groups below it.
    for (;;) {
        if (const auto text = readProcessorsFile(root + group + "/cpu.max"))
            keepLeast(least, cpuMaxLimit(*text));
        // Tested after the read, so that the root's own file is included before the loop ends.
        if (group.empty() || group == "/")
            return least;
        const std::size_t slash = group.find_last_of('/');
        group = slash == std::string::npos ? std::string() : group.substr(0, slash);
    }
}

// A quota of -1 is no limit.
std::optional<double> quotaLimit(const std::string& folder)
{
    const auto quota = readProcessorsFile(folder + "/cpu.cfs_quota_us");
    const auto period = readProcessorsFile(folder + "/cpu.cfs_period_us");
    if (!quota || !period)
        return std::nullopt;
    const std::optional<double> q = positiveNumber(*quota);
    const std::optional<double> p = positiveNumber(*period);
    if (!q || !p)
        return std::nullopt;
    return *q / *p;
}

// Compares whole names between commas, so "cpuacct" or "cpuset" does not pass for "cpu".
bool namesCpuController(const std::string& controllers)
{
    std::istringstream stream(controllers);
    std::string name;
    while (std::getline(stream, name, ','))
        if (name == "cpu")
            return true;
    return false;
}

int affinityProcessorCount()
{
    // Masks grow past CPU_SETSIZE on machines with more processors.
    for (int processors = CPU_SETSIZE; processors <= (1 << 16); processors *= 2) {
        cpu_set_t* set = CPU_ALLOC(processors);
        if (!set)
            break;
        const std::size_t size = CPU_ALLOC_SIZE(processors);
        CPU_ZERO_S(size, set);
        const bool read = sched_getaffinity(0, size, set) == 0;
        const int count = read ? CPU_COUNT_S(size, set) : 0;
        CPU_FREE(set);
        if (read)
            return count;
        // EINVAL means the mask is smaller than the kernel's, so the next pass doubles it; another
        // error falls back to the hardware count.
        if (errno != EINVAL)
            break;
    }
    // This may be 0 when the count is unknown; processorsWithinLimit() raises it to 1.
    return int(std::thread::hardware_concurrency());
}

} // namespace

std::optional<double> controlGroupProcessorLimit(const std::string& procSelfCgroup, const std::string& root)
{
    std::optional<double> least;
    std::istringstream lines(procSelfCgroup);
    std::string line;
    while (std::getline(lines, line)) {
        // hierarchy-ID:controllers:path
        const std::size_t first = line.find(':');
        const std::size_t second = first == std::string::npos ? first : line.find(':', first + 1);
        if (second == std::string::npos)
            continue;
        const std::string controllers = line.substr(first + 1, second - first - 1);
        std::string group = line.substr(second + 1);
        // The root group "/" becomes empty here, so the joined paths get no doubled slash.
        if (!group.empty() && group.back() == '/')
            group.pop_back();
        // "0::/build" is a version 2 line; "4:cpu,cpuacct:/build" is a version 1 line and goes to
        // the other branch.
        if (line.compare(0, first, "0") == 0 && controllers.empty()) {
            keepLeast(least, unifiedLimit(root, group));
        } else if (namesCpuController(controllers)) {
            // The controller is mounted alone or with cpuacct, under either name.
            for (const std::string& mount : {controllers, std::string("cpu"), std::string("cpu,cpuacct")}) {
                const std::string folder = root + "/" + mount;
                std::optional<double> limit = quotaLimit(folder + group);
                // Inside a container the group's own folder is the mount's root.
                if (!limit)
                    limit = quotaLimit(folder);
                if (limit) {
                    keepLeast(least, limit);
                    break;
                }
            }
        }
    }
    return least;
}

// With 8 processors a limit of 1.5 gives 2, 0.2 gives 1 and 50 gives 8. The tiny amount taken off
// before rounding keeps a quotient just above a whole number, such as 2.0000000001, at 2 instead
// of 3.
int processorsWithinLimit(int processors, std::optional<double> limit)
{
    // Also keeps the upper bound of the clamp from falling below its lower bound of 1.
    processors = std::max(processors, 1);
    if (!limit)
        return processors;
    // Rounded up and bounded as a double: a quota of many times the processors holds no int.
    return int(std::clamp(std::ceil(*limit - 1e-9), 1.0, double(processors)));
}

int usableProcessorCount()
{
    std::optional<double> limit;
    if (const auto cgroup = readProcessorsFile("/proc/self/cgroup"))
        limit = controlGroupProcessorLimit(*cgroup, "/sys/fs/cgroup");
    return processorsWithinLimit(affinityProcessorCount(), limit);
}

} // namespace Kinemora::Platform
