// The key-frame pane with key frames selected through the key-frame strip: which fields a selection of two
// key frames enables, how the stop-motion box cycles, that mixed position and size fields stay blank when
// Return is pressed in them, and the zoom slider of one key frame.
#include "CheckVocabulary.h"
#include "KinemoraTest.h"
#include "SimulatedInput.h"
#include "TestImages.h"

#include "Kinemora/Inspector/ImageKeyFrameInspector.h"

#include "MotionFramework/PhotoClips/KeyFrame.h"

#include <QCheckBox>
#include <QDoubleSpinBox>
#include <QImage>
#include <QLineEdit>
#include <QSlider>

// Works the pane through clicks in the strip and then reads the pane's widgets, so that strip,
// selection and pane are checked as one chain. Both tests build the same photo: it starts with two
// key frames and each add puts one after the pressed cell, which leaves four, at indexes 0 to 3.
// The order of the steps matters, since the selection and the box states left by one step are
// where the next one starts.
void KinemoraTest::testKeyFrameInspector()
{
    ImageKeyFrameInspector* pane = keyFrameInspector();
    QVERIFY2(pane, "the window has no key-frame pane");
    setImage(makeImage(2048, 1536));
    doMousePressInSequenceAddAtKeyFrameIndex(0);
    doMousePressInSequenceAddAtKeyFrameIndex(1);
    const unsigned int Control = Qt::ControlModifier;

    // clang-format off
    doMousePressInSequenceAtKeyFrameIndex(0);
    doMousePressInSequenceAtKeyFrameIndex(1, Control);
    KINEMORA_VERIFY(pane->xField()->isEnabled());
    KINEMORA_VERIFY(pane->yField()->isEnabled());
    KINEMORA_VERIFY(pane->widthField()->isEnabled());
    KINEMORA_VERIFY(pane->heightField()->isEnabled());
    KINEMORA_VERIFY(!pane->zoomSlider()->isEnabled());
    KINEMORA_VERIFY(pane->curveBox()->isEnabled());
    KINEMORA_VERIFY(!pane->smoothBox()->isEnabled());
    KINEMORA_VERIFY(pane->stopMotionBox()->isEnabled());
    KINEMORA_VERIFY(pane->angleBox()->isEnabled());

    // This pair shares key frame 1 with the pairs before and after it. Two clicks take the box
    // from checked to unchecked and back, so it is checked again before the next pair is selected.
    doMousePressInSequenceAtKeyFrameIndex(1);
    doMousePressInSequenceAtKeyFrameIndex(2, Control);
    KINEMORA_VERIFY(pane->stopMotionBox()->checkState() == Qt::Checked);
    pane->stopMotionBox()->click();
    KINEMORA_VERIFY(pane->stopMotionBox()->checkState() == Qt::Unchecked);
    pane->stopMotionBox()->click();
    KINEMORA_VERIFY(pane->stopMotionBox()->checkState() == Qt::Checked);

    doMousePressInSequenceAtKeyFrameIndex(0);
    doMousePressInSequenceAtKeyFrameIndex(1, Control);
    KINEMORA_VERIFY(pane->stopMotionBox()->checkState() == Qt::Checked);
    // With key frames 0 and 1 selected, a click on the checked box leads to the partly checked
    // state and not to unchecked: the cycle depends on the selected pair.
    pane->stopMotionBox()->click();
    KINEMORA_VERIFY(pane->stopMotionBox()->checkState() == Qt::PartiallyChecked);
    pane->stopMotionBox()->click();

    returnPressed(pane->xField());
    returnPressed(pane->yField());
    KINEMORA_VERIFY(isNullFieldValue(pane->xField()));
    KINEMORA_VERIFY(isNullFieldValue(pane->yField()));
    // Key frames 0 and 1 are still selected here. Key frame 0 gets a size of its own, 320 by 240,
    // before the size fields have their turn.
    MODEL_KEYFRAME(0)->setFrameRectangle(Rectangle(454, 340, 320, 240));
    returnPressed(pane->widthField());
    returnPressed(pane->heightField());
    KINEMORA_VERIFY(isNullFieldValue(pane->widthField()));
    KINEMORA_VERIFY(isNullFieldValue(pane->heightField()));
    // clang-format on
}

void KinemoraTest::testFrameZoom()
{
    ImageKeyFrameInspector* pane = keyFrameInspector();
    QVERIFY2(pane, "the window has no key-frame pane");
    setImage(makeImage(2048, 1536));
    doMousePressInSequenceAddAtKeyFrameIndex(0);
    doMousePressInSequenceAddAtKeyFrameIndex(1);
    doMousePressInSequenceAtKeyFrameIndex(2);

    // clang-format off
    KINEMORA_VERIFY(pane->zoomSlider()->isEnabled());
    // No frame rectangle is set in this test, so the value rests on the frames the program itself
    // gives a 2048 by 1536 photo and its added key frames.
    KINEMORA_VERIFY(pane->zoomSlider()->value() == 474);
    // clang-format on
}
