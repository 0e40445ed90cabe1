// Dragging titles on a preview of a document window with the pointer: the title follows the mouse,
// snaps to the frame's centre, the title-safe corner and another title, moves by the pointer during an
// animated in effect, and a drag is one undo step while a click leaves none.
#include "Kinemora/Preview/DragObjectClipMouseTracker.h"

#include "Kinemora/Preferences/Preferences.h"
#include "Kinemora/Preview/PreviewView.h"
#include "Kinemora/Selection/Selection.h"
#include "Kinemora/Window/DocumentWindow.h"
#include "MotionFramework/Effects/ConfigurableEffect.h"
#include "MotionFramework/PlugIns/TextEffectBehavior.h"
#include "PreviewTestSupport.h"
#include "SettingsTestSupport.h"

#include <gtest/gtest.h>

using namespace Kinemora::Testing;
using Orbel::geometry::Point;
using Orbel::geometry::Rectangle;
using Orbel::MotionFramework::MediaTime;
using Orbel::MotionFramework::NewTitleClip;

namespace {

// The tests send press, move and release straight to a 640 by 360 preview and then look at three
// places: the title's frame in view points, the window's selection and the document's undo stack.
// Tests that count undo steps clear the stack after adding their titles, so that only the drag can
// leave one. Tests that need a free move switch snapping off first, as it would otherwise pull the
// title away from the pointer's exact offset.
constexpr unsigned int Shift = Qt::ShiftModifier;
// Qt reports the Command key as ControlModifier on macOS.
constexpr unsigned int Command = Qt::ControlModifier;

// Owns the window and the view through raw pointers, so each test gets a new pair that TearDown
// has to delete.
class DragObjectClipMouseTracker : public EmptySettingsTest {
protected:
    void SetUp() override
    {
        // The base goes first, so that the document, window and view are created under the
        // settings it prepares.
        EmptySettingsTest::SetUp();
        document = documentWithPhotos(folder, 1);
        window = new DocumentWindow(document);
        player = playerFor(document);
        view = new PreviewView(window, previewBackground());
        view->resize(640, 360);
        view->setPlayer(player);
    }

    // Takes things down in the reverse order of use: the view before the window it was built with,
    // then the player, and the base's own cleanup last.
    void TearDown() override
    {
        delete view;
        delete window;
        player.reset();
        EmptySettingsTest::TearDown();
    }

    // Computed from the title's present location on each call, so a test must save the value
    // before a drag if it wants to compare afterwards. No play time goes in.
    Rectangle frameOf(const std::shared_ptr<NewTitleClip>& title) const
    {
        return title->calculateFrameForDestinationRect(view->movieRectangle());
    }
    static QPointF centreOf(const Rectangle& r)
    {
        return QPointF(r.origin.x() + r.size.width / 2, r.origin.y() + r.size.height / 2);
    }
    QPointF centreOf(const std::shared_ptr<NewTitleClip>& title) const { return centreOf(frameOf(title)); }
    QPointF movieCentre() const { return centreOf(view->movieRectangle()); }

    // A new title whose resting frame has its bottom-left corner at the point of the movie, in view points.
    std::shared_ptr<NewTitleClip> titleWithCornerAt(QPointF corner)
    {
        // The first location only serves to measure the title; its frame size is needed to work
        // out the real one.
        const auto title = addTitle(document, Point(0.5f, 0.5f));
        const Rectangle movie = view->movieRectangle();
        const Rectangle frame = frameOf(title);
        // A location is the title's centre as a fraction of the movie, hence the added half size.
        // With a movie 640 wide at x 0, a title 80 wide and a corner at 100, x becomes (100 + 40)
        // / 640 = 0.21875.
        title->setLocation(Point(float((corner.x() - movie.origin.x() + frame.size.width / 2) / movie.size.width),
                                 float((corner.y() - movie.origin.y() + frame.size.height / 2) / movie.size.height)));
        return title;
    }

    // Jumps to the end in a single move. With equal points it acts as a click, though the view
    // still receives a move event.
    void drag(QPointF from, QPointF to, unsigned int keys = 0)
    {
        view->mousePressEvent(from, keys);
        view->mouseMoveEvent(to, keys);
        view->mouseReleaseEvent(to, keys);
    }

    // The tolerance absorbs the rounding between float locations and view points. It is far below
    // a pixel, so a missed snap still fails.
    static ::testing::AssertionResult near(QPointF actual, QPointF expected)
    {
        if (std::abs(actual.x() - expected.x()) < 1e-3 && std::abs(actual.y() - expected.y()) < 1e-3)
            return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << "(" << actual.x() << ", " << actual.y() << ") instead of ("
                                             << expected.x() << ", " << expected.y() << ")";
    }
    static ::testing::AssertionResult near(const Rectangle& actual, const Rectangle& expected)
    {
        if (actual.equalAlmost(expected, 1e-3f))
            return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << actual << " instead of " << expected;
    }

