/*
 * Builds the text of the libraries' errors and throws them. The failed-check functions put a
 * prefix before the expression or member name and go through the string_view DoThrow to the one
 * that throws.
 */
#include "OrbelFoundation/Exception.h"

namespace Orbel::Foundation {

foundation_exception::foundation_exception(const std::string& message, const char* file, int line)
    : std::runtime_error(message)
    , m_text(std::string(file ? file : "") + ":" + std::to_string(line) + ": " + message)
{
}

foundation_exception::~foundation_exception() = default;

const char* foundation_exception::what() const noexcept
{
    return m_text.c_str();
}

void DoThrow(const std::string& message, const char* file, int line)
{
    throw foundation_assert_exception(message, file, line);
}

void DoThrow(const std::string& message, std::string_view file, int line)
{
    // A string_view need not end in a null character, hence the copy; the temporary lasts until
    // the exception has built its own text.
    DoThrow(message, std::string(file).c_str(), line);
}

namespace detail {

std::string sourceName(std::string_view path)
{
    const SourceNameParts parts = sourceNameParts(path);
    if (parts.library.empty())
        return std::string(parts.file);
    return std::string(parts.library) + '/' + std::string(parts.file);
}

void throwFailedCheck(std::string_view source, int line, const char* expression)
{
    DoThrow(std::string("ASSERT FAILED ") + expression, source, line);
}

void throwFailedOwnerCheck(std::string_view source, int line, const char* member)
{
    DoThrow(std::string("ASSIGN OWNER FAILED ") + member, source, line);
}

} // namespace detail
} // namespace Orbel::Foundation
