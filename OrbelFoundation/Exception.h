#pragma once
// The one error path of the libraries: a broken internal rule throws foundation_assert_exception, whose
// what() is "<source>:<line>: <message>". Nothing inside the libraries catches it; the edges of the
// event loop, of worker tasks and of the render job catch everything and report to the ExceptionManager.
//
// Check macros (the source is named by its path below the source root without extension, as in
// "OrbelFoundation/Properties"):
//   DoThrowCheck(expr)                      "ASSERT FAILED expr" from this file and line
//   DoThrowIn(source, expr)                 the same, naming another source ("Imaging/BezierPath")
//   DoThrowAt(source, line, expr)           the same, with a fixed source and line
//   DoThrowOwnerCheck(expr, member)         "ASSIGN OWNER FAILED member" when expr is false
//   DoThrowOwnerCheckIn(source, expr, member)
#include "OrbelFoundation/ExceptionManager.h"

#include <stdexcept>
#include <string>
#include <string_view>

namespace Orbel::Foundation {

class foundation_exception : public std::runtime_error {
public:
    foundation_exception(const std::string& message, const char* file, int line);
    ~foundation_exception() override;

    // The formatted text: file, ":", line, ": ", message.
    const char* what() const noexcept override;

private:
    std::string m_text;
};

class foundation_assert_exception : public foundation_exception {
public:
    using foundation_exception::foundation_exception;
};

[[noreturn]] void DoThrow(const std::string& message, const char* file, int line);
[[noreturn]] void DoThrow(const std::string& message, std::string_view file, int line);

namespace detail {

#ifdef KINEMORA_SOURCE_ROOT
inline constexpr std::string_view sourceRoot = KINEMORA_SOURCE_ROOT;
#else
inline constexpr std::string_view sourceRoot = "";
#endif

// A compiler path made into a source name: the source root and the extension taken off.
constexpr std::string_view sourceName(std::string_view path)
{
    if (!sourceRoot.empty() && path.substr(0, sourceRoot.size()) == sourceRoot)
        path.remove_prefix(sourceRoot.size());
    const auto slash = path.rfind('/');
    const auto dot = path.rfind('.');
    if (dot != std::string_view::npos && (slash == std::string_view::npos || dot > slash))
        path = path.substr(0, dot);
    return path;
}

[[noreturn]] void throwFailedCheck(std::string_view source, int line, const char* expression);
[[noreturn]] void throwFailedOwnerCheck(std::string_view source, int line, const char* member);

} // namespace detail
} // namespace Orbel::Foundation

// The name of the current source file, computed at compile time.
#define ORBEL_SOURCE_NAME \
    ([]() constexpr { \
        constexpr std::string_view name = ::Orbel::Foundation::detail::sourceName(__FILE__); \
        return name; \
    }())

#define DoThrowAt(source, line, expr) \
    do { \
        if (!(expr)) \
            ::Orbel::Foundation::detail::throwFailedCheck((source), (line), #expr); \
    } while (false)

#define DoThrowIn(source, expr) DoThrowAt(source, __LINE__, expr)

#define DoThrowCheck(expr) DoThrowAt(ORBEL_SOURCE_NAME, __LINE__, expr)

#define DoThrowOwnerCheckIn(source, expr, member) \
    do { \
        if (!(expr)) \
            ::Orbel::Foundation::detail::throwFailedOwnerCheck((source), __LINE__, #member); \
    } while (false)

#define DoThrowOwnerCheck(expr, member) DoThrowOwnerCheckIn(ORBEL_SOURCE_NAME, expr, member)
