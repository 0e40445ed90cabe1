#pragma once
// The stored vocabulary of movie formats: the archive form, the nested settings data and the codec
// identifiers a format stores. Stored texts never change: render settings and the render tool's input
// hold them.

namespace Orbel::Rendering::MovieFormatArchiveNames {

// The archive form: one element whose "type" names the kind of format.
inline constexpr wchar_t Type[] = L"type";
inline constexpr wchar_t AVMovieFormatType[] = L"av-movie-format";
inline constexpr wchar_t Identifier[] = L"identifier";
inline constexpr wchar_t AspectRatio[] = L"aspect-ratio";
inline constexpr wchar_t SettingsData[] = L"settings-data";
inline constexpr wchar_t Width[] = L"width";
inline constexpr wchar_t Height[] = L"height";

// The settings data: an archive of its own under this root.
inline constexpr wchar_t SettingsRoot[] = L"root";
inline constexpr wchar_t FrameDuration[] = L"frame-duration";
inline constexpr wchar_t Timescale[] = L"timescale";
inline constexpr wchar_t KeyFrameInterval[] = L"key-frame-interval";
inline constexpr wchar_t VideoBitRate[] = L"video-bit-rate";
inline constexpr wchar_t PixelWidth[] = L"pixel-width";
inline constexpr wchar_t PixelHeight[] = L"pixel-height";
inline constexpr wchar_t VideoCodec[] = L"video-codec";
inline constexpr wchar_t AudioCodec[] = L"audio-codec";
inline constexpr wchar_t AudioChannels[] = L"audio-channels";
inline constexpr wchar_t AudioSamplesPerSecond[] = L"audio-samples-per-second";
inline constexpr wchar_t AudioAverageBytesPerSecond[] = L"audio-average-bytes-per-second";
inline constexpr wchar_t AudioBitsPerSample[] = L"audio-bits-per-sample";
inline constexpr wchar_t AudioNumberOfPasses[] = L"audio-number-of-passes";
inline constexpr wchar_t AudioIsVariableBitRate[] = L"audio-is-variable-bit-rate";
inline constexpr wchar_t AudioIntrinsicDescription[] = L"audio-intrinsic-description";

// Video codec identifiers; any other text is written as H.264.
inline constexpr wchar_t H264Codec[] = L"h264";
inline constexpr wchar_t JpegCodec[] = L"jpeg";
inline constexpr wchar_t Uncompressed422Codec[] = L"u422";

// Audio codec identifiers.
inline constexpr wchar_t AacCodec[] = L"aac";
inline constexpr wchar_t PcmCodec[] = L"pcm";

// The suffix of the movie files a format makes.
inline constexpr wchar_t MovieExtension[] = L"mov";

} // namespace Orbel::Rendering::MovieFormatArchiveNames
