// The fixture's key-frame strip: the window's strip, and clicks placed by a cell's origin (its centre
// area, its add and remove buttons) or midway between the two cells of a path of the selection's photo.
#include "KinemoraTest.h"
#include "SimulatedInput.h"

#include "Kinemora/Selection/Selection.h"
#include "Kinemora/Timeline/KeyFrames/KeyFrameView.h"
#include "Kinemora/Timeline/KeyFrames/KeyFrameViewCell.h"
#include "Kinemora/Window/DocumentWindow.h"

#include "MotionFramework/PhotoClips/MotionPath.h"
#include "MotionFramework/PhotoClips/Path.h"

#include <QtTest>

namespace {

// A cell's picture centre area, and its buttons' centres: the buttons of a 4:3 picture (92 px wide).
const QPointF CellPressOffset(50, 32);

// Turns a place named by key frame or path into a point of the strip and clicks there. The
// key-frame helpers add an offset to the cell's origin, the path helper works out a midpoint, and
// both end in the one function that hands the click to the view. Cell rectangles are asked for at
// each call, so a click follows the cells as earlier steps have left them.
QPointF stripButtonCentre(int buttonsFromTheRight)
{
    // The buttons are counted from the picture's right edge, so these points fit pictures of 4:3
    // only, such as the 2048 by 1536 test photos.
    const double pictureWidth = float(KeyFrameView::IMAGE_HEIGHT * 4.0 / 3.0);
    const double step = KeyFrameView::KFSIZE + KeyFrameView::KFHSIZE;
    // This is the button's left edge, and the return adds KFHSIZE to reach its centre. For button
    // 1 the centre lies KFSIZE left of the picture's right edge, for button 2 it lies 2 * KFSIZE +
    // KFHSIZE left of it.
    const double x = KeyFrameView::IMAGE_BORDER + pictureWidth - buttonsFromTheRight * step;
    const double y = KeyFrameView::IMAGE_BORDER + KeyFrameView::KFHSIZE;
    return QPointF(x + KeyFrameView::KFHSIZE, y + KeyFrameView::KFHSIZE);
}

} // namespace

KeyFrameView* KinemoraTest::keyFrameView() const
{
    DocumentWindow* window = documentWindow();
    return window ? window->keyFrameView() : nullptr;
}

void KinemoraTest::doMousePressInSequenceAt(const QPointF& point, int count, unsigned int modifiers) const
{
    KeyFrameView* view = keyFrameView();
    // A failed check returns from this helper only, so the calling test goes on with its next step
    // although the run is marked as failed.
    QVERIFY2(view, "the window has no key-frame strip");
    clickInView(*view, point, count, modifiers);
}

void KinemoraTest::doMousePressInSequenceAt(const QPointF& point, unsigned int modifiers) const
{
    doMousePressInSequenceAt(point, 1, modifiers);
}

void KinemoraTest::doMousePressInSequenceAtKeyFrameIndex(unsigned int index, unsigned int modifiers,
                                                         const QPointF& offset) const
{
    const QRectF cell = keyFrameView()->cellRectAtIndex(index);
    doMousePressInSequenceAt(cell.topLeft() + offset, 1, modifiers);
}

void KinemoraTest::doMousePressInSequenceAtKeyFrameIndex(unsigned int index, unsigned int modifiers) const
{
    doMousePressInSequenceAtKeyFrameIndex(index, modifiers, CellPressOffset);
}

void KinemoraTest::doMousePressInSequenceAtKeyFrameIndex(unsigned int index) const
{
    doMousePressInSequenceAtKeyFrameIndex(index, 0, CellPressOffset);
}

void KinemoraTest::doMousePressInSequenceAddAtKeyFrameIndex(unsigned int index) const
{
    // The add button is the rightmost one, and the remove button is the next to its left.
    doMousePressInSequenceAtKeyFrameIndex(index, 0, stripButtonCentre(1));
}

void KinemoraTest::doMousePressInSequenceRemoveAtKeyFrameIndex(unsigned int index) const
{
    doMousePressInSequenceAtKeyFrameIndex(index, 0, stripButtonCentre(2));
}

void KinemoraTest::doMousePressInSequenceAtPathIndex(unsigned int pathIndex, const QPointF& offset, int count,
                                                     unsigned int modifiers) const
{
    // The path index counts within one photo, so the selection must lie in a single photo before
    // this is called.
    const auto motionPath = selection()->commonMotionPath();
    QVERIFY2(motionPath, "the selection has no one photo");
    const auto path = motionPath->paths().at(pathIndex);
    KeyFrameView* view = keyFrameView();
    const unsigned int start = motionPath->indexOfKeyFrame(path->startKeyFrame);
    const unsigned int end = motionPath->indexOfKeyFrame(path->endKeyFrame());
    const auto centreOf = [view](unsigned int index) {
        const unsigned int width = unsigned(view->cellAtIndex(index)->imageWidth());
        return view->cellRectAtIndex(index).x() + width * 0.5;
    };
    // The click goes midway between the two picture centres. With cells at x 10 and 120 and
    // pictures 92 wide, the centres are 56 and 166 and the click falls at 111, plus the offset.
    const double x = offset.x() + (centreOf(start) + centreOf(end)) * 0.5;
    // The height is 8 pixels above the pictures' lower edge, measured from the top of the strip
    // and not from a cell.
    const double y = offset.y() + (KeyFrameView::IMAGE_BORDER + KeyFrameView::IMAGE_HEIGHT - 8);
    doMousePressInSequenceAt(QPointF(x, y), count, modifiers);
}
