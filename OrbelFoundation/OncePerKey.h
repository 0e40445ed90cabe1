#pragma once
// Remembers the keys it has seen, so that something (a warning, typically) happens once per key.
// Thread contract: any thread.
#include <mutex>
#include <set>

#include "OrbelFoundation/String.h"

namespace Orbel::Foundation {

class OncePerKey {
public:
    // True the first time a key is passed, false after.
    bool firstTime(const String& key)
    {
        const std::lock_guard<std::mutex> lock(m_mutex);
        return m_seen.insert(key).second;
    }

private:
    std::mutex m_mutex;
    std::set<String> m_seen;
};

} // namespace Orbel::Foundation
