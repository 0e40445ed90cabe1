// Editing motion with the mouse in the wide photo editor: selecting key frames and paths, moving,
// resizing and turning key-frame rectangles, dragging Bezier handles, and the reshaping and minimum size of
// frames. Points and rectangles are photo pixels; clicks and drags reach the editor at the view points it
// maps them to.
#include "CheckVocabulary.h"
#include "KinemoraTest.h"
#include "PhotoEditorInput.h"
#include "TestImages.h"

#include "Kinemora/Document/DocumentModel.h"
#include "Kinemora/Editors/ImageWideView.h"
#include "Kinemora/Preferences/MotionPreset.h"
#include "Kinemora/Preferences/Preferences.h"
#include "Kinemora/Selection/Selection.h"
#include "Kinemora/Selection/SelectionRange.h"
#include "Kinemora/Shell/ActionManager.h"
#include "Kinemora/Tracks/PhotoDocumentTrack.h"
#include "Kinemora/Window/DocumentWindow.h"
#include "MotionFramework/PhotoClips/KeyFrame.h"
#include "MotionFramework/PhotoClips/MotionPath.h"
#include "MotionFramework/PhotoClips/Path.h"
#include "OrbelFoundation/BezierCurve.h"

#include <QAction>
#include <QImage>
#include <QtTest>

#include <cmath>
#include <initializer_list>

using Orbel::geometry::Rectangle;

namespace {

// Qt reports the Command key of macOS as ControlModifier, so this one value serves each platform.
const unsigned int Command = Qt::ControlModifier;

// The rectangle moved by the offset, its size kept.
Rectangle operator+(const Rectangle& rectangle, const Orbel::geometry::Point& offset)
{
    // Both operands belong to Orbel::geometry, so this operator is found by plain lookup in this
    // file alone. For example, (40, 40, 640, 480) moved by (2, 3) gives (42, 43, 640, 480).
    return Rectangle(rectangle.origin.x() + offset.x(), rectangle.origin.y() + offset.y(), rectangle.size.width,
                     rectangle.size.height);
}

// Clicks the keys of the window's actions, one after the other, on the window: the shortcuts the photo
// editor takes them through while it has the focus.
void clickActionKeys(DocumentWindow* window, std::initializer_list<const char*> actions)
{
    // The clicks are collected first and sent together at the end, so nothing is typed if one of
    // the actions is missing or has no shortcut.
    QTestEventList keys;
    for (const char* name : actions) {
        const QAction* action = window->actionManager()->action(QLatin1String(name));
        // On failure QVERIFY2 returns from this helper, not from the test that called it; the name
        // is printed to show which action was at fault.
        QVERIFY2(action && !action->shortcut().isEmpty(), name);
        // Takes the first key combination of the shortcut, which holds the key and its modifiers
        // in one integer. The mask separates them: Ctrl+Home splits into Key_Home and
        // ControlModifier.
        const int combination = action->shortcut()[0];
        keys.addKeyClick(Qt::Key(combination & ~Qt::KeyboardModifierMask),
                         Qt::KeyboardModifiers(combination & Qt::KeyboardModifierMask));
    }
    keys.simulate(window);
}

} // namespace

// Clicks inside one frame select that frame, and a click where two frames overlap keeps the one
// already selected.
void KinemoraTest::testSelectRectangle()
{
    setImage(makeImage(2048, 1536));
    documentModel()->setAspectRatio(4 / 3.0f);
    setStartRect(documentModel(), Rectangle(0, 0, 640, 480));
    setEndRect(documentModel(), Rectangle(1408, 1056, 640, 480));
    clickAt(*this, {1448, 1136});
    KINEMORA_VERIFY(isKeyFrameSelected(1));
    clickAt(*this, {600, 400});
    KINEMORA_VERIFY(isKeyFrameSelected(0));
    // The end frame now covers x 320 to 960 and y 240 to 720, so it shares the area from (320,
    // 240) to (640, 480) with the start frame.
    setEndRect(documentModel(), Rectangle(320, 240, 640, 480));
    // At y 550 the point is past the start frame, which ends at 480, so just the end frame can be
    // hit.
    clickAt(*this, {640, 550});
    KINEMORA_VERIFY(isKeyFrameSelected(1));
    // This same point selected key frame 0 before. It now lies in both frames, and the selected
    // key frame 1 must stay selected.
    clickAt(*this, {600, 400});
    KINEMORA_VERIFY(isKeyFrameSelected(1));
    documentModel()->removeAllUndoItems();
}

void KinemoraTest::testSelectMultipleRectangle()
{
    setImage(makeImage(2048, 1536));
    documentModel()->setAspectRatio(4 / 3.0f);
    setStartRect(documentModel(), Rectangle(0, 0, 640, 480));
    setEndRect(documentModel(), Rectangle(640, 480, 640, 480));
    clickAt(*this, {320, 240});
    KINEMORA_VERIFY(isKeyFrameSelected(0));
    // The end frame spans x 640 to 1280 and y 480 to 960, so this click lands in the middle of its
    // edge at x = 1280. The modifier adds it to the selection instead of replacing key frame 0.
    clickAt(*this, {1280, 720}, Command);
    KINEMORA_VERIFY(isKeyFrameSelected(0));
    KINEMORA_VERIFY(isKeyFrameSelected(1));
}

// The end frame covers the whole photo and encloses the start frame, so each click inside the
// start frame is inside both.
void KinemoraTest::testSelectKeyframeBehind()
{
    setImage(makeImage(2048, 1536));
    setStartRect(documentModel(), Rectangle(512, 384, 1024, 768));
    setEndRect(documentModel(), Rectangle(0, 0, 2048, 1536));
    clickAt(*this, {320, 240});
    KINEMORA_VERIFY(isKeyFrameSelected(1));
    // The point is on the start frame's edge at y = 384 and also inside the selected end frame.
    // The edge must win, otherwise an enclosed frame could not be reached here while the larger
    // one is selected.
    clickAt(*this, {768, 384});
    KINEMORA_VERIFY(isKeyFrameSelected(0));
}

