#pragma once
// Shared helpers of the image-model tests.
#include "Imaging/Models/ImageModelFactory.h"
#include "Support/FailedCheck.h"

#include <boost/function.hpp>

namespace Kinemora::Testing {

inline Orbel::Imaging::ImageModelFactory& factory()
{
    return *Orbel::Imaging::ImageModelFactory::instance();
}

} // namespace Kinemora::Testing
