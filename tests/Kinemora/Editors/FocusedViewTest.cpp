// The focused photo editor shows what its key frame frames, dragging moves the photo under the fixed
// frame, and without a key frame only the hint is drawn.
#include "Kinemora/Editors/ImageFocusedView.h"

#include "EditorTestSupport.h"
#include "Kinemora/Preferences/Preferences.h"

#include <QPainter>
#include <QPalette>

#include <gtest/gtest.h>

namespace {

using Kinemora::Testing::EditorTest;
using Orbel::geometry::Rectangle;
using Orbel::geometry::Size;
using Orbel::MotionFramework::NewMotionPath;

class FocusedView : public EditorTest {
protected:
    // An 800 x 600 photo, red on its left half and green on its right, framed by (200, 150, 400, 300) in
    // a 400 x 300 view: one view pixel per image unit.
    void SetUp() override
    {
        EditorTest::SetUp();
        const QString file = folder.filePath(QStringLiteral("halves.png"));
        QImage image(800, 600, QImage::Format_RGB32);
        image.fill(Qt::green);
        QPainter(&image).fillRect(0, 0, 400, 600, Qt::red);
        ASSERT_TRUE(image.save(file, "PNG"));
        path = photoOnTrack(file, Size(800, 600), {Rectangle(200, 150, 400, 300), Rectangle(0, 0, 400, 300)});
        view = std::make_unique<ImageFocusedView>(window);
        view->resize(400, 300);
    }

    QColor at(int x, int y) { return pixelUp(picture(*view), x, y); }

    std::shared_ptr<NewMotionPath> path;
    std::unique_ptr<ImageFocusedView> view;
};

TEST_F(FocusedView, ShowsTheKeyFramesPartOfThePhotoAndDraggingMovesThePhotoUnderIt)
{
    const auto keyFrame = path->keyFrames()[0];
    selectKeyFrame(keyFrame);
    view->setMotionPath(path, keyFrame);
    ASSERT_TRUE(waitForPicture([&] { return near(at(100, 150), Qt::red) && near(at(300, 150), Qt::green); }));

    // The photo follows the pointer 100 pixels to the right: the frame moves 100 units to the left.
    EXPECT_TRUE(view->mousePressEvent(QPointF(200, 150), 0));
    view->mouseMoveEvent(QPointF(300, 150), 0);
    view->mouseReleaseEvent(QPointF(300, 150), 0);
    EXPECT_EQ(keyFrame->frameRectangle(), Rectangle(100, 150, 400, 300));
    EXPECT_TRUE(near(at(250, 150), Qt::red));
    EXPECT_TRUE(near(at(350, 150), Qt::green));

    // With snapping the frame stops at the photo's edge however far the photo goes.
    view->mousePressEvent(QPointF(200, 150), 0);
    view->mouseMoveEvent(QPointF(900, -400), 0);
    view->mouseReleaseEvent(QPointF(900, -400), 0);
    EXPECT_EQ(keyFrame->frameRectangle(), Rectangle(0, 300, 400, 300));
    Preferences::instance()->setSnapToGrid(false);
    view->mousePressEvent(QPointF(200, 150), 0);
    view->mouseMoveEvent(QPointF(250, 150), 0);
    view->mouseReleaseEvent(QPointF(250, 150), 0);
    EXPECT_EQ(keyFrame->frameRectangle(), Rectangle(-50, 300, 400, 300));
}

TEST_F(FocusedView, WithoutAKeyFrameOnlyTheHintIsDrawnAndNothingIsDragged)
{
    QPalette palette = view->palette();
    palette.setColor(QPalette::Window, Qt::black);
    view->setPalette(palette);
    view->setAutoFillBackground(true);
    view->setMotionPath(nullptr, nullptr);
    EXPECT_EQ(view->sourceRect(), Rectangle());
    EXPECT_EQ(at(2, 2), QColor(Qt::black)) << "a margin was filled from an undefined rectangle";
    EXPECT_FALSE(view->mousePressEvent(QPointF(200, 150), 0));
}

} // namespace