// Runs a drag, a reload, a double click and an undo in a row. There is no check of a result; the
// test passes when the whole sequence runs through.
void KinemoraTest::testImageWideViewClicking()
{
    const QImage image = makeImage(2048, 1536);
    setImage(image);
    setStartRect(documentModel(), Rectangle(512, 384, 1024, 768));
    setEndRect(documentModel(), Rectangle(512, 384, 2048, 1536));
    // The drag starts at (16, 16), outside both frames, which begin at (512, 384).
    dragFrom(*this, {16, 16}, {32, 32});
    removeAllObjects(documentModel());
    documentModel()->removeAllUndoItems();
    // The reload, the double click and the drag each get an undo group of their own, so the drag's
    // group is the latest one when the undo at the end runs.
    documentModel()->beginUndoGroup();
    receiveFakeImage(documentModel(), image);
    documentModel()->endUndoGroup();
    documentModel()->beginUndoGroup();
    // This helper takes view points, so the photo point is mapped first; clickAt and dragFrom do
    // that mapping themselves.
    doMousePressInImageWideViewAt(viewPointOfPhotoPoint({200, 100}), 2);
    documentModel()->endUndoGroup();
    documentModel()->beginUndoGroup();
    dragFrom(*this, {200, 100}, {220, 100});
    documentModel()->endUndoGroup();
    documentModel()->undoNestedGroup();
}

// Hit testing must use the turned outline of a frame. The chosen points fall on or outside the
// outline the frame would have without its rotation.
void KinemoraTest::testSelectRotatedRectangle()
{
    const QImage image = makeImage(2048, 1536);
    setImage(image);
    documentModel()->setAspectRatio(4 / 3.0f);
    setStartRect(documentModel(), Rectangle(133, 332, 1228, 921));
    setEndRect(documentModel(), Rectangle(282, 261, 1266, 949));
    keyFrameAtIndex(documentModel(), 1)->setTotalRotation(10);
    // The point is on the unturned edge at y = 261 and outside the start frame, which begins at y
    // = 332.
    clickAt(*this, {542, 261});
    KINEMORA_VERIFY(isKeyFrameSelected(1));
    // This point is outside the unturned frame, since 158 is less than 261. Turning the corner
    // (282, 261) by 10 degrees about the centre (915, 735.5) brings it to about (374, 158.3),
    // within a pixel or so of the click.
    clickAt(*this, {375, 158});
    KINEMORA_VERIFY(isKeyFrameSelected(1));

    setImage(image);
    setStartRect(documentModel(), Rectangle(133, 332, 1228, 921));
    setEndRect(documentModel(), Rectangle(0, 0, 2048, 1536));
    keyFrameAtIndex(documentModel(), 0)->setTotalRotation(10);
    // The unturned start frame ends at x = 133 + 1228 = 1361, so the point is beyond it. It is
    // also inside the end frame, which covers the photo, yet key frame 0 must be chosen. The
    // rectangle check that follows shows that the click moves nothing and that the stored
    // rectangle is the unturned one.
    clickAt(*this, {1376.95f, 423.762f});
    KINEMORA_VERIFY(isKeyFrameSelected(0));
    // clang-format off
    KINEMORA_VERIFY(EqualRectsAlmost(Orbel::geometry::Rectangle(133,332,1228,921),MODEL_START_RECT,SMALL_AMOUNT));
    // clang-format on

    setImage(image);
    setStartRect(documentModel(), Rectangle(133, 332, 1228, 921));
    setEndRect(documentModel(), Rectangle(0, 0, 2048, 1536));
    keyFrameAtIndex(documentModel(), 0)->setTotalRotation(10);
    // Here the point is beyond the unturned edge at y = 332 + 921 = 1253, and again the end frame
    // contains it too.
    clickAt(*this, {1308.31f, 1399.38f});
    KINEMORA_VERIFY(isKeyFrameSelected(0));
}

void KinemoraTest::testMoveKeyframeUsingKeyboard()
{
    setImage(makeImage(2048, 1536));
    documentModel()->setAspectRatio(4 / 3.0f);
    setStartRect(documentModel(), Rectangle(512, 384, 1024, 768));
    setEndRect(documentModel(), Rectangle(64, 64, 2048, 1536));
    // The point is outside the start frame, which begins at (512, 384), so the end frame is
    // selected and receives the moves.
    clickAt(*this, {320, 240});
    KINEMORA_VERIFY(isKeyFrameSelected(1));
    // Preferences is one shared object, so the test sets snapping itself before each move instead
    // of relying on what was there.
    Preferences::instance()->setSnapToGrid(false);
    imageWideView()->handleMoveWithOffset(Orbel::geometry::Point(1, 0));
    // Starting from x = 64, a free move by one step must not jump to the photo's edge.
    KINEMORA_VERIFY(MODEL_END_RECT.origin.x() > 0);
    Preferences::instance()->setSnapToGrid(true);
    imageWideView()->handleMoveWithOffset(Orbel::geometry::Point(1, 0));
    // The same small move with snapping on must bring the frame's edge exactly onto the photo's
    // edge at 0.
    KINEMORA_VERIFY(fabs(MODEL_END_RECT.origin.x() - 0) < SMALL_AMOUNT);
}

