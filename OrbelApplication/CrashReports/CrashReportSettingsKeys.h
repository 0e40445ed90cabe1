#pragma once
// The settings of crash and exception reports (default settings object), each saying who writes and who
// reads it. Stored names: they never change.
namespace Orbel::Application::CrashReportSettingsKeys {

// Group "info", key "last_crash_date": the local date-time when a crash was last taken as reported.
// Written and read by the crash reporter's start-up check.
inline constexpr char InfoGroup[] = "info";
inline constexpr char LastCrashDate[] = "last_crash_date";

// Group "UserInfo": the user's name, organisation and e-mail address (strings). Written by "Send Report"
// when user info is included; read when a report dialog opens.
inline constexpr char UserInfoGroup[] = "UserInfo";
inline constexpr char FullName[] = "fullName";
inline constexpr char Organization[] = "organization";
inline constexpr char Email[] = "email";

// Group "CrashReport": what goes with a report (bools, true when missing), written by "Send Report" and
// read when a report dialog opens; and the report service's address in place of the program's own,
// written by no part of the program (a test or staging server).
inline constexpr char ReportGroup[] = "CrashReport";
inline constexpr char IncludeSystemReport[] = "includeSystemReport";
inline constexpr char IncludeRecoveryFile[] = "includeRecoveryFile";
inline constexpr char IncludeUserInfo[] = "includeUserInfo";
inline constexpr char ReportAddress[] = "ReportAddress";

} // namespace Orbel::Application::CrashReportSettingsKeys
