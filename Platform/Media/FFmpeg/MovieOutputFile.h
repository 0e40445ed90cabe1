#pragma once
// The movie file as FFmpeg's output: an I/O context over a file descriptor of our own, so every write,
// seek and close is checked, the first failure's errno is kept, and writes can be made to fail.
// Private to Platform/Media. Thread contract: one thread at a time.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>

extern "C" {
#include <libavformat/avio.h>
}

namespace Kinemora::Platform::FFmpeg {

class MovieOutputFile {
public:
    using WriteFailure = std::function<int(std::int64_t position, std::size_t length)>;

    // Creates or truncates the file; throws Error with the errno of open(2).
    MovieOutputFile(const std::string& path, WriteFailure writeFailure);
    // Writes through a duplicate of descriptor, a file open for writing, which it empties first; the
    // name is for messages. Throws Error with the errno of a failed duplicate or truncation.
    MovieOutputFile(int descriptor, const std::string& name, WriteFailure writeFailure);
    // Closes the file when close() was not called, ignoring errors (the failure path).
    ~MovieOutputFile();

    MovieOutputFile(const MovieOutputFile&) = delete;
    MovieOutputFile& operator=(const MovieOutputFile&) = delete;

    AVIOContext* context() const { return m_context; }
    // The errno of the first failed write, seek or close; 0 while none failed.
    int failure() const { return m_failure; }
    // Flushes what is buffered and closes the descriptor; throws Error on any failure, past or present.
    void close();

    const std::string& path() const { return m_path; }

private:
    static int writePacket(void* opaque, std::uint8_t* buffer, int size);
    static std::int64_t seek(void* opaque, std::int64_t offset, int whence);
    int fail(int errorNumber);
    void throwFailure(const char* what) const;
    // Gives the open descriptor its I/O context; closes it and throws when there is no memory.
    void makeContext();

    std::string m_path;
    WriteFailure m_write_failure;
    int m_descriptor = -1;
    AVIOContext* m_context = nullptr;
    std::int64_t m_position = 0;
    int m_failure = 0;
};

} // namespace Kinemora::Platform::FFmpeg
