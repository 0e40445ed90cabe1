#pragma once

namespace Orbel::Foundation {

// A scope around work on threads that create platform objects. Linux has no autorelease pool to
// drain, so the scope holds nothing; callers keep it so that the code reads the same everywhere.
// Thread contract: any thread; one scope per thread.
class AutoMemoryPool {
public:
    AutoMemoryPool() {}
    ~AutoMemoryPool() {}
    AutoMemoryPool(const AutoMemoryPool&) = delete;
    AutoMemoryPool& operator=(const AutoMemoryPool&) = delete;
};

} // namespace Orbel::Foundation
