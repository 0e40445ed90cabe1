#pragma once
// The keys of the render settings (the Properties bag the render dialog loads and hands back) and the
// one application setting of the render panels. %1 and %2 are filled with QString::arg. Stored texts
// never change: the document window keeps these settings.

namespace Orbel::Rendering::RenderSettingsKeys {

// Written by the render dialog when the user switches tabs, read when it is shown: a String.
inline constexpr char SelectedTabIdentifier[] = "selectedTabIdentifier";
// The tab selected when no stored one matches a panel.
inline constexpr char DefaultTabIdentifier[] = "quicktime";

// Written and read by a movie format controller: %1 its settings prefix, %2 the aspect ratio ("16x9").
// The selected preset's identifier (a String, absent for the user's own settings) and the settings
// data of the current format (Data).
inline constexpr char SelectedPresetIdentifier[] = "%1-%2-selected-preset-identifier";
inline constexpr char MovieSettingsData[] = "%1-%2-settings-data";

// Written and read by a movie-file panel: %1 the panel's identifier, motion blur (bool) and the
// when-finished choice (int); the identifier of the selected movie format (a String) per aspect ratio.
inline constexpr char MotionBlurEnabled[] = "MotionBlurEnabled-%1";
inline constexpr char CustomAfterAction[] = "CustomAfterAction-%1";
inline constexpr char MovieFormatIdentifier[] = "FORMAT-%1";

// Written and read by the sharing panels (also MotionBlurEnabled): %1 the panel's identifier, the index of
// the video format box (int) and the video site's trimmed user name (a String). Passwords, titles and
// project names are never stored.
inline constexpr char VideoFormat[] = "VideoFormat-%1";
inline constexpr char Username[] = "Username-%1";

// Application setting (QSettings), the folder the last movie was saved into: written and read by the
// render panels.
inline constexpr char ExportDirectory[] = "export directory";

} // namespace Orbel::Rendering::RenderSettingsKeys
