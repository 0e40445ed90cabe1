// The key-frame strip alone, over a stand-in window: which selections give cells, the cells' geometry at
// 16:9, which presses select, add and remove, the failed checks of an incomplete cell, and the strip's
// pixels (markers of shared key frames, outlines, arrow heads).
#include "Kinemora/Timeline/KeyFrames/KeyFrameView.h"
#include "Kinemora/Timeline/KeyFrames/KeyFrameViewCell.h"
#include "Kinemora/Timeline/KeyFrames/KeyFrameViewMouseTrackers.h"

#include "Kinemora/Tracks/AudioDocumentTrack.h"
#include "Kinemora/Tracks/ObjectDocumentTrack.h"
#include "MotionFramework/Audio/AudioClip.h"
#include "MotionFramework/Composition/CompositedClip.h"
#include "MotionFramework/ObjectClips/ShapeClip.h"
#include "MotionFramework/PhotoClips/Path.h"
#include "OrbelFoundation/ExceptionReportLog.h"
#include "Selection/SelectionSupport.h"
#include "Support/FailedCheck.h"
#include "UILibrary/MouseTracking/MouseTrackerEvent.h"
#include "WindowServicesSupport.h"

#include <QColor>
#include <QImage>

#include <cmath>
#include <functional>
#include <stdexcept>

#include <gtest/gtest.h>

using namespace Kinemora::Testing;

namespace {

// A picture whose view through a frame cannot be made.
class UnframeableImageSource : public Orbel::MotionFramework::ImageSource {
public:
    // The overrides keep the source well formed but empty: no state is held, so the copy needs
    // nothing carried over and unarchiving has nothing to restore.
    Orbel::Foundation::String className() const override { return L"UnframeableImageSource"; }
    // 160 by 90 is 16:9, the same shape as the cells measured in the geometry test.
    Orbel::geometry::Size naturalSize() const override { return Orbel::geometry::Size(160, 90); }
    // The unframed overload returns an empty pointer instead of throwing, so a failure can come
    // only from asking for a view through a frame.
    Orbel::MotionFramework::ImageModelPtr imageModel() const override { return {}; }
    Orbel::MotionFramework::ImageModelPtr imageModel(const Orbel::geometry::Rectangle&, float,
                                                     const Orbel::geometry::Size&,
                                                     const Orbel::MotionFramework::MotionSessionPtr&) const override
    {
        // The paint test searches the logged report for this text, so the two strings must stay
        // the same.
        throw std::runtime_error("no frame of this picture");
    }
    // The flag is ignored. A copy is a fresh source that throws in the same way, so a photo that
    // copies its source still fails to paint.
    std::shared_ptr<ImageSource> copy(bool) const override { return std::make_shared<UnframeableImageSource>(); }
    void archive(const boost::shared_ptr<Orbel::Foundation::ArchiverNode>&,
                 Orbel::Foundation::String& typeName) override
    {
        typeName = L"unframeable-image-source";
    }
    void unarchive(const boost::shared_ptr<Orbel::Foundation::UnarchiverNode>&) override {}
};

// Fixture with one strip over a recording services object, rebuilt for each test. Tests change the
// selection and then call told() or painted() before they read cells, because the view is told of
// those changes by hand.
class KeyFrameStripTest : public SelectionTest {
protected:
    void SetUp() override
    {
        // The base goes first: the model and selection handed to the services on the next line,
        // and the fixture that holds the photos, belong to it.
        SelectionTest::SetUp();
        services = std::make_unique<RecordingWindowServices>(model, selection);
        view = std::make_unique<KeyFrameView>(services.get());
        // The width of 640 leaves free space to the right of three 136 px cells, which end at x
        // 408. The press outside the cells relies on that space.
        view->resize(640, KeyFrameView::KEYFRAME_HEIGHT);
        // The photos are made before the track, whose text refers to them by the names A and B.
        first = photoWithKeyFrames("A", 3);
        second = photoWithKeyFrames("B", 2);
        track = addPhotoTrack("(A) 1 (B)");
    }

