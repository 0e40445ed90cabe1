#pragma once
// The settings keys of the media browsers. Stored names: they never change.
namespace Kinemora::Platform::MediaBrowserSettingsKeys {

// The folders chosen in the photo browser's source menu, most recent first (a string list).
inline constexpr char RecentPhotoFolders[] = "Gallerist/RecentPhotoFolders";
// The folders chosen in the music browser's source menu, most recent first (a string list).
inline constexpr char RecentMusicFolders[] = "Gallerist/RecentMusicFolders";

} // namespace Kinemora::Platform::MediaBrowserSettingsKeys
