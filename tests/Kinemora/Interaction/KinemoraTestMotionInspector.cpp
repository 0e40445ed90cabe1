// The motion-path pane's timing fields as a user types into them and switches their boxes: the travel of a
// path in seconds (kept while key frames are clicked and dragged, raised to 0.1 s, never the preference),
// the pauses before and after over one or two paths (partly checked for mixed ones, a pause switched on
// taking the preference hold), and the eases in seconds of the travel, kept as fractions of it, the one
// typed last winning, never changing the preference eases.
#include "CheckVocabulary.h"
#include "KinemoraTest.h"
#include "PhotoEditorInput.h"
#include "SimulatedInput.h"
#include "TestImages.h"

#include "Kinemora/Document/DocumentModel.h"
#include "Kinemora/Inspector/MotionPathInspector.h"
#include "Kinemora/Preferences/Preferences.h"
#include "Kinemora/Selection/Selection.h"
#include "Kinemora/Tracks/PhotoDocumentTrack.h"
#include "MotionFramework/PhotoClips/KeyFrame.h"
#include "MotionFramework/PhotoClips/MotionPath.h"
#include "MotionFramework/PhotoClips/Path.h"

#include <QCheckBox>
#include <QImage>
#include <QLineEdit>

#include <cmath>

using Orbel::geometry::Rectangle;

namespace {

// Qt delivers the Command key as ControlModifier on macOS and the Ctrl key elsewhere, so one
// constant serves both.
const unsigned int InspectorCommand = Qt::ControlModifier;

// Clicks the middle of the slide's box in the timeline's photo track: alone, or toggled with the
// command key.
void timelineClick(const KinemoraTest& test, unsigned int slide, unsigned int modifiers = 0)
{
    test.doMousePressInTimelineAtMotionPathIndex(slide, 0.5f, 0.5f, modifiers);
}

// Compares with a tolerance because the field gives a float: a value such as 1.2 widened to double
// is not equal to the double 1.2.
bool reads(QLineEdit* field, double value)
{
    return std::fabs(static_cast<double>(floatValueFromField(field)) - value) < SMALL_AMOUNT;
}

bool closeTo(double value, double expected)
{
    return std::fabs(value - expected) < SMALL_AMOUNT;
}

// Gives null when the segment at the index is not a Path, and the helpers below dereference the
// result unchecked, so the index must name a path. The tests use the same numbers here and in
// timelineClick, which relies on segments and motion paths being counted alike.
std::shared_ptr<Orbel::MotionFramework::Path> segment(const KinemoraTest& test, unsigned int index)
{
    return std::dynamic_pointer_cast<Orbel::MotionFramework::Path>(test.photoTrack()->segmentAtIndex(index));
}

double pauseBefore(const KinemoraTest& test, unsigned int index)
{
    return segment(test, index)->pauseBeforeDuration().seconds();
}

double pauseAfter(const KinemoraTest& test, unsigned int index)
{
    return segment(test, index)->pauseAfterDuration().seconds();
}

// A fraction of the travel, not seconds: 1.1 s of an 8 s travel is 0.1375.
double calculatedEaseIn(const KinemoraTest& test, unsigned int index)
{
    return segment(test, index)->calculatedEaseIn();
}

// The point in the travel where the ease out begins, counted from the start: 1.2 s of 8 s gives 1
// - 0.15 = 0.85, and 1.0 means there is no ease out.
double calculatedEaseOut(const KinemoraTest& test, unsigned int index)
{
    return segment(test, index)->calculatedEaseOut();
}

} // namespace

