#include "Support/ScreenCapture.h"

#include <QCoreApplication>
#include <QDir>
#include <QPixmap>
#include <QScreen>
#include <QWidget>

namespace Kinemora::Testing {

QImage grabbedWindow(QWidget& window)
{
    QCoreApplication::processEvents();
    return window.screen()->grabWindow(window.winId()).toImage();
}

QString keptAsArtifact(const QImage& image, const QString& area, const QString& name)
{
    // The test executables live in <build>/tests/bin.
    const QString folder =
        QDir(QCoreApplication::applicationDirPath()).absoluteFilePath("../../test-artifacts/" + area);
    QDir().mkpath(folder);
    const QString path = QDir(folder).absoluteFilePath(name);
    image.save(path);
    return QDir::cleanPath(path);
}

} // namespace Kinemora::Testing
