// The photo track of a window on the X display as a user sees it: three photos with their thumbnails, the
// second selected (highlight, wide timeline), the transitions between them. The screen's pixels are kept
// in <build>/test-artifacts/timeline/photo-track.png.
#include "Kinemora/Selection/Selection.h"
#include "Kinemora/Timeline/TimelineView.h"
#include "Kinemora/Timeline/Tracks/PhotoTrackView.h"
#include "Kinemora/Tracks/PhotoDocumentTrack.h"
#include "Kinemora/Window/DocumentWindow.h"

#include "MotionFramework/Core/Clip.h"
#include "MotionFramework/PhotoClips/ImageSource.h"
#include "MotionFramework/PhotoClips/MotionPath.h"
#include "PreviewTestSupport.h"
#include "Support/ScreenCapture.h"
#include "Support/TemporaryFolder.h"
#include "Support/WaitUntil.h"
#include "WindowTestSupport.h"

#include <QApplication>
#include <QImage>
#include <QPalette>
#include <QScrollArea>
#include <QWindow>

#include <gtest/gtest.h>

using namespace Kinemora::Testing;

namespace {

using PhotoTrackOnScreen = ApplicationTest::WindowTest;

TEST_F(PhotoTrackOnScreen, ThreePhotosShowTheirThumbnailsOnTheStrip)
{
    if (!runsOnXDisplay())
        return;
    const TemporaryFolder folder;
    // The window's own document, so that it hears of each thumbnail as it arrives.
    auto* window = new DocumentWindow(nullptr);
    const auto model = window->documentModel();
    const auto photos = model->addPhotoTrack();
    for (int n = 0; n < 3; ++n) {
        const QString path = folder.filePath(QStringLiteral("photo%1.png").arg(n));
        ASSERT_TRUE(writeGradientPhoto(path, QColor::fromHsv((n * 97) % 360, 220, 230),
                                       QColor::fromHsv((n * 97 + 150) % 360, 160, 120)));
        model->receiveImage(nullptr, fileURL(path), photos, nullptr, true);
    }
    window->resize(1280, 800);
    window->show();
    window->cleanDocument();
    window->documentModelChanged();
    TimelineView* timeline = window->timelineView();
    timeline->setZoom(0);
    const auto track = model->firstPhotoTrack();
    window->selection()->setSingleSelectedSegment(track->sequenceClipAtIndex(1)->segments().front());
    ASSERT_TRUE(waitUntil([&] { return window->windowHandle() && window->windowHandle()->isExposed(); }));
    // The thumbnails are made on the pool; the strip is drawn again when each arrives.
    ASSERT_TRUE(waitUntil([&] {
        for (const auto& clip : track->sequenceClips())
            if (!std::dynamic_pointer_cast<Orbel::MotionFramework::NewMotionPath>(clip)
                     ->imageSource()
                     ->thumbnailImageModel())
                return false;
        return true;
    }));
    const auto view = timeline->photoTrackView();
    ASSERT_TRUE(view);
    const auto onScreen = [&](float x, float y) {
        return timeline->mapTo(window, QPoint(int(x), timeline->height() - 1 - int(y)));
    };
    const QColor highlight = QApplication::palette().color(QPalette::Highlight);
    const auto isPhoto = [&](const QColor& colour) {
        const bool isHighlight = std::abs(colour.red() - highlight.red()) < 20
            && std::abs(colour.green() - highlight.green()) < 20 && std::abs(colour.blue() - highlight.blue()) < 20;
        return colour.hsvSaturation() > 60 && !isHighlight;
    };
    const auto centres = [&] {
        std::vector<QPoint> points;
        for (const auto& info : view->sequenceClipInfos())
            points.push_back(onScreen(info->rect.origin.x() + info->rect.size.width / 2,
                                      info->rect.origin.y() + info->rect.size.height / 2));
        return points;
    };
    QImage shown;
    const auto thumbnailsShown = [&] {
        for (const QPoint& point : centres())
            if (!isPhoto(shown.pixelColor(point)))
                return false;
        return true;
    };
    // A loaded machine may grab the window before it has painted: judge the first grab with thumbnails.
    waitUntil([&] {
        shown = grabbedWindow(*window);
        return thumbnailsShown();
    });
    const QString file = keptAsArtifact(shown, QStringLiteral("timeline"), QStringLiteral("photo-track.png"));
    ASSERT_EQ(centres().size(), 3u);
    EXPECT_TRUE(thumbnailsShown()) << file.toStdString();
    // The selected photo's box is highlighted beside its thumbnail.
    const auto selected = view->sequenceClipInfos()[1]->rect;
    const QColor besideThumbnail =
        shown.pixelColor(onScreen(selected.origin.x() + 3, selected.origin.y() + selected.size.height / 2));
    EXPECT_LT(std::abs(besideThumbnail.blue() - highlight.blue()), 30) << file.toStdString();
}

} // namespace
