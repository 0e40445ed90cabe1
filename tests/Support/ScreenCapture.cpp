/*
 * Grabs what the X screen shows and examines the colours in the grab. A test calls runsOnXDisplay
 * first and goes on only when it returns true; otherwise the test was skipped or handed to
 * passesInChildProcess.
 */
#include "Support/ScreenCapture.h"

#include "Support/ChildRun.h"

#include <QColor>
#include <QCoreApplication>
#include <QDir>
#include <QGuiApplication>
#include <QPixmap>
#include <QScreen>
#include <QSet>
#include <QWidget>

#include <gtest/gtest.h>

#include <cstdlib>

namespace Kinemora::Testing {

namespace {

// GTEST_SKIP() returns without a value, so it needs a void function of its own. It leaves only
// this helper, and the caller still has to return.
void skipWithoutDisplay()
{
    GTEST_SKIP() << "no X display in this environment";
}

} // namespace

bool runsOnXDisplay()
{
    if (qEnvironmentVariableIsEmpty("DISPLAY")) {
        skipWithoutDisplay();
        return false;
    }
    if (QGuiApplication::platformName() != QLatin1String("xcb")) {
        QByteArray output;
        // The variable makes Qt load the xcb platform in the child, which thus gets past this
        // branch and runs the test body. A failure there is recorded here with the child's output.
        EXPECT_TRUE(passesInChildProcess({{{"QT_QPA_PLATFORM", "xcb"}}, {}}, &output)) << output.toStdString();
        return false;
    }
    return true;
}

QImage grabbedWindow(QWidget& window)
{
    QCoreApplication::processEvents();
    return window.screen()->grabWindow(window.winId()).toImage();
}

QImage grabbedScreen()
{
    QCoreApplication::processEvents();
    // Window id 0 stands for the whole screen.
    return QGuiApplication::primaryScreen()->grabWindow(0).toImage();
}

QString keptAsArtifact(const QImage& image, const QString& area, const QString& name)
{
    // The test executables live in <build>/tests/bin.
    const QString folder =
        QDir(QCoreApplication::applicationDirPath()).absoluteFilePath("../../test-artifacts/" + area);
    QDir().mkpath(folder);
    const QString path = QDir(folder).absoluteFilePath(name);
    image.save(path);
    // Resolves the "../.." left in the folder, so the path reads <build>/test-artifacts/...
    // without the detour through tests/bin.
    return QDir::cleanPath(path);
}

QRect screenArea(const QWidget& widget)
{
    return QRect(widget.mapToGlobal(QPoint(0, 0)), widget.size());
}

int coloursIn(const QImage& image, const QRect& rectangle)
{
    QSet<QRgb> colours;
    // Clipping keeps pixel() within the image; a rectangle wholly outside gives 0.
    const QRect inside = rectangle.intersected(image.rect());
    for (int y = inside.top(); y <= inside.bottom(); ++y)
        for (int x = inside.left(); x <= inside.right(); ++x)
            colours.insert(image.pixel(x, y));
    return colours.size();
}

bool showsColour(const QImage& image, const QColor& colour)
{
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QColor pixel = image.pixelColor(x, y);
            // Alpha is not compared. A wanted red of 200 accepts 188 to 212.
            if (std::abs(pixel.red() - colour.red()) <= 12 && std::abs(pixel.green() - colour.green()) <= 12
                && std::abs(pixel.blue() - colour.blue()) <= 12)
                return true;
        }
    return false;
}

} // namespace Kinemora::Testing