    void TearDown() override
    {
        // The view holds a raw pointer to the services, so it goes while they and the base's model
        // and selection still exist.
        view.reset();
        SelectionTest::TearDown();
    }

    // A red blank slide of three key frames, on a track of its own.
    std::shared_ptr<NewMotionPath> redBlankSlide()
    {
        // A blank source of pure red lets a test recognise the picture by colour, without an image
        // file.
        const auto source = std::make_shared<Orbel::MotionFramework::BlankImageSource>(
            Orbel::Graphics::Color(1, 0, 0, 1), PhotoTrackFixture::AspectRatio);
        // Each key frame frames the full natural size, so the picture area of a cell is filled
        // with the slide's red.
        const auto whole = Orbel::geometry::Rectangle::fromSize(source->naturalSize());
        // The slide has to be adopted as K before the track text below can name it.
        const auto slide =
            fixture.adopt("K",
                          NewMotionPath::newMotionPath(
                              {keyFrame(true, 1, 1, whole), keyFrame(true, 1, 1, whole), keyFrame(true, 1, 0, whole)},
                              source, PhotoTrackFixture::AspectRatio));
        addPhotoTrack("(K)");
        return slide;
    }

    // Each count adds a press and its release at the same point, and the whole list is sent in one
    // go. A count of 2 therefore acts as a double press. The point is in strip coordinates, y
    // upwards.
    void press(const QPointF& point, unsigned int modifiers = 0, int count = 1)
    {
        MouseTrackerEventList events;
        for (int i = 0; i < count; ++i) {
            events.append({QEvent::MouseButtonPress, point, modifiers});
            events.append({QEvent::MouseButtonRelease, point, modifiers});
        }
        events.simulate(*view);
    }

    void told() { view->selectionChanged(); }

    // Tells the view of the selection first, so the image shows the cells of the current
    // selection. grab() renders the widget at once, which runs its paint handler before this
    // returns.
    QImage painted()
    {
        told();
        return view->grab().toImage();
    }

    // The pixel whose square holds the strip point (y upwards).
    static QColor pixelAt(const QImage& image, double x, double y)
    {
        // Image rows run downwards, so strip row 0 is the last image row: y 68.5 floors to 68 and
        // reads row height - 69. One strip unit is taken as one image pixel.
        return image.pixelColor(int(std::floor(x)), image.height() - 1 - int(std::floor(y)));
    }

    // The limits allow for slight blending at edges but not for a half-covered pixel: blue mixed
    // evenly with white has red and green near 128 and fails.
    static bool isBlue(const QColor& colour) { return colour.blue() > 200 && colour.red() < 40 && colour.green() < 40; }

    // Gives one flag per cell in index order, so comparing with a literal list checks the number
    // of cells too.
    std::vector<bool> cellsWithButtons() const
    {
        std::vector<bool> shown;
        for (unsigned int i = 0; i < view->cellCount(); ++i)
            shown.push_back(view->cellAtIndex(i)->showsButtons());
        return shown;
    }

