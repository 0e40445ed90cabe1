#pragma once
// The MIME types of what the window's views drag, beside the timeline data itself.

// The identity (QUuid text, UTF-8) of the document that timeline data was dragged from.
inline constexpr char SourceDocumentMimeType[] = "application/kinemora-document-uuid";
