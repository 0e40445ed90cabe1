/*
 * Sends ShowItems over D-Bus as an asynchronous call, and opens the containing folder instead when
 * there is no bus or the reply is an error. Both ways end in report, which tells the caller
 * through done.
 */
#include "Platform/FileManager/FileManager.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDesktopServices>
#include <QFileInfo>
#include <QString>
#include <QStringList>
#include <QUrl>

namespace Kinemora::Platform {

namespace {

const char fileManagerService[] = "org.freedesktop.FileManager1";
const char fileManagerPath[] = "/org/freedesktop/FileManager1";
const char fileManagerInterface[] = "org.freedesktop.FileManager1";
const char showItemsMethod[] = "ShowItems";

FileShownBy openFolder(const QString& folder)
{
    return QDesktopServices::openUrl(QUrl::fromLocalFile(folder)) ? FileShownBy::OpeningFolder : FileShownBy::Nothing;
}

void report(const std::function<void(FileShownBy)>& done, FileShownBy way)
{
    // Calling an empty std::function would throw, and done may be left out.
    if (done)
        done(way);
}

} // namespace

void showFileInFileManager(const QString& path, std::function<void(FileShownBy)> done)
{
    if (path.isEmpty())
        return;
    const QFileInfo file(path);
    const QString folder = file.absolutePath();
    QDBusConnection bus = QDBusConnection::sessionBus();
    // Without a bus there is no reply to wait for, so done runs before this function returns.
    if (!bus.isConnected()) {
        report(done, openFolder(folder));
        return;
    }
    QDBusMessage call =
        QDBusMessage::createMethodCall(fileManagerService, fileManagerPath, fileManagerInterface, showItemsMethod);
    // The items as URIs, and no start-up notification identifier.
    call << QStringList{QUrl::fromLocalFile(file.absoluteFilePath()).toString(QUrl::FullyEncoded)} << QString();
    auto* watcher = new QDBusPendingCallWatcher(bus.asyncCall(call));
    // The watcher has no parent, so the handler disposes of it, with deleteLater because its own
    // signal is still being delivered. The folder is captured by value, as path may be gone by
    // then.
    QObject::connect(watcher, &QDBusPendingCallWatcher::finished,
                     [folder, done = std::move(done)](QDBusPendingCallWatcher* finished) {
                         finished->deleteLater();
                         report(done, finished->isError() ? openFolder(folder) : FileShownBy::FileManager);
                     });
}

} // namespace Kinemora::Platform
