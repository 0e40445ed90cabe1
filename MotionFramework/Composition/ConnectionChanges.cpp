/*
 * Keeps one atomic counter for the process; relaxed order loses no increment but orders no other
 * memory between threads.
 */
#include "MotionFramework/Composition/ConnectionChanges.h"

#include <atomic>

namespace Orbel::MotionFramework {

namespace {

std::atomic<std::uint64_t> connection_changes{0};

} // namespace

std::uint64_t connectionChangeCount()
{
    return connection_changes.load(std::memory_order_relaxed);
}

void countConnectionChange()
{
    connection_changes.fetch_add(1, std::memory_order_relaxed);
}

} // namespace Orbel::MotionFramework