    // Declared before the view so that it is destroyed after it, members being destroyed in
    // reverse order; the view keeps a plain pointer to it.
    std::unique_ptr<RecordingWindowServices> services;
    std::unique_ptr<KeyFrameView> view;
    std::shared_ptr<NewMotionPath> first;
    std::shared_ptr<NewMotionPath> second;
    boost::shared_ptr<PhotoDocumentTrack> track;
};

// Each case sets a selection, repaints and checks two things that must agree: the number of cells,
// and whether the image is the same as that of the empty strip.
TEST_F(KeyFrameStripTest, OnlyASelectionOfOnePhotosKeyFramesOrPathsGivesCells)
{
    const auto objects = model->addObjectTrack();
    const auto shape = std::make_shared<Orbel::MotionFramework::NewShapeClip>();
    objects->compositedClip()->addClip(shape, Unit(0, 0, 1, 1), MediaTime(0));
    const auto sounds = model->addAudioTrack();
    const auto sound = std::make_shared<Orbel::MotionFramework::NewAudioClip>();
    sounds->compositedClip()->addClip(sound, Unit(0, 0, 0, 0), MediaTime(0));

    struct Case {
        const char* selection;
        std::function<void()> select;
        // The expected count is the number of key frames of the selected photo, not of selected
        // items: one key frame of the first photo gives 3 cells.
        unsigned int cells;
    };
    const Case cases[] = {
        {"nothing", [&] { selection->removeAllSelections(); }, 0},
        {"an object clip", [&] { selection->setSingleSelectedObjectClip(shape); }, 0},
        {"an audio clip", [&] { selection->setSingleSelectedAudioClip(sound); }, 0},
        {"a track", [&] { selection->setSingleSelectedTrack(model->allTracks().front()); }, 0},
        {"a layout", [&] { selection->setSingleSelectedPhotoLayout(track->layoutAtIndex(0)); }, 0},
        {"key frames of two photos",
         [&] {
             // The first call leaves one key frame selected and the toggle adds one of the other
             // photo. A second single selection instead of the toggle would replace the first,
             // leaving a selection of one photo, which has cells.
             selection->setSingleSelectedKeyFrame(first->keyFrames()[0]);
             selection->toggleSelectionOfKeyFrame(second->keyFrames()[0]);
         },
         0},
        {"one key frame of the first photo", [&] { selection->setSingleSelectedKeyFrame(first->keyFrames()[1]); }, 3},
        {"a path of the second photo", [&] { selection->setSingleSelectedSegment(second->paths()[0]); }, 2},
    };
    // The reference image is taken before the loop. The first case must reproduce it pixel for
    // pixel, and the cases with cells must differ from it.
    const QImage empty = [&] {
        selection->removeAllSelections();
        return painted();
    }();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.selection);
        c.select();
        // Painting comes before the count is read, since it is what passes the new selection to
        // the view.
        const QImage image = painted();
        EXPECT_EQ(view->cellCount(), c.cells);
        // Without cells only the hint shows.
        EXPECT_EQ(image == empty, c.cells == 0);
    }
    // The hint is drawn: the empty strip is not one colour.
    const auto inkedPixels = [&] {
        // The corner pixel (0, 0) serves as the background, and every pixel of another colour
        // counts as ink.
        int count = 0;
        for (int y = 0; y < empty.height(); ++y)
            for (int x = 0; x < empty.width(); ++x)
                count += empty.pixel(x, y) != empty.pixel(0, 0) ? 1 : 0;
        return count;
    };
    EXPECT_GT(inkedPixels(), 100) << "no hint in the empty strip";

    // The cells follow the selection's path, reusing and dropping cells.
    selection->setSingleSelectedKeyFrame(first->keyFrames()[2]);
    told();
    // Kept to compare identity after the switch from three cells to two: cell 0 must be the same
    // object, now showing the other photo.
    KeyFrameViewCell* reused = view->cellAtIndex(0);
    selection->setSingleSelectedKeyFrame(second->keyFrames()[1]);
    told();
    // An assertion that stops the test, because cell 1 is dereferenced just below.
    ASSERT_EQ(view->cellCount(), 2u);
    EXPECT_EQ(view->cellAtIndex(0), reused);
    // Key frame, path and colour are checked together, since a reused cell that kept one of them
    // would mix the two photos.
    EXPECT_EQ(view->cellAtIndex(1)->keyFrame(), second->keyFrames()[1]);
    EXPECT_EQ(view->cellAtIndex(1)->motionPath(), second);
    EXPECT_EQ(view->cellAtIndex(1)->color(), second->colorForKeyFrame(second->keyFrames()[1]));
}

