// How the document window passes changes on: the order in which its views hear of a document change, the
// preview held back during a live drag on the timeline, the view tab that follows the selection and the
// play time, Space and Backspace by the widget that has focus, and the zoom slider.
#include "Kinemora/Window/DocumentWindow.h"

#include "Kinemora/Timeline/TimelineView.h"
#include "Kinemora/Tracks/AudioDocumentTrack.h"

#include "MotionFramework/Audio/AudioClip.h"
#include "MotionFramework/Composition/CompositedClip.h"
#include "MotionFramework/Composition/MotionModel.h"
#include "MotionFramework/Playback/MediaTimeValue.h"
#include "OrbelFoundation/FloatNumberValue.h"
#include "PlaybackWindowSupport.h"
#include "PreviewTestSupport.h"
#include "Support/WaitUntil.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QSlider>
#include <QSpinBox>
#include <QTextEdit>

#include <functional>

#include <gtest/gtest.h>

using Kinemora::Testing::waitUntil;

namespace {

using WindowChanges = Kinemora::Testing::PlaybackWindowTest;

// The views and the player write into one list, so the comparison fixes the order across all of
// them. The wide photo editor rightly appears twice, before and after the player has its turn.
TEST_F(WindowChanges, ADocumentChangeReachesTheViewsInTheirOrder)
{
    // Selected before the listening starts, so the notices of the selection itself stay out of the
    // list.
    shown().setSingleSelectedSegment(track->segmentAtIndex(0));
    listenToViews();
    // Adds the player's signal to the list the views write to. The scoped connection ends with the
    // test, so the lambda never outlives the fixture it captures.
    const boost::signals2::scoped_connection modelChanges = window->player()->modelChangedSignal.connect(
        [this](const std::shared_ptr<Orbel::MotionFramework::Player>&) { heard << "player modelChanged"; });
    window->documentModelChanged();
    const QStringList expected = {
        "ImageSetEntry_wide repaint",
        "player modelChanged",
        "BlankImageSource_wide repaint",
        "ImageSetEntry_wide repaint",
        "BlankImageSource_focused documentChanged",
        "ImageSetEntry_focused documentChanged",
        "preview updateModel",
        "timeline documentChanged",
        "timeline ruler repaint",
        "track ruler repaint",
        "key frames documentChanged",
        "inspector documentChanged",
    };
    // Compares the complete list, so an additional repaint fails as much as a missing one. A view
    // that is newly told of changes needs its entry at the right place.
    EXPECT_EQ(heard, expected);
    EXPECT_TRUE(window->isWindowModified());
    // The expected label is seconds, the system's decimal point and two digits of hundredths, cut
    // off and not rounded. For 8.0625 s, int gives 8, and 806 % 100 gives 6, padded to 06. The
    // length is kept below a minute, as the text built here has no minutes.
    const float length = model->motionModel()->totalExportDuration().seconds();
    ASSERT_LT(length, 60.0f);
    EXPECT_EQ(window->totalDurationLabel()->text(),
              QString::number(int(length)) + QLocale::system().decimalPoint()
                  + QStringLiteral("%1").arg(int(length * 100) % 100, 2, 10, QChar('0')));

    // While the movie plays the timeline is not told.
    window->playPreviewPressed();
    // Has to be certain, or the count of zero below would be checked against a window that is not
    // playing.
    ASSERT_TRUE(window->isPlaying());
    heard.clear();
    window->documentModelChanged();
    EXPECT_EQ(count("timeline documentChanged"), 0);
    // The ruler is still repainted during playback; only the timeline itself is left out.
    EXPECT_EQ(count("timeline ruler repaint"), 1);
    // The same command that started the movie stops it again.
    window->playPreviewPressed();
}

// Only the end of the list is fixed exactly. Before it, just the order of three entries is
// checked, so other notices may lie between them.
TEST_F(WindowChanges, ASelectionChangeReachesTheViewsInTheirOrder)
{
    listenToViews();
    shown().setSingleSelectedKeyFrame(first->keyFrames()[1]);
    const QStringList last = {"timeline selectionChanged", "key frames selectionChanged", "inspector selectionChanged",
                              "track ruler repaint"};
    // Four closing entries and at least the three looked up below. The check stops the test before
    // a shorter list is cut up.
    ASSERT_GE(heard.size(), last.size() + 3);
    EXPECT_EQ(heard.mid(heard.size() - last.size()), last);
    // The preview first, then the focused editors are given the key frame, in key order.
    const int preview = int(heard.indexOf("preview updateModel"));
    // indexOf gives -1 for an entry that is absent. As the preview must be at 0 or later and each
    // following index must be larger, the chain of comparisons also proves that all three were
    // heard.
    const int blank = int(heard.indexOf("BlankImageSource_focused setMotionPath"));
    const int photo = int(heard.indexOf("ImageSetEntry_focused setMotionPath"));
    EXPECT_GE(preview, 0);
    EXPECT_LT(preview, blank);
    EXPECT_LT(blank, photo);
    EXPECT_LT(photo, int(heard.size() - last.size()));
}

// The steps form one continuous sequence on the same window, each starting from the pending state
// the last one left, so rows cannot be reordered or taken out singly.
TEST_F(WindowChanges, ALiveDragOnTheTimelineRepaintsThePreviewOncePerMove)
{
    listenToViews();
    // Holds the preview refreshes expected during the step itself and the pending flag expected
    // after it.
    struct Step {
        const char* what;
        int previewRefreshes;
        bool pending;
    };
    // During tracking a change only marks the preview as pending: two changes followed by a move
    // give one refresh, and a second move gives none. Ending refreshes once but leaves the flag
    // set. The next change refreshes at once, and one more move refreshes again and clears the
    // flag, after which a change refreshes without setting it.
    const Step steps[] = {
        {"begin", 0, false}, {"change", 0, true}, {"change", 0, true}, {"move", 1, false}, {"move", 0, false},
        {"change", 0, true}, {"end", 1, true},    {"change", 1, true}, {"move", 1, false}, {"change", 1, false},
    };
    for (const Step& step : steps) {
        // Emptied before every step, so the count belongs to this step alone.
        heard.clear();
        const std::string what = step.what;
        if (what == "begin")
            window->beginTimelineTracking();
        else if (what == "change")
            window->documentModelChanged();
        else if (what == "move")
            window->continueTimelineTracking();
        else
            window->endTimelineTracking();
        EXPECT_EQ(count("preview updateModel"), step.previewRefreshes) << what;
        EXPECT_EQ(window->isPreviewRefreshPending(), step.pending) << what;
    }
}

// Tab 0 is the single view, 1 the multiple view and 2 the preview. The parts build on each other,
// each starting from the tab and selection left by the one before.
TEST_F(WindowChanges, TheViewTabFollowsTheSelectionAndThePlayTime)
{
    // One key frame leaves the preview; a second one shows the multiple view.
    shown().setSingleSelectedKeyFrame(first->keyFrames()[0]);
    EXPECT_EQ(window->viewTab(), 2);
    shown().toggleSelectionOfKeyFrame(first->keyFrames()[1]);
    EXPECT_EQ(window->viewTab(), 1);
    EXPECT_EQ(window->selectedViewTabIdentifier(), "ImageSetEntry_wide");

    // The single view follows the newly selected key frame and falls back to the preview without one.
    shown().setSingleSelectedKeyFrame(first->keyFrames()[2]);
    // The single view is opened by hand here; what follows tests that it stays open while the
    // selected key frame changes.
    window->setViewTab(0);
    ASSERT_TRUE(window->isFocusedEditorShown());
    // A key frame of the other photo, so the editor has to change photos without leaving the
    // single view.
    shown().setSingleSelectedKeyFrame(second->keyFrames()[1]);
    EXPECT_EQ(window->viewTab(), 0);
    EXPECT_EQ(window->selectedKeyFrame(), second->keyFrames()[1]);
    shown().removeAllSelections();
    EXPECT_EQ(window->viewTab(), 2);

    // A segment of a photo counts as several frames.
    shown().setSingleSelectedSegment(track->segmentAtIndex(0));
    // With nothing selected before it, one segment is enough to go from the preview to the
    // multiple view.
    EXPECT_EQ(window->viewTab(), 1);

    // Every change of the play time shows the preview; an equal one changes nothing.
    window->setViewTab(1);
    // Set on the player's own value and not through the window, so the window has to hear of the
    // change to switch tabs.
    window->player()->playTimeValue()->setValue(0.5f);
    EXPECT_EQ(window->viewTab(), 2);
    EXPECT_FLOAT_EQ(window->playTime(), 0.5f);
    // Leaves the preview again, as the last check would otherwise pass without anything happening.
    // The play time is already 0.5 when setPlayTime is called with it, and the preview is still
    // expected to come forward.
    window->setViewTab(1);
    window->setPlayTime(0.5f);
    EXPECT_EQ(window->viewTab(), 2);
}

// Both kinds must leave an editor for the preview, wherever the user was, so every case is run
// from two starting tabs.
TEST_F(WindowChanges, SelectingATitleOrASoundShowsThePreview)
{
    const auto title = Kinemora::Testing::addTitle(model, Orbel::geometry::Point(0.5f, 0.5f));
    const auto sound = std::make_shared<Orbel::MotionFramework::NewAudioClip>();
    model->addAudioTrack()->compositedClip()->addClip(sound, Orbel::geometry::Rectangle(0, 0, 0, 0),
                                                      Orbel::MotionFramework::MediaTime(0.0f));
    // The lambdas capture by reference and run twice per case, so the title and the sound must
    // outlive the loop.
    const struct {
        const char* what;
        std::function<void()> select;
    } cases[] = {
        {"title", [&] { shown().setSingleSelectedObjectClip(title); }},
        {"sound", [&] { shown().setSingleSelectedAudioClip(sound); }},
    };
    for (const auto& entry : cases) {
        SCOPED_TRACE(entry.what);
        // From the multiple view and from the single view of a key frame.
        shown().removeAllSelections();
        // The segment brings up the multiple view by itself. The check after it makes sure that
        // the switch to the preview is a real one.
        shown().setSingleSelectedSegment(track->segmentAtIndex(0));
        ASSERT_EQ(window->viewTab(), 1);
        entry.select();
        EXPECT_EQ(window->viewTab(), 2);
        // The first half ended on the preview, so the single view needs a selected key frame and
        // then its tab. Without the check that the editor is shown, the final one that it is
        // hidden would prove nothing.
        shown().setSingleSelectedKeyFrame(first->keyFrames()[1]);
        window->setViewTab(0);
        ASSERT_TRUE(window->isFocusedEditorShown());
        entry.select();
        EXPECT_EQ(window->viewTab(), 2);
        EXPECT_FALSE(window->isFocusedEditorShown());
    }
}

// The selected key frame puts the first photo into the focused editor, while the second photo is
// in no editor. The same call for each shows the difference.
TEST_F(WindowChanges, AChangedPictureReachesTheEditorsOfItsPhotoOnlyThenThePreviewAndTheTimeline)
{
    shown().setSingleSelectedKeyFrame(first->keyFrames()[0]);
    listenToViews();
    const QStringList after = {"preview updateModel", "timeline imageSourceChangedForSequenceClip"};

    window->imageSourceChangedForSequenceClip(first, true);
    // At least one editor must have been heard ahead of the two closing entries.
    ASSERT_GE(heard.size(), 3);
    EXPECT_EQ(heard.mid(heard.size() - 2), after);
    EXPECT_EQ(count("ImageSetEntry_focused documentChanged"), 1);
    // How many repaints come first is left open. Only their kind is checked, so a selection or
    // motion path notice in between would fail.
    for (const QString& entry : heard.mid(0, heard.size() - 2))
        EXPECT_TRUE(entry.endsWith("repaint") || entry.endsWith("documentChanged")) << entry.toStdString();

    // The other photo is shown by no editor: only the preview and the timeline hear of it.
    heard.clear();
    // Here the whole list must equal the two entries, so a single repaint of an editor is enough
    // to fail.
    window->imageSourceChangedForSequenceClip(second, false);
    EXPECT_EQ(heard, after);
}

// The filter returns true when the window takes the key for itself and false when the key is left
// to the focus widget.
TEST_F(WindowChanges, SpaceAndBackspaceGoToTheFocusWidgetOnlyWhenItEditsText)
{
    // A widget becomes the application's focus widget only in the active window, and activation
    // may arrive later, hence the wait.
    window->activateWindow();
    ASSERT_TRUE(waitUntil([&] { return QApplication::activeWindow() == window; }));
    auto* title = new QLineEdit(window);
    // The object name is all that sets this line edit apart from the next one. With it Space is
    // left to the field; without it Space plays the movie.
    title->setObjectName(QStringLiteral("title"));
    auto* name = new QLineEdit(window);
    auto* notes = new QTextEdit(window);
    auto* count = new QSpinBox(window);
    struct Case {
        QWidget* focus;
        const char* label;
        bool spaceHandled;
        bool backspaceHandled;
    };
    // The two keys are decided separately: the unnamed line edit keeps Backspace but not Space,
    // the text edit keeps both, and the spin box keeps neither.
    const Case cases[] = {
        {title, "title field", false, false},
        {name, "other line edit", true, false},
        {notes, "text edit", false, false},
        {count, "spin box", true, true},
        {window->timelineView(), "timeline", true, true},
    };
    for (const Case& entry : cases) {
        SCOPED_TRACE(entry.label);
        // A child created after its parent was shown stays hidden until it is shown itself, and a
        // hidden widget cannot receive the focus.
        entry.focus->show();
        entry.focus->setFocus();
        ASSERT_TRUE(waitUntil([&] { return QApplication::focusWidget() == entry.focus; }));
        QKeyEvent space(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "));
        EXPECT_EQ(window->filterKeyEvent(&space), entry.spaceHandled);
        // A Space that the window takes must also start the movie, and one it leaves alone must
        // not.
        EXPECT_EQ(window->isPlaying(), entry.spaceHandled);
        // Stopped before the next case, where another Space would otherwise end the playback
        // instead of starting it.
        if (window->isPlaying())
            window->playPreviewPressed();
        QKeyEvent backspace(QEvent::KeyPress, Qt::Key_Backspace, Qt::NoModifier);
        EXPECT_EQ(window->filterKeyEvent(&backspace), entry.backspaceHandled);
    }
}

// Slider and zoom are tested in both directions, as each one sets the other.
TEST_F(WindowChanges, TheZoomSliderCountsThousandthsOfTheZoom)
{
    QSlider* slider = window->timelineZoomSlider();
    const auto& zoom = window->timelineZoomValue();
    EXPECT_EQ(slider->value(), 1000);
    EXPECT_FLOAT_EQ(zoom->value(), 1.0f);

    // 250 thousandths give a zoom of 0.25.
    slider->setValue(250);
    EXPECT_FLOAT_EQ(zoom->value(), 0.25f);
    // A zoom set elsewhere moves the slider, which settles the zoom on the truncated thousandth.
    zoom->setValue(0.3337f);
    // 0.3337 times 1000 is 333.7, cut to 333. The slider then writes 0.333 back, so the zoom does
    // not keep the value it was given.
    EXPECT_EQ(slider->value(), 333);
    EXPECT_FLOAT_EQ(zoom->value(), 0.333f);
    // The slider must still send its signals after being moved from outside, or dragging it would
    // no longer change the zoom.
    EXPECT_FALSE(slider->signalsBlocked());
}

} // namespace
