#pragma once
// The stored names of the timeline data that copy puts on the clipboard and in drags, and paste reads:
// its MIME type, root, lists, items and the three descriptor records. Other programs may hold such data,
// so these texts never change.

namespace PasteboardArchiveNames {

inline constexpr char TimelineDataMimeType[] = "application/kinemora-timeline-data";

inline constexpr wchar_t Root[] = L"pasteboard";

// The lists under the root, in the order they are written and read, and their items.
inline constexpr wchar_t KeyFrames[] = L"key-frames";
inline constexpr wchar_t KeyFrame[] = L"key-frame";
inline constexpr wchar_t SequenceClips[] = L"sequence-clips";
inline constexpr wchar_t SequenceClip[] = L"sequence-clip";
inline constexpr wchar_t Paths[] = L"paths";
inline constexpr wchar_t Path[] = L"path";
inline constexpr wchar_t ObjectClips[] = L"object-clips";
inline constexpr wchar_t ObjectClip[] = L"object-clip";
inline constexpr wchar_t AudioClips[] = L"audio-clips";
inline constexpr wchar_t AudioClip[] = L"audio-clip";
inline constexpr wchar_t TrackDescriptions[] = L"track-descriptions";
inline constexpr wchar_t TrackDescription[] = L"track-description";

// The descriptor records: their type names and children. A path descriptor's key frame is written under
// KeyFrame.
inline constexpr wchar_t PathDescriptorType[] = L"path-descriptor";
inline constexpr wchar_t ImageSource[] = L"image-source";
inline constexpr wchar_t MotionPathId[] = L"motion-path-id";
inline constexpr wchar_t Transition[] = L"transition";

inline constexpr wchar_t ClipDescriptorType[] = L"clip-descriptor";
inline constexpr wchar_t Clip[] = L"clip";
inline constexpr wchar_t StartTime[] = L"start-time";

inline constexpr wchar_t TrackDescriptorType[] = L"track-descriptor";
inline constexpr wchar_t Track[] = L"track";
inline constexpr wchar_t Frame[] = L"frame";

} // namespace PasteboardArchiveNames
