#pragma once
// The parameters the motion model adds to an effect's own before its plug-in draws: transitions get the
// output size and the mode, clip effects these and the group's range, timing and layout as well.
namespace Orbel::MotionFramework::EffectParameterKeys {

// Size: the size of the picture the plug-in draws.
inline constexpr wchar_t OutputSize[] = L"inputOutputSize";
// String: ModeExport when the session renders a movie (rendering mode export), ModePreview otherwise.
inline constexpr wchar_t Mode[] = L"inputMode";
inline constexpr wchar_t ModeExport[] = L"export";
inline constexpr wchar_t ModePreview[] = L"preview";
// int: the clip-effect group's timing style; read by ClipEffectPlugIn::modulatedWeight.
inline constexpr wchar_t TimingStyle[] = L"inputTimingStyle";
// Size: the layout's master size (the session's, else the output size); clip effects only.
inline constexpr wchar_t LayoutMasterSize[] = L"inputLayoutMasterSize";
// float: the moment in seconds from the clip's start; clip effects only.
inline constexpr wchar_t Time[] = L"inputTime";

} // namespace Orbel::MotionFramework::EffectParameterKeys
