#pragma once
// The settings the application framework keeps between runs (default settings object: the
// organisation and application names decide the store).
namespace Orbel::Application::SettingsKeys {

// Group of the remembered folders.
inline constexpr char Paths[] = "paths";
// Folder of the last Open dialog; written by openFiles, read by openDocument.
inline constexpr char LastOpen[] = "last_open";
// Folder of the last Save As; written and read by the document window.
inline constexpr char LastSave[] = "last_save";
// Array of recent documents, newest first, one "path" per entry.
inline constexpr char RecentDocuments[] = "recentDocuments";
inline constexpr char RecentDocumentPath[] = "path";

} // namespace Orbel::Application::SettingsKeys
