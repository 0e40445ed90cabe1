#pragma once
// The source name of the failed checks of the two key-frame panes.
inline constexpr char KeyFrameInspectorSource[] = "Kinemora/KeyFrameInspector";
