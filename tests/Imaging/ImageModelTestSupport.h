#pragma once
// Shared helpers of the image-model tests.
#include "Imaging/Models/ImageModelFactory.h"
#include "OrbelFoundation/Exception.h"

#include <boost/function.hpp>

#include <functional>
#include <string>

namespace Kinemora::Testing {

inline Orbel::Imaging::ImageModelFactory& factory()
{
    return *Orbel::Imaging::ImageModelFactory::instance();
}

// The text of the failed check the call throws, or "" when it does not throw one.
inline std::string failedCheckText(const std::function<void()>& call)
{
    try {
        call();
    } catch (const Orbel::Foundation::foundation_assert_exception& error) {
        return error.what();
    }
    return "";
}

} // namespace Kinemora::Testing