void KinemoraTest::testMotionDurationInspector()
{
    QLineEdit* duration = motionPathInspector()->durationField();
    const QImage a = makeImage(2048, 1536);
    Preferences::instance()->setMotionDuration(5.0f);
    setImage(a);
    setFrameAtIndex(documentModel(), 0, Rectangle(300, 200, 320, 240));
    setFrameAtIndex(documentModel(), 1, Rectangle(500, 600, 640, 480));

    // The frames' centres are (460, 320) and (820, 840), so this point is halfway between them. It
    // lies outside both frames, just right of the first (which ends at x 620) and just above the
    // second (which starts at y 600), so it picks the path and not a key frame.
    clickAt(*this, {640, 580});
    typeString(duration, "6");
    KINEMORA_VERIFY(duration->text() == "6");
    KINEMORA_VERIFY(reads(duration, 6.0));
    KINEMORA_VERIFY(Preferences::instance()->motionDuration() == 5.0f);

    clickAt(*this, {900, 700});
    KINEMORA_VERIFY(isKeyFrameSelected(1));
    clickAt(*this, {300, 400});
    KINEMORA_VERIFY(isKeyFrameSelected(0));
    clickAt(*this, {640, 580});
    KINEMORA_VERIFY(reads(duration, 6.0));
    // Moving one end of the path by 5 moves its middle by 2.5, which is why the next click on the
    // path is at x 642 and not 640.
    dragFrom(*this, {300, 400}, {305, 400});
    KINEMORA_VERIFY(isKeyFrameSelected(0));
    clickAt(*this, {642, 580});
    KINEMORA_VERIFY(reads(duration, 6.0));

    // The first path is made one second longer than the preference before the photo is set again.
    // The field must then read d, which shows that the new path takes the preference and not the
    // length of the path before it.
    const float d = Preferences::instance()->motionDuration();
    setFirstMotionPathDuration(documentModel(), d + 1.0f);
    Preferences::instance()->setMotionDuration(d);
    setImage(a);
    timelineClick(*this, 0);
    KINEMORA_VERIFY(std::fabs(floatValueFromField(duration) - d) < SMALL_AMOUNT);
    typeString(duration, "5");
    KINEMORA_VERIFY(duration->text() == "5");

    multiMotion(3);
    timelineClick(*this, 0);
    timelineClick(*this, 2, InspectorCommand);
    KINEMORA_VERIFY(reads(duration, 8.0));
    // The travels are now 8, 8.5 and 8 s, so once path 1 joins the selection there is no common
    // value to show.
    photoTrack()->setMotionDurationForMotionPath(motionPathAtIndex(documentModel(), 1),
                                                 motionPathAtIndex(documentModel(), 1)->firstKeyFrame(), 8.5f);
    timelineClick(*this, 1, InspectorCommand);
    KINEMORA_VERIFY(isNullFieldValue(duration));
    // Return in a field without a common value must not write anything to the paths; a number
    // typed there goes to the selected ones.
    returnPressed(duration);
    KINEMORA_VERIFY(isNullFieldValue(duration));
    typeString(duration, "9");
    KINEMORA_VERIFY(reads(duration, 9.0));
    // 9 s of travel plus the pauses of 1 s before and after that multiMotion leaves on a path.
    KINEMORA_VERIFY(closeTo(motionPathAtIndex(documentModel(), 0)->totalDuration().seconds(), 11.0));

    timelineClick(*this, 0);
    typeString(duration, "0");
    KINEMORA_VERIFY(reads(duration, 0.1));
}

void KinemoraTest::testPauseInspector()
{
    MotionPathInspector* pane = motionPathInspector();
    QCheckBox* beforeBox = pane->pauseBeforeBox();
    QLineEdit* before = pane->pauseBeforeField();
    QCheckBox* afterBox = pane->pauseAfterBox();
    QLineEdit* after = pane->pauseAfterField();
    multiMotion(3);
    timelineClick(*this, 0);
    timelineClick(*this, 1, InspectorCommand);
    // The tests compare checkState() because Qt's isChecked() is also true for a partly checked
    // box.
    KINEMORA_VERIFY(beforeBox->checkState() == Qt::Checked);
    KINEMORA_VERIFY(afterBox->checkState() == Qt::Checked);
    KINEMORA_VERIFY(reads(before, 1.0));
    KINEMORA_VERIFY(reads(after, 1.0));

    // A click without the modifier selects path 1 alone, so path 0 keeps its pauses of 1 s and
    // serves as the contrast when both are selected again.
    timelineClick(*this, 1);
    beforeBox->setChecked(false);
    afterBox->setChecked(true);
    typeString(after, "1.2");
    KINEMORA_VERIFY(closeTo(pauseAfter(*this, 1), 1.2));

    timelineClick(*this, 0, InspectorCommand);
    // Box and field are mixed independently. The pause before is on for one path only, so its box
    // is partly checked; the pause after is on for both, but at 1.0 and 1.2 s, so its box is
    // checked and only the field has no value.
    KINEMORA_VERIFY(beforeBox->checkState() == Qt::PartiallyChecked);
    KINEMORA_VERIFY(isNullFieldValue(before));
    KINEMORA_VERIFY(afterBox->checkState() == Qt::Checked);
    KINEMORA_VERIFY(isNullFieldValue(after));
    returnPressed(before);
    returnPressed(after);
    KINEMORA_VERIFY(isNullFieldValue(before));
    KINEMORA_VERIFY(isNullFieldValue(after));

    timelineClick(*this, 1);
    beforeBox->setChecked(true);
    typeString(before, "1.1");
    afterBox->setChecked(false);
    KINEMORA_VERIFY(closeTo(pauseBefore(*this, 1), 1.1));

    timelineClick(*this, 0, InspectorCommand);
    KINEMORA_VERIFY(beforeBox->checkState() == Qt::Checked);
    KINEMORA_VERIFY(isNullFieldValue(before));
    KINEMORA_VERIFY(afterBox->checkState() == Qt::PartiallyChecked);
    KINEMORA_VERIFY(isNullFieldValue(after));

    // Path 1 is the telling one here: its pause after was 1.2 s before it was switched off, and it
    // must come back as the preference's 1 s, not as the old value.
    Preferences::instance()->setHoldDuration(1.0f);
    afterBox->setChecked(true);
    KINEMORA_VERIFY(closeTo(pauseAfter(*this, 0), 1.0));
    KINEMORA_VERIFY(closeTo(pauseAfter(*this, 1), 1.0));
    afterBox->setChecked(false);
    KINEMORA_VERIFY(closeTo(pauseAfter(*this, 0), 0.0));
    KINEMORA_VERIFY(closeTo(pauseAfter(*this, 1), 0.0));
    afterBox->setChecked(true);
    KINEMORA_VERIFY(closeTo(pauseAfter(*this, 0), 1.0));
    KINEMORA_VERIFY(closeTo(pauseAfter(*this, 1), 1.0));
    typeString(before, "1.2");
    KINEMORA_VERIFY(closeTo(pauseBefore(*this, 0), 1.2));
    KINEMORA_VERIFY(closeTo(pauseBefore(*this, 1), 1.2));

    timelineClick(*this, 2);
    beforeBox->setChecked(false);
    timelineClick(*this, 1, InspectorCommand);
    KINEMORA_VERIFY(beforeBox->checkState() == Qt::PartiallyChecked);
    KINEMORA_VERIFY(isNullFieldValue(before));
    timelineClick(*this, 2);
}