void KinemoraTest::testMoveRectangle()
{
    // Imported photos take their motion from this preset. Without rotation, neither fixed nor
    // random, the frames stay upright and the plain rectangle comparisons hold.
    MotionPreset::presetForImport()->setRotation(0);
    MotionPreset::presetForImport()->setRandomRotationEnabled(false);
    setImage(makeImage(2048, 1536));
    documentModel()->setAspectRatio(4 / 3.0f);
    setStartRect(documentModel(), Rectangle(0, 0, 640, 480));
    setEndRect(documentModel(), Rectangle(1408, 1056, 640, 480));
    // clang-format off
    dragFrom(*this, {320, 240}, {400, 240});
    KINEMORA_VERIFY(EqualRectsAlmost(Orbel::geometry::Rectangle(80,0,640,480),MODEL_START_RECT,SMALL_AMOUNT));
    KINEMORA_VERIFY(isKeyFrameSelected(0));
    dragFrom(*this, {400, 240}, {400, 200});
    // A frame may hang over the photo's edge: 40 pixels outside is too far to snap, so y stays at
    // -40.
    KINEMORA_VERIFY(EqualRectsAlmost(Orbel::geometry::Rectangle(80,-40,640,480),MODEL_START_RECT,SMALL_AMOUNT));
    KINEMORA_VERIFY(isKeyFrameSelected(0));
    dragFrom(*this, {400, 200}, {400, 230});
    // Moving by 30 from y = -40 would give -10; that is close enough to the edge to snap to 0.
    KINEMORA_VERIFY(EqualRectsAlmost(Orbel::geometry::Rectangle(80,0,640,480),MODEL_START_RECT,SMALL_AMOUNT));
    dragFrom(*this, {400, 240}, {400, 1300});
    // The drag of 1060 would put the far edge at 1060 + 480 = 1540, which snaps to the photo's
    // edge at 1536 and leaves y = 1056.
    KINEMORA_VERIFY(EqualRectsAlmost(Orbel::geometry::Rectangle(80,1536-480,640,480),MODEL_START_RECT,SMALL_AMOUNT));
    KINEMORA_VERIFY(isKeyFrameSelected(0));
    dragFrom(*this, {1728, 1296}, {0, 0});
    // The end frame is dragged by its centre to the photo's corner, so half of its size, 320 by
    // 240, lies outside on each axis.
    KINEMORA_VERIFY(EqualRectsAlmost(Orbel::geometry::Rectangle(-320,-240,640,480),MODEL_END_RECT,SMALL_AMOUNT));
    KINEMORA_VERIFY(isKeyFrameSelected(1));
    dragFrom(*this, {0, 0}, {330, 250});
    // The sum (-320 + 330, -240 + 250) is (10, 10), and both axes snap to 0.
    KINEMORA_VERIFY(EqualRectsAlmost(Orbel::geometry::Rectangle(0,0,640,480),MODEL_END_RECT,SMALL_AMOUNT));
    // A press and release on the same point must leave the frame where it is.
    dragFrom(*this, {322, 238}, {322, 238});
    KINEMORA_VERIFY(EqualRectsAlmost(Orbel::geometry::Rectangle(0,0,640,480),MODEL_END_RECT,SMALL_AMOUNT));
    KINEMORA_VERIFY(isKeyFrameSelected(1));
    dragFrom(*this, {600, 400}, {650, 450});
    // At 50 pixels from the edges nothing snaps, so the frame moves by exactly the drag.
    KINEMORA_VERIFY(EqualRectsAlmost(Orbel::geometry::Rectangle(50,50,640,480),MODEL_END_RECT,SMALL_AMOUNT));
    KINEMORA_VERIFY(isKeyFrameSelected(1));
    clickAt(*this, {616.626f, 514.226f});
    KINEMORA_VERIFY(EqualRectsAlmost(Orbel::geometry::Rectangle(50,50,640,480),MODEL_END_RECT,SMALL_AMOUNT));
    KINEMORA_VERIFY(isKeyFrameSelected(1));
    // Clears the earlier moves so that the undo below has just the next drag to take back.
    documentModel()->removeAllUndoItems();
    dragFrom(*this, {300, 400}, {350, 450});
    KINEMORA_VERIFY(!EqualRectsAlmost(Orbel::geometry::Rectangle(50,50,640,480),MODEL_END_RECT,SMALL_AMOUNT));
    documentModel()->undoNestedGroup();
    KINEMORA_VERIFY(EqualRectsAlmost(Orbel::geometry::Rectangle(50,50,640,480),MODEL_END_RECT,SMALL_AMOUNT));
    KINEMORA_VERIFY(isKeyFrameSelected(1));
    // clang-format on
    documentModel()->removeAllUndoItems();
}

// A drag inside an open undo group must be taken back by a single undoNestedGroup, from x = 80 to
// x = 0.
void KinemoraTest::testUndoMoveRectangle()
{
    setImage(makeImage(2048, 1536));
    documentModel()->setAspectRatio(4 / 3.0f);
    setStartRect(documentModel(), Rectangle(0, 0, 640, 480));
    setEndRect(documentModel(), Rectangle(1408, 1056, 640, 480));
    documentModel()->beginUndoGroup();
    dragFrom(*this, {320, 240}, {400, 240});
    documentModel()->endUndoGroup();
    // clang-format off
    KINEMORA_VERIFY(EqualRectsAlmost(Orbel::geometry::Rectangle(80,0,640,480),MODEL_START_RECT,SMALL_AMOUNT));
    documentModel()->undoNestedGroup();
    KINEMORA_VERIFY(EqualRectsAlmost(Orbel::geometry::Rectangle(0,0,640,480),MODEL_START_RECT,SMALL_AMOUNT));
    // clang-format on
    documentModel()->removeAllUndoItems();
}

void KinemoraTest::testMoveMultipleRectangle()
{
    setImage(makeImage(2048, 1536));
    setStartRect(documentModel(), Rectangle(0, 0, 320, 240));
    setEndRect(documentModel(), Rectangle(1728, 1296, 320, 240));
    // The new key frame gets the position halfway between its neighbours: (864, 648), with its
    // centre at (1024, 768), where the second click below lands.
    documentWindow()->insertKeyFrame(keyFrameAtIndex(documentModel(), 0), INSERT_AFTER);
    // The plain click replaces whatever selection the insertion left; the click with the modifier
    // then adds the middle frame.
    clickAt(*this, {160, 120});
    clickAt(*this, {1024, 768}, Command);
    dragFrom(*this, {160, 120}, {320, 120});
    // clang-format off
    KINEMORA_VERIFY(selection()->selectionContainsKeyFrame(MODEL_KEYFRAME(0)));
    KINEMORA_VERIFY(selection()->selectionContainsKeyFrame(MODEL_KEYFRAME(1)));
    KINEMORA_VERIFY(!selection()->selectionContainsKeyFrame(MODEL_KEYFRAME(2)));
    KINEMORA_VERIFY(EqualRectsAlmost(Orbel::geometry::Rectangle(160,0,320,240),MODEL_START_RECT,SMALL_AMOUNT));
    // The middle frame was not under the mouse but moves by the same 160: 864 + 160 = 1024, with y
    // still 768 - 120 = 648.
    KINEMORA_VERIFY(EqualRectsAlmost(Orbel::geometry::Rectangle(1024,768-120,320,240),MODEL_FRAME(1),SMALL_AMOUNT));
    // clang-format on
    setFrameAtIndex(documentModel(), 0, Rectangle(40, 30, 320, 240));
    setFrameAtIndex(documentModel(), 1, Rectangle(130, 80, 320, 240));
    // The drag is (-45, -80), which would put the first frame at x = -5. Snapping to 0 corrects
    // the offset to (-40, -80), and both frames must use that corrected offset, otherwise their
    // distance of (90, 50) would change: (0, -50) and (90, 0).
    dragFrom(*this, {200, 150}, {155, 70});
    // clang-format off
    KINEMORA_VERIFY(EqualRectsAlmost(Orbel::geometry::Rectangle(0,-50,320,240),MODEL_START_RECT,SMALL_AMOUNT));
    KINEMORA_VERIFY(EqualRectsAlmost(Orbel::geometry::Rectangle(90,0,320,240),MODEL_FRAME(1),SMALL_AMOUNT));
    // clang-format on
}

