#pragma once
// The stored vocabulary of key frames, image sources and title styles: element names, type names and
// style tags. Documents, the clipboard and the preferences keep these, so they never change.
namespace Orbel::MotionFramework::PhotoClipArchiveNames {

// Key frame.
inline constexpr wchar_t KeyFrameType[] = L"key-frame";
inline constexpr wchar_t IsMotionEndpoint[] = L"is-motion-endpoint";
inline constexpr wchar_t HoldDuration[] = L"hold-duration";
inline constexpr wchar_t MotionDuration[] = L"motion-duration";
inline constexpr wchar_t EaseInEnabled[] = L"ease-in-enabled";
inline constexpr wchar_t EaseIn[] = L"ease-in";
inline constexpr wchar_t EaseOutEnabled[] = L"ease-out-enabled";
inline constexpr wchar_t EaseOut[] = L"ease-out";
inline constexpr wchar_t Frame[] = L"frame";
inline constexpr wchar_t IsStraight[] = L"is-straight";
inline constexpr wchar_t ControlIn[] = L"control-in";
inline constexpr wchar_t ControlOut[] = L"control-out";
inline constexpr wchar_t IsSmooth[] = L"is-smooth";
inline constexpr wchar_t TotalRotation[] = L"total-rotation";

// Motion path ("motion-clip"), after the clip base's children.
inline constexpr wchar_t MotionPathAspectRatio[] = L"aspect-ratio";
inline constexpr wchar_t MotionPathAspectRatioBehavior[] = L"aspect-ratio-behavior";
inline constexpr wchar_t MotionPathKeyFrames[] = L"key-frames";
inline constexpr wchar_t MotionPathKeyFrame[] = L"key-frame";
inline constexpr wchar_t MotionPathImageSource[] = L"image-source";

// Image sources: the common children first, then each kind's own.
inline constexpr wchar_t BitmapImageSourceType[] = L"bitmap-image-source";
inline constexpr wchar_t BlankImageSourceType[] = L"blank-image-source";
inline constexpr wchar_t SourceUuid[] = L"uuid";
inline constexpr wchar_t ImageSourceAttributes[] = L"imageSourceAttributes";
inline constexpr wchar_t EntryMediaReference[] = L"media-reference";
inline constexpr wchar_t TransposeType[] = L"transpose-type";
inline constexpr wchar_t ImageSize[] = L"image-size";
inline constexpr wchar_t Thumbnail[] = L"thumbnail";
inline constexpr wchar_t BlankColor[] = L"color";
inline constexpr wchar_t BlankAspectRatio[] = L"aspect-ratio";

// Title text style: the root element and its tags.
inline constexpr char TextStyleRoot[] = "text-style";
inline constexpr char FontFamilyTag[] = "font-family";
inline constexpr char FontSizeTag[] = "font-size";
inline constexpr char FontWeightTag[] = "font-weight";
inline constexpr char FontIsItalicTag[] = "font-is-italic";
inline constexpr char FontIsUnderlineTag[] = "font-is-underline";
inline constexpr char FontIsStrikeOutTag[] = "font-is-strike-out";
inline constexpr char FontStyleTag[] = "font-style";
inline constexpr char ColorTag[] = "color";
inline constexpr char BackgroundColorTag[] = "background-color";
inline constexpr char TextVerticalAlignmentTag[] = "text-vertical-alignment";
inline constexpr char AlignmentTag[] = "alignment";
inline constexpr char TitleShadowEnabledTag[] = "title-shadow-enabled";
inline constexpr char TitleShadowAngleRadiansTag[] = "title-shadow-angle-radians";
inline constexpr char TitleShadowDistanceTag[] = "title-shadow-distance";
inline constexpr char TitleShadowBlurTag[] = "title-shadow-blur";
inline constexpr char TitleShadowColorTag[] = "title-shadow-color";

} // namespace Orbel::MotionFramework::PhotoClipArchiveNames
