#pragma once
// The version of the Exiv2 library the process runs with, as Exiv2 itself reports it.
// Thread-safe.
#include <string>

namespace Kinemora::Platform {

// Exiv2's version, such as "0.27.6".
std::string exiv2Version();

} // namespace Kinemora::Platform
