#pragma once
// The photo editors over a document window: photos of a chosen size (on no file, or generated in a
// folder so that their pixels load), a wide or focused editor of a given size that follows the window's
// selection, and its pixels with y counted upward as the editors draw.
#include "Window/DocumentWindowCommandSupport.h"

#include "Kinemora/Editors/ImageFocusedView.h"
#include "Kinemora/Editors/ImageWideView.h"
#include "MotionFramework/MotionPathTestSupport.h"
#include "MotionFramework/PhotoClips/KeyFrame.h"
#include "MotionFramework/PhotoClips/MotionPath.h"
#include "OrbelFoundation/MainThreadQueue.h"
#include "Support/TemporaryFolder.h"
#include "Support/WaitUntil.h"

#include <QImage>
#include <QPixmap>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

namespace Kinemora::Testing {

class EditorTest : public DocumentWindowCommandTest {
protected:
    using Point = Orbel::geometry::Point;
    using Rectangle = Orbel::geometry::Rectangle;
    using Size = Orbel::geometry::Size;
    using NewMotionPath = Orbel::MotionFramework::NewMotionPath;

    // A photo of the size with key frames at exactly the frames, alone on a photo track; the file need not
    // exist.
    std::shared_ptr<NewMotionPath> photoOnTrack(const QString& file, const Size& size,
                                                const std::vector<Rectangle>& frames)
    {
        std::vector<std::shared_ptr<KeyFrame>> keyFrames;
        for (const Rectangle& frame : frames) {
            keyFrames.push_back(keyFrame(true, 1, 1));
            keyFrames.back()->setFrameRectangle(frame);
        }
        const auto path = fixture.adopt("P", motionPathOfPhotoFile(file, size, keyFrames, size.width / size.height));
        addPhotoTrack("(P)");
        // The track fits the frames to the movie's shape; the editors take them as they are.
        for (std::size_t index = 0; index < frames.size(); ++index)
            keyFrames[index]->setFrameRectangle(frames[index]);
        return path;
    }

    // A photo file of one colour.
    QString writePhoto(const QSize& size, const QColor& colour)
    {
        const QString path = folder.filePath(QStringLiteral("photo.png"));
        QImage image(size, QImage::Format_RGB32);
        image.fill(colour);
        EXPECT_TRUE(image.save(path, "PNG"));
        return path;
    }

    std::unique_ptr<ImageWideView> wideView(const QSize& size)
    {
        auto view = std::make_unique<ImageWideView>(window);
        view->setSelection(window->selection());
        view->resize(size);
        return view;
    }

    // Selects the key frame, which puts its path on show in the wide editors.
    void selectKeyFrame(const std::shared_ptr<KeyFrame>& keyFrame) { shown().setSingleSelectedKeyFrame(keyFrame); }

    // The pixel at (x, y) of a picture of the view, y counted upward from the bottom row.
    static QColor pixelUp(const QImage& picture, int x, int y)
    {
        return picture.pixelColor(x, picture.height() - 1 - y);
    }

    static QImage picture(QWidget& view) { return view.grab().toImage(); }

    // Waits while the photo loads: its picture comes back through the main-thread queue.
    static ::testing::AssertionResult waitForPicture(const std::function<bool()>& shown)
    {
        return waitUntil(shown, DefaultWaitLimit, [] { Orbel::Foundation::ExecuteMainThreadFunctions(); });
    }

    static bool near(const QColor& a, const QColor& b, int tolerance = 12)
    {
        return std::abs(a.red() - b.red()) <= tolerance && std::abs(a.green() - b.green()) <= tolerance
            && std::abs(a.blue() - b.blue()) <= tolerance;
    }

    TemporaryFolder folder;
};

} // namespace Kinemora::Testing