TEST_F(KeyFrameStripTest, CellsOfAWidePhotoLieSideBySide)
{
    selection->setSingleSelectedKeyFrame(first->keyFrames()[1]);
    told();
    ASSERT_EQ(view->cellCount(), 3u);
    const KeyFrameViewCell& cell = *view->cellAtIndex(0);
    // The picture is 69 px high, so at 16:9 its width is 69 * 16 / 9 = 122.67. The pixel width
    // drops the fraction and gives 122.
    EXPECT_FLOAT_EQ(cell.imageWidth(), 69.0f * 16.0f / 9.0f);
    EXPECT_EQ(cell.imageWidthInPixels(), 122);
    // The cell is 122 + 2 * 7 = 136 wide, a margin of 7 on each side of the picture. Empty bounds
    // still give the full size.
    EXPECT_EQ(cell.cellSizeForBounds(QRect()), QSize(136, 85));
    EXPECT_EQ(view->cellRectAtIndex(0), QRectF(0, 0, 136, 85));
    EXPECT_EQ(view->cellRectAtIndex(2), QRectF(272, 0, 136, 85));
    // Index 3 is one past the last cell and gives an empty rectangle.
    EXPECT_EQ(view->cellRectAtIndex(3), QRectF(0, 0, 0, 0));
    // Cell 1 starts at x 136, and the margin of 7 puts its picture at 143.
    EXPECT_EQ(cell.imageRectForCell(view->cellRectAtIndex(1)), QRectF(143, 7, 122, 69));
    // The picture of cell 0 ends at x 7 + 122 = 129 and starts at y 7. The button ends at 123 and
    // starts at y 13, so it lies 6 px inside both edges; the clear button ends at 105, another 6
    // px to the left.
    EXPECT_EQ(cell.insertButtonRectForCell(view->cellRectAtIndex(0)), QRectF(111, 13, 12, 12));
    EXPECT_EQ(cell.clearButtonRectForCell(view->cellRectAtIndex(0)), QRectF(93, 13, 12, 12));
    // The anchor is at the middle of the cell's width: 136 + 136 / 2 = 204.
    EXPECT_EQ(view->anchorPointAtIndex(1), QPointF(204, 68));
    // Left and lower edges belong to a cell, right and upper ones do not.
    EXPECT_EQ(view->hitTestForKeyFrameViewCell(QPointF(136, 0)), view->cellAtIndex(1));
    EXPECT_EQ(view->hitTestForKeyFrameViewCell(QPointF(135, 84)), view->cellAtIndex(0));
    EXPECT_EQ(view->hitTestForKeyFrameViewCell(QPointF(135, 85)), nullptr);
    // Three cells of 136 px end at 3 * 136 = 408, so this is the first x to the right of them.
    EXPECT_EQ(view->hitTestForKeyFrameViewCell(QPointF(408, 10)), nullptr);
    // Only the selected key frame's cell has buttons.
    EXPECT_EQ(cellsWithButtons(), std::vector<bool>({false, true, false}));
}

TEST_F(KeyFrameStripTest, ButtonsAreHitOnePixelAroundThem)
{
    selection->setSingleSelectedKeyFrame(first->keyFrames()[0]);
    told();
    // Cell 0's insert button is (111, 13, 12, 12), its clear button (93, 13, 12, 12).
    struct Case {
        QPointF point;
        const char* call;
    };
    // The hit area is the button grown by 1 px, with both ends included. The insert button spans
    // 111 to 123, so x 110 and 124 hit while 109 and 125 miss; vertically 12 and 26 hit and 11
    // misses. For the clear button 92 and 106 hit and 91 misses.
    const Case cases[] = {
        {{117, 19}, "insertKeyFrame"}, {{110, 19}, "insertKeyFrame"}, {{124, 19}, "insertKeyFrame"},
        {{117, 12}, "insertKeyFrame"}, {{117, 26}, "insertKeyFrame"}, {{109, 19}, nullptr},
        {{125, 19}, nullptr},          {{117, 11}, nullptr},          {{99, 19}, "clearKeyFrame"},
        {{92, 19}, "clearKeyFrame"},   {{106, 19}, "clearKeyFrame"},  {{91, 19}, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.point.x()) + ", " + std::to_string(c.point.y()));
        // Selection and call record are reset for each case, so the cell under test has its
        // buttons and no call is carried over from the case before.
        selection->setSingleSelectedKeyFrame(first->keyFrames()[0]);
        told();
        services->calls.clear();
        press(c.point);
        // A null call stands for an empty list, so a miss must not trigger the other button
        // either.
        EXPECT_EQ(services->calls, c.call ? QStringList{c.call} : QStringList());
        // A press beside the buttons selects the cell's key frame alone.
        EXPECT_EQ(selection->selectedKeyFrames().size(), 1u);
    }
    // An unselected cell has no buttons: the press selects its key frame.
    services->calls.clear();
    // The same place within cell 1 as the insert button's centre in cell 0: 136 + 117 = 253.
    press(QPointF(136 + 117, 19));
    EXPECT_TRUE(services->calls.isEmpty());
    EXPECT_TRUE(selection->selectionContainsKeyFrame(first->keyFrames()[1]));
    EXPECT_EQ(selection->selectedKeyFrames().size(), 1u);
}

