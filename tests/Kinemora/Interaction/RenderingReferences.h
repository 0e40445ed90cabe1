#pragma once
// Where the rendering comparison keeps its files and how it treats a missing reference image. The folder
// comes from KINEMORA_RENDERING_REFERENCES (ctest sets it); a missing reference fails the comparison unless
// KINEMORA_WRITE_RENDERING_REFERENCES is 1, which only the developer target "rendering-references" sets.
// Thread contract: main thread only.
#include <QString>

namespace RenderingReferences {

// Empty when the environment names no folder.
QString folder();
void setFolder(const QString& folder);
// Whether a missing reference image is written (and the comparison passes) instead of failing.
bool writesMissingReferences();
void setWritesMissingReferences(bool writes);

// The frame index with at least 3 digits: 1 gives "001".
QString indexText(int index);
// Hundredths of a second with at least 4 digits: 5.1 s gives "0510".
QString timeText(float seconds);
// "transition-" followed by the identifier's last "."-separated part.
QString transitionTestName(const QString& identifier);

// Inside the folder: "%1-%2-%3.png", "%1-%2-%3-rendered.png" and "%1-%2.knm45".
QString referenceImagePath(const QString& name, int index, float seconds);
QString renderedImagePath(const QString& name, int index, float seconds);
QString referenceDocumentPath(const QString& name, int index);

} // namespace RenderingReferences