// Dragging a path moves the key frames at both of its ends and leaves the others alone. The image
// source is checked after the steps in between, because selecting and inserting must not lose the
// picture the view shows.
void KinemoraTest::testMovePaths()
{
    setImage(makeImage(2048, 1536));
    KINEMORA_VERIFY(imageWideView()->isImageSourceValid());
    documentWindow()->insertKeyFrame(keyFrameAtIndex(documentModel(), 0), INSERT_AFTER);
    KINEMORA_VERIFY(imageWideView()->isImageSourceValid());
    setFrameAtIndex(documentModel(), 0, Rectangle(40, 30, 320, 240));
    setFrameAtIndex(documentModel(), 1, Rectangle(300, 280, 320, 240));
    setFrameAtIndex(documentModel(), 2, Rectangle(700, 600, 320, 240));
    KINEMORA_VERIFY(imageWideView()->isImageSourceValid());
    clickAt(*this, {50, 50});
    KINEMORA_VERIFY(imageWideView()->isImageSourceValid());
    // The centres of frames 1 and 2 are (460, 400) and (860, 720), so this is the middle of the
    // path between them. It lies outside both frames, so the path itself is hit.
    clickAt(*this, {660, 560});
    KINEMORA_VERIFY(imageWideView()->isImageSourceValid());
    dragFrom(*this, {660, 560}, {960, 760});
    // clang-format off
    KINEMORA_VERIFY(EqualRectsAlmost(Orbel::geometry::Rectangle(40,30,320,240),MODEL_START_RECT,SMALL_AMOUNT));
    KINEMORA_VERIFY(EqualRectsAlmost(Orbel::geometry::Rectangle(300+300,280+200,320,240),MODEL_FRAME(1),SMALL_AMOUNT));
    KINEMORA_VERIFY(EqualRectsAlmost(Orbel::geometry::Rectangle(700+300,600+200,320,240),MODEL_FRAME(2),SMALL_AMOUNT));
    // clang-format on
}

