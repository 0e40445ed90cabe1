#include "OrbelApplication/Recovery/RecoveryLogFile.h"

#include "OrbelApplication/Recovery/RecoveryLogProblems.h"
#include "OrbelApplication/Storage/FileWrites.h"

#include <QByteArray>
#include <QFile>

#include <cerrno>
#include <utility>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace Orbel::Application {

std::unique_ptr<RecoveryLogFile> RecoveryLogFile::create(const QString& path, const QByteArray& header,
                                                         const std::shared_ptr<RecoveryLogProblems>& problems)
{
    const QByteArray name = QFile::encodeName(path);
    const QByteArray temporary = name + ".new";
    // Private to the user: the log holds the document's contents.
    const int descriptor = ::open(temporary.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (descriptor < 0) {
        problems->report(path, "create the file", errno);
        return nullptr;
    }
    auto fail = [&](const char* action, int error_number) {
        problems->report(path, action, error_number);
        ::unlink(temporary.constData());
        ::close(descriptor);
        return nullptr;
    };
    // Taken before the file gets its name, so the name never shows an unlocked live log.
    if (::flock(descriptor, LOCK_EX | LOCK_NB) != 0)
        return fail("lock the file", errno);
    if (const int error_number = writeAll(descriptor, header.constData(), header.size()))
        return fail("write the header", error_number);
    if (::fdatasync(descriptor) != 0)
        return fail("sync the file", errno);
    if (::rename(temporary.constData(), name.constData()) != 0)
        return fail("replace the previous log", errno);
    auto log = std::unique_ptr<RecoveryLogFile>(new RecoveryLogFile(path, descriptor, header.size(), problems));
    if (const int error_number = syncFolderOf(name))
        problems->report(path, "sync its folder", error_number);
    return log;
}

RecoveryLogFile::RecoveryLogFile(QString path, int descriptor, qint64 size,
                                 const std::shared_ptr<RecoveryLogProblems>& problems)
    : m_path(std::move(path))
    , m_descriptor(descriptor)
    , m_size(size)
    , m_problems(problems)
{
}

RecoveryLogFile::~RecoveryLogFile()
{
    close();
}

const QString& RecoveryLogFile::path() const
{
    return m_path;
}

bool RecoveryLogFile::writable() const
{
    return m_writable;
}

void RecoveryLogFile::append(const QByteArray& bytes)
{
    if (!m_writable || m_descriptor < 0)
        return;
    if (const int error_number = writeAll(m_descriptor, bytes.constData(), bytes.size())) {
        // The log keeps the records before this one; a record cut off in the middle is dropped.
        if (::ftruncate(m_descriptor, static_cast<off_t>(m_size)) == 0)
            ::lseek(m_descriptor, static_cast<off_t>(m_size), SEEK_SET);
        m_writable = false;
        m_problems->report(m_path, "write a record", error_number);
        return;
    }
    m_size += bytes.size();
    m_unsynced = true;
}

void RecoveryLogFile::sync()
{
    if (!m_unsynced || m_descriptor < 0)
        return;
    m_unsynced = false;
    if (::fdatasync(m_descriptor) != 0)
        m_problems->report(m_path, "sync the file", errno);
}

void RecoveryLogFile::remove()
{
    if (m_descriptor < 0)
        return;
    if (::unlink(QFile::encodeName(m_path).constData()) != 0 && errno != ENOENT)
        m_problems->report(m_path, "remove the file", errno);
    close();
}

void RecoveryLogFile::close()
{
    if (m_descriptor < 0)
        return;
    ::close(m_descriptor);
    m_descriptor = -1;
}

} // namespace Orbel::Application
