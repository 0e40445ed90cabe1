/*
 * Checks the processor count in three layers, from the running system down to plain arithmetic.
 * The first test asks the live system and compares the answer with the calling thread's affinity
 * mask, then pins helper threads to one and two processors. The second builds small control group
 * trees in a temporary folder and passes their root and a made-up cgroup text to the limit reader,
 * so it does not depend on the machine. The third combines a mask count with an optional limit and
 * touches no system state.
 */
#include "Platform/Processors/UsableProcessors.h"
#include "Support/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <sched.h>

#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace Kinemora::Platform {
namespace {

using Testing::TemporaryFolder;

// Numbers come out ascending. The result is empty when the mask cannot be read, for instance
// because the kernel's mask is larger than cpu_set_t, so callers must check before they index.
std::vector<int> processorsOfThisThread()
{
    cpu_set_t set;
    CPU_ZERO(&set);
    std::vector<int> processors;
    if (sched_getaffinity(0, sizeof set, &set) != 0)
        return processors;
    for (int i = 0; i < CPU_SETSIZE; ++i)
        if (CPU_ISSET(i, &set))
            processors.push_back(i);
    return processors;
}

// usableProcessorCount() in a thread of its own, pinned to the first `count` processors of this one.
int countPinnedTo(const std::vector<int>& processors, std::size_t count)
{
    // Stays 0 if the pinning fails, which no caller expects, so a failed pin shows as a failed
    // comparison.
    int answer = 0;
    // Affinity belongs to a thread and 0 means the calling one, so the narrowed mask ends with
    // this thread and the test's own mask is untouched. The join comes before answer is read,
    // which also keeps the captured references valid.
    std::thread([&] {
        cpu_set_t set;
        CPU_ZERO(&set);
        // The caller must make sure that count does not exceed processors.size(); nothing here
        // checks it.
        for (std::size_t i = 0; i < count; ++i)
            CPU_SET(processors[i], &set);
        if (sched_setaffinity(0, sizeof set, &set) == 0)
            answer = usableProcessorCount();
    }).join();
    return answer;
}

TEST(UsableProcessors, TheCountFollowsTheAffinityMaskNotTheMachine)
{
    const std::vector<int> processors = processorsOfThisThread();
    ASSERT_FALSE(processors.empty());
    const int all = usableProcessorCount();
    EXPECT_GE(all, 1);
    // An upper bound and not an equality: a control group quota around the test may lower the
    // count below the mask.
    EXPECT_LE(all, int(processors.size()));
    EXPECT_EQ(countPinnedTo(processors, 1), 1);
    // The mask must hold two processors to pin to, and all must reach 2, because under a quota of
    // one processor the pinned thread would still answer 1.
    if (processors.size() >= 2 && all >= 2) {
        EXPECT_EQ(countPinnedTo(processors, 2), 2);
    }
}

TEST(UsableProcessors, ControlGroupLimitsAreReadFromEitherVersion)
{
    struct Case {
        const char* name;
        std::vector<std::pair<std::string, std::string>> files;
        std::string procSelfCgroup;
        std::optional<double> limit;
    };
    // A limit is quota over period: 150000 / 100000 gives 1.5. Along a path the lowest limit
    // counts, so 4.0 on a and 1.0 on a/b give 1.0.
    const std::vector<Case> cases = {
        {"no limit in version 2", {{"job/cpu.max", "max 100000\n"}}, "0::/job\n", std::nullopt},
        {"version 2 quota", {{"job/cpu.max", "150000 100000\n"}}, "0::/job\n", 1.5},
        {"an ancestor's lower limit holds",
         {{"a/cpu.max", "200000 100000\n"}, {"a/b/cpu.max", "max 100000\n"}},
         "0::/a/b\n",
         2.0},
        {"the group's lower limit holds",
         {{"a/cpu.max", "400000 100000\n"}, {"a/b/cpu.max", "100000 100000\n"}},
         "0::/a/b\n",
         1.0},
        {"version 1 without quota",
         {{"cpu,cpuacct/job/cpu.cfs_quota_us", "-1\n"}, {"cpu,cpuacct/job/cpu.cfs_period_us", "100000\n"}},
         "4:cpu,cpuacct:/job\n",
         std::nullopt},
        {"version 1 quota",
         {{"cpu,cpuacct/job/cpu.cfs_quota_us", "300000\n"}, {"cpu,cpuacct/job/cpu.cfs_period_us", "100000\n"}},
         "2:memory:/job\n4:cpu,cpuacct:/job\n",
         3.0},
        {"version 1 mounted as cpu, group at the mount's root",
         {{"cpu/cpu.cfs_quota_us", "50000\n"}, {"cpu/cpu.cfs_period_us", "100000\n"}},
         "1:cpu:/docker/abc\n",
         0.5},
        {"unreadable numbers", {{"job/cpu.max", "lots 100000\n"}}, "0::/job\n", std::nullopt},
        {"no group files", {}, "0::/job\n1:cpu:/job\n", std::nullopt},
        {"no cgroup text", {{"job/cpu.max", "150000 100000\n"}}, "", std::nullopt},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        // A new folder for each case, so that a job/cpu.max from an earlier row cannot supply a
        // limit to "no group files".
        TemporaryFolder root;
        for (const auto& [path, text] : each.files)
            root.writeFile(QString::fromStdString(path), QByteArray::fromStdString(text));
        const std::optional<double> limit = controlGroupProcessorLimit(each.procSelfCgroup, root.path().toStdString());
        // Asserted, since the comparison below dereferences both optionals after testing only one.
        ASSERT_EQ(limit.has_value(), each.limit.has_value());
        if (limit) {
            EXPECT_DOUBLE_EQ(*limit, *each.limit);
        }
    }
}

TEST(UsableProcessors, AControlGroupLimitLeavesItsProcessorsRoundedUp)
{
    const struct {
        const char* name;
        int processors;
        std::optional<double> limit;
        int usable;
    } cases[] = {
        {"no limit", 4, std::nullopt, 4},
        {"a limit between two counts", 4, 1.5, 2},
        {"a whole limit", 4, 2.0, 2},
        {"less than one processor", 4, 0.25, 1},
        {"more than the mask holds", 4, 100.0, 4},
        // The largest quota the kernel takes (2^44 - 1 microseconds) over its shortest period (1 ms).
        {"more processors than an int holds", 4, 17592186044415.0 / 1000.0, 4},
        {"no processors read", 0, std::nullopt, 1},
    };
    // Limits round up, 1.5 to 2 and 0.25 to 1, and the mask count caps them. The huge row is about
    // 17.6 billion processors, which converted to int before the cap would be undefined behaviour.
    // Even 0 processors gives 1.
    for (const auto& each : cases) {
        SCOPED_TRACE(each.name);
        EXPECT_EQ(processorsWithinLimit(each.processors, each.limit), each.usable);
    }
}

} // namespace
} // namespace Kinemora::Platform
