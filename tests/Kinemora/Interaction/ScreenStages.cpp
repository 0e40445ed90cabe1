#include "ScreenStages.h"

#include "Kinemora/Window/DocumentWindow.h"

#include "OrbelApplication/Actions/BaseActionManager.h"
#include "OrbelApplication/Application/BaseApplication.h"

#include <QAction>
#include <QApplication>
#include <QDebug>
#include <QDir>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QLineEdit>
#include <QScreen>
#include <QTest>
#include <QThread>
#include <QWidget>

QAction* programAction(const char* name)
{
    auto* application = qobject_cast<BaseApplication*>(QCoreApplication::instance());
    return application && application->actionManager() ? application->actionManager()->action(QLatin1String(name))
                                                       : nullptr;
}

bool waitFor(const std::function<bool()>& condition, int limitMs)
{
    QElapsedTimer timer;
    timer.start();
    while (!condition()) {
        if (timer.elapsed() > limitMs) {
            // What was on the screen instead.
            for (QWidget* widget : QApplication::topLevelWidgets())
                qDebug() << "top level" << widget->metaObject()->className() << widget->objectName()
                         << widget->isVisible() << widget->parent();
            return false;
        }
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        QThread::msleep(10);
    }
    return true;
}

void keepStage(const QString& stage)
{
    QCoreApplication::processEvents();
    const QString folder = qEnvironmentVariable("KINEMORA_INTERACTION_ARTIFACTS");
    const QString group = qEnvironmentVariable("KINEMORA_INTERACTION_GROUP");
    QScreen* screen = QGuiApplication::primaryScreen();
    if (folder.isEmpty() || group.isEmpty() || !screen)
        return;
    QDir().mkpath(folder);
    screen->grabWindow(0).save(QDir(folder).filePath(group + "-" + stage + ".png"), "PNG");
}

bool importThroughDialog(DocumentWindow& window, const QString& folder, const QString& names)
{
    // Qt's own dialog, which the check can reach.
    const bool nativeDialogsOff = QCoreApplication::testAttribute(Qt::AA_DontUseNativeDialogs);
    QCoreApplication::setAttribute(Qt::AA_DontUseNativeDialogs, true);
    const std::shared_ptr<void> restoreDialogs(nullptr, [nativeDialogsOff](void*) {
        QCoreApplication::setAttribute(Qt::AA_DontUseNativeDialogs, nativeDialogsOff);
    });
    // Menu commands go to the active window.
    window.activateWindow();
    if (!waitFor([&] { return window.isActiveWindow(); }))
        return false;
    QAction* import = programAction("import");
    if (!import || !import->isEnabled())
        return false;
    import->trigger();
    if (!waitFor([&] { return window.importDialog() && window.importDialog()->isVisible(); }))
        return false;
    QFileDialog* dialog = window.importDialog();
    dialog->setDirectory(folder);
    auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    if (!name)
        return false;
    name->setFocus();
    // All names at once, as the field takes them (typing would meet the completer's suggestions).
    name->setText(names);
    keepStage(QStringLiteral("import-dialog"));
    QTest::keyClick(name, Qt::Key_Return);
    return true;
}
