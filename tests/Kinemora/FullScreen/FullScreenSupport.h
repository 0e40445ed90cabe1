#pragma once
// Full-screen playback in tests: a fixture that leaves no full-screen window and no settings behind, a
// full-screen window over a copy of a document's movie on a clock the test moves, mouse moves as the
// toolkit delivers them, and waits that run what the program's event loop would.
#include "Kinemora/FullScreen/FullScreenPreviewController.h"
#include "Kinemora/FullScreen/FullScreenPreviewView.h"

#include "MotionFramework/Composition/MotionModel.h"
#include "MotionFramework/Playback/Player.h"
#include "OrbelFoundation/Color.h"
#include "OrbelFoundation/MainThreadQueue.h"
#include "PlayerTestSupport.h"
#include "PreviewTestSupport.h"
#include "Support/WaitUntil.h"
#include "WindowTestSupport.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPointer>
#include <QSettings>
#include <QWindow>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace Kinemora::Testing {

// waitUntil while the program's loop would run: the player's steps queued for the main thread, and the
// deletion of closed windows.
inline ::testing::AssertionResult waitRunning(const std::function<bool()>& condition)
{
    return waitUntil(condition, DefaultWaitLimit, [] {
        Orbel::Foundation::ExecuteMainThreadFunctions();
        ApplicationTest::deleteClosedWidgets();
    });
}

// The full-screen windows still open.
inline QList<FullScreenPreviewView*> fullScreenWindows()
{
    QList<FullScreenPreviewView*> windows;
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (auto* window = qobject_cast<FullScreenPreviewView*>(widget))
            windows << window;
    return windows;
}

// A move of the mouse without a button at the point of the widget, delivered as the toolkit delivers one.
inline void moveMouseOver(QWidget* widget, QPoint point = QPoint(10, 10))
{
    QMouseEvent move(QEvent::MouseMove, point, widget->mapToGlobal(point), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(widget, &move);
}

inline bool isExposed(QWidget* widget)
{
    return widget->windowHandle() && widget->windowHandle()->isExposed();
}

class FullScreenTest : public ApplicationTest::WindowTest {
protected:
    void SetUp() override
    {
        ApplicationTest::WindowTest::SetUp();
        QSettings().clear();
    }

    void TearDown() override
    {
        for (FullScreenPreviewView* window : fullScreenWindows())
            delete window;
        QSettings().clear();
        ApplicationTest::WindowTest::TearDown();
    }

    // A shown full-screen window over a copy of the document's movie, paused at the time, its player on
    // `clock`.
    FullScreenPreviewView* openOnSteppedClock(const std::shared_ptr<DocumentModel>& document, float time)
    {
        const auto player = std::make_shared<Orbel::MotionFramework::Player>(document->motionModel()->copy(true),
                                                                             Orbel::Graphics::Color::gray());
        player->setClock(clock);
        player->setPlayTime(Orbel::MotionFramework::MediaTime(time));
        auto* window = new FullScreenPreviewView(player);
        window->showFullScreenOn(0);
        EXPECT_TRUE(waitRunning([&] { return isExposed(window); }));
        return window;
    }

    // The panel a mouse move over the window opens, shown.
    FullScreenPreviewController* openPanel(FullScreenPreviewView* window)
    {
        moveMouseOver(window->preview());
        FullScreenPreviewController* panel = window->controller();
        EXPECT_TRUE(panel);
        if (panel) {
            EXPECT_TRUE(waitRunning([&] { return isExposed(panel); }));
        }
        return panel;
    }

    std::shared_ptr<PlayerTest::ManualClock> clock = std::make_shared<PlayerTest::ManualClock>();
    TemporaryFolder folder;
};

} // namespace Kinemora::Testing
