#pragma once
// The stored list of recently opened or saved documents, newest first: the settings array
// "recentDocuments", one "path" per entry. There is no system list to register with, so the list holds
// at most maximumRecentDocumentCount paths. The settings are opened for every call.
// Thread contract: main thread only.
#include <QStringList>

namespace Orbel::Application::RecentDocuments {

inline constexpr int maximumRecentDocumentCount = 10;

QStringList paths();
// Puts the path at the top, removing its other entries (exact text comparison) and the oldest beyond
// the maximum.
void note(const QString& path);
// Writes the array with no entries.
void clear();

} // namespace Orbel::Application::RecentDocuments
