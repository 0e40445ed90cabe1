// The fixture's photo editor: the window's wide photo editor and the simulated input into it.
#include "KinemoraTest.h"

#include "SimulatedInput.h"

#include "Kinemora/Editors/ImageWideView.h"
#include "Kinemora/Window/DocumentWindow.h"
#include "MotionFramework/PhotoClips/KeyFrame.h"
#include "MotionFramework/PhotoClips/MotionPath.h"

#include <QtTest>

// Null when there is no document window; the press and drag helpers below turn that into a failure
// with a message.
ImageWideView* KinemoraTest::imageWideView() const
{
    DocumentWindow* window = documentWindow();
    return window ? window->imageWideView() : nullptr;
}

// Takes a point in the photo's own coordinates and needs a window with its editor, since the
// mapping is the editor's.
QPointF KinemoraTest::viewPointOfPhotoPoint(const QPointF& photoPoint) const
{
    const Orbel::geometry::Point point =
        imageWideView()->mapImagePointToView(Orbel::geometry::Point(float(photoPoint.x()), float(photoPoint.y())));
    return QPointF(point.x(), point.y());
}

void KinemoraTest::doMousePressInImageWideViewAt(const QPointF& point, int count, unsigned int modifiers) const
{
    ImageWideView* view = imageWideView();
    // A failed check leaves only this helper: the test is marked as failed, but its caller carries
    // on with the next line.
    QVERIFY2(view, "the window has no photo editor");
    clickInView(*view, point, count, modifiers);
}

void KinemoraTest::doMouseDragFrom(const QPointF& from, const QPointF& to, unsigned int modifiers) const
{
    ImageWideView* view = imageWideView();
    QVERIFY2(view, "the window has no photo editor");
    dragInView(*view, from, to, modifiers);
}

void KinemoraTest::clickCentreOfFirstFrame(const MotionPathPtr& motionPath) const
{
    // The frame is in photo coordinates: origin (100, 50) and size 200 x 100 give the centre (200,
    // 100), which is mapped to the view before the click.
    const Rectangle frame = motionPath->firstKeyFrame()->frameRectangle();
    doMousePressInImageWideViewAt(viewPointOfPhotoPoint(
        QPointF(frame.origin.x() + frame.size.width / 2, frame.origin.y() + frame.size.height / 2)));
}
