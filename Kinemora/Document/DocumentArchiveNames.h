#pragma once
// The stored names of a document file's top level: the children the document model writes into the root.
// Stored texts never change.

namespace DocumentArchiveNames {

inline constexpr wchar_t Model[] = L"model";
inline constexpr wchar_t MovieSize[] = L"movie-size";
inline constexpr wchar_t FrameRate[] = L"frame-rate";
inline constexpr wchar_t ExportSettings[] = L"export-settings";
// The type name the model reports for itself; the window writes the root without it.
inline constexpr wchar_t DocumentType[] = L"document";

inline constexpr unsigned int CurrentVersion = 510;
inline constexpr unsigned int ReadVersion = 450;
inline constexpr unsigned int WriteVersion = 510;

} // namespace DocumentArchiveNames
