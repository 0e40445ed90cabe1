// The trackers driven through the widget's Qt event handlers, as a user's mouse and keys would.
#include "RecordingTracker.h"

#include "Support/FailedCheck.h"

#include "UILibrary/MouseTracking/MouseTrackerWidget.h"

#include "OrbelFoundation/ExceptionManager.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QContextMenuEvent>
#include <QFocusEvent>
#include <QMouseEvent>
#include <QTest>

#include <boost/make_shared.hpp>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

using Kinemora::Testing::failedCheck;
using Calls = std::vector<std::string>;

namespace {

// Mouse events with fractional positions, which QTest cannot send to a widget.
void sendMouse(QWidget& widget, QEvent::Type type, const QPointF& local, Qt::MouseButton button,
               Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    // The buttons are those held after the event, so a release reports none. A move made by moveTo
    // passes NoButton and reports none either, even in the middle of a drag.
    const Qt::MouseButtons buttons = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MouseButtons(button);
    QMouseEvent event(type, local, local, button, buttons, modifiers);
    QApplication::sendEvent(&widget, &event);
}

void moveTo(QWidget& widget, const QPointF& local, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    sendMouse(widget, QEvent::MouseMove, local, Qt::NoButton, modifiers);
}

class MouseTrackerWidgetTest : public ::testing::Test {
protected:
    // The height of 100 fixes the expected values below: a local y of 30 reaches a tracker as 100
    // - 30 = 70. Both members are initialised before this body runs, so the tracker exists when it
    // is added.
    MouseTrackerWidgetTest()
    {
        widget.resize(200, 100);
        widget.addMouseTracker(first);
    }

