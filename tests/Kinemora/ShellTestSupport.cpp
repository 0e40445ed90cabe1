/*
 * Records which slot a triggered action reaches. Each ShellWindow slot appends its signature to
 * calls, and dispatchOf() compares the length of that list before and after the trigger. If it has
 * not grown, the answer comes from Qt's warning about a missing slot, which keepWarning() collects
 * in the file-wide list while it is installed as message handler.
 */
#include "ShellTestSupport.h"

#include "Kinemora/Shell/ActionManager.h"

#include "Support/WaitUntil.h"

#include <QAction>
#include <QApplication>
#include <QRegularExpression>

#include <stdexcept>

namespace ShellTest {

void ShellWindow::adjustActions(BaseActionManager* manager)
{
    ApplicationTest::TestDocumentWindow::adjustActions(manager);
    manager->setActionEnabled(QStringLiteral("addGraphic"), true);
    ++adjustments;
}

void ShellWindow::clear()
{
    calls << QStringLiteral("clear()");
}

void ShellWindow::addGraphic()
{
    calls << QStringLiteral("addGraphic()");
}

void ShellWindow::addGraphic(const QString& path)
{
    calls << QStringLiteral("addGraphic(%1)").arg(path);
}

void ShellWindow::documentInfoPressed()
{
    if (throwOnInfo)
        throw std::runtime_error("no information today");
    calls << QStringLiteral("documentInfoPressed()");
}

bool activate(QWidget* window)
{
    // Events are processed before each check, so an activation still queued for another window
    // runs first and cannot take the focus after this returns.
    return bool(Kinemora::Testing::waitUntil([&] {
        QCoreApplication::processEvents();
        if (QApplication::activeWindow() != window)
            QApplication::setActiveWindow(window);
        return QApplication::activeWindow() == window;
    }));
}

ShellWindow* openActiveWindow()
{
    auto* window = new ShellWindow;
    window->show();
    activate(window);
    return window;
}

ActionManager& programActions()
{
    return *qobject_cast<ActionManager*>(ApplicationTest::testBaseApplication().actionManager());
}

namespace {

QStringList warnings;
QtMessageHandler previousHandler = nullptr;

void keepWarning(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    // Other messages go on to the handler that was installed before, so they are not lost during
    // the trigger.
    if (type == QtWarningMsg && message.startsWith(QLatin1String("QObject::connect: No such slot")))
        warnings << message;
    else if (previousHandler)
        previousHandler(type, context, message);
}

} // namespace

QString dispatchOf(QAction* action, ShellWindow* window)
{
    const int runsBefore = window->calls.size();
    warnings.clear();
    previousHandler = qInstallMessageHandler(keepWarning);
    action->trigger();
    qInstallMessageHandler(previousHandler);
    // A recorded run takes precedence over a warning, and only the last run is reported.
    if (window->calls.size() > runsBefore)
        return QStringLiteral("window ") + window->calls.last();
    if (warnings.isEmpty())
        return QString();
    // "QObject::connect: No such slot ShellTest::ShellWindow::zoomIn() in ..."
    static const QRegularExpression missing(QStringLiteral("No such slot ([A-Za-z_:]+)::([A-Za-z_]+\\(\\))"));
    const QRegularExpressionMatch match = missing.match(warnings.first());
    // The pattern accepts only empty parentheses, so a warning about a slot with parameters is
    // returned whole.
    if (!match.hasMatch())
        return warnings.first();
    // For ShellTest::ShellWindow::zoomIn() the greedy first group takes ShellTest::ShellWindow,
    // giving "window zoomIn()"; any other class counts as the application.
    const QString receiver = match.captured(1) == QLatin1String("ShellTest::ShellWindow") ? "window" : "application";
    return receiver + QLatin1Char(' ') + match.captured(2);
}

} // namespace ShellTest
