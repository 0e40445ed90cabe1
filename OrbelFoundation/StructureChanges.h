#pragma once
// A process-wide count of the structural changes any Observable announces: to-one objects set and
// to-many objects inserted or removed (attribute values don't count). A cache of what a graph of model
// objects holds and where (orders, positions) stays valid while the count it was built at is still the
// count: every such change goes through a notification, announced and done ones both count, so a cache
// built inside a change is gone by its end.
// Thread contract: thread-safe (a relaxed atomic count).
#include <cstdint>

namespace Orbel::Foundation {

std::uint64_t structureChangeCount();

} // namespace Orbel::Foundation