// The presses build on one another: each expectation depends on the selection left by the press
// before, so the order matters.
TEST_F(KeyFrameStripTest, PressesSelectKeyFramesAndPaths)
{
    // Three key frames, all endpoints: paths 0 (cells 0 to 1) and 1 (cells 1 to 2).
    selection->setSingleSelectedKeyFrame(first->keyFrames()[0]);
    told();
    const auto paths = first->paths();
    ASSERT_EQ(paths.size(), 2u);
    const auto keyFrames = first->keyFrames();
    const unsigned int Shift = Qt::ShiftModifier;
    const unsigned int Ctrl = Qt::ControlModifier;
    // Shift extends from key frame 0 to the pressed cell 2 and takes in the one between, giving 3.
    // At y 32 the point is 36 px from the arrows' line, so the press goes to the cell.
    press(QPointF(2 * 136 + 50, 32), Shift);
    EXPECT_EQ(selection->selectedKeyFrames().size(), 3u);
    // Control toggles: key frame 1 was selected and drops out, leaving 0 and 2.
    press(QPointF(136 + 50, 32), Ctrl);
    EXPECT_FALSE(selection->selectionContainsKeyFrame(keyFrames[1]));
    EXPECT_EQ(selection->selectedKeyFrames().size(), 2u);
    // A plain press replaces the selection of two with the pressed key frame.
    press(QPointF(136 + 50, 32));
    EXPECT_EQ(selection->selectedKeyFrames().size(), 1u);
    EXPECT_TRUE(selection->selectionContainsKeyFrame(keyFrames[1]));

    // The arrows: within 6 px of the line between the anchors at y 68.
    const auto selectedPaths = [&] {
        std::vector<bool> selected;
        for (const auto& path : paths)
            selected.push_back(selection->selectionContainsSegment(path));
        return selected;
    };
    // Path 1 runs from anchor 204 to anchor 340, and y 73 is 5 px from the line, so the arrow wins
    // over the cell beneath it.
    press(QPointF(300, 73));
    EXPECT_EQ(selectedPaths(), std::vector<bool>({false, true}));
    // 5 px off on the other side, on path 0 between anchors 68 and 204. Control adds it to the
    // selected path 1.
    press(QPointF(100, 63), Ctrl);
    EXPECT_EQ(selectedPaths(), std::vector<bool>({true, true}));
    // At exactly 6 px the arrow no longer counts. The press goes to cell 0, and selecting its key
    // frame drops both paths.
    press(QPointF(100, 62), Ctrl);
    EXPECT_EQ(selectedPaths(), std::vector<bool>({false, false})) << "6 px off the line is a cell press";
    EXPECT_EQ(selection->selectedKeyFrames().size(), 1u);
    press(QPointF(300, 68));
    EXPECT_EQ(selectedPaths(), std::vector<bool>({false, true}));
    // Two presses in a row select both paths of the photo, where the single press above selected
    // just one.
    press(QPointF(300, 68), 0, 2);
    EXPECT_EQ(selectedPaths(), std::vector<bool>({true, true}));

    // Outside every cell and arrow nothing changes.
    press(QPointF(600, 40));
    // The point x 600 is beyond the cells, which end at 408, and a press there does not clear the
    // selection.
    EXPECT_EQ(selectedPaths(), std::vector<bool>({true, true}));
    EXPECT_TRUE(services->calls.isEmpty());
}

