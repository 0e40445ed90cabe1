/*
 * Builds the protocol's lines and writes them to standard error. The builders return text without
 * a newline; the writer adds it and holds one process-wide lock until the line is out, so lines
 * from several threads do not mix.
 */
#include "Pressrun/Protocol/ProtocolLines.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <mutex>

#include <unistd.h>

namespace Pressrun {

std::string progressLine(float fraction)
{
    // 0.5 gives "Progress 500"; a negative fraction, one below a thousandth or NaN passes neither
    // comparison and gives 0.
    const float thousandths = fraction * 1000.0f;
    unsigned int value = 0;
    // Beyond the range of a 32-bit unsigned value the line keeps its largest value.
    if (thousandths >= 4294967295.0f)
        value = 4294967295u;
    else if (thousandths >= 1.0f)
        value = static_cast<unsigned int>(thousandths);
    return "Progress " + std::to_string(value);
}

std::string errorLine(unsigned int code)
{
    return "Error " + std::to_string(code);
}

std::string successLine()
{
    return "Success";
}

std::string exceptionLine(const std::string& where, const std::string& what)
{
    // Line breaks inside the message would split the report into several lines; "a\nb" becomes
    // "ab".
    std::string cleaned = what;
    cleaned.erase(std::remove(cleaned.begin(), cleaned.end(), '\n'), cleaned.end());
    cleaned.erase(std::remove(cleaned.begin(), cleaned.end(), '\r'), cleaned.end());
    return "Exception " + where + " / " + cleaned;
}

void writeStandardErrorLine(const std::string& line)
{
    static std::mutex writing;
    const std::string text = line + '\n';
    const std::lock_guard<std::mutex> guard(writing);
    // Whatever the C library holds for standard error goes first.
    std::fflush(stderr);
    const char* next = text.data();
    std::size_t left = text.size();
    while (left > 0) {
        // One call may take only part of the text, so the loop goes on from the first unwritten
        // byte.
        const ssize_t written = ::write(STDERR_FILENO, next, left);
        if (written < 0) {
            if (errno == EINTR)
                continue;
            return;
        }
        next += written;
        left -= std::size_t(written);
    }
}

} // namespace Pressrun
