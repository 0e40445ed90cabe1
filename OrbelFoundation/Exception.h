#pragma once
// The one error path of the libraries: a broken internal rule throws foundation_assert_exception, whose
// what() is "<source>:<line>: <message>". Nothing inside the libraries catches it; the edges of the
// event loop, of worker tasks and of the render job catch everything and report to the ExceptionManager.
//
// Check macros (the source is named by its library folder and file name without extension, as in
// "OrbelFoundation/Properties"; see sourceNameParts):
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

// A compiler path made into a source name: the leading "../" and "./" of a path relative to a build folder
// inside the source root taken off (the build maps the root itself away with -ffile-prefix-map), then the
// library's folder and the file's name without extension. Folders by concern inside a library do not
// show: "MotionFramework/Core/Clip.cpp" is "MotionFramework/Clip". A library folder is the first folder,
// or the first two under "Platform/".
struct SourceNameParts {
    std::string_view library;
    std::string_view file;
};

constexpr SourceNameParts sourceNameParts(std::string_view path)
{
    for (;;) {
        if (path.substr(0, 3) == "../")
            path.remove_prefix(3);
        else if (path.substr(0, 2) == "./")
            path.remove_prefix(2);
        else
            break;
    }
    auto slash = path.rfind('/');
    std::string_view file = slash == std::string_view::npos ? path : path.substr(slash + 1);
    const auto dot = file.rfind('.');
    if (dot != std::string_view::npos)
        file = file.substr(0, dot);
    if (slash == std::string_view::npos)
        return {{}, file};
    auto libraryEnd = path.find('/');
    if (path.substr(0, libraryEnd) == "Platform" && libraryEnd < slash)
        libraryEnd = path.find('/', libraryEnd + 1);
    return {path.substr(0, libraryEnd), file};
}

// The joined name, built at compile time into a buffer as long as the path.
template <std::size_t N>
struct SourceNameText {
    char text[N]{};
    std::size_t size = 0;

    constexpr explicit SourceNameText(std::string_view path)
    {
        const SourceNameParts parts = sourceNameParts(path);
        for (char c : parts.library)
            text[size++] = c;
        if (!parts.library.empty())
            text[size++] = '/';
        for (char c : parts.file)
            text[size++] = c;
    }
    constexpr std::string_view view() const { return {text, size}; }
};

std::string sourceName(std::string_view path);

[[noreturn]] void throwFailedCheck(std::string_view source, int line, const char* expression);
[[noreturn]] void throwFailedOwnerCheck(std::string_view source, int line, const char* member);

} // namespace detail
} // namespace Orbel::Foundation

// The name of the current source file, computed at compile time.
#define ORBEL_SOURCE_NAME                                                                                              \
    ([]() {                                                                                                            \
        static constexpr ::Orbel::Foundation::detail::SourceNameText<sizeof(__FILE__)> name(__FILE__);                 \
        return name.view();                                                                                            \
    }())

// Each public macro stringizes its own argument, so the text shows the expression as written
// ("image_model != NULL"), not as macro-expanded.
#define ORBEL_FAILED_CHECK(source, line, condition, text)                                                              \
    do {                                                                                                               \
        if (!(condition))                                                                                              \
            ::Orbel::Foundation::detail::throwFailedCheck((source), (line), text);                                     \
    } while (false)

#define ORBEL_FAILED_OWNER_CHECK(source, line, condition, member)                                                      \
    do {                                                                                                               \
        if (!(condition))                                                                                              \
            ::Orbel::Foundation::detail::throwFailedOwnerCheck((source), (line), member);                              \
    } while (false)

#define DoThrowAt(source, line, expr) ORBEL_FAILED_CHECK(source, line, expr, #expr)
#define DoThrowIn(source, expr) ORBEL_FAILED_CHECK(source, __LINE__, expr, #expr)
#define DoThrowCheck(expr) ORBEL_FAILED_CHECK(ORBEL_SOURCE_NAME, __LINE__, expr, #expr)
#define DoThrowOwnerCheckIn(source, expr, member) ORBEL_FAILED_OWNER_CHECK(source, __LINE__, expr, #member)
#define DoThrowOwnerCheck(expr, member) ORBEL_FAILED_OWNER_CHECK(ORBEL_SOURCE_NAME, __LINE__, expr, #member)