TEST_F(KeyFrameStripTest, ABlankSlideHasCellsButNoArrowsButtonsOrPathPresses)
{
    const auto slide = redBlankSlide();
    selection->setSingleSelectedKeyFrame(slide->keyFrames()[0]);
    const QImage image = painted();
    ASSERT_EQ(view->cellCount(), 3u);
    // Even cell 0, whose key frame is selected, shows no buttons, unlike the selected cell of a
    // photo.
    EXPECT_EQ(cellsWithButtons(), std::vector<bool>({false, false, false}));
    // The picture is the slide's red; no arrow crosses between the cells.
    const QColor picture = pixelAt(image, 136 + 30, 40);
    EXPECT_TRUE(picture.red() > 200 && picture.green() < 60 && picture.blue() < 60);
    // This is about where the head of an arrow ending at cell 1's anchor (204, 68) would be
    // painted.
    EXPECT_FALSE(isBlue(pixelAt(image, 136 + 68 - 5.5, 70)));
    // The tracker is asked directly at cell 1's anchor, where a photo's arrows would meet, so the
    // result does not depend on how presses are handed out.
    EXPECT_EQ(KeyFrameViewMotionPathMouseTracker(view.get()).hitTestForMotionPath(QPointF(136, 68)), nullptr);
    // A press on the button's place selects, an arrow's place selects the cell's key frame.
    press(QPointF(117, 19));
    // x 146 lies between the anchors 68 and 204, on the line where a photo would have path 0. Here
    // the press reaches cell 1 and selects its key frame.
    press(QPointF(136 + 10, 68));
    EXPECT_TRUE(services->calls.isEmpty());
    EXPECT_TRUE(selection->selectionContainsKeyFrame(slide->keyFrames()[1]));
    EXPECT_TRUE(selection->selectedSegments().empty());
}

// Three cells each lack one of strip, path and key frame, so each failure names exactly the
// missing part.
TEST_F(KeyFrameStripTest, AnIncompleteCellFailsItsChecksInOrder)
{
    const auto path = first;
    KeyFrameViewCell withoutStrip(nullptr);
    withoutStrip.setMotionPath(path);
    withoutStrip.setKeyFrame(path->keyFrames()[0]);
    KeyFrameViewCell withoutPath(view.get());
    withoutPath.setKeyFrame(path->keyFrames()[0]);
    KeyFrameViewCell withoutKeyFrame(view.get());
    withoutKeyFrame.setMotionPath(path);
    EXPECT_EQ(withoutLine(failedCheckText([&] { withoutStrip.cellSizeForBounds(QRect()); })),
              "Kinemora/KeyFrameView: ASSERT FAILED m_key_frame_view != NULL");
    EXPECT_EQ(withoutLine(failedCheckText([&] { withoutPath.cellSizeForBounds(QRect()); })),
              "Kinemora/KeyFrameView: ASSERT FAILED m_motion_path != NULL");
    EXPECT_EQ(withoutLine(failedCheckText([&] { withoutKeyFrame.cellSizeForBounds(QRect()); })),
              "Kinemora/KeyFrameView: ASSERT FAILED m_key_frame != NULL");
    // With all three missing, the strip is the one reported, which shows that it is checked first.
    KeyFrameViewCell empty(nullptr);
    EXPECT_EQ(failedCheck([&] { empty.cellSizeForBounds(QRect()); }), "ASSERT FAILED m_key_frame_view != NULL");
    // Without a path the width needs none of these checks and equals the picture height of 69, as
    // for a square picture.
    EXPECT_FLOAT_EQ(empty.imageWidth(), 69.0f);
}

