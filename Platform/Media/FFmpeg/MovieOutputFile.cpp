/*
 * Gives FFmpeg an I/O context whose write and seek callbacks work on a descriptor this object
 * owns. FFmpeg fills a memory buffer and hands it to writePacket, while seek moves the descriptor
 * and the tracked position together. The first errno is kept, and later writes are refused with
 * it. close() must be called to learn whether the file is complete, since the destructor drops
 * buffered bytes and reports nothing.
 */
#include "Platform/Media/FFmpeg/MovieOutputFile.h"

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

extern "C" {
#include <libavutil/mem.h>
}

#include "Platform/Media/FFmpeg/FFmpegError.h"

namespace Kinemora::Platform::FFmpeg {

namespace {

constexpr int BufferSize = 1 << 16;

} // namespace

MovieOutputFile::MovieOutputFile(const std::string& path, WriteFailure writeFailure)
    : m_path(path)
    , m_write_failure(std::move(writeFailure))
{
    m_descriptor = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    if (m_descriptor < 0)
        throw Error("creating " + path, AVERROR(errno));
    makeContext();
}

MovieOutputFile::MovieOutputFile(int descriptor, const std::string& name, WriteFailure writeFailure)
    : m_path(name)
    , m_write_failure(std::move(writeFailure))
{
    // The duplicate has its own lifetime but shares the file offset with the caller's descriptor,
    // so the rewind below moves both.
    m_descriptor = ::fcntl(descriptor, F_DUPFD_CLOEXEC, 0);
    if (m_descriptor < 0)
        throw Error("opening " + name, AVERROR(errno));
    if (::ftruncate(m_descriptor, 0) != 0 || ::lseek(m_descriptor, 0, SEEK_SET) < 0) {
        // The close that follows may overwrite errno, so it is saved first.
        const int error = errno;
        ::close(m_descriptor);
        m_descriptor = -1;
        throw Error("emptying " + name, AVERROR(error));
    }
    makeContext();
}

void MovieOutputFile::makeContext()
{
    // FFmpeg may replace or free this buffer, so it must come from its own allocator.
    auto* buffer = static_cast<unsigned char*>(av_malloc(BufferSize));
    if (buffer)
        m_context = avio_alloc_context(buffer, BufferSize, 1, this, nullptr, &MovieOutputFile::writePacket,
                                       &MovieOutputFile::seek);
    if (!m_context) {
        // A throwing constructor gets no destructor call, so buffer and descriptor are released
        // here. Freeing a null buffer does nothing.
        av_free(buffer);
        ::close(m_descriptor);
        m_descriptor = -1;
        throw Error("creating " + m_path, AVERROR(ENOMEM));
    }
}

MovieOutputFile::~MovieOutputFile()
{
    if (m_context) {
        // The buffer is freed through the context, because FFmpeg may have swapped the one made in
        // makeContext.
        av_freep(&m_context->buffer);
        avio_context_free(&m_context);
    }
    if (m_descriptor >= 0)
        ::close(m_descriptor);
}

int MovieOutputFile::fail(int errorNumber)
{
    if (!m_failure)
        m_failure = errorNumber;
    return AVERROR(errorNumber);
}

int MovieOutputFile::writePacket(void* opaque, std::uint8_t* buffer, int size)
{
    auto* file = static_cast<MovieOutputFile*>(opaque);
    // After a failure nothing more is written, so no later data lands beyond a gap.
    if (file->m_failure)
        return AVERROR(file->m_failure);
    if (file->m_write_failure) {
        if (const int injected = file->m_write_failure(file->m_position, static_cast<std::size_t>(size)))
            return file->fail(injected);
    }
    int written = 0;
    // write(2) may take only part of the data: 65536 bytes may go as 40000 and then 25536. An
    // interrupted call is simply repeated.
    while (written < size) {
        const ssize_t result = ::write(file->m_descriptor, buffer + written, static_cast<std::size_t>(size - written));
        if (result < 0) {
            if (errno == EINTR)
                continue;
            return file->fail(errno);
        }
        written += static_cast<int>(result);
    }
    file->m_position += size;
    return size;
}

std::int64_t MovieOutputFile::seek(void* opaque, std::int64_t offset, int whence)
{
    auto* file = static_cast<MovieOutputFile*>(opaque);
    // FFmpeg asks for the file size through the seek callback, and the position must not move
    // then.
    if (whence & AVSEEK_SIZE) {
        struct stat status;
        if (::fstat(file->m_descriptor, &status) != 0)
            return file->fail(errno);
        return status.st_size;
    }
    // The force flag is FFmpeg's own and would make whence invalid for lseek.
    const off_t position = ::lseek(file->m_descriptor, static_cast<off_t>(offset), whence & ~AVSEEK_FORCE);
    if (position < 0)
        return file->fail(errno);
    file->m_position = position;
    return position;
}

void MovieOutputFile::throwFailure(const char* what) const
{
    throw Error(std::string(what) + " " + m_path, AVERROR(m_failure));
}

void MovieOutputFile::close()
{
    avio_flush(m_context);
    if (m_failure)
        throwFailure("writing");
    // Catches an error the context recorded without a callback having set m_failure.
    if (m_context->error < 0)
        throw Error("writing " + m_path, m_context->error);
    const int descriptor = m_descriptor;
    // Cleared before closing, so the destructor cannot close the same number again even when this
    // close fails.
    m_descriptor = -1;
    if (::close(descriptor) != 0) {
        fail(errno);
        throwFailure("closing");
    }
}

} // namespace Kinemora::Platform::FFmpeg
