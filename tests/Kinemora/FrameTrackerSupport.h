/*
 * Each test starts from a scene built afresh in SetUp, and its input travels the same way as a
 * user's: a point on the photo is mapped to view coordinates and handed to the view's mouse
 * handlers. The view and the window share one selection object, so choosing key frames through the
 * helpers also changes what the view works on. Results are read back from the path's key frames as
 * rectangles in photo pixels. The helpers use the window, path and view directly and therefore
 * work only after SetUp has succeeded.
 */
#pragma once
// The frame editor for tests of its mouse trackers: a document of one 800 x 600 photo in a window, its
// path of two unturned, straight 4:3 key frames, the photo's wide editor at 400 x 300 (one view point is
// two photo pixels) with key frame 0 selected, and presses, moves and releases given in photo pixels.
#include "DocumentSupport.h"
#include "MediaFileSupport.h"
#include "SettingsTestSupport.h"
#include "Support/TemporaryFolder.h"

#include "Kinemora/Editors/ImageWideView.h"
#include "Kinemora/Preferences/Preferences.h"
#include "Kinemora/Selection/Selection.h"
#include "Kinemora/Tracks/PhotoDocumentTrack.h"
#include "Kinemora/Window/DocumentWindow.h"
#include "MotionFramework/PhotoClips/KeyFrame.h"
#include "MotionFramework/PhotoClips/MotionPath.h"
#include "MotionFramework/PhotoClips/Path.h"

#include <gtest/gtest.h>

#include <QColor>
#include <QImage>

#include <memory>
#include <vector>

namespace Kinemora::Testing {

// Owns the window and the view through raw pointers that stay null until SetUp fills them. When an
// assertion ends SetUp early, the test body is skipped but TearDown still runs, and deleting a
// null pointer does nothing.
class FrameTrackerTest : public EmptySettingsTest {
protected:
    using KeyFramePtr = std::shared_ptr<Orbel::MotionFramework::KeyFrame>;
    using Point = Orbel::geometry::Point;
    using Rectangle = Orbel::geometry::Rectangle;

    static constexpr unsigned int Shift = Qt::ShiftModifier;
    static constexpr unsigned int Ctrl = Qt::ControlModifier;

    void SetUp() override
    {
        EmptySettingsTest::SetUp();
        Preferences::instance()->setSnapToGrid(true);
        const QString photo = folder.filePath(QStringLiteral("photo.png"));
        QImage image(800, 600, QImage::Format_RGB32);
        image.fill(QColor(90, 140, 200));
        ASSERT_TRUE(image.save(photo, "PNG"));
        document = newDocument();
        document->receiveImage(nullptr, fileURL(photo), document->addPhotoTrack(), nullptr, true);
        // Called from SetUp and not from a constructor, so an override in a derived fixture is
        // reached. The document has its photo by then.
        window = makeWindow();
        path = std::dynamic_pointer_cast<Orbel::MotionFramework::NewMotionPath>(
            document->allPhotoTracks().front()->sequenceClipAtIndex(0));
        ASSERT_TRUE(path);
        // The indexes 0 and 1 used below and in the tests rely on exactly two key frames.
        ASSERT_EQ(path->keyFrames().size(), 2u);
        path->setAspectRatio(4.0f / 3.0f);
        for (const auto& keyFrame : path->keyFrames()) {
            keyFrame->setTotalRotation(0);
            keyFrame->setIsStraight(true);
        }
        // Both frames are 4:3 like the path and do not overlap: the first ends at 360 across and
        // 280 along the other axis, the second begins at 400 and 300. A point inside one is
        // therefore never inside the other.
        setFrame(0, Rectangle(40, 40, 320, 240));
        setFrame(1, Rectangle(400, 300, 320, 240));
        view = new ImageWideView(window);
        view->setSelection(window->selection());
        view->resize(400, 300);
        select({0});
        ASSERT_TRUE(view->isImageSourceValid());
        ASSERT_EQ(view->imageModelSize(), Orbel::geometry::Size(800, 600));
        // Drops the undo steps left by the preparation, so a test sees only those of its own
        // actions.
        document->removeAllUndoItems();
    }

    void TearDown() override
    {
        // The view goes first, because it was built on the window and uses its selection.
        delete view;
        delete window;
        EmptySettingsTest::TearDown();
    }

    // The window the trackers report to; tests may give one of their own.
    virtual DocumentWindow* makeWindow() { return new DocumentWindow(document); }

    KeyFramePtr keyFrame(unsigned int index) const { return path->keyFrameAtIndex(index); }
    Rectangle frame(unsigned int index) const { return keyFrame(index)->frameRectangle(); }
    void setFrame(unsigned int index, const Rectangle& rectangle) const
    {
        keyFrame(index)->setFrameRectangle(rectangle);
    }

    const std::shared_ptr<Selection>& selection() const { return window->selection(); }
    void select(const std::vector<unsigned int>& indexes) const
    {
        // Clearing first makes the result exactly the given key frames; an empty list leaves none
        // selected.
        selection()->removeAllSelections();
        for (const unsigned int index : indexes)
            selection()->adjustSelectionUsingKeyFrame(keyFrame(index), false, true);
    }
    // The path's first segment instead of key frames: the editor still shows the path.
    void selectPath() const { selection()->setSingleSelectedSegment(path->paths().front()); }
    bool isSelected(unsigned int index) const { return selection()->selectionContainsKeyFrame(keyFrame(index)); }

    // Photo pixels to the editor's tracker points.
    QPointF viewPoint(Point photo) const
    {
        const Point p = view->mapImagePointToView(photo);
        return QPointF(p.x(), p.y());
    }
    bool press(Point photo, unsigned int keys = 0) const { return view->mousePressEvent(viewPoint(photo), keys); }
    void moveTo(Point photo, unsigned int keys = 0) const { view->mouseMoveEvent(viewPoint(photo), keys); }
    void release(Point photo, unsigned int keys = 0) const { view->mouseReleaseEvent(viewPoint(photo), keys); }
    void drag(Point from, Point to, unsigned int keys = 0) const
    {
        // There is a single move, straight to the target, and the same modifier keys are held
        // throughout. The result of the press is dropped, so a test that needs it calls press
        // itself.
        press(from, keys);
        moveTo(to, keys);
        release(to, keys);
    }
    // The view also gets a move between press and release, over no distance.
    void click(Point at, unsigned int keys = 0) const { drag(at, at, keys); }

    static ::testing::AssertionResult near(const Rectangle& actual, const Rectangle& expected, float tolerance = 1e-2f)
    {
        if (actual.equalAlmost(expected, tolerance))
            return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << actual << " instead of " << expected;
    }

    // Declared first and so destroyed last, after the document and path that use the photo in it.
    TemporaryFolder folder;
    std::shared_ptr<DocumentModel> document;
    DocumentWindow* window = nullptr;
    std::shared_ptr<Orbel::MotionFramework::NewMotionPath> path;
    ImageWideView* view = nullptr;
};

} // namespace Kinemora::Testing
