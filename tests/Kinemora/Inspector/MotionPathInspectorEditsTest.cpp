// The motion-path pane's edits: durations typed in seconds and kept within their limits, eases typed in
// seconds of the travel and stored as its fractions (the one typed last winning), pauses switched on with
// the preferred hold, the photos' title, blur and aspect ratio; each edit one undo step over every
// selected path, none changing the preference eases.
#include "Kinemora/Inspector/AspectRatioDialog.h"
#include "Kinemora/Inspector/InspectorValueTexts.h"
#include "Kinemora/Preferences/Preferences.h"

#include "MotionPathPaneSupport.h"

#include "MotionFramework/Core/ArchiveNames.h"
#include "MotionFramework/PhotoClips/ImageSource.h"
#include "OrbelFoundation/String.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>
#include <QTimer>

#include <cmath>
#include <functional>

using namespace Kinemora::Testing;

namespace {

using Orbel::Foundation::String;
namespace Names = Orbel::MotionFramework::ArchiveNames::PhotoClips;

// Adds readers for times and titles and a driver for the modal dialog to the base fixture. The
// tests share one order: set up the photos, fill the pane, start the undo history, take `text()`,
// then edit. A change made after the history starts would count towards the undo step being
// checked.
class MotionPathEdits : public MotionPathPaneTest {
protected:
    // Narrows to float so that EXPECT_FLOAT_EQ can compare the time with the float literals.
    float seconds(MediaTime time) const { return time.seconds(); }
    // The cast names the exact stored type: a title held as anything but String makes `any_cast`
    // throw, which fails the test.
    QString titleOf(const std::shared_ptr<NewMotionPath>& photo) const
    {
        return getQString(boost::any_cast<String>(
            photo->imageSource()->valueForImageSourceAttribute(Names::TitleAttribute, String())));
    }

