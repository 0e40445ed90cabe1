#pragma once
// The settings keys of a rendering pass, in one place: each key's value type, then who writes and who
// reads it. "The owner" is whoever makes the session: the movie export, the player, the render tool.

namespace Orbel::Imaging::RenderSessionKeys {

// int, one of the modes below; absent reads as export.
// Written by the owner; read by Effects/ClipEffectGroup, Effects/Transition, ImageSetEntry and GraphicClip.
inline const wchar_t RenderingMode[] = L"renderingMode";
// float: the frame's height over 480 lines.
// Written by the owner's frame renderer; read through masterScale() only, by no drawing code here.
inline const wchar_t MasterScale[] = L"masterScale";
// unsigned int: draw at this multiple of the output size (default 1).
// Written by no code here; read by the owner's frame renderer.
inline const wchar_t SuperSampleCount[] = L"superSampleCount";
// unsigned int: time samples blended into one frame (default 1).
// Written by the owner (export, render tool); read by the owner's frame renderer.
inline const wchar_t MotionBlurSampleCount[] = L"motionBlurSampleCount";
// float, 0 to 1.
// Written by the render tool; read by no code yet.
inline const wchar_t FrameBlur[] = L"frameBlur";
// Size: the size the current layout draws into.
// Written by Composition/DecoratorClip; read by Effects/ClipEffectGroup (the effects' master size).
inline const wchar_t LayoutMasterSize[] = L"layoutMasterSize";
// float: the start of the current photo track in the movie, in seconds.
// Written by Composition/ConnectedClip for a track of the master clip; read by it for that track's groups.
inline const wchar_t TrackStartTime[] = L"trackStartTime";
// Point: the origin of the current layout cell.
// Written by PlugIns/GridLayoutPlugIn around each cell; read by it and by Composition/ConnectedClip.
inline const wchar_t LayoutOffset[] = L"layoutOffset";
// float: the width of the destination frame, in pixels.
// Written by PhotoClips/MotionPath and Video/VideoClip; read by PhotoClips/ImageSetEntry for the adaptive
// blur.
inline const wchar_t DestFrameWidth[] = L"destFrameWidth";
// Color: shown where the movie's background is translucent.
// Written and read by the owner's player; no drawing code here uses it.
inline const wchar_t BackgroundColor[] = L"backgroundColor";

// The values of RenderingMode.
inline constexpr int ExportRenderingMode = 0;
inline constexpr int StillPreviewRenderingMode = 1;
inline constexpr int PlaybackRenderingMode = 2;

// The archive of the settings.
inline const wchar_t ArchiveRoot[] = L"session";
inline const wchar_t ArchiveProperties[] = L"properties";

} // namespace Orbel::Imaging::RenderSessionKeys
