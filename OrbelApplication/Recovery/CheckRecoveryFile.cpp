#include "OrbelApplication/Recovery/CheckRecoveryFile.h"

#include "OrbelApplication/Recovery/RecoveryLogElements.h"

#include <QByteArray>
#include <QFile>
#include <QString>

#include <cerrno>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace Orbel::Application {

namespace {

constexpr qint64 largestRecoveryLog = 104857600;

} // namespace

bool CheckRecoveryFile(const QString& path, int version, const QString& application_name)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    if (file.size() > largestRecoveryLog)
        return false;
    const QByteArray bytes = file.read(largestRecoveryLog + 1);
    file.close();
    if (bytes.size() > largestRecoveryLog)
        return false;
    bool record_seen = false;
    for (const QDomElement& element : readRecoveryLogElements(bytes).elements) {
        const QString tag = element.tagName();
        if (tag == QLatin1String("log")) {
            if (element.attribute(QStringLiteral("version"), QStringLiteral("0")).toInt() != version
                || element.attribute(QStringLiteral("app")) != application_name)
                return false;
        } else if (isRecoveryLogRecord(tag)) {
            record_seen = true;
        }
    }
    return record_seen;
}

bool isRecoveryLogInUse(const QString& path)
{
    const int descriptor = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
    if (descriptor < 0)
        return false;
    const bool in_use = ::flock(descriptor, LOCK_SH | LOCK_NB) != 0 && errno == EWOULDBLOCK;
    ::close(descriptor);
    return in_use;
}

} // namespace Orbel::Application