// Dragging one edge keeps the 4:3 shape and resizes about the frame's centre, so the opposite edge
// moves as well. An edge that reaches the photo's border stops there, a frame that would still
// stick out is shifted inside, and the size never goes below 320 x 240 in these steps. The cases
// go through the four edges in turn: x = 40, x = 680, y = 40 and y = 520.
void KinemoraTest::testResizeRectangle()
{
    // The minimum frame size of the steps is that of a 640 x 480 movie, which the document may not have yet.
    const Orbel::geometry::Size movieSize = documentModel()->movieSize();
    // The smallest frame is half the movie size, so 640 x 480 gives the expected 320 x 240. The
    // old size is put back at the end because the document may be used by other tests.
    documentModel()->setMovieSize(Orbel::geometry::Size(640, 480));
    setImage(makeImage(2048, 1536));
    setEndRect(documentModel(), Rectangle(1408, 1056, 640, 480));
    // Each drag starts from its own start rectangle.
    const auto resize = [this](const Rectangle& start, QPointF from, QPointF to) {
        // Shape and rectangle are set anew for each case, so the result of one drag cannot carry
        // over into the next.
        documentModel()->setAspectRatio(4 / 3.0f);
        setStartRect(documentModel(), start);
        dragFrom(*this, from, to);
    };
    // clang-format off
    resize(Rectangle(40, 40, 640, 480), QPointF(40, 400), QPointF(56, 400));
    // Moving the edge inward by 16 takes 16 from both sides: the width loses 32 and the height 32
    // * 3/4 = 24, and the centre stays at (360, 280).
    KINEMORA_VERIFY(EqualRectsAlmost(Orbel::geometry::Rectangle(40+16,40+12,640-32,480-24),MODEL_START_RECT,SMALL_AMOUNT));
    resize(Rectangle(40, 40, 640, 480), QPointF(40, 400), QPointF(24, 400));
    KINEMORA_VERIFY(EqualRectsAlmost(Orbel::geometry::Rectangle(40-16,40-12,640+32,480+24),MODEL_START_RECT,SMALL_AMOUNT));
    resize(Rectangle(40, 40, 640, 480), QPointF(40, 400), QPointF(-40, 400));
    // The mouse goes to x = -40, but the edge stops at 0. It has moved 40, so the width grows by
    // 80 and the height by 60 about the same centre.
    KINEMORA_VERIFY(EqualRectsAlmost(Orbel::geometry::Rectangle(0,40-30,640+80,480+60),MODEL_START_RECT,SMALL_AMOUNT));
    resize(Rectangle(1368, 40, 640, 480), QPointF(1368, 400), QPointF(1288, 400));
    // The dragged edge follows the mouse to 1288 while the opposite one stops at 2048 after 40, so
    // the width grows by 80 + 40 = 120. The height grows by 90, which about the old centre would
    // give y = -5, so the frame is shifted to 0.
    KINEMORA_VERIFY(EqualRectsAlmost(Orbel::geometry::Rectangle(2048-640-40-80,0,640+120,480+90),MODEL_START_RECT,SMALL_AMOUNT));
    resize(Rectangle(40, 40, 640, 480), QPointF(40, 400), QPointF(680, 400));
    // The edge is dragged right across to the opposite one. The frame stops at the minimum, still
    // centred: 360 - 160 = 200 and 280 - 120 = 160.
    KINEMORA_VERIFY(EqualRectsAlmost(Orbel::geometry::Rectangle(40+160,40+120,320,240),MODEL_START_RECT,SMALL_AMOUNT));
    resize(Rectangle(40, 15, 640, 480), QPointF(40, 400), QPointF(0, 400));
    KINEMORA_VERIFY(EqualRectsAlmost(Orbel::geometry::Rectangle(0,0,640+80,480+60),MODEL_START_RECT,SMALL_AMOUNT));
    resize(Rectangle(40, 1041, 640, 480), QPointF(40, 1200), QPointF(0, 1200));
    // The height of 540 about the centre y = 1281 would reach 1551, so the frame is shifted back
    // to end at 1536.
    KINEMORA_VERIFY(EqualRectsAlmost(Orbel::geometry::Rectangle(0,1536-480-60,640+80,480+60),MODEL_START_RECT,SMALL_AMOUNT));
    resize(Rectangle(40, 40, 640, 480), QPointF(680, 400), QPointF(664, 400));
    KINEMORA_VERIFY(EqualRectsAlmost(Orbel::geometry::Rectangle(40+16,40+12,640-32,480-24),MODEL_START_RECT,SMALL_AMOUNT));
    resize(Rectangle(40, 40, 640, 480), QPointF(680, 400), QPointF(696, 400));
    KINEMORA_VERIFY(EqualRectsAlmost(Orbel::geometry::Rectangle(40-16,40-12,640+32,480+24),MODEL_START_RECT,SMALL_AMOUNT));
    resize(Rectangle(40, 40, 640, 480), QPointF(680, 400), QPointF(760, 400));
    KINEMORA_VERIFY(EqualRectsAlmost(Orbel::geometry::Rectangle(0,0,40+640+80,480+90),MODEL_START_RECT,SMALL_AMOUNT));
    resize(Rectangle(1368, 40, 640, 480), QPointF(2008, 400), QPointF(2088, 400));
    KINEMORA_VERIFY(EqualRectsAlmost(Orbel::geometry::Rectangle(2048-640-80,40-30,640+80,480+60),MODEL_START_RECT,SMALL_AMOUNT));
    resize(Rectangle(40, 40, 640, 480), QPointF(680, 400), QPointF(40, 400));
    KINEMORA_VERIFY(EqualRectsAlmost(Orbel::geometry::Rectangle(40+160,40+120,320,240),MODEL_START_RECT,SMALL_AMOUNT));
    resize(Rectangle(40, 15, 640, 480), QPointF(680, 400), QPointF(720, 400));
    KINEMORA_VERIFY(EqualRectsAlmost(Orbel::geometry::Rectangle(0,0,640+80,480+60),MODEL_START_RECT,SMALL_AMOUNT));
    resize(Rectangle(40, 1041, 640, 480), QPointF(680, 1200), QPointF(720, 1200));
    KINEMORA_VERIFY(EqualRectsAlmost(Orbel::geometry::Rectangle(0,1536-480-60,640+80,480+60),MODEL_START_RECT,SMALL_AMOUNT));
    resize(Rectangle(40, 40, 640, 480), QPointF(100, 40), QPointF(100, 52));
    KINEMORA_VERIFY(EqualRectsAlmost(Orbel::geometry::Rectangle(40+16,40+12,640-32,480-24),MODEL_START_RECT,SMALL_AMOUNT));
    resize(Rectangle(40, 40, 640, 480), QPointF(100, 40), QPointF(100, 28));
    KINEMORA_VERIFY(EqualRectsAlmost(Orbel::geometry::Rectangle(40-16,40-12,640+32,480+24),MODEL_START_RECT,SMALL_AMOUNT));
    resize(Rectangle(40, 40, 640, 480), QPointF(100, 40), QPointF(100, -40));
    // For the y edges the height leads: the edge stops at 0 after 40, the height grows by 80 and
    // the width by 80 * 4/3. That width would start at about x = -13, so it is shifted to 0.
    KINEMORA_VERIFY(EqualRectsAlmost(Orbel::geometry::Rectangle(0,0,640+80*4/3.0,480+80),MODEL_START_RECT,SMALL_AMOUNT));
    resize(Rectangle(1368, 40, 640, 480), QPointF(1800, 40), QPointF(1800, -40));
    KINEMORA_VERIFY(EqualRectsAlmost(Orbel::geometry::Rectangle(2048-640-80*4/3.0,0,640+80*4/3.0,480+80),MODEL_START_RECT,SMALL_AMOUNT));
    resize(Rectangle(40, 40, 640, 480), QPointF(100, 40), QPointF(100, 520));
    KINEMORA_VERIFY(EqualRectsAlmost(Orbel::geometry::Rectangle(40+160,40+120,320,240),MODEL_START_RECT,SMALL_AMOUNT));
    resize(Rectangle(40, 15, 640, 480), QPointF(100, 15), QPointF(100, -25));
    KINEMORA_VERIFY(EqualRectsAlmost(Orbel::geometry::Rectangle(40-20,15-15,640+40,480+30),MODEL_START_RECT,SMALL_AMOUNT));
    resize(Rectangle(40, 1041, 640, 480), QPointF(100, 1041), QPointF(100, 941));
    // The dragged edge moves 100 and the opposite one has 15 left before 1536. The height
    // therefore grows by 115 and the width by 115 * 4/3, shifted to start at 0.
    KINEMORA_VERIFY(EqualRectsAlmost(Orbel::geometry::Rectangle(0,1536-480-15-100,640+115*4/3.0,480+15+100),MODEL_START_RECT,SMALL_AMOUNT));
    resize(Rectangle(40, 40, 640, 480), QPointF(100, 520), QPointF(100, 508));
    KINEMORA_VERIFY(EqualRectsAlmost(Orbel::geometry::Rectangle(40+16,40+12,640-32,480-24),MODEL_START_RECT,SMALL_AMOUNT));
    resize(Rectangle(40, 40, 640, 480), QPointF(100, 520), QPointF(100, 532));
    KINEMORA_VERIFY(EqualRectsAlmost(Orbel::geometry::Rectangle(40-16,40-12,640+32,480+24),MODEL_START_RECT,SMALL_AMOUNT));
    resize(Rectangle(40, 40, 640, 480), QPointF(100, 520), QPointF(100, 600));
    KINEMORA_VERIFY(EqualRectsAlmost(Orbel::geometry::Rectangle(0,0,640+160,480+120),MODEL_START_RECT,SMALL_AMOUNT));
    resize(Rectangle(1368, 40, 640, 480), QPointF(1800, 520), QPointF(1800, 600));
    KINEMORA_VERIFY(EqualRectsAlmost(Orbel::geometry::Rectangle(2048-640-160,0,640+160,480+120),MODEL_START_RECT,SMALL_AMOUNT));
    resize(Rectangle(40, 40, 640, 480), QPointF(100, 520), QPointF(100, 40));
    KINEMORA_VERIFY(EqualRectsAlmost(Orbel::geometry::Rectangle(40+160,40+120,320,240),MODEL_START_RECT,SMALL_AMOUNT));
    resize(Rectangle(40, 15, 640, 480), QPointF(100, 495), QPointF(100, 535));
    // The growth is 40 on the dragged side and 15 on the other, 55 in all. The extra width of
    // about 73.3 fits inside the photo, so half of it goes to each side and x becomes about 3.3.
    KINEMORA_VERIFY(EqualRectsAlmost(Orbel::geometry::Rectangle(40-0.5*55*4/3.0,0,640+55*4/3.0,480+15+40),MODEL_START_RECT,SMALL_AMOUNT));
    resize(Rectangle(40, 1041, 640, 480), QPointF(100, 1521), QPointF(100, 1621));
    KINEMORA_VERIFY(EqualRectsAlmost(Orbel::geometry::Rectangle(40-20,1536-480-15-15,640+40,480+30),MODEL_START_RECT,SMALL_AMOUNT));
    setStartRect(documentModel(), Rectangle(40, 40, 640, 480));
    setEndRect(documentModel(), Rectangle(80, 80, 640, 480));
    clickAt(*this, {400, 320});
    // This brings the end frame exactly over the start frame at (40, 40), so the next drag begins
    // on an edge that both share.
    dragFrom(*this, {400, 320}, {360, 280});
    dragFrom(*this, {100, 40}, {100, 0});
    // With two edges in the same place, just the selected end frame may be resized; the start
    // frame keeps its rectangle.
    KINEMORA_VERIFY(EqualRectsAlmost(Orbel::geometry::Rectangle(40,40,640,480),MODEL_START_RECT,SMALL_AMOUNT));
    KINEMORA_VERIFY(EqualRectsAlmost(Orbel::geometry::Rectangle(0,0,640+80*4/3.0,480+80),MODEL_END_RECT,SMALL_AMOUNT));
    documentModel()->removeAllUndoItems();
    clickAt(*this, {400, 320});
    // The drag starts at the frame's corner, about (746.7, 560). The frame already touches the
    // photo's edges at 0, so it grows from there to 800 x 600.
    dragFrom(*this, {746, 560}, {800, 600});
    KINEMORA_VERIFY(EqualRectsAlmost(Orbel::geometry::Rectangle(0,0,640+120*4/3.0,480+120),MODEL_END_RECT,SMALL_AMOUNT));
    documentModel()->undoNestedGroup();
    KINEMORA_VERIFY(EqualRectsAlmost(Orbel::geometry::Rectangle(0,0,640+80*4/3.0,480+80),MODEL_END_RECT,SMALL_AMOUNT));
    // clang-format on
    documentModel()->removeAllUndoItems();
    documentModel()->setMovieSize(movieSize);
}

