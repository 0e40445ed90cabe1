#pragma once
// Serialises the use of Exiv2. Every call into Exiv2 in the program is made while an Exiv2Guard lives.
// Thread-safe.
#include <mutex>

namespace Kinemora::Platform {

// Exiv2's XMP toolkit, its namespace registry and its log settings are process-wide state that Exiv2 does
// not protect, so its calls run one at a time. The first guard also sets Exiv2 up: the XMP toolkit is
// initialised and Exiv2's warnings and errors go to standard error prefixed "PhotoMetadata: ".
class Exiv2Guard {
public:
    Exiv2Guard();

    Exiv2Guard(const Exiv2Guard&) = delete;
    Exiv2Guard& operator=(const Exiv2Guard&) = delete;

private:
    std::lock_guard<std::mutex> m_lock;
};

} // namespace Kinemora::Platform
