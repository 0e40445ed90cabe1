#pragma once
// A window's pixels as the X screen shows them, kept as a PNG file among the build's test artefacts
// (<build>/test-artifacts/<area>/), for the tests that check a window as a user sees it.
#include <QImage>
#include <QString>

class QWidget;

namespace Kinemora::Testing {

// Runs the pending events first, so the window shows its latest state.
QImage grabbedWindow(QWidget& window);
// Saves the image as <build>/test-artifacts/<area>/<name>; the path saved to.
QString keptAsArtifact(const QImage& image, const QString& area, const QString& name);

} // namespace Kinemora::Testing
