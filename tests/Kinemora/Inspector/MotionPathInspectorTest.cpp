// The motion-path pane's filling: one value or "-" per field over the selected paths, the boxes checked,
// unchecked or partly checked, the photos' title, blur and aspect ratio, the file in "Where", the
// transitions button's text, the paths it handles, and that filling it edits nothing.
#include "Kinemora/Dialogs/MotionTemplatesDialog.h"
#include "Kinemora/Inspector/InspectorValueTexts.h"

#include "MotionPathPaneSupport.h"

#include "MotionFramework/Core/ArchiveNames.h"
#include "OrbelFoundation/String.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QTextEdit>

using namespace Kinemora::Testing;

namespace {

using Orbel::Foundation::String;
namespace Names = Orbel::MotionFramework::ArchiveNames::PhotoClips;

// Runs the motion-path pane on paths of the photos A, B and C and compares its widgets with what
// the fixture's timing should give. A table row is a selection that fill() hands to the pane,
// after which the widgets are read back. Edits a test needs beforehand come before
// startUndoHistory(), so they are no part of what can be undone later. The test of handled
// selections uses select() alone, since handlesSelection() is asked about the window's selection
// and not about the pane's fields.
class MotionPathPane : public MotionPathPaneTest {};

TEST_F(MotionPathPane, ShowsTheTimingTheSelectedPathsShare)
{
    const QString mixed = nullString();
    // A pause or ease as the pane shows it. The field is on for a partly checked box too; it is
    // off only where no selected path has the pause or ease.
    struct Box {
        Qt::CheckState state;
        bool fieldEnabled;
        QString text;
    };
    // Path 0 of A has its eases at 0.25 and 0.75 of 4 s: 4 * 0.25 = 1 s in and 4 - 4 * 0.75 = 1 s
    // out. The 2 s hold of A's middle key frame is both the pause after path 0 and the pause
    // before path 1, so the two together have pauses before of 1 and 2 and pauses after of 2 and
    // 1, neither shared.
    const struct {
        const char* name;
        std::vector<PathPtr> paths;
        QString duration;
        Box before, after, easeIn, easeOut;
        QString where;
        QString button;
        bool buttonEnabled;
    } cases[] = {
        {"one path with pauses and eases",
         {path(a, 0)},
         "4",
         {Qt::Checked, true, "1"},
         {Qt::Checked, true, "2"},
         {Qt::Checked, true, "1"},
         {Qt::Checked, true, "1"},
         "/nowhere/A.jpg",
         "Edit Transition...",
         false},
        {"the last path of a photo",
         {path(still, 0)},
         "0",
         {Qt::Checked, true, "1"},
         {Qt::Unchecked, false, "0"},
         {Qt::Unchecked, false, "0"},
         {Qt::Unchecked, false, "0"},
         "/nowhere/C.jpg",
         "Edit Transition...",
         true},
        {"pauses before 1 and 2 of one photo, eases on and off",
         {path(a, 0), path(a, 1)},
         mixed,
         {Qt::Checked, true, mixed},
         {Qt::Checked, true, mixed},
         {Qt::PartiallyChecked, true, mixed},
         {Qt::PartiallyChecked, true, mixed},
         "/nowhere/A.jpg",
         "Edit Transition...",
         true},
        {"pauses before 2 and 0 of two photos, each followed by a transition",
         {path(a, 1), path(b, 0)},
         "1",
         {Qt::PartiallyChecked, true, mixed},
         {Qt::Checked, true, "1"},
         {Qt::Unchecked, false, "0.2"},
         {Qt::Unchecked, false, "0.2"},
         "",
         "Edit Transitions...",
         true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Empties the pane between rows, so that an enabled field or a text found below comes from
        // this filling and not from the row before.
        pane->disableAllFields();
        fill(c.paths);

        EXPECT_TRUE(pane->durationField()->isEnabled());
        EXPECT_EQ(pane->durationField()->text(), c.duration);
        const struct {
            const char* name;
            QCheckBox* box;
            QLineEdit* field;
            Box expected;
        } boxes[] = {{"pause before", pane->pauseBeforeBox(), pane->pauseBeforeField(), c.before},
                     {"pause after", pane->pauseAfterBox(), pane->pauseAfterField(), c.after},
                     {"ease in", pane->easeInBox(), pane->easeInField(), c.easeIn},
                     {"ease out", pane->easeOutBox(), pane->easeOutField(), c.easeOut}};
        for (const auto& box : boxes) {
            SCOPED_TRACE(box.name);
            EXPECT_TRUE(box.box->isEnabled());
            // The full state is compared because isChecked() is true for a partly checked box as
            // well.
            EXPECT_EQ(box.box->checkState(), box.expected.state);
            EXPECT_EQ(box.field->isEnabled(), box.expected.fieldEnabled);
            EXPECT_EQ(box.field->text(), box.expected.text);
        }
        // Paths of two photos have no file in common, and the box is then empty instead of showing
        // a dash.
        EXPECT_EQ(pane->whereBox()->toPlainText(), c.where);
        // Paths 0 and 1 of A lead to one transition and keep the singular; last paths of A and B
        // lead to two.
        EXPECT_EQ(pane->transitionButton()->text(), c.button);
        // Enabled while a selected last path is followed by a transition; the motion templates always.
        EXPECT_EQ(pane->transitionButton()->isEnabled(), c.buttonEnabled);
        EXPECT_TRUE(pane->motionTemplatesButton()->isEnabled());
    }
}

TEST_F(MotionPathPane, ShowsWhatThePhotosShareOnThePhotoTab)
{
    // B is made to differ from A in ratio, title, blur and aspect-ratio behaviour, so that
    // selecting both leaves nothing on the tab to share.
    b->setAspectRatio(4.0f / 3.0f);
    b->imageSource()->setValueForImageSourceAttribute(String(L"Quay"), Names::TitleAttribute);
    b->imageSource()->setValueForImageSourceAttribute(0u, Names::AdaptiveBlurLevelAttribute);
    a->imageSource()->setValueForImageSourceAttribute(String(L"Harbour"), Names::TitleAttribute);
    a->setAspectRatioBehavior(2);
    still->setAspectRatioBehavior(2);
    startUndoHistory();

    // The blur and behaviour are menu indexes, with -1 where the photos differ. The edit button is
    // on just in the rows with behaviour 2, and a fixed ratio of 0 means that there is no common
    // one.
    const struct {
        const char* name;
        std::vector<PathPtr> paths;
        QString title;
        int blur;
        int behaviour;
        bool editEnabled;
        QString label;
        float fixedRatio;
    } cases[] = {
        {"two paths of one photo", {path(a, 0), path(a, 1)}, "Harbour", 2, 2, true, "Aspect Ratio: 16x9", 16.0f / 9},
        {"different titles, blurs, behaviours and ratios",
         {path(a, 0), path(b, 0)},
         "",
         -1,
         -1,
         false,
         "Aspect Ratio: ---",
         0},
        {"no title stored, fixed at 16 by 9", {path(still, 0)}, "", 2, 2, true, "Aspect Ratio: 16x9", 16.0f / 9},
        {"one photo inheriting at 4 by 3", {path(b, 0)}, "Quay", 0, 0, false, "Aspect Ratio: 4x3", 4.0f / 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        fill(c.paths);
        EXPECT_TRUE(pane->titleField()->isEnabled());
        EXPECT_EQ(pane->titleField()->text(), c.title);
        EXPECT_EQ(pane->adaptiveBlurMenu()->currentIndex(), c.blur);
        EXPECT_EQ(pane->aspectRatioMenu()->currentIndex(), c.behaviour);
        EXPECT_EQ(pane->aspectRatioEditButton()->isEnabled(), c.editEnabled);
        EXPECT_EQ(pane->aspectRatioLabel()->text(), c.label);
        EXPECT_FLOAT_EQ(pane->fixedAspectRatio(), c.fixedRatio);
    }
    // Titles that differ show the placeholder.
    fill({path(a, 0), path(b, 0)});
    // The text is empty for C, which has no title, as well as for titles that differ, so the text
    // alone cannot show that the photos disagree.
    EXPECT_EQ(pane->titleField()->placeholderText(), "Multiple");
}

TEST_F(MotionPathPane, HandlesPathsOfPhotosOnly)
{
    EXPECT_EQ(pane->identifier(), "motion");
    // Nothing selected is refused too, although it holds no path of the wrong kind.
    select({});
    EXPECT_FALSE(pane->handlesSelection(window->selection()));
    // One path that is not a photo's is enough to refuse the whole selection.
    select({path(a, 0), path(blank(), 0)});
    EXPECT_FALSE(pane->handlesSelection(window->selection()));
    select({path(blank(), 0)});
    EXPECT_FALSE(pane->handlesSelection(window->selection()));
    // The key frame belongs to photo A, whose paths are accepted below: what counts is the kind of
    // thing selected, not just its photo.
    shown().setSingleSelectedKeyFrame(a->keyFrames()[0]);
    EXPECT_FALSE(pane->handlesSelection(window->selection()));
    select({path(a, 1), path(still, 0)});
    EXPECT_TRUE(pane->handlesSelection(window->selection()));
}

TEST_F(MotionPathPane, TheTabsAndTheEmptiedPane)
{
    ASSERT_EQ(pane->tabs()->count(), 3);
    EXPECT_EQ(pane->tabs()->tabText(0), "Motion");
    EXPECT_EQ(pane->tabs()->tabText(1), "Photo");
    EXPECT_EQ(pane->tabs()->tabText(2), "Effects");
    EXPECT_EQ(pane->durationField()->objectName(), "duration");
    EXPECT_EQ(pane->pauseBeforeBox()->objectName(), "motion");
    EXPECT_EQ(pane->whereBox()->objectName(), "where");
    EXPECT_TRUE(pane->styleSheet().startsWith("* QLabel#label { font-size: 11px;"));

    // Filled first, so that there are values and enabled widgets to clear.
    fill({path(a, 0)});
    pane->disableAllFields();
    for (QLineEdit* field :
         {pane->durationField(), pane->pauseBeforeField(), pane->easeOutField(), pane->titleField()}) {
        EXPECT_FALSE(field->isEnabled());
        EXPECT_TRUE(field->text().isEmpty());
    }
    EXPECT_FALSE(pane->easeInBox()->isEnabled());
    EXPECT_EQ(pane->easeInBox()->checkState(), Qt::Unchecked);
    EXPECT_FALSE(pane->aspectRatioMenu()->isEnabled());
    EXPECT_FALSE(pane->aspectRatioEditButton()->isEnabled());
    EXPECT_TRUE(pane->whereBox()->toPlainText().isEmpty());
    EXPECT_TRUE(pane->motionTemplatesButton()->isEnabled());
    EXPECT_EQ(pane->fixedAspectRatio(), 0);
    // The label keeps what it showed.
    EXPECT_EQ(pane->aspectRatioLabel()->text(), "Aspect Ratio: 16x9");

    // An emptied pane edits nothing.
    const QByteArray emptied = text();
    // Path 0 of A is still selected, so an edit let through would have a photo to change. Qt's
    // setChecked() and setCurrentIndex() work on disabled widgets too.
    pane->easeInBox()->setChecked(true);
    // A disabled widget ignores key events; turned on, the field lets the typing through to the
    // pane.
    pane->durationField()->setEnabled(true);
    typeIntoField(pane->durationField(), "7");
    pane->aspectRatioMenu()->setCurrentIndex(1);
    EXPECT_EQ(text(), emptied);
    // Catches an undo step that leaves the document's text as it was.
    EXPECT_FALSE(model->canUndo());
}

} // namespace

namespace {

TEST_F(MotionPathPane, TheTemplatesButtonOpensTheWindowsMotionTemplates)
{
    fill({path(a, 0)});
    pane->motionTemplatesButton()->click();
    const QList<MotionTemplatesDialog*> dialogs = window->findChildren<MotionTemplatesDialog*>();
    ASSERT_EQ(dialogs.size(), 1);
    // The click has returned with the dialog still open, so the dialog does not hold up its
    // caller.
    EXPECT_TRUE(dialogs.front()->isVisible());
    dialogs.front()->reject();
    // Deferred deletion waits for an event loop, and none is running here, so the pending events
    // are delivered by hand.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(window->findChildren<MotionTemplatesDialog*>().isEmpty());
}

} // namespace