void KinemoraTest::testImageWideViewPathKeyHandling()
{
    using Orbel::geometry::Point;
    setImage(makeImage(2048, 1536));
    setStartRect(documentModel(), Rectangle(40, 40, 640, 480));
    documentWindow()->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(documentWindow()));
    // The key events are sent to the window, and the photo editor handles the move shortcuts while
    // it has the focus.
    imageWideView()->setFocus(Qt::OtherFocusReason);
    // One arrow step is one view pixel, so its length in photo pixels depends on the zoom. Mapping
    // two neighbouring view points and subtracting them gives that length without the view's own
    // origin.
    const Point far = imageWideView()->mapViewPointToImage(Point(1, 1));
    const Point near = imageWideView()->mapViewPointToImage(Point(0, 0));
    const Point offset(far.x() - near.x(), far.y() - near.y());
    // The keys of the window's move actions, the platform's standard ones: the arrows, and on Linux
    // Ctrl+Home, Ctrl+End, Home and End for the moves to the photo's edges.
    clickActionKeys(documentWindow(), {"moveUp", "moveRight"});
    // clang-format off
    KINEMORA_VERIFY(EqualRectsAlmost(Orbel::geometry::Rectangle(40,40,640,480)+offset,MODEL_START_RECT,SMALL_AMOUNT));
    // The opposite keys must bring the frame back to where it began, with no drift.
    clickActionKeys(documentWindow(), {"moveDown", "moveLeft"});
    KINEMORA_VERIFY(EqualRectsAlmost(Orbel::geometry::Rectangle(40,40,640,480),MODEL_START_RECT,SMALL_AMOUNT));
    clickActionKeys(documentWindow(), {"moveToBeginning", "moveToEndOfLine"});
    // Photo coordinates count y upward: moveToBeginning goes to the highest y, 1536 - 480 = 1056,
    // and moveToEndOfLine to the highest x, 2048 - 640 = 1408.
    KINEMORA_VERIFY(EqualRectsAlmost(Orbel::geometry::Rectangle(1408,1056,640,480),MODEL_START_RECT,SMALL_AMOUNT));
    clickActionKeys(documentWindow(), {"moveToEnd", "moveToStartOfLine"});
    KINEMORA_VERIFY(EqualRectsAlmost(Orbel::geometry::Rectangle(0,0,640,480),MODEL_START_RECT,SMALL_AMOUNT));
    // clang-format on
}