TEST_F(KeyFrameStripTest, ASharedKeyFramesMarkerIsFilledWhenEitherOfItsPathsIsSelected)
{
    // Cell 1's key frame ends path 0 and starts path 1; its marker is the 3 x 3 square around (204, 68).
    // Its left column lies before path 1's line starts, so only the marker's fill decides its colour.
    const auto paths = first->paths();
    struct Case {
        const char* selected;
        std::vector<std::shared_ptr<Orbel::MotionFramework::Path>> segments;
        bool filled;
    };
    const Case cases[] = {
        {"neither path", {}, false},
        {"the first path", {paths[0]}, true},
        {"the second path", {paths[1]}, true},
        {"both paths", {paths[0], paths[1]}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.selected);
        // An empty selection would give no cells at all, so the case without paths selects key
        // frame 2 instead. That keeps the same three cells while leaving both paths unselected.
        if (c.segments.empty())
            selection->setSingleSelectedKeyFrame(first->keyFrames()[2]);
        else
            selection->setSelectedSegments({c.segments.begin(), c.segments.end()});
        const QImage image = painted();
        ASSERT_EQ(view->cellCount(), 3u);
        // Reads column 203 and strip row 68, the marker's left column.
        EXPECT_EQ(isBlue(pixelAt(image, 203.5, 68.5)), c.filled);
    }
}

// Both edges and both arrow-head places are read from one image, so the selected and unselected
// cells are compared under the same paint.
TEST_F(KeyFrameStripTest, ASelectedCellIsOutlinedInItsColourAndTheArrowHeadIsAtTheLaterCell)
{
    selection->setSingleSelectedKeyFrame(first->keyFrames()[1]);
    const QImage image = painted();
    const QColor outline = getQColor(first->colorForKeyFrame(first->keyFrames()[1]));
    // Just left of the picture of cell 1 (x 143), and of cell 0 (x 7).
    const QColor selectedEdge = pixelAt(image, 142.5, 40);
    const QColor unselectedEdge = pixelAt(image, 6.5, 40);
    // The differences of the three channels are summed and may reach 12 in total, leaving room for
    // rounding and slight blending.
    EXPECT_LE(std::abs(selectedEdge.red() - outline.red()) + std::abs(selectedEdge.green() - outline.green())
                  + std::abs(selectedEdge.blue() - outline.blue()),
              12);
    // An unselected cell shows plain background at the same place, taken from the image's corner
    // pixel.
    EXPECT_EQ(unselectedEdge, image.pixelColor(0, 0));
    // The head of path 0's arrow ends at cell 1's anchor (204, 68), reaching 6.7 px back; none points
    // at cell 0's anchor (68, 68).
    EXPECT_TRUE(isBlue(pixelAt(image, 204 - 5.5, 70.5)));
    // The same offset from cell 0's anchor gives x 62.5, to the left of where path 0 begins.
    EXPECT_FALSE(isBlue(pixelAt(image, 68 - 5.5, 70.5)));
}

TEST_F(KeyFrameStripTest, APaintThatFailsIsReportedAndTheCellsStay)
{
    const auto broken = fixture.adopt("U",
                                      NewMotionPath::newMotionPath({keyFrame(true, 1, 1), keyFrame(true, 1, 0)},
                                                                   std::make_shared<UnframeableImageSource>(),
                                                                   PhotoTrackFixture::AspectRatio));
    addPhotoTrack("(U)");
    selection->setSingleSelectedKeyFrame(broken->keyFrames()[0]);
    ExceptionReportLog& log = ExceptionReportLog::instance();
    // Empties the log first, so that the front entry read below comes from this paint.
    log.take();
    // The image is not needed; the call is made to run the paint, and the error must not escape
    // from it or the test would end here.
    painted();
    const auto reports = log.take();
    ASSERT_FALSE(reports.empty());
    // A report is a pair: the place that caught the error, then a text that contains the error's
    // message.
    EXPECT_EQ(reports.front().first, "KeyFrameView::paintEvent");
    EXPECT_NE(reports.front().second.find("no frame of this picture"), std::string::npos) << reports.front().second;
    // Both cells must still be there with their key frames, though drawing their pictures failed.
    ASSERT_EQ(view->cellCount(), 2u);
    EXPECT_EQ(view->cellAtIndex(1)->keyFrame(), broken->keyFrames()[1]);
    // The strip stays usable: a press still selects.
    press(QPointF(136 + 50, 32));
    // Key frame 0 was selected before, so finding key frame 1 selected shows that the press at x
    // 186 was handled after the failed paint.
    EXPECT_TRUE(selection->selectionContainsKeyFrame(broken->keyFrames()[1]));
}

} // namespace
