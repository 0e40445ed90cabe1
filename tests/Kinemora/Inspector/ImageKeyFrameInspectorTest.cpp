// The key-frame pane: what it shows for the selected key frames (one value or "-", the size in red when
// it is smaller than the movie, the zoom slider, the tri-state boxes), that filling it edits nothing, and
// that each edit of its fields, boxes and slider is one undo step over every selected key frame.
#include "Kinemora/Inspector/ImageKeyFrameInspector.h"
#include "Kinemora/Inspector/InspectorValueTexts.h"

#include "InspectorTestSupport.h"
#include "LocaleChild.h"

#include "MotionFramework/Composition/MotionModel.h"
#include "MotionFramework/PhotoClips/BlankImageSource.h"
#include "Support/FailedCheck.h"

#include <QCheckBox>
#include <QDialog>
#include <QDoubleSpinBox>
#include <QLineEdit>
#include <QLocale>
#include <QSlider>
#include <QTest>
#include <QTextEdit>

#include <cmath>
#include <functional>

using namespace Kinemora::Testing;

namespace {

// Formats as the pane does, with the system locale's group separator, so that 1600 matches whether
// it is written "1,600" or otherwise.
QString number(int value)
{
    return QLocale::system().toString(value);
}

// Works through key events, so the field's validation and commit run as they do for a user. With
// empty text only the deletion and Return are sent, which tests committing an empty field.
void typeInto(QLineEdit* field, const QString& text)
{
    field->selectAll();
    QTest::keyClick(field, Qt::Key_Delete);
    QTest::keyClicks(field, text);
    QTest::keyClick(field, Qt::Key_Return);
}

// Frames are moved about their centres in floating point, so coordinates are compared within a
// thousandth instead of exactly.
void expectFrame(const Orbel::geometry::Rectangle& actual, const Orbel::geometry::Rectangle& expected)
{
    EXPECT_NEAR(actual.origin.x(), expected.origin.x(), 1e-3);
    EXPECT_NEAR(actual.origin.y(), expected.origin.y(), 1e-3);
    EXPECT_NEAR(actual.size.width, expected.size.width, 1e-3);
    EXPECT_NEAR(actual.size.height, expected.size.height, 1e-3);
}

// Photo A has three key frames and B two, so inA(1) is the only interior one. The others are the
// starts and ends of their paths, where the stop-motion flag cannot be cleared.
class KeyFramePane : public InspectorPaneTest {
protected:
    void SetUp() override
    {
        InspectorPaneTest::SetUp();
        a = photoWithKeyFrames("A", 3);
        b = photoWithKeyFrames("B", 2);
        addPhotoTrack("(A) 1 (B) 1 (_S4)");
        pane = window->keyFrameInspector();
        startUndoHistory();
    }

    // The index is not checked: valid values are 0 to 2 for A and 0 to 1 for B.
    KeyFramePtr inA(int index) const { return a->keyFrames()[index]; }
    KeyFramePtr inB(int index) const { return b->keyFrames()[index]; }

    void fill(std::initializer_list<KeyFramePtr> keyFrames)
    {
        selectKeyFrames(keyFrames);
        // A failed ASSERT leaves only this helper, not the calling test, so the test goes on with
        // the pane unfilled.
        ASSERT_TRUE(pane->handlesSelection(window->selection()));
        pane->inspectSelection(window->selection());
    }

    Orbel::geometry::Size movie() const { return model->motionModel()->movieSize(); }