void KinemoraTest::testEaseInspector()
{
    MotionPathInspector* pane = motionPathInspector();
    QCheckBox* inBox = pane->easeInBox();
    QLineEdit* in = pane->easeInField();
    QCheckBox* outBox = pane->easeOutBox();
    QLineEdit* out = pane->easeOutField();
    multiMotion(3);
    timelineClick(*this, 0);
    timelineClick(*this, 1, InspectorCommand);
    KINEMORA_VERIFY(inBox->checkState() == Qt::Checked);
    KINEMORA_VERIFY(outBox->checkState() == Qt::Checked);
    // 2 s of the 8 s travel, that is, fractions of 0.25 for the ease in and 0.75 for the ease out.
    KINEMORA_VERIFY(reads(in, 2.0));
    KINEMORA_VERIFY(reads(out, 2.0));

    timelineClick(*this, 1);
    inBox->setChecked(false);
    outBox->setChecked(true);
    typeString(out, "1.2");
    KINEMORA_VERIFY(closeTo(calculatedEaseOut(*this, 1), 1.0 - 1.2 / 8.0));

    timelineClick(*this, 0, InspectorCommand);
    KINEMORA_VERIFY(inBox->checkState() == Qt::PartiallyChecked);
    KINEMORA_VERIFY(isNullFieldValue(in));
    KINEMORA_VERIFY(outBox->checkState() == Qt::Checked);
    KINEMORA_VERIFY(isNullFieldValue(out));

    timelineClick(*this, 1);
    inBox->setChecked(true);
    typeString(in, "1.1");
    // Typing one ease leaves the other alone as long as both fit: 1.1 and 1.2 s are well within 8
    // s.
    KINEMORA_VERIFY(closeTo(calculatedEaseOut(*this, 1), 1.0 - 1.2 / 8.0));
    outBox->setChecked(false);
    KINEMORA_VERIFY(closeTo(calculatedEaseIn(*this, 1), 1.1 / 8.0));

    timelineClick(*this, 0, InspectorCommand);
    KINEMORA_VERIFY(inBox->checkState() == Qt::Checked);
    KINEMORA_VERIFY(isNullFieldValue(in));
    KINEMORA_VERIFY(outBox->checkState() == Qt::PartiallyChecked);
    KINEMORA_VERIFY(isNullFieldValue(out));

    // Unlike a pause, an ease switched on again returns with the path's own length: path 1 goes
    // back to its typed 1.2 s (0.85), although the preference is 0.75.
    Preferences::instance()->setEaseInEnabled(true, 0.25f, true, 0.75f);
    outBox->setChecked(true);
    KINEMORA_VERIFY(closeTo(calculatedEaseOut(*this, 0), 1.0 - 2.0 / 8.0));
    KINEMORA_VERIFY(closeTo(calculatedEaseOut(*this, 1), 1.0 - 1.2 / 8.0));
    outBox->setChecked(false);
    KINEMORA_VERIFY(closeTo(calculatedEaseOut(*this, 0), 1.0));
    KINEMORA_VERIFY(closeTo(calculatedEaseOut(*this, 1), 1.0));
    outBox->setChecked(true);
    KINEMORA_VERIFY(outBox->checkState() == Qt::Checked);
    KINEMORA_VERIFY(closeTo(calculatedEaseOut(*this, 0), 1.0 - 2.0 / 8.0));
    KINEMORA_VERIFY(closeTo(calculatedEaseOut(*this, 1), 1.0 - 1.2 / 8.0));
    typeString(in, "1.2");
    KINEMORA_VERIFY(closeTo(calculatedEaseIn(*this, 0), 1.2 / 8.0));
    KINEMORA_VERIFY(closeTo(calculatedEaseIn(*this, 1), 1.2 / 8.0));

    // Eases keep their fractions when the travel changes. Both paths ease in over 0.15, but that
    // is 1.5 s of 10 and 1.2 s of 8, so the field in seconds loses its common value while the
    // boxes stay checked.
    photoTrack()->setMotionDurationForMotionPath(motionPathAtIndex(documentModel(), 0),
                                                 motionPathAtIndex(documentModel(), 0)->firstKeyFrame(), 10.0f);
    KINEMORA_VERIFY(inBox->checkState() == Qt::Checked);
    KINEMORA_VERIFY(outBox->checkState() == Qt::Checked);
    KINEMORA_VERIFY(isNullFieldValue(in));
    KINEMORA_VERIFY(isNullFieldValue(out));
    returnPressed(in);
    returnPressed(out);
    KINEMORA_VERIFY(isNullFieldValue(in));
    KINEMORA_VERIFY(isNullFieldValue(out));
    // Zero is accepted for an ease, whereas the travel is raised to 0.1 s.
    typeString(in, "0");
    KINEMORA_VERIFY(in->text() == "0");
}

