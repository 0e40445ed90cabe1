#pragma once
// Small conversions shared by the foundation tests.
#include "OrbelFoundation/String.h"

#include <string>
#include <vector>

namespace Kinemora::Testing {

inline std::vector<std::wstring> texts(const Orbel::Foundation::StringList& list)
{
    std::vector<std::wstring> result;
    for (const Orbel::Foundation::String& s : list)
        result.push_back(s.wstring());
    return result;
}

} // namespace Kinemora::Testing
