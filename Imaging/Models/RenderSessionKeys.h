#pragma once
// The settings keys of a rendering pass, in one place.

namespace Orbel::Imaging::RenderSessionKeys {

// int: 0 export, 1 still preview, 2 playback.
inline const wchar_t RenderingMode[] = L"renderingMode";
// float: the frame's height over 480 lines.
inline const wchar_t MasterScale[] = L"masterScale";
// unsigned int.
inline const wchar_t SuperSampleCount[] = L"superSampleCount";
// unsigned int.
inline const wchar_t MotionBlurSampleCount[] = L"motionBlurSampleCount";
// float, 0 to 1.
inline const wchar_t FrameBlur[] = L"frameBlur";
// Size.
inline const wchar_t LayoutMasterSize[] = L"layoutMasterSize";
// float.
inline const wchar_t TrackStartTime[] = L"trackStartTime";
// Point.
inline const wchar_t LayoutOffset[] = L"layoutOffset";
// float.
inline const wchar_t DestFrameWidth[] = L"destFrameWidth";
// Color.
inline const wchar_t BackgroundColor[] = L"backgroundColor";

// The archive of the settings.
inline const wchar_t ArchiveRoot[] = L"session";
inline const wchar_t ArchiveProperties[] = L"properties";

} // namespace Orbel::Imaging::RenderSessionKeys