    std::shared_ptr<NewMotionPath> a;
    std::shared_ptr<NewMotionPath> b;
    ImageKeyFrameInspector* pane = nullptr;
};

// Each case prepares key frames, selects them, fills the pane and compares every widget. The reset
// at the top of the loop makes the cases independent of their order.
TEST_F(KeyFramePane, ShowsWhatTheSelectedKeyFramesShareAndEditsNothingWhileFilling)
{
    // The text a number field shows when the selected key frames disagree on its value.
    const QString mixed = nullString();
    struct Case {
        const char* name;
        std::function<std::vector<KeyFramePtr>()> prepare;
        QString x, y, w, h;
        bool red;
        bool sliderEnabled;
        int slider; // -1: the zoom of the one key frame
        bool stopEnabled;
        Qt::CheckState stop, curve;
        bool smoothEnabled;
        Qt::CheckState smooth;
        double angle;
        QString where;
    };
    const Case cases[] = {
        {"one interior key frame, smaller than the movie",
         [&] {
             // The fields show the centre, not the origin: 100 + 640/2 = 420 and 50 + 360/2 = 230.
             inA(1)->setFrameRectangle(Rectangle(100, 50, 640, 360));
             inA(1)->setTotalRotation(30);
             inA(1)->setIsStraight(false);
             return std::vector<KeyFramePtr>{inA(1)};
         },
         number(420), number(230), number(640), number(360), true, true, -1, true, Qt::Checked, Qt::Checked, true,
         Qt::Checked, 30, "/nowhere/A.jpg"},
        {"the whole photo at a path's start",
         [&] {
             // The frame covers the full 1600 by 900 photo, so zoom is 0 and the centre is 800,
             // 450. The stop-motion box is disabled because a path's start is necessarily an end
             // of the motion.
             inA(0)->setFrameRectangle(Rectangle(0, 0, 1600, 900));
             return std::vector<KeyFramePtr>{inA(0)};
         },
         number(800), number(450), number(1600), number(900), false, true, 0, false, Qt::Checked, Qt::Unchecked, false,
         Qt::Unchecked, 0, "/nowhere/A.jpg"},
        {"equal centres of different sizes on two photos",
         [&] {
             inA(1)->setFrameRectangle(Rectangle(100, 50, 640, 360));
             // The centre matches the other frame's: 260 + 160 = 420 and 140 + 90 = 230. So x and
             // y show numbers while width and height show the mixed text, which is not red.
             inB(0)->setFrameRectangle(Rectangle(260, 140, 320, 180));
             inB(0)->setIsStraight(false);
             // Only this key frame is curved and not smooth; the other is straight and smooth.
             // Both boxes are therefore partially checked, and one curved key frame is enough to
             // enable the smooth box.
             inB(0)->setIsSmoothAndModifyControlPointsIfDifferent(false);
             return std::vector<KeyFramePtr>{inA(1), inB(0)};
         },
         number(420), number(230), mixed, mixed, false, false, 500, true, Qt::Checked, Qt::PartiallyChecked, true,
         Qt::PartiallyChecked, 0, ""},
        {"centres less than a pixel apart",
         [&] {
             // The centres are 90.2 + 10 = 100.2 and, below, 100.4. Both would be written as 100,
             // yet x must show the mixed text, so values are compared before they are cut to whole
             // numbers.
             inA(1)->setFrameRectangle(Rectangle(90.2f, 0, 20, 20));
             inA(1)->setTotalRotation(10);
             // An interior key frame can give up the flag while the path's end keeps it, hence the
             // partially checked box.
             inA(1)->setIsMotionEndpoint(false);
             inA(2)->setFrameRectangle(Rectangle(90.4f, 0, 20, 20));
             return std::vector<KeyFramePtr>{inA(1), inA(2)};
         },
         mixed, number(10), number(20), number(20), true, false, 500, true, Qt::PartiallyChecked, Qt::Unchecked, false,
         Qt::Unchecked, 0, "/nowhere/A.jpg"},
        {"only the ends of paths",
         [&] {
             // The frames keep the empty rectangle from the reset, so all four fields read 0 and
             // the size counts as smaller than the movie. With no interior key frame selected, the
             // stop-motion box is disabled.
             return std::vector<KeyFramePtr>{inA(0), inA(2), inB(1)};
         },
         number(0), number(0), number(0), number(0), true, false, 500, false, Qt::Checked, Qt::Unchecked, false,
         Qt::Unchecked, 0, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (const auto& path : {a, b})
            for (const KeyFramePtr& keyFrame : path->keyFrames()) {
                // All cases share the two photos, so whatever an earlier case set has to be put
                // back first.
                keyFrame->setFrameRectangle(Rectangle());
                keyFrame->setTotalRotation(0);
                keyFrame->setIsStraight(true);
                keyFrame->setIsSmoothAndModifyControlPointsIfDifferent(true);
                keyFrame->setIsMotionEndpoint(true);
            }
        // Clears what the previous case left in the widgets, so a field that is not refilled
        // cannot pass with an old value.
        pane->disableAllFields();
        const std::vector<KeyFramePtr> keyFrames = c.prepare();
        // Toggling would deselect a key frame that is still selected, so the selection is emptied
        // first.
        shown().removeAllSelections();
        for (const KeyFramePtr& keyFrame : keyFrames)
            shown().toggleSelectionOfKeyFrame(keyFrame);
        ASSERT_TRUE(pane->handlesSelection(window->selection()));
        // Taken after the preparation, so that only an edit made by filling the pane could show
        // up.
        startUndoHistory();
        const QByteArray before = text();
        pane->inspectSelection(window->selection());
        expectNoEditSince(before);

        EXPECT_EQ(pane->xField()->text(), c.x);
        EXPECT_EQ(pane->yField()->text(), c.y);
        EXPECT_EQ(pane->widthField()->text(), c.w);
        EXPECT_EQ(pane->heightField()->text(), c.h);
        const QString colour = c.red ? "QLineEdit { color: red; }" : "QLineEdit { color: black; }";
        EXPECT_EQ(pane->widthField()->styleSheet(), colour);
        EXPECT_EQ(pane->heightField()->styleSheet(), colour);
        // Only the size fields carry the warning colour; the centre has no style of its own.
        EXPECT_TRUE(pane->xField()->styleSheet().isEmpty());
        EXPECT_EQ(pane->zoomSlider()->isEnabled(), c.sliderEnabled);
        if (c.slider >= 0) {
            EXPECT_EQ(pane->zoomSlider()->value(), c.slider);
        } else {
            // The cases marked -1 select a single key frame of photo A, so the first one in the
            // selection is the one shown and a is the right photo to ask.
            const KeyFramePtr keyFrame = *window->selection()->selectedKeyFrames().begin();
            const float zoom = a->zoomForKeyFrame(keyFrame, movie(), a->aspectRatio());
            EXPECT_GT(zoom, 0.0f);
            // The zoom is cut off, not rounded: 0.6789 would give 678.
            EXPECT_EQ(pane->zoomSlider()->value(), int(std::trunc(zoom * 1000.0)));
        }
        EXPECT_EQ(pane->stopMotionBox()->isEnabled(), c.stopEnabled);
        EXPECT_EQ(pane->stopMotionBox()->checkState(), c.stop);
        EXPECT_EQ(pane->curveBox()->checkState(), c.curve);
        EXPECT_EQ(pane->smoothBox()->isEnabled(), c.smoothEnabled);
        if (c.smoothEnabled) {
            EXPECT_EQ(pane->smoothBox()->checkState(), c.smooth);
        }
        EXPECT_DOUBLE_EQ(pane->angleBox()->value(), c.angle);
        EXPECT_EQ(pane->whereBox()->toPlainText(), c.where);
    }
}

TEST_F(KeyFramePane, HandlesKeyFramesOnPhotosOnly)
{
    // The cast gives null if the entry is no motion path, so the check comes before its key frames
    // are used.
    const auto blank = std::dynamic_pointer_cast<NewMotionPath>(fixture[std::string("S")]);
    ASSERT_TRUE(blank);
    selectKeyFrames({});
    EXPECT_FALSE(pane->handlesSelection(window->selection()));
    // Inspecting a refused, empty selection fails a check in the pane. The line number is stripped
    // from the message so that changes in the pane's source do not break this comparison.
    EXPECT_EQ(withoutLine(failedCheckText([&] { pane->inspectSelection(window->selection()); })),
              "Kinemora/KeyFrameInspector: ASSERT FAILED key_frames.size() > 0");
    selectKeyFrames({inA(0), inB(1)});
    EXPECT_TRUE(pane->handlesSelection(window->selection()));
    selectKeyFrames({blank->keyFrames()[0]});
    EXPECT_FALSE(pane->handlesSelection(window->selection()));
    // A single key frame on a blank image makes the whole selection unacceptable, even beside one
    // on a photo.
    selectKeyFrames({inA(0), blank->keyFrames()[0]});
    EXPECT_FALSE(pane->handlesSelection(window->selection()));
}

TEST_F(KeyFramePane, ATypedWholeNumberMovesOrResizesEveryKeyFrameInOneUndoStep)
{
    // The least size depends on the movie and the photo's proportions, so the expected frames are
    // computed from it instead of being written as numbers.
    const auto minimum = a->calculateMinimumSize(movie(), a->aspectRatio());
    // Makes sure that the typed width of 10 really is below the least one; otherwise that case
    // would test an ordinary resize.
    ASSERT_GT(minimum.width, 100);
    struct Case {
        const char* name;
        // A pointer to the accessor, since the table is independent of any one pane object and is
        // applied to the pane in the loop.
        QLineEdit* (ImageKeyFrameInspector::*field)() const;
        const char* typed;
        bool edits;
        Rectangle frame;
    };
    // Moving keeps the size: centre x 500 gives 500 - 320 = 180. Resizing keeps centre 420, 230
    // and the proportions: width 960 gives height 960 * 360/640 = 540 and origin 420 - 480 = -60,
    // 230 - 270 = -40. A size below the least becomes the least, about the same centre.
    const Case cases[] = {
        {"a decimal number", &ImageKeyFrameInspector::xField, "12.5", false, {}},
        {"letters", &ImageKeyFrameInspector::xField, "abc", false, {}},
        {"the placeholder", &ImageKeyFrameInspector::yField, "-", false, {}},
        {"nothing", &ImageKeyFrameInspector::widthField, "", false, {}},
        {"centre x", &ImageKeyFrameInspector::xField, "500", true, Rectangle(180, 50, 640, 360)},
        {"centre y below the photo", &ImageKeyFrameInspector::yField, "-20", true, Rectangle(100, -200, 640, 360)},
        {"width", &ImageKeyFrameInspector::widthField, "960", true, Rectangle(-60, -40, 960, 540)},
        {"height", &ImageKeyFrameInspector::heightField, "450", true, Rectangle(20, 5, 800, 450)},
        {"width below the minimum", &ImageKeyFrameInspector::widthField, "10", true,
         Rectangle(420 - minimum.width / 2, 230 - minimum.height / 2, minimum.width, minimum.height)},
        {"height below the minimum", &ImageKeyFrameInspector::heightField, "0", true,
         Rectangle(420 - minimum.width / 2, 230 - minimum.height / 2, minimum.width, minimum.height)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Both key frames share the frame, so one edit is seen on both.
        inA(1)->setFrameRectangle(Rectangle(100, 50, 640, 360));
        inB(0)->setFrameRectangle(Rectangle(100, 50, 640, 360));
        fill({inA(1), inB(0)});
        // Restarted for each case, so that the frames set above and the previous case's edit are
        // not counted.
        startUndoHistory();
        const QByteArray before = text();
        QLineEdit* field = (pane->*c.field)();
        typeInto(field, QString::fromUtf8(c.typed));
        if (!c.edits) {
            expectNoEditSince(before);
            // Rejected text stays in the field as typed; the pane neither corrects it nor puts the
            // old number back.
            EXPECT_EQ(field->text(), QString::fromUtf8(c.typed));
            continue;
        }
        expectFrame(inA(1)->frameRectangle(), c.frame);
        expectFrame(inB(0)->frameRectangle(), c.frame);
        // The pane shows what was stored.
        EXPECT_EQ(pane->widthField()->text(), number(int(c.frame.size.width)));
        EXPECT_EQ(pane->xField()->text(), number(int(c.frame.origin.x() + c.frame.size.width / 2)));
        expectOneUndoStepFrom(before);
    }
}

TEST_F(KeyFramePane, NumbersAreWrittenAndReadWithTheGroupSeparatorOfTheLocale)
{
    ::testing::AssertionResult passed = ::testing::AssertionSuccess();
    // When this returns false, the checks below do not run in this process, and passed carries the
    // outcome to report.
    if (!runsInLocale('.', "en_US.UTF-8", &passed)) {
        EXPECT_TRUE(passed);
        return;
    }
    inA(1)->setFrameRectangle(Rectangle(100, 50, 1280, 720));
    fill({inA(1)});
    EXPECT_EQ(pane->widthField()->text(), "1,280");
    EXPECT_EQ(pane->xField()->text(), "740");
    // The separator has to be accepted on input too. The centre 740, 410 stays put, so the frame
    // grows to 1600 by 900 with origin 740 - 800 = -60 and 410 - 450 = -40.
    typeInto(pane->widthField(), "1,600");
    expectFrame(inA(1)->frameRectangle(), Rectangle(-60, -40, 1600, 900));
    EXPECT_EQ(pane->widthField()->text(), "1,600");
}

// A click on an unchecked or partly checked box checks it, and one on a checked box unchecks it. A
// click never leads to the partly checked state, which only describes a mixed selection.
TEST_F(KeyFramePane, AClickOnABoxAppliesItsNewStateToEveryKeyFrameInOneUndoStep)
{
    struct Case {
        const char* name;
        QCheckBox* (ImageKeyFrameInspector::*box)() const;
        std::function<void()> prepare;
        Qt::CheckState after;
        // Tells from the key frame itself whether the edit arrived, independently of what the box
        // shows.
        std::function<bool(const KeyFramePtr&)> edited;
    };
    const auto curved = [](const KeyFramePtr& keyFrame) { return !keyFrame->isStraight(); };
    const Case cases[] = {
        {"partly curved", &ImageKeyFrameInspector::curveBox, [&] { inB(0)->setIsStraight(false); }, Qt::Checked,
         curved},
        {"straight", &ImageKeyFrameInspector::curveBox, [] {}, Qt::Checked, curved},
        {"curved", &ImageKeyFrameInspector::curveBox,
         [&] {
             inA(1)->setIsStraight(false);
             inB(0)->setIsStraight(false);
         },
         Qt::Unchecked, [](const KeyFramePtr& keyFrame) { return keyFrame->isStraight(); }},
        {"partly smooth", &ImageKeyFrameInspector::smoothBox,
         [&] {
             // Both are made curved because the smooth box is disabled while all selected key
             // frames are straight, and a disabled box ignores click().
             inA(1)->setIsStraight(false);
             inB(0)->setIsStraight(false);
             inB(0)->setIsSmoothAndModifyControlPointsIfDifferent(false);
         },
         Qt::Checked, [](const KeyFramePtr& keyFrame) { return keyFrame->isSmooth(); }},
        {"stop motion", &ImageKeyFrameInspector::stopMotionBox, [] {}, Qt::Unchecked,
         [](const KeyFramePtr& keyFrame) { return !keyFrame->isMotionEndpoint(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (const KeyFramePtr& keyFrame : {inA(1), inB(0)}) {
            // Straight, smooth and an end of the motion is the common starting point; each case
            // changes only what it needs.
            keyFrame->setIsStraight(true);
            keyFrame->setIsSmoothAndModifyControlPointsIfDifferent(true);
            keyFrame->setIsMotionEndpoint(true);
        }
        c.prepare();
        fill({inA(1), inB(0)});
        startUndoHistory();
        const QByteArray before = text();
        (pane->*c.box)()->click();
        EXPECT_EQ((pane->*c.box)()->checkState(), c.after);
        EXPECT_TRUE(c.edited(inA(1)));
        // The first key frame of a path never stops being an end of the motion.
        if (c.box == &ImageKeyFrameInspector::stopMotionBox)
            EXPECT_TRUE(inB(0)->isMotionEndpoint());
        else
            EXPECT_TRUE(c.edited(inB(0)));
        expectOneUndoStepFrom(before);
    }
}

// Only a press, move and release of the slider for a single key frame edits the frame. The test
// covers that path first, then keys, then a selection of two.
TEST_F(KeyFramePane, ADragOfTheZoomSliderIsOneUndoStepAndTheKeyboardChangesNothing)
{
    inA(1)->setFrameRectangle(Rectangle(100, 50, 640, 360));
    fill({inA(1)});
    startUndoHistory();
    const QByteArray before = text();
    QSlider* slider = pane->zoomSlider();
    const int shownZoom = slider->value();
    // The starting zoom must lie well above the positions 200 and 0 used below, so that both moves
    // zoom out.
    ASSERT_GT(shownZoom, 500);

    // Qt emits sliderPressed here and sliderReleased when it is set back to false, so this plays a
    // mouse drag without mouse events.
    slider->setSliderDown(true);
    EXPECT_TRUE(pane->isSliderDragging());
    slider->setSliderPosition(200);
    const Rectangle during = inA(1)->frameRectangle();
    // The frame is already wider before the release: edits are made during the drag, and a lower
    // zoom shows more of the photo.
    EXPECT_GT(during.size.width, 640);
    slider->setSliderPosition(0);
    slider->setSliderDown(false);
    EXPECT_FALSE(pane->isSliderDragging());
    // The whole photo's width at zoom 0, about the frame's centre as far as the photo allows.
    EXPECT_NEAR(a->zoomForKeyFrame(inA(1), movie(), a->aspectRatio()), 0.0f, 1e-3);
    EXPECT_NEAR(inA(1)->frameRectangle().size.width, 1600, 1e-2);
    // The drag went through two positions, but both belong to the one step that ends with the
    // release.
    expectOneUndoStepFrom(before);

    model->undo();
    // The pane is filled again after the undo, so that the slider shows the restored frame's zoom
    // before the keys are tried.
    fill({inA(1)});
    startUndoHistory();
    const QByteArray still = text();
    ASSERT_EQ(slider->value(), shownZoom);
    QTest::keyClick(slider, Qt::Key_Left);
    QTest::keyClick(slider, Qt::Key_PageDown);
    // Proves that the keys did reach the slider and move it; without this, the check for no edit
    // could pass because nothing had happened.
    EXPECT_LT(slider->value(), shownZoom);
    expectNoEditSince(still);

    // With two key frames the slider neither drags nor edits.
    fill({inA(1), inB(0)});
    slider->setSliderDown(true);
    EXPECT_FALSE(pane->isSliderDragging());
    slider->setSliderPosition(100);
    slider->setSliderDown(false);
    // The snapshot from before the key presses still serves, since nothing has been edited since.
    expectNoEditSince(still);
}

TEST_F(KeyFramePane, AZoomDragWhoseReleaseAModalWindowTakesEndsAsOneUndoStep)
{
    // A message that opens mid-drag takes the mouse release; the drag must still end and be recorded.
    inA(1)->setFrameRectangle(Rectangle(100, 50, 640, 360));
    fill({inA(1)});
    // The window is shown so that the modal dialog has a visible window to block.
    window->show();
    startUndoHistory();
    const QByteArray before = text();
    QSlider* slider = pane->zoomSlider();
    slider->setSliderDown(true);
    slider->setSliderPosition(200);
    ASSERT_TRUE(pane->isSliderDragging());

    QDialog message(window);
    message.setWindowModality(Qt::WindowModal);
    message.show();
    // The test never releases the slider itself; opening the dialog alone must lift it and end the
    // drag.
    EXPECT_FALSE(slider->isSliderDown());
    EXPECT_FALSE(pane->isSliderDragging());
    message.close();
    // The move to 200 is kept and recorded, not rolled back, although the release never reached
    // the slider.
    expectOneUndoStepFrom(before);
}

TEST_F(KeyFramePane, TheAngleBoxClampsWhatItShowsAndWritesEachChange)
{
    inA(1)->setTotalRotation(5000);
    fill({inA(1)});
    // The box stops at 3600, but the stored 5000 must survive: limiting the display may not write
    // the limited value back.
    EXPECT_DOUBLE_EQ(pane->angleBox()->value(), 3600.0);
    EXPECT_FLOAT_EQ(inA(1)->totalRotation(), 5000);
    startUndoHistory();
    const QByteArray before = text();
    // Setting the value in the box counts as a user's change and is recorded at once as a single
    // step.
    pane->angleBox()->setValue(-45.5);
    EXPECT_FLOAT_EQ(inA(1)->totalRotation(), -45.5f);
    expectOneUndoStepFrom(before);
}

// Emptying has to do more than grey out the widgets: the pane must also forget its key frames,
// which the second half tests by forcing edits.
TEST_F(KeyFramePane, AnEmptiedPaneIsClearedAndDisabledAndEditsNothing)
{
    inA(1)->setFrameRectangle(Rectangle(100, 50, 640, 360));
    inA(1)->setIsStraight(false);
    fill({inA(1)});
    pane->disableAllFields();
    for (QWidget* widget : std::initializer_list<QWidget*>{pane->xField(), pane->yField(), pane->widthField(),
                                                           pane->heightField(), pane->zoomSlider(), pane->curveBox(),
                                                           pane->smoothBox(), pane->angleBox(), pane->stopMotionBox()})
        EXPECT_FALSE(widget->isEnabled());
    // The box with the file's place stays enabled and is only emptied.
    EXPECT_TRUE(pane->whereBox()->isEnabled());
    EXPECT_TRUE(pane->whereBox()->toPlainText().isEmpty());
    EXPECT_TRUE(pane->xField()->text().isEmpty());
    // The same resting position as for several key frames, not a zoom of 0.5.
    EXPECT_EQ(pane->zoomSlider()->value(), 500);
    EXPECT_EQ(pane->curveBox()->checkState(), Qt::Unchecked);
    EXPECT_EQ(pane->widthField()->styleSheet(), "QLineEdit { color: black; }");

    startUndoHistory();
    const QByteArray before = text();
    // Disabled widgets ignore keys and clicks, so these are enabled again by hand. Otherwise the
    // edits below would never reach the pane and the test would prove nothing.
    for (QWidget* widget : std::initializer_list<QWidget*>{pane->xField(), pane->curveBox(), pane->angleBox()})
        widget->setEnabled(true);
    typeInto(pane->xField(), "500");
    pane->curveBox()->click();
    pane->angleBox()->setValue(12);
    expectNoEditSince(before);
}

} // namespace