void KinemoraTest::testEaseInAndOut()
{
    const QImage image = makeImage(2048, 1536);
    MotionPathInspector* pane = motionPathInspector();
    QLineEdit* duration = pane->durationField();
    QLineEdit* in = pane->easeInField();
    QLineEdit* out = pane->easeOutField();
    Preferences* preferences = Preferences::instance();
    // The preferences must be set before the photo, since the new path takes its travel and eases
    // from them: 0.25 of 4 s and the last 0.25 of 4 s both read as 1 in the fields.
    const auto startOver = [&] {
        preferences->setMotionDuration(4.0f);
        preferences->setEaseInEnabled(true, 0.25f, true, 0.75f);
        setImage(image);
    };
    // Looks the path up on each call, so it stays right after startOver sets the photo again.
    const auto firstPath = [&] { return motionPathAtIndex(documentModel(), 0); };

    startOver();
    clickAt(*this, {1024, 768});
    KINEMORA_VERIFY(in->text() == "1");
    KINEMORA_VERIFY(out->text() == "1");
    // 2 s of 4 s is 0.5, still before the ease out at 0.75, so that one stays. The exact
    // comparisons hold because these quarters have exact float values.
    typeString(in, "2");
    KINEMORA_VERIFY(easeIn(firstPath()) == 0.5f);
    KINEMORA_VERIFY(easeOut(firstPath()) == 0.75f);
    // The ease in may not end after the ease out begins. 3 s of ease out begins at 1 - 3/4 = 0.25,
    // so the ease in is cut from 0.5 to 0.25; typing 3 for the ease in next pushes the ease out to
    // 0.75 in the same way.
    typeString(out, "3");
    KINEMORA_VERIFY(easeIn(firstPath()) == 0.25f);
    KINEMORA_VERIFY(easeOut(firstPath()) == 0.25f);
    typeString(in, "3");
    KINEMORA_VERIFY(easeIn(firstPath()) == 0.75f);
    KINEMORA_VERIFY(easeOut(firstPath()) == 0.75f);
    preferences->setEaseInEnabled(true, 0.75f, true, 0.75f);
    // With 8 s of travel, 2 s is a quarter at either end, so both values fit and neither edit may
    // alter the other's text.
    typeString(duration, "8");
    typeString(in, "2");
    KINEMORA_VERIFY(in->text() == "2");
    typeString(out, "2");
    KINEMORA_VERIFY(out->text() == "2");

    startOver();
    timelineClick(*this, 0);
    KINEMORA_VERIFY(in->text() == "1");
    KINEMORA_VERIFY(out->text() == "1");
    // The same edits as above, now with the path selected in the timeline. Two of them also shift
    // the opposite ease, so both preference values are checked after each edit.
    const struct {
        QLineEdit* field;
        const char* typed;
    } edits[] = {{in, "2"}, {out, "3"}, {in, "3"}};
    for (const auto& edit : edits) {
        typeString(edit.field, edit.typed);
        KINEMORA_VERIFY(preferences->easeInPercentage() == 0.25f);
        KINEMORA_VERIFY(preferences->easeOutPercentage() == 0.75f);
    }
    preferences->setEaseInEnabled(true, 0.75f, true, 0.75f);
    typeString(duration, "8");
    typeString(in, "2");
    KINEMORA_VERIFY(in->text() == "2");
    typeString(out, "2");
    KINEMORA_VERIFY(out->text() == "2");
}