void KinemoraTest::testImageWideViewPathSelection()
{
    // clang-format off
    setImage(makeImage(2048, 1536));
    // A newly loaded photo starts with one key frame selected and no segment. The clicks that
    // follow show that a plain click on a segment drops the key frames, and one on a key frame
    // drops the segment.
    KINEMORA_VERIFY(selection()->selectedSegments().size() == 0);
    KINEMORA_VERIFY(selection()->selectedKeyFrames().size() == 1);
    clickAt(*this, {1024, 768});
    KINEMORA_VERIFY(selection()->selectedSegments().size() == 1);
    KINEMORA_VERIFY(selection()->selectedKeyFrames().size() == 0);
    clickAt(*this, {614, 460});
    KINEMORA_VERIFY(selection()->selectedSegments().size() == 0);
    KINEMORA_VERIFY(selection()->selectedKeyFrames().size() == 1);

    setStartRect(documentModel(), Rectangle(0, 0, 320, 240));
    setEndRect(documentModel(), Rectangle(1728, 1296, 320, 240));
    documentWindow()->insertKeyFrame(MODEL_KEYFRAME(0), INSERT_AFTER);
    // The inserted key frame takes index 1 and becomes the selection.
    KINEMORA_VERIFY(selection()->singleSelectedKeyFrame() == MODEL_KEYFRAME(1));
    clickAt(*this, {160, 120});
    KINEMORA_VERIFY(selection()->singleSelectedKeyFrame() == MODEL_KEYFRAME(0));
    clickAt(*this, {1888, 1416}, Qt::ShiftModifier);
    // The Shift click extends from key frame 0 to the one clicked, so the range covers key frames
    // 0, 1 and 2.
    KINEMORA_VERIFY((selection()->selectedKeyFrameRange() == SelectionRange{0,3}));
    // With the modifier, a click on the middle key frame removes it from the selection and the
    // next one adds it again, which allows a selection with a gap.
    clickAt(*this, {1024, 768}, Command);
    KINEMORA_VERIFY(selection()->selectionContainsKeyFrame(MODEL_KEYFRAME(0)));
    KINEMORA_VERIFY(!selection()->selectionContainsKeyFrame(MODEL_KEYFRAME(1)));
    KINEMORA_VERIFY(selection()->selectionContainsKeyFrame(MODEL_KEYFRAME(2)));
    clickAt(*this, {1024, 768}, Command);
    KINEMORA_VERIFY(selection()->selectionContainsKeyFrame(MODEL_KEYFRAME(0)));
    KINEMORA_VERIFY(selection()->selectionContainsKeyFrame(MODEL_KEYFRAME(1)));
    KINEMORA_VERIFY(selection()->selectionContainsKeyFrame(MODEL_KEYFRAME(2)));
    // On key frame 0 the same click acts differently from the middle one: it keeps the key frame
    // and drops the two others.
    clickAt(*this, {160, 120}, Command);
    KINEMORA_VERIFY(selection()->selectionContainsKeyFrame(MODEL_KEYFRAME(0)));
    KINEMORA_VERIFY(!selection()->selectionContainsKeyFrame(MODEL_KEYFRAME(1)));
    KINEMORA_VERIFY(!selection()->selectionContainsKeyFrame(MODEL_KEYFRAME(2)));
    clickAt(*this, {160, 120}, Qt::ShiftModifier);
    KINEMORA_VERIFY(selection()->selectionContainsKeyFrame(MODEL_KEYFRAME(0)));
    KINEMORA_VERIFY(!selection()->selectionContainsKeyFrame(MODEL_KEYFRAME(1)));
    KINEMORA_VERIFY(!selection()->selectionContainsKeyFrame(MODEL_KEYFRAME(2)));
    // Adds the middle key frame again, so that the plain click after it has a multiple selection
    // to reduce to key frame 0.
    clickAt(*this, {1024, 768}, Command);
    clickAt(*this, {160, 120});
    KINEMORA_VERIFY(selection()->selectionContainsKeyFrame(MODEL_KEYFRAME(0)));
    KINEMORA_VERIFY(!selection()->selectionContainsKeyFrame(MODEL_KEYFRAME(1)));
    KINEMORA_VERIFY(!selection()->selectionContainsKeyFrame(MODEL_KEYFRAME(2)));

    setFrameAtIndex(documentModel(), 0, Rectangle(40, 30, 320, 240));
    setFrameAtIndex(documentModel(), 1, Rectangle(300, 280, 320, 240));
    setFrameAtIndex(documentModel(), 2, Rectangle(700, 600, 320, 240));
    clickAt(*this, {310, 320});
    clickAt(*this, {625, 538});

    const QImage first = makeImage(2048, 1536);
    const QImage second = makeImage(2048, 1536);
    setImage(first);
    addImage(documentModel(), second);
    // The first insertion splits the only segment in two, and the second splits the first of those
    // again. Segments 0 and 1 are then the short ones, and segment 2 is the whole second half.
    documentWindow()->insertKeyFrame(MODEL_KEYFRAME(0), INSERT_AFTER);
    documentWindow()->insertKeyFrame(MODEL_KEYFRAME(0), INSERT_AFTER);
    // The extra 4 pixels are added in view coordinates, so the click misses the line by a distance
    // on the screen that does not depend on the zoom. It must still select the segment.
    const QPointF nearSegment = viewPointOfPhotoPoint({1304, 966}) + QPointF(4, 4);
    doMousePressInImageWideViewAt(nearSegment);
    KINEMORA_VERIFY(!selection()->selectionContainsSegment(MODEL_PATH(0)));
    KINEMORA_VERIFY(!selection()->selectionContainsSegment(MODEL_PATH(1)));
    KINEMORA_VERIFY(selection()->selectionContainsSegment(MODEL_PATH(2)));
    // Segments 0 and 2 are not neighbours; adding one must not select segment 1 between them.
    clickAt(*this, {638, 480}, Command);
    KINEMORA_VERIFY(selection()->selectionContainsSegment(MODEL_PATH(0)));
    KINEMORA_VERIFY(!selection()->selectionContainsSegment(MODEL_PATH(1)));
    KINEMORA_VERIFY(selection()->selectionContainsSegment(MODEL_PATH(2)));

    setImage(first);
    const auto motionPath = std::dynamic_pointer_cast<Orbel::MotionFramework::NewMotionPath>(photoTrack()->sequenceClipAtIndex(0));
    // The photo is left with a single key frame. Its segment 0 must still be there to click and
    // must stay selected while it is dragged.
    photoTrack()->removeKeyFrameForMotionPath(motionPath->keyFrameAtIndex(1), motionPath);
    clickAt(*this, {200, 200});
    KINEMORA_VERIFY(selection()->selectionContainsKeyFrame(MODEL_KEYFRAME(0)));
    clickAt(*this, {614, 460});
    KINEMORA_VERIFY(selection()->selectionContainsSegment(MODEL_PATH(0)));
    dragFrom(*this, {614, 460}, {644, 490});
    KINEMORA_VERIFY(selection()->selectionContainsSegment(MODEL_PATH(0)));
    // clang-format on
}

void KinemoraTest::testAspectRatioChange()
{
    documentModel()->setAspectRatio(4 / 3.0f);
    setImage(makeImage(2048, 1536));
    setFrameAtIndex(documentModel(), 0, Rectangle(300, 200, 320, 240));
    setFrameAtIndex(documentModel(), 1, Rectangle(500, 600, 640, 480));
    // Fetches the clip from the track at each use, so every check reads what the track holds after
    // the change or the undo.
    const auto motionPath = [this] {
        return std::dynamic_pointer_cast<Orbel::MotionFramework::NewMotionPath>(photoTrack()->sequenceClipAtIndex(0));
    };
    // clang-format off
    KINEMORA_VERIFY(fabs(double(motionPath()->aspectRatio()) - 4 / 3.0) < SMALL_AMOUNT);
    documentModel()->beginUndoGroup();
    documentModel()->setAspectRatio(16 / 9.0f);
    documentModel()->endUndoGroup();
    const Rectangle reshaped = motionPath()->firstKeyFrame()->frameRectangle();
    // Only the proportion is checked, since the new width and height are the model's choice; the
    // check after the undo compares the full rectangle, origin included.
    KINEMORA_VERIFY(fabs(double(reshaped.size.width / reshaped.size.height) - 16 / 9.0) < SMALL_AMOUNT);
    KINEMORA_VERIFY(fabs(double(motionPath()->aspectRatio()) - 16 / 9.0) < SMALL_AMOUNT);
    documentModel()->undoNestedGroup();
    KINEMORA_VERIFY(EqualRectsAlmost(motionPath()->firstKeyFrame()->frameRectangle(),Orbel::geometry::Rectangle(300,200,320,240),SMALL_AMOUNT));
    // clang-format on
}

