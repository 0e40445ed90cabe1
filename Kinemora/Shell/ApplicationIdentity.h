#pragma once
// The names the desktop program gives itself: the settings store and the per-user data folder are named
// by the organisation and the application name.

namespace ApplicationIdentity {

inline constexpr char OrganizationName[] = "Orbel Works, Inc.";
inline constexpr char OrganizationDomain[] = "kinemora.example";
inline constexpr char ApplicationName[] = "Kinemora";
inline constexpr char SupportAddress[] = "support@kinemora.example";
// The product's web page, and the rights notice of the about box.
inline constexpr char WebPage[] = "https://www.kinemora.example/";
inline constexpr char RightsNotice[] = "Copyright \u00a9 the authors of Kinemora.";

} // namespace ApplicationIdentity
