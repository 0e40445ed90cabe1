#pragma once
// The settings of the update check (group "AutoUpdater" of the default settings object), each saying
// who writes and who reads it. Stored names: they never change.
namespace Orbel::Application::UpdaterSettingsKeys {

inline constexpr char Group[] = "AutoUpdater";
// bool, false when missing: automatic checks on. Written by setUpdateCheckEnabled and the second-launch
// question; read by updateCheckEnabled and the automatic check.
inline constexpr char Enabled[] = "Enabled";
// Local date of the last check in DateFormat; written on the first launch, when a check is sent and when
// the user declines automatic checks; read by the automatic check.
inline constexpr char LastCheckedDate[] = "LastCheckedDate";
// The version the user chose to skip, as the feed gave it; written by Skip Version, removed by every
// manual check, read by the reply handling.
inline constexpr char SkipVersionNumber[] = "SkipVersionNumber";
// Always true; written by Remind Me Later, read by nothing.
inline constexpr char RemindMeLater[] = "RemindMeLater";
// The update feed's address in place of the program's own; read by updateFeedAddress, written by no
// part of the program.
inline constexpr char FeedAddress[] = "FeedAddress";

inline constexpr char DateFormat[] = "yyyy-MM-dd";

} // namespace Orbel::Application::UpdaterSettingsKeys
