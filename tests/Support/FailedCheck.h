#pragma once
// The text of the failed check a call throws, for comparing with the exact message.
#include "OrbelFoundation/Exception.h"

#include <string>

namespace Kinemora::Testing {

// The exception's what() ("<source>:<line>: <message>"), or "no failed check" when the call returns.
template <typename Call>
std::string failedCheckText(Call&& call)
{
    try {
        call();
    } catch (const Orbel::Foundation::foundation_exception& error) {
        return error.what();
    }
    return "no failed check";
}

// The text without its line number: "<source>: <message>".
inline std::string withoutLine(const std::string& text)
{
    const auto first = text.find(':');
    const auto second = first == std::string::npos ? first : text.find(':', first + 1);
    if (second == std::string::npos)
        return text;
    return text.substr(0, first) + text.substr(second);
}

// The message of the failed check the call throws, without source and line ("ASSERT FAILED node !=
// NULL"), or "no failed check".
template <typename Call>
std::string failedCheck(Call&& call)
{
    const std::string text = failedCheckText(call);
    const auto colon = text.find(": ");
    return colon == std::string::npos ? text : text.substr(colon + 2);
}

} // namespace Kinemora::Testing