    // Runs the "Edit..." button with the dialog answered by `answer` once it is shown.
    void editAspectRatio(const std::function<void(AspectRatioDialog&)>& answer)
    {
        // Proves that the dialog appeared. Without it, a button that opened nothing would pass the
        // tests expecting no edit.
        bool answered = false;
        // Queued before the click, because `click()` returns only once the dialog is closed; the
        // timer fires in the dialog's own event loop. `answer` must therefore accept or reject the
        // dialog, or the click never returns.
        QTimer::singleShot(0, [&] {
            for (QWidget* widget : QApplication::topLevelWidgets())
                if (auto* dialog = qobject_cast<AspectRatioDialog*>(widget); dialog && dialog->isVisible()) {
                    answered = true;
                    answer(*dialog);
                    return;
                }
        });
        pane->aspectRatioEditButton()->click();
        EXPECT_TRUE(answered);
    }
};

TEST_F(MotionPathEdits, ATypedDurationIsKeptWithinItsLimitsOnEveryPathInOneUndoStep)
{
    const struct {
        const char* typed;
        // The stored seconds lie between 0.1 and 30000: "0" and "-3" are raised to 0.1, "40000" is
        // lowered to 30000.
        float seconds;
    } cases[] = {{"2.5", 2.5f}, {"0", 0.1f}, {"-3", 0.1f}, {"40000", 30000}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        fill({path(a, 0), path(b, 0)});
        startUndoHistory();
        const QByteArray before = text();
        typeIntoField(pane->durationField(), c.typed);
        // Path 0 runs from key frame 0 to key frame 1, and its duration is stored on the key frame
        // it starts from.
        EXPECT_FLOAT_EQ(seconds(a->keyFrames()[0]->motionDuration()), c.seconds);
        EXPECT_FLOAT_EQ(seconds(b->keyFrames()[0]->motionDuration()), c.seconds);
        EXPECT_EQ(pane->durationField()->text(), secondsString(c.seconds));
        expectOneUndoStepFrom(before);
        // Puts the first duration back for the next case. Otherwise "-3" would find the 0.1 left
        // by "0" and have no change to record.
        model->undo();
    }

    // Text that is not a number edits nothing and stays in the field as typed.
    fill({path(a, 0)});
    startUndoHistory();
    const QByteArray before = text();
    typeIntoField(pane->durationField(), "abc");
    expectNoEditSince(before);
    EXPECT_EQ(pane->durationField()->text(), "abc");
}

TEST_F(MotionPathEdits, ATypedPauseKeepsAStillPhotoHeld)
{
    const struct {
        const char* name;
        PathPtr path;
        // Read through a function because the hold is needed after the edit, and from a different
        // key frame in each case.
        std::function<float()> pause;
        float expected;
    } cases[] = {
        {"a still photo", path(still, 0), [&] { return seconds(still->keyFrames()[0]->holdDuration()); }, 0.1f},
        {"a photo of three key frames", path(a, 1), [&] { return seconds(a->keyFrames()[1]->holdDuration()); }, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        fill({c.path});
        startUndoHistory();
        const QByteArray before = text();
        typeIntoField(pane->pauseBeforeField(), "0");
        EXPECT_FLOAT_EQ(c.pause(), c.expected);
        expectOneUndoStepFrom(before);
        model->undo();
    }

    // The pause after goes to the key frame that ends each path; a still photo has none of its own.
    fill({path(a, 0), path(still, 0)});
    startUndoHistory();
    typeIntoField(pane->pauseAfterField(), "3");
    // The path from key frame 0 ends at key frame 1, so the 3 s land there. The still photo has
    // only key frame 0, whose hold stays at 1 s.
    EXPECT_FLOAT_EQ(seconds(a->keyFrames()[1]->holdDuration()), 3);
    EXPECT_FLOAT_EQ(seconds(still->keyFrames()[0]->holdDuration()), 1);
}

TEST_F(MotionPathEdits, ATypedEaseIsAFractionOfTheTravelAndTheOneTypedLastWins)
{
    // 0.1 and 0.9 differ from every ease the cases produce, so an edit that also wrote the
    // preferences would show below.
    Preferences::instance()->setEaseInEnabled(true, 0.1f, true, 0.9f);
    const auto& start = a->keyFrames()[0];
    const struct {
        const char* name;
        float startEaseOut;
        bool easeInField;
        const char* typed;
        // Both are positions along a 4 s travel: ease in is seconds / 4, ease out is 1 - seconds /
        // 4. So 3.5 s of ease in gives 0.875 and lifts an ease out of 0.75 to 0.875, while 3.5 s
        // of ease out gives 0.125 and lowers the ease in from 0.25. 9 s would be 2.25 and stops at
        // 1.
        float easeIn, easeOut;
    } cases[] = {
        {"3 s of ease in before the last second of ease out", 0.75f, true, "3", 0.75f, 0.75f},
        {"3.5 s of ease in pushes the ease out along", 0.75f, true, "3.5", 0.875f, 0.875f},
        {"1 s of ease out", 0.5f, false, "1", 0.25f, 0.75f},
        {"3.5 s of ease out pulls the ease in back", 0.75f, false, "3.5", 0.125f, 0.125f},
        {"more than the travel", 0.75f, true, "9", 1, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Resets both eases before the history starts, so no case depends on the one before and
        // the reset is not counted as an edit.
        start->setEaseInEnabled(true, 0.25f, true, c.startEaseOut, true);
        fill({path(a, 0)});
        startUndoHistory();
        const QByteArray before = text();
        typeIntoField(c.easeInField ? pane->easeInField() : pane->easeOutField(), c.typed);
        EXPECT_FLOAT_EQ(start->easeIn(), c.easeIn);
        EXPECT_FLOAT_EQ(start->easeOut(), c.easeOut);
        expectOneUndoStepFrom(before);
        EXPECT_FLOAT_EQ(Preferences::instance()->easeInPercentage(), 0.1f);
        EXPECT_FLOAT_EQ(Preferences::instance()->easeOutPercentage(), 0.9f);
    }
}

TEST_F(MotionPathEdits, AnEaseTypedForAPathWithoutTravelChangesNothing)
{
    for (QLineEdit* field : {pane->easeInField(), pane->easeOutField()}) {
        fill({path(still, 0)});
        // The eases are switched on before the history starts, and the pane is filled again to
        // show them, so that only the typing can count as an edit.
        pane->easeInBox()->setChecked(true);
        pane->easeOutBox()->setChecked(true);
        fill({path(still, 0)});
        startUndoHistory();
        const QByteArray before = text();
        typeIntoField(field, "0");
        expectNoEditSince(before);
        EXPECT_EQ(field->text(), "0");
        // Dividing by a travel of zero would give NaN for "0" and infinity for "2", hence both are
        // tried. The refused "2" is replaced by "0" in the field.
        typeIntoField(field, "2");
        expectNoEditSince(before);
        EXPECT_EQ(field->text(), "0");
        // NaN compares unequal even to itself, so it has to be asked for by name.
        EXPECT_FALSE(std::isnan(still->keyFrames()[0]->easeIn()));
    }
}

TEST_F(MotionPathEdits, APauseSwitchedOnTakesThePreferredHoldInOneUndoStep)
{
    const struct {
        float preference;
        // A preference of 0 would leave the pause without length, so 1 s is used instead; 50000 is
        // cut to the limit of 30000.
        float hold;
    } cases[] = {{0, 1}, {2.5f, 2.5f}, {50000, 30000}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.preference);
        Preferences::instance()->setHoldDuration(c.preference);
        fill({path(b, 0)});
        // `click()` toggles, so a box already checked would switch the pause off instead of on.
        ASSERT_EQ(pane->pauseBeforeBox()->checkState(), Qt::Unchecked);
        startUndoHistory();
        const QByteArray before = text();
        pane->pauseBeforeBox()->click();
        EXPECT_FLOAT_EQ(seconds(b->keyFrames()[0]->holdDuration()), c.hold);
        expectOneUndoStepFrom(before);
        // Switching off sets the hold to 0, which also leaves the box unchecked for the next case.
        pane->pauseBeforeBox()->setChecked(false);
        EXPECT_FLOAT_EQ(seconds(b->keyFrames()[0]->holdDuration()), 0);
    }
    // A still photo keeps its shortest pause.
    fill({path(still, 0)});
    pane->pauseBeforeBox()->setChecked(false);
    EXPECT_FLOAT_EQ(seconds(still->keyFrames()[0]->holdDuration()), 0.1f);
}

TEST_F(MotionPathEdits, AnEaseSwitchedOffKeepsItsValue)
{
    fill({path(a, 0), path(b, 0)});
    startUndoHistory();
    const QByteArray before = text();
    pane->easeOutBox()->setChecked(false);
    EXPECT_FALSE(a->keyFrames()[0]->easeOutEnabled());
    EXPECT_FALSE(b->keyFrames()[0]->easeOutEnabled());
    // Only the enabled flag changes. The paths hold different eases, 0.75 and 0.8, and switching
    // the box off and on must not level them.
    EXPECT_FLOAT_EQ(a->keyFrames()[0]->easeOut(), 0.75f);
    expectOneUndoStepFrom(before);
    pane->easeOutBox()->setChecked(true);
    EXPECT_TRUE(b->keyFrames()[0]->easeOutEnabled());
    EXPECT_FLOAT_EQ(b->keyFrames()[0]->easeOut(), 0.8f);
}

TEST_F(MotionPathEdits, ThePhotoTabEditsEveryPhotoInOneUndoStep)
{
    // Photo a is selected through two of its paths, yet each photo edit must still make a single
    // undo step.
    fill({path(a, 0), path(a, 1), path(b, 0)});
    startUndoHistory();
    QByteArray before = text();
    typeIntoField(pane->titleField(), "Harbour");
    EXPECT_EQ(titleOf(a), "Harbour");
    EXPECT_EQ(titleOf(b), "Harbour");
    expectOneUndoStepFrom(before);

    startUndoHistory();
    before = text();
    // The menu's index is itself the stored level, kept as an unsigned int, which the cast below
    // has to match exactly.
    pane->adaptiveBlurMenu()->setCurrentIndex(3);
    for (const auto& photo : {a, b})
        EXPECT_EQ(boost::any_cast<unsigned int>(
                      photo->imageSource()->valueForImageSourceAttribute(Names::AdaptiveBlurLevelAttribute, 0u)),
                  3u);
    expectOneUndoStepFrom(before);

    startUndoHistory();
    before = text();
    pane->aspectRatioMenu()->setCurrentIndex(2);
    EXPECT_EQ(a->aspectRatioBehavior(), 2);
    EXPECT_EQ(b->aspectRatioBehavior(), 2);
    expectOneUndoStepFrom(before);
    // Filled again so that the button is checked against the stored behaviour 2, the one that lets
    // the ratio be edited.
    fill({path(a, 0), path(a, 1), path(b, 0)});
    EXPECT_TRUE(pane->aspectRatioEditButton()->isEnabled());

    // Leaving the title field untouched keeps the titles.
    fill({path(a, 0), path(still, 0)});
    startUndoHistory();
    before = text();
    // Qt also emits this when the field is left without typing. Photo a is now "Harbour" and the
    // still photo was never given that title, so writing the field back would overwrite one of
    // them.
    emit pane->titleField()->editingFinished();
    expectNoEditSince(before);
}

TEST_F(MotionPathEdits, TheAspectRatioDialogSetsTheRatioOnEveryPhoto)
{
    // Set on the photos directly, before the history starts, because the "Edit..." button is
    // needed below.
    a->setAspectRatioBehavior(2);
    b->setAspectRatioBehavior(2);
    fill({path(a, 0), path(a, 1), path(b, 0)});
    startUndoHistory();
    const QByteArray before = text();

    // Cancelled, and both fields 0: nothing.
    editAspectRatio([](AspectRatioDialog& dialog) { dialog.reject(); });
    expectNoEditSince(before);
    editAspectRatio([](AspectRatioDialog& dialog) {
        dialog.widthField()->setText("0");
        dialog.heightField()->setText("x");
        dialog.accept();
    });
    expectNoEditSince(before);

    // The photos share 16 by 9, where the dialog starts.
    editAspectRatio([](AspectRatioDialog& dialog) {
        // These checks must not be fatal ones: an ASSERT would leave the function before
        // `accept()`, and the open dialog would block the click for good.
        EXPECT_EQ(dialog.widthField()->text(), "16");
        EXPECT_EQ(dialog.heightField()->text(), "9");
        dialog.widthField()->setText("4");
        dialog.heightField()->setText("3");
        dialog.accept();
    });
    EXPECT_FLOAT_EQ(a->aspectRatio(), 4.0f / 3);
    EXPECT_FLOAT_EQ(b->aspectRatio(), 4.0f / 3);
    // `before` dates from ahead of all three dialogs, so this also shows that the two without
    // effect left no step behind.
    expectOneUndoStepFrom(before);
}

} // namespace
