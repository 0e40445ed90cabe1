/*
 * Asks Exiv2 for its version string while an Exiv2Guard holds the process-wide lock.
 */
#include "Platform/PhotoMetadata/Exiv2Version.h"

#include "Platform/PhotoMetadata/Exiv2Guard.h"

#include <exiv2/version.hpp>

namespace Kinemora::Platform {

std::string exiv2Version()
{
    const Exiv2Guard guard;
    return Exiv2::versionString();
}

} // namespace Kinemora::Platform
