// The preview's guides for a drag, and a preview without a document window: no trackers, no drops.
#include "Kinemora/Preview/PreviewView.h"

#include "Kinemora/Preferences/Preferences.h"
#include "Kinemora/Preview/SnapBehavior.h"
#include "Kinemora/Window/DocumentWindow.h"
#include "PreviewTestSupport.h"
#include "SettingsTestSupport.h"

#include <QDragEnterEvent>
#include <QMimeData>
#include <QUrl>

#include <gtest/gtest.h>

using namespace Kinemora::Testing;
using Orbel::geometry::Point;
using Orbel::geometry::Rectangle;
using Orbel::MotionFramework::MediaTime;

namespace {

// Checks which snapping guides a preview offers for a dragged title, and how a preview without a
// document window treats presses and dragged files. The fixture puts a one-photo document and its
// player under a view that is never shown, and the tests call that view directly. Guides are
// compared as pairs of left and right edges in list order, because order decides which guide wins
// a snap.
class PreviewViewGuides : public EmptySettingsTest {
protected:
    void SetUp() override
    {
        EmptySettingsTest::SetUp();
        document = documentWithPhotos(folder, 1);
        player = playerFor(document);
        view = std::make_unique<PreviewView>(nullptr, previewBackground());
        view->resize(800, 360);
        view->setPlayer(player);
    }

    // Each guide's left and right edge.
    std::vector<SnapValues> guideEdges(const PreviewView::ObjectClipSet& visible,
                                       const PreviewView::ObjectClipSet& dragged) const
    {
        const auto behavior = view->buildSnapPointsForTime(MediaTime(0.0f), view->movieRectangle(), visible, dragged);
        std::vector<SnapValues> edges;
        for (const auto& guide : behavior->guides())
            edges.push_back(guide->horizontalPositions());
        return edges;
    }

    // Members are destroyed last to first: the view goes before the player and the document, and
    // the photo's folder goes last.
    TemporaryFolder folder;
    std::shared_ptr<DocumentModel> document;
    std::shared_ptr<Orbel::MotionFramework::Player> player;
    std::unique_ptr<PreviewView> view;
};

TEST_F(PreviewViewGuides, TitleSafeRectanglesThenOtherClipsThenTheMovie)
{
    const Rectangle movie = view->movieRectangle();
    // A 16:9 movie 360 high is 640 wide, leaving 80 on each side of the 800 wide view; the edges
    // expected below rest on this.
    ASSERT_TRUE(movie.equalAlmost(Rectangle(80, 0, 640, 360), 1e-3f));
    const auto still = addTitle(document, Point(0.25f, 0.5f));
    const auto dragged = addTitle(document, Point(0.75f, 0.5f));
    const Rectangle stillFrame = still->calculateFrameForDestinationRect(movie);
    const SnapValues stillEdges{stillFrame.origin.x(), stillFrame.origin.x() + stillFrame.size.width};

    // The dragged title is in the visible set too, yet adds no guide, so it can't snap to itself.
    EXPECT_EQ(guideEdges({still, dragged}, {dragged}), (std::vector<SnapValues>{stillEdges, {80, 720}}));
    Preferences::instance()->setTitleSafe(true);
    // Ten percent of 640 is 64: 80 + 64 = 144 and 720 - 64 = 656. Five percent is 32: 112 and 688.
    EXPECT_EQ(guideEdges({still, dragged}, {dragged}),
              (std::vector<SnapValues>{{144, 656}, {112, 688}, stillEdges, {80, 720}}));
    Preferences::instance()->setSnapToGrid(false);
    EXPECT_TRUE(guideEdges({still, dragged}, {dragged}).empty());
}

TEST_F(PreviewViewGuides, WithoutAWindowThereAreNoTrackersAndDraggedFilesAreRefused)
{
    // The title's centre falls on (400, 180), the point pressed below, so the press can't simply
    // miss it.
    addTitle(document, Point(0.5f, 0.5f));
    EXPECT_FALSE(view->mousePressEvent(QPointF(400, 180), 0)) << "a press on the title was taken";

    QMimeData files;
    files.setUrls({QUrl::fromLocalFile(folder.filePath(QStringLiteral("photo0.png")))});
    QDragEnterEvent enter(QPoint(400, 180), Qt::CopyAction, &files, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(view.get(), &enter);
    EXPECT_FALSE(enter.isAccepted());
}

} // namespace
