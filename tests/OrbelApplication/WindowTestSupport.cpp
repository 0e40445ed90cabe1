/*
 * Drives windows and message boxes from the test's own thread by way of Qt's event loop. The scan
 * for visible boxes is the base on which waiting, answering and clean-up build. Zero-interval
 * timers answer boxes that block in a loop of their own, where the test's next statement cannot
 * run yet. The fixture cleans up both before and after a test, because the application object and
 * its switches outlive it.
 */
#include "WindowTestSupport.h"

#include "Support/WaitUntil.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QEvent>
#include <QMenu>
#include <QPointer>
#include <QTimer>

namespace ApplicationTest {

void deleteClosedWidgets()
{
    // Qt runs deferred deletions when control returns to a suitable event loop, which a test body
    // may not do; sending the events by hand deletes the widgets now.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void closeAllWindows()
{
    TestBaseApplication& application = testBaseApplication();
    for (QMessageBox* box : visibleMessageBoxes())
        box->done(QMessageBox::Cancel);
    application.documentCloseCanceled();
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (auto* window = qobject_cast<BaseDocumentWindow*>(widget)) {
            // Cleaned first, so that close finds no changes to ask about.
            window->cleanDocument();
            window->close();
            // A window never shown stays; it is deleted here.
            if (!window->isVisible())
                window->deleteLater();
        }
    deleteClosedWidgets();
    application.documentCloseCanceled();
    application.quitRequests = 0;
    application.readSucceeds = true;
    application.readError.clear();
    application.readThrows = nullptr;
    application.readPaths.clear();
    application.newDocumentThrows = false;
}

QList<QMessageBox*> visibleMessageBoxes()
{
    QList<QMessageBox*> boxes;
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (auto* box = qobject_cast<QMessageBox*>(widget); box && box->isVisible())
            boxes.append(box);
    return boxes;
}

QMessageBox* waitForMessageBox()
{
    if (!Kinemora::Testing::waitUntil([] { return !visibleMessageBoxes().isEmpty(); }))
        return nullptr;
    return visibleMessageBoxes().first();
}

void click(QMessageBox* box, QMessageBox::StandardButton button)
{
    ASSERT_NE(box, nullptr);
    QAbstractButton* shown = box->button(button);
    ASSERT_NE(shown, nullptr) << "no such button in " << describe(box).toStdString();
    shown->click();
    deleteClosedWidgets();
}

void answerNextMessageBox(const std::function<void(QMessageBox*)>& answer)
{
    // The application owns the timer, so it is still freed if no box ever shows.
    auto* timer = new QTimer(QCoreApplication::instance());
    timer->setInterval(0);
    QObject::connect(timer, &QTimer::timeout, [timer, answer] {
        const QList<QMessageBox*> boxes = visibleMessageBoxes();
        if (boxes.isEmpty())
            return;
        // Stopped before the answer runs: an answer that spins the event loop would otherwise let
        // the timer fire again and take a second box.
        timer->stop();
        timer->deleteLater();
        answer(boxes.first());
    });
    timer->start();
}

QString describe(const QMessageBox* box)
{
    return box ? box->windowTitle() + QLatin1Char('|') + box->text() : QStringLiteral("no box");
}

QStringList entries(const QMenu* menu)
{
    QStringList texts;
    for (const QAction* action : menu->actions())
        texts << (action->isSeparator() ? QStringLiteral("-") : action->text());
    return texts;
}

void WindowTest::SetUp()
{
    closeAllWindows();
}

void WindowTest::TearDown()
{
    closeAllWindows();
}

BoxAnswerer::BoxAnswerer(QMessageBox::StandardButton answer)
{
    m_timer.setInterval(0);
    // The timer is a member, so it ends with the answerer and the lambda does not run after that.
    QObject::connect(&m_timer, &QTimer::timeout, [this, answer] {
        for (QMessageBox* box : visibleMessageBoxes()) {
            seen.append(describe(box));
            if (QAbstractButton* button = box->button(answer))
                button->click();
            else
                box->done(answer);
        }
    });
    m_timer.start();
}

} // namespace ApplicationTest