    MouseTrackerWidget widget;
    std::shared_ptr<RecordingTracker> first = std::make_shared<RecordingTracker>();
};

// Rounding comes before the flip, which the last case shows: 49.5 rounds to 50 and 100 - 50 gives
// 50, while flipping first would give 50.5 and then 51.
TEST_F(MouseTrackerWidgetTest, PointsAreRoundedAndCountedFromTheBottom)
{
    const struct {
        QPointF local;
        QPointF tracker;
    } cases[] = {
        {{10.4, 0.0}, {10, 100}},
        {{10.5, 99.0}, {11, 1}},
        {{0.0, 49.5}, {0, 50}},
    };
    for (const auto& c : cases) {
        first->calls.clear();
        sendMouse(widget, QEvent::MouseButtonPress, c.local, Qt::LeftButton);
        sendMouse(widget, QEvent::MouseButtonRelease, c.local, Qt::LeftButton);
        // The assertion stops the test on a wrong sequence, so the indexes 0 and 2 below stay
        // within the recorded calls.
        ASSERT_EQ(first->kinds(), (Calls{"press", "move", "release"})) << c.local.x() << ", " << c.local.y();
        EXPECT_EQ(first->calls[0].point, c.tracker) << c.local.x() << ", " << c.local.y();
        EXPECT_EQ(first->calls[2].point, c.tracker) << c.local.x() << ", " << c.local.y();
    }
}

TEST_F(MouseTrackerWidgetTest, AnAcceptedPressIsFollowedAtOnceByAMoveWithoutDelta)
{
    QTest::mousePress(&widget, Qt::LeftButton, Qt::NoModifier, QPoint(20, 30));
    ASSERT_EQ(first->kinds(), (Calls{"press", "move"}));
    EXPECT_EQ(first->calls[1].point, QPointF(20, 70));
    EXPECT_EQ(first->calls[1].delta, QPointF(0, 0));
    EXPECT_EQ(first->calls[1].constrainedDelta, QPointF(0, 0));

    // The delta counts from the press, with y growing upwards: (20, 70) to (25, 80) is (5, 10).
    moveTo(widget, QPointF(25, 20));
    ASSERT_EQ(first->calls.size(), 3u);
    EXPECT_EQ(first->calls[2].delta, QPointF(5, 10));
}

TEST_F(MouseTrackerWidgetTest, OnlyTheFirstAcceptingTrackerDrags)
{
    auto second = std::make_shared<RecordingTracker>();
    widget.addMouseTracker(second);

    QTest::mousePress(&widget, Qt::LeftButton, Qt::NoModifier, QPoint(10, 10));
    moveTo(widget, QPointF(12, 10));
    QTest::mouseRelease(&widget, Qt::LeftButton, Qt::NoModifier, QPoint(12, 10));
    EXPECT_EQ(first->kinds(), (Calls{"press", "move", "move", "release"}));
    EXPECT_TRUE(second->calls.empty());

    first->calls.clear();
    // A refused press is still recorded, so the first tracker shows one "press" while the second
    // one gets the press and the whole drag after it.
    first->acceptPress = false;
    QTest::mousePress(&widget, Qt::LeftButton, Qt::NoModifier, QPoint(10, 10));
    moveTo(widget, QPointF(14, 10));
    QTest::mouseRelease(&widget, Qt::LeftButton, Qt::NoModifier, QPoint(14, 10));
    EXPECT_EQ(first->kinds(), (Calls{"press"}));
    EXPECT_EQ(second->kinds(), (Calls{"press", "move", "move", "release"}));
}

// A double click is offered as such first and, when refused, again as a press. That holds for the
// right button too, although a plain right press is not offered to the trackers.
TEST_F(MouseTrackerWidgetTest, AnUnclaimedDoubleClickOfAnyButtonStartsADrag)
{
    for (const Qt::MouseButton button : {Qt::LeftButton, Qt::RightButton}) {
        first->calls.clear();
        QTest::mouseDClick(&widget, button, Qt::NoModifier, QPoint(30, 40));
        moveTo(widget, QPointF(31, 40));
        QTest::mouseRelease(&widget, button, Qt::NoModifier, QPoint(31, 40));
        EXPECT_EQ(first->kinds(), (Calls{"doubleClick", "press", "move", "move", "release"})) << "button " << button;
    }
}

TEST_F(MouseTrackerWidgetTest, AClaimedDoubleClickStartsNoDrag)
{
    first->acceptDoubleClick = true;
    first->acceptPress = false;
    const QPointF point(30, 40);
    sendMouse(widget, QEvent::MouseButtonDblClick, point, Qt::LeftButton);
    // With no drag running, this move is a hover and asks for a cursor.
    moveTo(widget, QPointF(31, 40));
    EXPECT_EQ(first->kinds(), (Calls{"doubleClick", "cursor"}));
}

TEST_F(MouseTrackerWidgetTest, ReleasingAnyButtonEndsTheDrag)
{
    QTest::mousePress(&widget, Qt::LeftButton, Qt::NoModifier, QPoint(10, 10));
    // The middle button ends a drag begun with the left one. The release carries its own position,
    // (11, 90), and the next move is a hover again.
    QTest::mouseRelease(&widget, Qt::MiddleButton, Qt::NoModifier, QPoint(11, 10));
    moveTo(widget, QPointF(12, 10));
    EXPECT_EQ(first->kinds(), (Calls{"press", "move", "release", "cursor"}));
    EXPECT_EQ(first->calls[2].point, QPointF(11, 90));
}

TEST_F(MouseTrackerWidgetTest, ARightPressAndAContextMenuStartNothing)
{
    QTest::mousePress(&widget, Qt::RightButton, Qt::NoModifier, QPoint(10, 10));
    moveTo(widget, QPointF(12, 10));
    EXPECT_EQ(first->kinds(), (Calls{"cursor"}));

    QContextMenuEvent menu(QContextMenuEvent::Mouse, QPoint(10, 10));
    // Qt creates events as accepted, so the flag is cleared first; otherwise the check below would
    // pass even if the widget ignored the menu.
    menu.ignore();
    QApplication::sendEvent(&widget, &menu);
    EXPECT_TRUE(menu.isAccepted());
}

TEST_F(MouseTrackerWidgetTest, HoverSetsTheCursorOfTheFirstTrackerThatAnswers)
{
    auto second = std::make_shared<RecordingTracker>();
    second->answerCursor = true;
    widget.addMouseTracker(second);
    moveTo(widget, QPointF(5, 5));
    EXPECT_EQ(widget.cursor().shape(), Qt::CrossCursor);
    // Once no tracker answers, the cross must give way to the arrow and not linger from the last
    // hover. The first tracker is asked both times, as it stands before the second.
    second->answerCursor = false;
    moveTo(widget, QPointF(6, 5));
    EXPECT_EQ(widget.cursor().shape(), Qt::ArrowCursor);
    EXPECT_EQ(first->kinds(), (Calls{"cursor", "cursor"}));
}

TEST_F(MouseTrackerWidgetTest, AnOwnerThatDeclinesAMoveLosesTheDragWithoutARelease)
{
    QTest::mousePress(&widget, Qt::LeftButton, Qt::NoModifier, QPoint(10, 10));
    // This is set after the press because the press sends a move at once, and refusing that one
    // would end the drag too early. The refused move is still recorded, which gives the two moves
    // below.
    first->acceptMove = false;
    moveTo(widget, QPointF(12, 10));
    QTest::mouseRelease(&widget, Qt::LeftButton, Qt::NoModifier, QPoint(12, 10));
    EXPECT_EQ(first->kinds(), (Calls{"press", "move", "move", "cursor"}));
}

// The drag runs from (10, 10) to (16, 12) in tracker coordinates, a delta of (6, 2). The key
// events carry no mouse position, so the owner gets a move at its last point, with the key state
// corrected for the Shift key itself.
TEST_F(MouseTrackerWidgetTest, ShiftPressedAndReleasedMidDragMovesTheOwnerAtItsLastPoint)
{
    QTest::mousePress(&widget, Qt::LeftButton, Qt::NoModifier, QPoint(10, 90));
    moveTo(widget, QPointF(16, 88));
    first->calls.clear();

    // As the window system reports it, the Shift key's own press comes without Shift, its release with it.
    QTest::simulateEvent(&widget, true, Qt::Key_Shift, Qt::NoModifier, QString(), false);
    ASSERT_FALSE(first->calls.empty());
    const RecordingTracker::Call shifted = first->calls.back();
    EXPECT_EQ(shifted.kind, "move");
    EXPECT_EQ(shifted.point, QPointF(16, 12));
    EXPECT_TRUE(shifted.keys & Qt::ShiftModifier);
    // The lock applies from the next real move on.
    EXPECT_EQ(shifted.constrainedDelta, QPointF(6, 2));

    // The delta is now (7, 2); its x part is larger, so Shift keeps x and sets y to 0.
    moveTo(widget, QPointF(17, 88), Qt::ShiftModifier);
    EXPECT_EQ(first->calls.back().constrainedDelta, QPointF(7, 0));

    first->calls.clear();
    // The event still carries the Shift modifier, yet the owner must see keys of 0. The
    // constrained delta stays (7, 0), since this move without mouse movement does not lift the
    // lock yet.
    QTest::simulateEvent(&widget, false, Qt::Key_Shift, Qt::ShiftModifier, QString(), false);
    ASSERT_EQ(first->kinds(), (Calls{"move"}));
    EXPECT_EQ(first->calls[0].point, QPointF(17, 12));
    EXPECT_EQ(first->calls[0].keys, 0u);
    EXPECT_EQ(first->calls[0].constrainedDelta, QPointF(7, 0));
}

TEST_F(MouseTrackerWidgetTest, ShiftLocksTheAxisOfTheFirstMoveThatHoldsIt)
{
    // Shift held at the press locks vertically (zero delta); a move without Shift clears the lock; the
    // next move with Shift locks along the larger component.
    QTest::mousePress(&widget, Qt::LeftButton, Qt::ShiftModifier, QPoint(10, 90));
    // The same position is sent three times, so the modifier alone changes the result. From (10,
    // 10) to (15, 11) the delta is (5, 1), which gives (0, 1) under the vertical lock, (5, 1)
    // without Shift and (5, 0) once x is chosen as the larger part.
    moveTo(widget, QPointF(15, 89), Qt::ShiftModifier);
    EXPECT_EQ(first->calls.back().delta, QPointF(5, 1));
    EXPECT_EQ(first->calls.back().constrainedDelta, QPointF(0, 1));
    moveTo(widget, QPointF(15, 89));
    EXPECT_EQ(first->calls.back().constrainedDelta, QPointF(5, 1));
    moveTo(widget, QPointF(15, 89), Qt::ShiftModifier);
    EXPECT_EQ(first->calls.back().constrainedDelta, QPointF(5, 0));
}

TEST_F(MouseTrackerWidgetTest, KeysWithoutADragGoToTheWidget)
{
    QKeyEvent key(QEvent::KeyPress, Qt::Key_Shift, Qt::ShiftModifier);
    QApplication::sendEvent(&widget, &key);
    // A key event starts out accepted, so a false here means the widget declined it, which lets Qt
    // offer the key to a parent.
    EXPECT_FALSE(key.isAccepted());
    EXPECT_TRUE(first->calls.empty());
}

// A release that never came (a popup or a modal dialog took it) must not leave the view dead.
TEST_F(MouseTrackerWidgetTest, AStaleOwnerGetsItsReleaseAtItsLastPointBeforeTheNextPress)
{
    for (const QEvent::Type next : {QEvent::MouseButtonPress, QEvent::MouseButtonDblClick}) {
        first->calls.clear();
        QTest::mousePress(&widget, Qt::LeftButton, Qt::NoModifier, QPoint(10, 10));
        moveTo(widget, QPointF(14, 12));
        sendMouse(widget, next, QPointF(50, 50), Qt::LeftButton);
        const Calls expected = next == QEvent::MouseButtonPress
            ? Calls{"press", "move", "move", "release", "press", "move"}
            : Calls{"press", "move", "move", "release", "doubleClick", "press", "move"};
        ASSERT_EQ(first->kinds(), expected) << "event " << next;
        // The late release belongs to the old drag: it comes at (14, 88), where that drag last
        // moved, and not at the new press's (50, 50).
        EXPECT_EQ(first->calls[3].point, QPointF(14, 88));
        EXPECT_EQ(first->calls.back().point, QPointF(50, 50));
        // This ends the second drag, so the next pass of the loop starts without an owner.
        QTest::mouseRelease(&widget, Qt::LeftButton, Qt::NoModifier, QPoint(50, 50));
        EXPECT_EQ(first->calls.back().kind, "release");
    }
}

TEST_F(MouseTrackerWidgetTest, LosingTheMouseWithNoButtonDownEndsTheDrag)
{
    // The release goes to another window (a popup), so the button is up but this widget never hears it.
    QWidget elsewhere;
    // Held buttons are state of the whole application, and some tests above finish with one down,
    // such as the right press before the context menu. These releases clear it.
    for (const Qt::MouseButton button : {Qt::LeftButton, Qt::RightButton, Qt::MiddleButton})
        QTest::mouseRelease(&elsewhere, button);
    for (const QEvent::Type lost : {QEvent::UngrabMouse, QEvent::WindowDeactivate, QEvent::WindowBlocked,
                                    QEvent::WindowUnblocked, QEvent::FocusOut}) {
        // The same event is sent twice in each pass: with the button held it must leave the drag
        // alone, and with the button up it must end it.
        const auto sendLost = [&widget = widget, lost] {
            // QWidget handles a FocusOut as a QFocusEvent, so a plain QEvent of that type must not
            // be sent.
            if (lost == QEvent::FocusOut) {
                QFocusEvent event(lost, Qt::PopupFocusReason);
                QApplication::sendEvent(&widget, &event);
            } else {
                QEvent event(lost);
                QApplication::sendEvent(&widget, &event);
            }
        };
        first->calls.clear();
        QTest::mousePress(&widget, Qt::LeftButton, Qt::NoModifier, QPoint(10, 10));
        moveTo(widget, QPointF(14, 12));
        sendLost();
        EXPECT_EQ(first->kinds(), (Calls{"press", "move", "move"})) << "a button is still down, event " << lost;

        QTest::mouseRelease(&elsewhere, Qt::LeftButton);
        ASSERT_EQ(QGuiApplication::mouseButtons(), Qt::NoButton);
        sendLost();
        EXPECT_EQ(first->kinds(), (Calls{"press", "move", "move", "release"})) << "event " << lost;
        // The event that ends the drag has no position, so the release comes at the last move,
        // (14, 12) flipped to (14, 88).
        EXPECT_EQ(first->calls.back().point, QPointF(14, 88));
        moveTo(widget, QPointF(15, 12));
        EXPECT_EQ(first->calls.back().kind, "cursor");
    }
}

// A tracker that can go back to its press state hears that its release was lost, and no release.
class ReleaseLostTracker : public RecordingTracker {
public:
    // Returning true takes the notice, and the widget then sends no mouseRelease. The call goes
    // into its own list and not into the recorded calls.
    bool mouseReleaseLost(KeyState keys) override
    {
        lostKeys.push_back(keys);
        return true;
    }
    std::vector<KeyState> lostKeys;
};

TEST_F(MouseTrackerWidgetTest, AnOwnerThatTakesALostReleaseHearsItInsteadOfARelease)
{
    const auto owner = std::make_shared<ReleaseLostTracker>();
    // A separate widget is needed, as the fixture's tracker would accept the press before this
    // owner was asked.
    MouseTrackerWidget losing;
    losing.resize(200, 100);
    losing.addMouseTracker(owner);
    QWidget elsewhere;
    QTest::mouseRelease(&elsewhere, Qt::LeftButton);
    const struct {
        const char* how;
        std::function<void()> lose;
        Calls after;
    } cases[] = {
        {"the next press",
         [&] { sendMouse(losing, QEvent::MouseButtonPress, QPointF(50, 50), Qt::LeftButton, Qt::ShiftModifier); },
         {"press", "move", "move", "press", "move"}},
        {"the mouse ungrabbed",
         [&] {
             QEvent ungrab(QEvent::UngrabMouse);
             QApplication::sendEvent(&losing, &ungrab);
         },
         {"press", "move", "move"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.how);
        owner->calls.clear();
        owner->lostKeys.clear();
        QTest::mousePress(&losing, Qt::LeftButton, Qt::NoModifier, QPoint(10, 10));
        moveTo(losing, QPointF(14, 12));
        QTest::mouseRelease(&elsewhere, Qt::LeftButton);
        c.lose();
        EXPECT_EQ(owner->kinds(), c.after);
        ASSERT_EQ(owner->lostKeys.size(), 1u);
        // Five calls mark the case of the next press, whose Shift must be the key state handed to
        // the owner. The ungrab case has three calls and its keys are not compared.
        if (c.after.size() > 3) {
            EXPECT_EQ(owner->lostKeys.front(), MouseTracker::KeyState(Qt::ShiftModifier));
        }
        // After the next press a new drag is running, and this release ends it before the
        // following case.
        QTest::mouseRelease(&losing, Qt::LeftButton, Qt::NoModifier, QPoint(50, 50));
    }
}

TEST_F(MouseTrackerWidgetTest, ACursorQueryDuringADragIsAFailedCheck)
{
    QTest::mousePress(&widget, Qt::LeftButton, Qt::NoModifier, QPoint(10, 10));
    // The expected text quotes the checked expression, so renaming m_mouse_tracker or rewriting
    // that check changes this string as well.
    EXPECT_EQ(failedCheck([&] { widget.mouseCursorEvent(QPointF(1, 1), 0); }), "ASSERT FAILED m_mouse_tracker == NULL");
}

class ContextLog : public Orbel::Foundation::ExceptionManager::Handler {
public:
    void handleException(const std::string& context, const std::string&) override { contexts.push_back(context); }
    std::vector<std::string> contexts;
};

class ThrowingTracker : public RecordingTracker {
public:
    // It throws before anything is recorded, so this tracker's own list stays empty.
    bool mousePress(const QPointF&, KeyState) override { throw std::runtime_error("press failed"); }
};

TEST_F(MouseTrackerWidgetTest, AnExceptionFromAPressIsReportedAndTheWidgetGoesOn)
{
    // Handlers stay for the whole run: one log, emptied by each use.
    static ContextLog* const log = [] {
        auto handler = boost::make_shared<ContextLog>();
        Orbel::Foundation::ExceptionManager::instance().handlers.push_back(handler);
        return handler.get();
    }();
    log->contexts.clear();

    // Trackers are asked in the order they were added, so the throwing one must come before the
    // fixture's.
    widget.clearMouseTrackers();
    widget.addMouseTracker(std::make_shared<ThrowingTracker>());
    widget.addMouseTracker(first);
    QTest::mousePress(&widget, Qt::LeftButton, Qt::NoModifier, QPoint(10, 10));
    EXPECT_EQ(log->contexts, (Calls{"MouseTrackerWidget::mousePressEvent"}));
    widget.clearMouseTrackers();
    widget.addMouseTracker(first);
    QTest::mousePress(&widget, Qt::LeftButton, Qt::NoModifier, QPoint(10, 10));
    // The calls were not cleared in between, so this also shows that the exception kept the first
    // press from reaching the tracker behind.
    EXPECT_EQ(first->kinds(), (Calls{"press", "move"}));
    log->contexts.clear();
}

} // namespace
