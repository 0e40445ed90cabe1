#pragma once
// FFmpeg's failures turned into our error text once, keeping FFmpeg's own reason. Private to
// Platform/Media. The code inside the layer throws Error; the layer's public functions catch it and
// report it the way their contract says.
#include <stdexcept>
#include <string>

extern "C" {
#include <libavutil/error.h>
}

namespace Kinemora::Platform::FFmpeg {

// "<what>: <FFmpeg's text for code>", for example "opening a.wav: No such file or directory".
std::string errorText(const std::string& what, int code);

class Error : public std::runtime_error {
public:
    Error(const std::string& what, int code);
    // The AVERROR code.
    int code() const { return m_code; }

private:
    int m_code;
};

// The result of an FFmpeg call when it succeeded (not negative); throws Error(what, result) otherwise.
inline int check(int result, const char* what)
{
    if (result < 0)
        throw Error(what, result);
    return result;
}

// The pointer an FFmpeg allocation returned; throws an out-of-memory Error when it is null.
template <typename T>
T* allocated(T* pointer, const char* what)
{
    if (!pointer)
        throw Error(what, AVERROR(ENOMEM));
    return pointer;
}

} // namespace Kinemora::Platform::FFmpeg
