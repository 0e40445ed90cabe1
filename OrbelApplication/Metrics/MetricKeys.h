#pragma once
// The settings group of the usage counters and its keys, each saying who increases and who reads it.
// Stored names: they never change.

namespace Orbel::Application::MetricKeys {

inline constexpr char Group[] = "Metrics";
// Increased once per start by the start-up checks; read by the crash reporter and the update check.
inline constexpr char LaunchCount[] = "launch-count";
// Increased by the document window for each movie made; read by nothing.
inline constexpr char MoviesMade[] = "MCKEY";

} // namespace Orbel::Application::MetricKeys
