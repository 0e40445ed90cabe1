#pragma once
// A window's pixels as the X screen shows them, kept as a PNG file among the build's test artefacts
// (<build>/test-artifacts/<area>/), for the tests that check a window as a user sees it.
#include <QImage>
#include <QRect>
#include <QString>

class QColor;
class QWidget;

namespace Kinemora::Testing {

// True when the test is to run here, on the X platform. Otherwise the test has been skipped (no X
// display) or has run again in a child on the X platform, its result this test's, and the caller returns:
// `if (!runsOnXDisplay()) return;`.
bool runsOnXDisplay();

// Runs the pending events first, so the window shows its latest state.
QImage grabbedWindow(QWidget& window);
// The whole screen, after the pending events: for menus and sheets that are windows of their own.
QImage grabbedScreen();
// Saves the image as <build>/test-artifacts/<area>/<name>; the path saved to.
QString keptAsArtifact(const QImage& image, const QString& area, const QString& name);

// The widget's area in screen coordinates.
QRect screenArea(const QWidget& widget);
// Distinct colours inside the rectangle: a drawn menu or box has text and edges, an empty area has one.
int coloursIn(const QImage& image, const QRect& rectangle);
// Whether some pixel is within 12 of the colour in each channel.
bool showsColour(const QImage& image, const QColor& colour);

} // namespace Kinemora::Testing
