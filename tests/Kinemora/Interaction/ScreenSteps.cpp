/*
 * Works the program's windows through the running event loop: a step triggers something, and
 * waitFor then polls until the effect can be seen. The choosing steps answer failure with false
 * and programAction with null instead of ending the test, which leaves the verdict to the caller.
 */
#include "ScreenSteps.h"

#include "OrbelApplication/Actions/BaseActionManager.h"
#include "OrbelApplication/Application/BaseApplication.h"

#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPixmap>
#include <QScreen>
#include <QTest>
#include <QThread>

bool waitFor(const std::function<bool()>& condition, int limitMs)
{
    QElapsedTimer timer;
    timer.start();
    while (!condition()) {
        // The condition is tested before the clock, so it is asked at least once even with a limit
        // of 0.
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
    // Pending paint events are handled first, so that the grab shows the present state.
    QCoreApplication::processEvents();
    const QString folder = qEnvironmentVariable("KINEMORA_INTERACTION_ARTIFACTS");
    const QString group = qEnvironmentVariable("KINEMORA_INTERACTION_GROUP");
    QScreen* screen = QGuiApplication::primaryScreen();
    if (folder.isEmpty() || group.isEmpty() || !screen)
        return;
    QDir().mkpath(folder);
    screen->grabWindow(0).save(QDir(folder).filePath(group + "-" + stage + ".png"), "PNG");
}

QAction* programAction(const char* name)
{
    auto* application = qobject_cast<BaseApplication*>(QCoreApplication::instance());
    return application && application->actionManager() ? application->actionManager()->action(QLatin1String(name))
                                                       : nullptr;
}

bool chooseFileInSheet(const std::function<QFileDialog*()>& sheet, const QString& path)
{
    // The sheet is asked for anew at each poll, as it may not exist yet when the wait begins.
    if (!waitFor([&] { return sheet() && sheet()->isVisible(); }))
        return false;
    auto* name = sheet()->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    if (!name)
        return false;
    name->setFocus();
    name->setText(path);
    QTest::keyClick(name, Qt::Key_Return);
    return true;
}

bool chooseFromMenuBar(QMainWindow& window, const QString& title, const QString& item)
{
    QMenuBar* bar = window.menuBar();
    QAction* entry = nullptr;
    // Titles can carry a shortcut mark, so "&File" matches "File"; the mark is removed from a copy
    // of the text. The menu's items further down are compared as they stand, marks included.
    for (QAction* action : bar->actions())
        if (action->text().remove(QLatin1Char('&')) == title)
            entry = action;
    if (!entry || !entry->menu())
        return false;
    QMenu* menu = entry->menu();
    QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, bar->actionGeometry(entry).center());
    if (!waitFor([menu] { return menu->isVisible(); }, 10000))
        return false;
    QAction* chosen = nullptr;
    for (QAction* action : menu->actions())
        if (action->text() == item)
            chosen = action;
    if (!chosen || !waitFor([chosen] { return chosen->isEnabled(); }, 5000))
        return false;
    QTest::mouseClick(menu, Qt::LeftButton, Qt::NoModifier, menu->actionGeometry(chosen).center());
    return waitFor([menu] { return !menu->isVisible(); }, 10000);
}

QtOwnDialogsInScope::QtOwnDialogsInScope()
    : m_native_dialogs_were_off(QCoreApplication::testAttribute(Qt::AA_DontUseNativeDialogs))
{
    // Scopes may be nested: the inner one finds the attribute set and leaves it set when it ends.
    QCoreApplication::setAttribute(Qt::AA_DontUseNativeDialogs, true);
}

QtOwnDialogsInScope::~QtOwnDialogsInScope()
{
    QCoreApplication::setAttribute(Qt::AA_DontUseNativeDialogs, m_native_dialogs_were_off);
}

QPoint qtPointOfTrackerPoint(const QWidget& view, float x, float y)
{
    // In a view 100 high, a tracker y of 30 becomes the Qt y 70.
    return QPoint(qRound(x), view.height() - qRound(y));
}

void dragWithMouse(QWidget& view, const QPoint& from, const QPoint& to)
{
    QTest::mousePress(&view, Qt::LeftButton, Qt::NoModifier, from);
    // Multiplying before dividing brings the fourth move exactly to the end: from (0, 0) to (10,
    // 20) the moves go to (3, 5), (5, 10), (8, 15) and (10, 20).
    for (int step = 1; step <= 4; ++step)
        QTest::mouseMove(&view, from + (to - from) * step / 4);
    QTest::mouseRelease(&view, Qt::LeftButton, Qt::NoModifier, to);
}