    // Declared first and so destroyed last, after the fixture has let go of the document made from
    // it.
    TemporaryFolder folder;
    std::shared_ptr<DocumentModel> document;
    DocumentWindow* window = nullptr;
    std::shared_ptr<Orbel::MotionFramework::Player> player;
    PreviewView* view = nullptr;
};

TEST_F(DragObjectClipMouseTracker, ADragFollowsTheMouseExactlyAndIsOneUndoStep)
{
    Preferences::instance()->setSnapToGrid(false);
    const auto title = titleWithCornerAt({100, 120});
    // Adding and placing the title may leave steps of their own; without this the undo checks
    // below could not tell them from the drag.
    document->removeAllUndoItems();
    const QPointF start = centreOf(title);

    drag(start, start + QPointF(41, -23));
    EXPECT_TRUE(near(centreOf(title), start + QPointF(41, -23)));
    EXPECT_EQ(window->selection()->singleSelectedObjectClip(), title);

    ASSERT_TRUE(document->canUndo());
    document->undo();
    EXPECT_TRUE(near(centreOf(title), start));
    EXPECT_FALSE(document->canUndo()) << "the drag's moves left steps of their own";
    document->redo();
    EXPECT_TRUE(near(centreOf(title), start + QPointF(41, -23)));
}

TEST_F(DragObjectClipMouseTracker, AClickSelectsTheTitleAndLeavesNoUndoStep)
{
    const auto title = titleWithCornerAt({100, 120});
    const auto other = addTitle(document, Point(0.8f, 0.8f));
    // Another title is selected first, so the click has to change the selection to pass.
    window->selection()->setSingleSelectedObjectClip(other);
    document->removeAllUndoItems();
    const Point location = title->location();

    drag(centreOf(title), centreOf(title));
    EXPECT_EQ(window->selection()->singleSelectedObjectClip(), title);
    // Compared exactly, not with near: a click must not write the location again, even with a
    // rounding difference.
    EXPECT_EQ(title->location(), location);
    EXPECT_FALSE(document->canUndo());
}

TEST_F(DragObjectClipMouseTracker, APressOnEmptyPictureClearsTheSelectionAndIsNotTaken)
{
    const auto title = titleWithCornerAt({100, 120});
    window->selection()->setSingleSelectedObjectClip(title);
    // The point is at the lower right, well away from the title. False means the press was not
    // taken, yet the selection is cleared all the same.
    EXPECT_FALSE(view->mousePressEvent(QPointF(600, 20), 0));
    EXPECT_TRUE(window->selection()->selectedObjectClips().empty());
}

TEST_F(DragObjectClipMouseTracker, ATitleSnapsToTheFrameCentreAndBackOntoTheTitleSafeCorner)
{
    const Rectangle movie = view->movieRectangle();
    const auto title =
        titleWithCornerAt({movie.origin.x() + movie.size.width / 10, movie.origin.y() + movie.size.height / 10});
    // Kept as a whole frame, since the drag back must restore the corner and not just come close
    // to it.
    const Rectangle start = frameOf(title);
    const QPointF m = centreOf(start);

    // Off by a pixel and a half: the centre snaps onto the frame's.
    drag(m, movieCentre() + QPointF(1.5, -2));
    // Without the snap the centre would end 1.5 to the right of and 2 below this point.
    EXPECT_TRUE(near(centreOf(title), movieCentre()));

    Preferences::instance()->setTitleSafe(true);
    // The title now sits at the movie's centre, so the press has to start there. Unsnapped, it
    // would land 3 right of and 2 above its first place.
    drag(movieCentre(), m + QPointF(3, 2));
    EXPECT_TRUE(near(frameOf(title), start));
}

TEST_F(DragObjectClipMouseTracker, ATitleSnapsToAnotherTitle)
{
    Preferences::instance()->setTitleSafe(true);
    const Rectangle movie = view->movieRectangle();
    const QPointF corner(movie.origin.x() + movie.size.width / 10, movie.origin.y() + movie.size.height / 10);
    const auto first = titleWithCornerAt(corner);
    // Both titles lie exactly on top of each other, so the press has two candidates.
    const auto second = titleWithCornerAt(corner);
    const QPointF m = centreOf(first);

    // The earlier track's title is the one under the pointer.
    drag(m, movieCentre());
    EXPECT_TRUE(near(centreOf(first), movieCentre()));
    // The second title was under the pointer too and must not have moved. It is now the only one
    // left there for the next press.
    EXPECT_TRUE(near(centreOf(second), m));
    // The other one, pressed 3 right and 2 up of its centre, would land 3 left and 2 below the first.
    drag(m + QPointF(3, 2), movieCentre());
    EXPECT_TRUE(near(centreOf(second), movieCentre()));
    EXPECT_TRUE(near(centreOf(first), movieCentre()));
}

TEST_F(DragObjectClipMouseTracker, DuringAMoveInEffectTheTitleMovesByTheMouse)
{
    const auto title = titleWithCornerAt({100, 120});
    title->inEffect()->setIdentifier(Orbel::Foundation::String(Orbel::MotionFramework::TextTransitionMoveIdentifier));
    // A play time of 0 falls within this one-second fade in, so the whole drag takes place while
    // the effect is running.
    title->setFadeInTime(MediaTime(1.0f));
    player->setPlayTime(MediaTime(0.0f));
    const QPointF m = centreOf(title);

    drag(m, m + QPointF(50, 0));
    // The title's own frame must shift by the pointer's 50 points, whatever offset the effect
    // gives the picture at that moment.
    EXPECT_TRUE(near(centreOf(title), m + QPointF(50, 0)));
}

TEST_F(DragObjectClipMouseTracker, ShiftAddsATitleAndAllSelectedTitlesMoveTogether)
{
    Preferences::instance()->setSnapToGrid(false);
    const auto first = titleWithCornerAt({100, 120});
    const auto second = titleWithCornerAt({100, 220});
    window->selection()->setSingleSelectedObjectClip(first);
    // Both centres are saved now because the drag changes them.
    const QPointF firstStart = centreOf(first), secondStart = centreOf(second);

    // The pressed title is not selected yet: the Shift press adds it, and the same gesture then
    // moves both.
    drag(secondStart, secondStart + QPointF(30, 10), Shift);
    EXPECT_EQ(window->selection()->selectedObjectClips().size(), 2u);
    EXPECT_TRUE(near(centreOf(first), firstStart + QPointF(30, 10)));
    EXPECT_TRUE(near(centreOf(second), secondStart + QPointF(30, 10)));

    // Command takes a selected title out of the drag: only the other one moves.
    const QPointF firstMoved = centreOf(first), secondMoved = centreOf(second);
    // The press lands on the title that leaves the selection, but the gesture still drags the one
    // that stays.
    drag(secondMoved, secondMoved + QPointF(-20, 5), Command);
    EXPECT_EQ(window->selection()->singleSelectedObjectClip(), first);
    EXPECT_TRUE(near(centreOf(first), firstMoved + QPointF(-20, 5)));
    EXPECT_TRUE(near(centreOf(second), secondMoved));

    // A plain click on one of them leaves it alone selected.
    window->selection()->adjustSelectionUsingObjectClip(second, true, false);
    // Both must be selected again, or the click below would have nothing to narrow down.
    ASSERT_EQ(window->selection()->selectedObjectClips().size(), 2u);
    drag(centreOf(first), centreOf(first));
    EXPECT_EQ(window->selection()->singleSelectedObjectClip(), first);
}

TEST_F(DragObjectClipMouseTracker, BackOnThePressPointTheTitleKeepsThePreviousMove)
{
    Preferences::instance()->setSnapToGrid(false);
    const auto title = titleWithCornerAt({100, 120});
    document->removeAllUndoItems();
    const QPointF start = centreOf(title);
    // Sent one by one, because drag makes only a single move and this case needs a second one back
    // to the start.
    view->mousePressEvent(start, 0);
    view->mouseMoveEvent(start + QPointF(30, 12), 0);
    // A move with no offset from the press point changes nothing, so the title stays where the
    // move before it left it.
    view->mouseMoveEvent(start, 0);
    view->mouseReleaseEvent(start, 0);
    EXPECT_TRUE(near(centreOf(title), start + QPointF(30, 12)));
    // One undo goes back to the place before the press, not to some point between the moves.
    document->undo();
    EXPECT_TRUE(near(centreOf(title), start));
    EXPECT_FALSE(document->canUndo());
}

TEST_F(DragObjectClipMouseTracker, TheEarlierTrackWinsAndAHiddenUnselectedTitleCannotBeGrabbed)
{
    // Added first, so it is on the earlier track and would win the press if it were visible.
    const auto hidden = titleWithCornerAt({100, 120});
    // Shown from 5 s: not at the play time of 0.
    hidden->setObjectClipStartTime(MediaTime(5.0f));
    const auto shown = titleWithCornerAt({100, 120});
    const QPointF m = centreOf(hidden);
    // Both must share one centre, or the click would not have to choose between them.
    ASSERT_TRUE(near(centreOf(shown), m));

    // A click in place tests the choice alone, leaving both titles where they are for the second
    // click.
    drag(m, m);
    EXPECT_EQ(window->selection()->singleSelectedObjectClip(), shown);
    // Selected, the hidden one comes first again.
    window->selection()->setSingleSelectedObjectClip(hidden);
    drag(m, m);
    EXPECT_EQ(window->selection()->singleSelectedObjectClip(), hidden);
}

} // namespace