// Dragging a corner right across the frame must stop at half the movie size, centred on the old
// frame. The frame of 450 x 300 has its centre at (225, 150), so 320 x 240 starts at (225 - 160,
// 150 - 120) = (65, 30).
void KinemoraTest::testMinimumResizeRectangle()
{
    const Orbel::geometry::Size movieSize = documentModel()->movieSize();
    const QImage imageA = makeImage(2048, 1536);
    const QImage imageB = makeImage(100, 200);
    documentModel()->setAspectRatio(4 / 3.0f);
    documentModel()->setMovieSize(Orbel::geometry::Size(640, 480));
    setImage(imageA);
    setStartRect(documentModel(), Rectangle(0, 0, 450, 300));
    dragFrom(*this, {450, 300}, {0, 0});
    // clang-format off
    KINEMORA_VERIFY(EqualRectsAlmost(MODEL_START_RECT,Orbel::geometry::Rectangle(65,30,320,240),SMALL_AMOUNT));
    // clang-format on
    documentModel()->setMovieSize(Orbel::geometry::Size(240, 180));
    setImage(imageA);
    setStartRect(documentModel(), Rectangle(0, 0, 450, 300));
    // With a movie of 240 x 180 the minimum is 120 x 90, which starts at (225 - 60, 150 - 45) =
    // (165, 105).
    dragFrom(*this, {450, 300}, {0, 0});
    // clang-format off
    KINEMORA_VERIFY(EqualRectsAlmost(MODEL_START_RECT,Orbel::geometry::Rectangle(165,105,120,90),SMALL_AMOUNT));
    // clang-format on
    setImage(imageB);
    dragFrom(*this, {30, 20}, {50, 100});
    dragFrom(*this, {30, 80}, {30, 90});
    // This photo is 100 pixels wide, less than the minimum width of 120 used above, so a smaller
    // frame must be allowed. The second check, at most 40, is the stricter one.
    KINEMORA_VERIFY(MODEL_START_RECT.size.width <= 60);
    KINEMORA_VERIFY(MODEL_START_RECT.size.width <= 40);
    documentModel()->setMovieSize(movieSize);
}

void KinemoraTest::testBezierLine()
{
    // The control points lie on the end points, so the curve is a straight line, but its parameter
    // does not run evenly: at 0.25 it gives about (231, 116). The expected (250, 125) is a quarter
    // of the length, so the function must measure distance along the curve.
    Orbel::geometry::BezierCurve curve;
    curve.p0 = Orbel::geometry::Point(200, 100);
    curve.p1 = Orbel::geometry::Point(200, 100);
    curve.p2 = Orbel::geometry::Point(400, 200);
    curve.p3 = Orbel::geometry::Point(400, 200);
    // clang-format off
    KINEMORA_VERIFY(EqualPointsAlmost(curve.pointAtPercentAlongCurveFromStart(0.25,SMALL_AMOUNT),Orbel::geometry::Point(250,125),SMALL_AMOUNT));
    KINEMORA_VERIFY(EqualPointsAlmost(curve.pointAtPercentAlongCurveFromStart(0.50,SMALL_AMOUNT),Orbel::geometry::Point(300,150),SMALL_AMOUNT));
    KINEMORA_VERIFY(EqualPointsAlmost(curve.pointAtPercentAlongCurveFromStart(0.90,SMALL_AMOUNT),Orbel::geometry::Point(380,190),SMALL_AMOUNT));
    // clang-format on
}

void KinemoraTest::testBezierEdit()
{
    using Orbel::geometry::Point;
    setImage(makeImage(2048, 1536));
    clickAt(*this, {1433, 1074});
    const auto motionPath =
        std::dynamic_pointer_cast<Orbel::MotionFramework::NewMotionPath>(photoTrack()->sequenceClipAtIndex(0));
    const auto keyFrame = motionPath->keyFrameAtIndex(1);
    // The key frame must be curved and smooth before the drag; its handles then lie on the frame's
    // centre with no length, ready to be pulled out.
    motionPath->setIsStraightForKeyFrame(keyFrame, false);
    keyFrame->setIsSmoothAndModifyControlPointsIfDifferent(true);
    // The drag starts at the centre of key frame 1 and must pull out a handle instead of moving
    // the frame. Handles are offsets from the centre, and the first pull sets both, mirrored:
    // (-100, 0) and (100, 0).
    dragFrom(*this, {1433, 1074}, {1333, 1074});
    // clang-format off
    KINEMORA_VERIFY(EqualPointsAlmost(keyFrame->controlIn(),Point(-100,0),SMALL_AMOUNT));
    KINEMORA_VERIFY(EqualPointsAlmost(keyFrame->controlOut(),Point(100,0),SMALL_AMOUNT));
    dragFrom(*this, {1333, 1074}, {1383, 1074});
    // The handle is now taken at its own end. Smooth ties the directions of the two handles, not
    // their lengths, so the outgoing one keeps its 100.
    KINEMORA_VERIFY(EqualPointsAlmost(keyFrame->controlIn(),Point(-50,0),SMALL_AMOUNT));
    KINEMORA_VERIFY(EqualPointsAlmost(keyFrame->controlOut(),Point(100,0),SMALL_AMOUNT));
    motionPath->setIsStraightForKeyFrame(keyFrame, true);
    // Making the key frame straight clears both handles to exactly zero, and the next lines show
    // that curving it again does not bring the old ones back.
    KINEMORA_VERIFY(keyFrame->controlIn() == Point(0,0));
    KINEMORA_VERIFY(keyFrame->controlOut() == Point(0,0));
    motionPath->setIsStraightForKeyFrame(keyFrame, false);
    keyFrame->setIsSmoothAndModifyControlPointsIfDifferent(true);
    KINEMORA_VERIFY(EqualPointsAlmost(keyFrame->controlIn(),Point(0,0),SMALL_AMOUNT));
    KINEMORA_VERIFY(EqualPointsAlmost(keyFrame->controlOut(),Point(0,0),SMALL_AMOUNT));
    motionPath->setIsStraightForKeyFrame(keyFrame, true);
    clickAt(*this, {500, 500});
    // Inserts after the key frame selected by the click, so the new one is found at index 1 below.
    documentWindow()->insertAfter();
    dragFrom(*this, {1024, 768}, {1100, 500});
    const auto inserted = motionPath->keyFrameAtIndex(1);
    motionPath->setIsStraightForKeyFrame(inserted, false);
    inserted->setIsSmoothAndModifyControlPointsIfDifferent(true);
    // Both handles lie along the line joining the neighbouring centres, near (614, 460) and (1433,
    // 1074), in opposite directions. Their lengths, about 243.6 and 332.5, are half the distances
    // of 487 and 665 from (1100, 500) to those centres.
    KINEMORA_VERIFY(EqualPointsAlmost(inserted->controlIn(),Point(-194.872f,-146.154f),SMALL_AMOUNT));
    KINEMORA_VERIFY(EqualPointsAlmost(inserted->controlOut(),Point(265.976f,199.482f),SMALL_AMOUNT));
    // clang-format on
}
