/*
 * Keeps the list by reading it whole, changing it in memory and writing it whole again; note() and
 * clear() both go through write().
 */
#include "OrbelApplication/Opening/RecentDocuments.h"

#include "OrbelApplication/Storage/SettingsKeys.h"

#include <QSettings>

namespace Orbel::Application::RecentDocuments {

namespace {

void write(const QStringList& list)
{
    QSettings settings;
    // The size is stored with the array and comes back from beginReadArray, so paths() reads
    // exactly this many entries, none after clear().
    settings.beginWriteArray(SettingsKeys::RecentDocuments, list.size());
    for (int index = 0; index < list.size(); ++index) {
        settings.setArrayIndex(index);
        settings.setValue(SettingsKeys::RecentDocumentPath, list[index]);
    }
    settings.endArray();
}

} // namespace

QStringList paths()
{
    QSettings settings;
    QStringList list;
    const int size = settings.beginReadArray(SettingsKeys::RecentDocuments);
    for (int index = 0; index < size; ++index) {
        settings.setArrayIndex(index);
        list.append(settings.value(SettingsKeys::RecentDocumentPath).toString());
    }
    settings.endArray();
    return list;
}

void note(const QString& path)
{
    QStringList list = paths();
    list.removeAll(path);
    list.prepend(path);
    // With ten stored paths, a new one makes eleven and the oldest is dropped; a path already
    // listed just moves up.
    while (list.size() > maximumRecentDocumentCount)
        list.removeLast();
    write(list);
}

void clear()
{
    write({});
}

} // namespace Orbel::Application::RecentDocuments
