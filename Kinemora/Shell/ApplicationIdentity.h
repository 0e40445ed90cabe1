#pragma once
// The names the desktop program gives itself: the settings store and the per-user data folder are named
// by the organisation and the application name.

namespace ApplicationIdentity {

inline constexpr char OrganizationName[] = "Orbel Works, Inc.";
inline constexpr char OrganizationDomain[] = "kinemora.example";
inline constexpr char ApplicationName[] = "Kinemora";
inline constexpr char SupportAddress[] = "support@kinemora.example";

} // namespace ApplicationIdentity
