/*
 * Answers ShowItems calls on the session bus and keeps their arguments in two lists, where equal
 * indexes belong to the same call. The object is registered before the service name is claimed, so
 * whoever finds the name also finds the object. Destruction gives up the name, then the object,
 * then the connection.
 */
#include "FakeFileManager.h"

#include <QDBusConnection>

namespace {

const char connectionName[] = "fake-file-manager";
const char serviceName[] = "org.freedesktop.FileManager1";
const char objectPath[] = "/org/freedesktop/FileManager1";

} // namespace

FakeFileManager::FakeFileManager()
{
    QDBusConnection bus = QDBusConnection::connectToBus(QDBusConnection::SessionBus, connectionName);
    m_registered = bus.isConnected() && bus.registerObject(objectPath, this, QDBusConnection::ExportAllSlots)
        && bus.registerService(serviceName);
}

FakeFileManager::~FakeFileManager()
{
    // Finds the connection the constructor opened, by its name; no new one is made.
    QDBusConnection bus(connectionName);
    bus.unregisterService(serviceName);
    bus.unregisterObject(objectPath);
    QDBusConnection::disconnectFromBus(connectionName);
}

void FakeFileManager::ShowItems(const QStringList& uris, const QString& startupId)
{
    shownItems.append(uris);
    startupIds.append(startupId);
}
