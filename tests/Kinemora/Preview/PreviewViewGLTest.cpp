// The preview on the X display with OpenGL, as a user sees it: the frame buffer against the player's own
// picture, the bars beside a narrower movie, a collage of turned photos, the hint of an empty document, the
// title-safe guides and the selection outlines. Screenshots are kept in <build>/test-artifacts/preview/.
#include "Kinemora/Preview/PreviewGLWidget.h"
#include "Kinemora/Preview/PreviewView.h"

#include "BuiltInPlugInsSupport.h"
#include "Kinemora/Preferences/Preferences.h"
#include "Kinemora/Selection/Selection.h"
#include "Kinemora/Tracks/PhotoDocumentTrack.h"
#include "Kinemora/Tracks/PhotoLayout.h"
#include "Kinemora/Window/DocumentWindow.h"
#include "MotionFramework/Composition/ConnectedClip.h"
#include "MotionFramework/Effects/ConfigurableEffect.h"
#include "MotionFramework/Effects/Transition.h"
#include "MotionFramework/PlugIns/TransitionEffectBehavior.h"
#include "PreviewTestSupport.h"
#include "SettingsTestSupport.h"
#include "Support/WaitUntil.h"
#include "Transitions/Layouts/CollageLayout.h"

#include <QWindow>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

using namespace Kinemora::Testing;
using Orbel::geometry::Rectangle;
using Orbel::MotionFramework::MediaTime;

namespace {

QString keptAs(const QImage& image, const QString& name)
{
    return keptAsArtifact(image, QStringLiteral("preview"), name);
}

QRect pixelsOf(const Rectangle& rectangle, int viewHeight)
{
    // y up to rows from the top.
    return QRect(qRound(rectangle.origin.x()), viewHeight - qRound(rectangle.origin.y() + rectangle.size.height),
                 qRound(rectangle.size.width), qRound(rectangle.size.height));
}

// The mean absolute difference per channel (R, G, B) inside the area.
double meanDifference(const QImage& a, const QImage& b, const QRect& area)
{
    const QImage x = a.convertToFormat(QImage::Format_RGB32);
    const QImage y = b.convertToFormat(QImage::Format_RGB32);
    double sum = 0;
    for (int row = area.top(); row <= area.bottom(); ++row) {
        for (int column = area.left(); column <= area.right(); ++column) {
            const QRgb p = x.pixel(column, row), q = y.pixel(column, row);
            sum += std::abs(qRed(p) - qRed(q)) + std::abs(qGreen(p) - qGreen(q)) + std::abs(qBlue(p) - qBlue(q));
        }
    }
    return sum / (3.0 * area.width() * area.height());
}

bool near(QRgb pixel, QColor colour, int tolerance = 12)
{
    return std::abs(qRed(pixel) - colour.red()) <= tolerance && std::abs(qGreen(pixel) - colour.green()) <= tolerance
        && std::abs(qBlue(pixel) - colour.blue()) <= tolerance;
}

int pixelsNear(const QImage& image, const QRect& area, QColor colour, int tolerance = 12)
{
    int count = 0;
    for (int row = area.top(); row <= area.bottom(); ++row)
        for (int column = area.left(); column <= area.right(); ++column)
            count += image.rect().contains(column, row) && near(image.pixel(column, row), colour, tolerance);
    return count;
}

class PreviewViewGL : public EmptySettingsTest {
protected:
    void TearDown() override
    {
        delete view;
        if (player)
            player->stopPlayingOnlyPaused(false);
        player.reset();
        EmptySettingsTest::TearDown();
    }

    // A shown preview of the size over the document, without a window unless one is given.
    void showPreview(const std::shared_ptr<DocumentModel>& document, QSize size, DocumentWindow* window = nullptr)
    {
        player = playerFor(document);
        view = new PreviewView(window, previewBackground());
        view->resize(size);
        view->setPlayer(player);
        view->show();
        ASSERT_TRUE(waitUntil([&] { return view->windowHandle() && view->windowHandle()->isExposed(); }));
    }

    // The frame buffer after a paint of what the view shows now.
    QImage frameBuffer()
    {
        view->glWidget()->repaint();
        return view->glWidget()->grabFrameBuffer().convertToFormat(QImage::Format_RGB32);
    }

    // The player's picture at the time, once the photos have loaded in the background and it stands still.
    QImage settledPlayerPicture(float seconds, QSize size, const Rectangle& movie)
    {
        player->setPlayTime(MediaTime(seconds));
        const QRect inside = pixelsOf(movie, size.height());
        QImage expected;
        EXPECT_TRUE(waitUntil([&] {
            const QImage previous = expected;
            expected = playerPicture(*player, size, movie);
            return previous == expected
                && pixelsNear(expected, inside, background) < inside.width() * inside.height() / 2;
        }));
        return expected;
    }

    const QColor background = getQColor(previewBackground());
    TemporaryFolder folder;
    std::shared_ptr<Orbel::MotionFramework::Player> player;
    PreviewView* view = nullptr;
};

TEST_F(PreviewViewGL, TheFrameBufferShowsThePlayersPictureWithBarsBesideANarrowerMovie)
{
    if (!runsOnXWithSoftwareGL())
        return;
    const auto document = documentWithPhotos(folder, 2);
    // Twice as wide as the movie's 16:9.
    const QSize size(640, 180);
    ASSERT_NO_FATAL_FAILURE(showPreview(document, size));
    const Rectangle movie = view->movieRectangle();
    ASSERT_LT(movie.size.width, size.width() - 100.0f);
    const QRect inside = pixelsOf(movie, size.height());

    const QImage expected = settledPlayerPicture(2.0f, size, movie);
    ASSERT_FALSE(HasFailure());
    const QImage shown = frameBuffer();
    keptAs(shown, QStringLiteral("frame-at-2s.png"));
    keptAs(expected, QStringLiteral("player-at-2s.png"));
    EXPECT_LE(meanDifference(shown, expected, inside), 2.0);

    // The background on both sides of the movie, all the way up.
    const QRect left(0, 0, inside.left() - 1, size.height());
    const QRect right(inside.right() + 2, 0, size.width() - inside.right() - 2, size.height());
    EXPECT_EQ(pixelsNear(shown, left, background), left.width() * left.height());
    EXPECT_EQ(pixelsNear(shown, right, background), right.width() * right.height());
}

// A quarter into the dissolve, so that weights given the wrong way round show; the surface without a stencil
// mixes the photos' layers in two passes of one texture each.
TEST_F(PreviewViewGL, ADissolveShowsThePlayersMixOfBothPhotos)
{
    if (!runsOnXWithSoftwareGL())
        return;
    const auto document = documentWithPhotos(folder, 2);
    const auto transitions = document->allPhotoTracks().front()->transitions();
    ASSERT_FALSE(transitions.empty());
    ASSERT_EQ(transitions.front()->transitionEffect()->identifier(),
              Orbel::Foundation::String(Orbel::MotionFramework::Transition::DissolveIdentifier));
    const QSize size(640, 360);
    ASSERT_NO_FATAL_FAILURE(showPreview(document, size));
    EXPECT_TRUE(view->glWidget()->drawsWithoutStencil());
    const Rectangle movie = view->movieRectangle();
    const QRect inside = pixelsOf(movie, size.height());

    // The first photo's six seconds end in the transition's second.
    const QImage first = settledPlayerPicture(5.9f, size, movie);
    const QImage expected = settledPlayerPicture(6.25f, size, movie);
    const QImage shown = frameBuffer();
    keptAs(shown, QStringLiteral("dissolve.png"));
    keptAs(expected, QStringLiteral("dissolve-player.png"));
    EXPECT_LE(meanDifference(shown, expected, inside), 2.0);
    EXPECT_GT(meanDifference(expected, first, inside), 5.0);
    EXPECT_FALSE(view->glWidget()->paintsThroughStencilFramebuffer());
}

TEST_F(PreviewViewGL, AFrameClippedToAShapeIsDrawnWithAStencilAndTheNextPlainOneWithout)
{
    if (!runsOnXWithSoftwareGL())
        return;
    registerBuiltInPlugInsOnce();
    const auto document = documentWithPhotos(folder, 2);
    const auto transitions = document->allPhotoTracks().front()->transitions();
    ASSERT_FALSE(transitions.empty());
    // A round iris: the second photo clipped to a growing circle over the first.
    Orbel::Foundation::Properties circle;
    circle.setPropertyForKey(boost::any(2), L"inputShape");
    const auto iris =
        std::make_shared<Orbel::MotionFramework::ConfigurableEffect>(L"com.orbelworks.core.Iris2DTransition", circle);
    Orbel::MotionFramework::TransitionEffectBehavior::initialize(iris);
    transitions.front()->setTransitionEffect(iris);
    const QSize size(640, 360);
    ASSERT_NO_FATAL_FAILURE(showPreview(document, size));
    EXPECT_TRUE(view->glWidget()->drawsWithoutStencil());
    const Rectangle movie = view->movieRectangle();
    const QRect inside = pixelsOf(movie, size.height());

    const auto shownAt = [&](float seconds, const QString& name) {
        const QImage expected = settledPlayerPicture(seconds, size, movie);
        const QImage shown = frameBuffer();
        keptAs(shown, name + QStringLiteral(".png"));
        keptAs(expected, name + QStringLiteral("-player.png"));
        EXPECT_LE(meanDifference(shown, expected, inside), 2.0) << name.toStdString();
        return shown;
    };
    // The first photo's six seconds end in the transition's second.
    const QImage opening = shownAt(6.5f, QStringLiteral("iris"));
    EXPECT_TRUE(view->glWidget()->paintsThroughStencilFramebuffer());
    // Both photos show: the clip held.
    const QImage before = shownAt(1.0f, QStringLiteral("before-iris"));
    EXPECT_GT(meanDifference(opening, before, inside), 5.0);
    EXPECT_FALSE(view->glWidget()->paintsThroughStencilFramebuffer());
    frameBuffer();
    EXPECT_FALSE(view->glWidget()->paintsThroughStencilFramebuffer());
}

// Two photos of a collage, each turned in its place and cut to its own turned frame: the frames clip by drawing
// only the part of each photo inside them, so the surface without a stencil draws them as the player does.
TEST_F(PreviewViewGL, ACollagesTurnedPhotosAreDrawnWithoutAStencilAsThePlayerDrawsThem)
{
    if (!runsOnXWithSoftwareGL())
        return;
    registerBuiltInPlugInsOnce();
    const auto document = documentWithPhotos(folder, 3);
    const auto track = document->allPhotoTracks().front();
    track->groupSequenceClips({track->sequenceClipAtIndex(0), track->sequenceClipAtIndex(1)});
    boost::shared_ptr<PhotoLayout> collage;
    for (const auto& layout : track->layouts()) {
        if (layout->sequenceClips().size() == 2)
            collage = layout;
    }
    ASSERT_TRUE(collage);
    const auto group = collage->group.lock();
    group->setLayoutIdentifier(Orbel::Layouts::CollageLayoutIdentifier);
    // Fixed places, one photo turned each way.
    const float places[][3] = {{0.3f, 0.35f, 0.2f}, {0.7f, 0.6f, 0.75f}};
    std::size_t placed = 0;
    for (const auto& clip : group->clips()) {
        const float* place = places[std::min<std::size_t>(placed++, 1)];
        clip->setValueForClipAttribute(place[0], Orbel::Layouts::CollageLayoutPlugIn::DropDestXKey);
        clip->setValueForClipAttribute(place[1], Orbel::Layouts::CollageLayoutPlugIn::DropDestYKey);
        clip->setValueForClipAttribute(place[2], Orbel::Layouts::CollageLayoutPlugIn::DropRotationKey);
    }
    const QSize size(640, 360);
    ASSERT_NO_FATAL_FAILURE(showPreview(document, size));
    EXPECT_TRUE(view->glWidget()->drawsWithoutStencil());
    const Rectangle movie = view->movieRectangle();
    const QRect inside = pixelsOf(movie, size.height());

    // Late in the group, both photos on the pile.
    const float seconds = collage->startTime + 0.8f * (collage->endTime - collage->startTime);
    // The pile leaves more than half of the movie's background: settled once two pictures agree.
    player->setPlayTime(MediaTime(seconds));
    QImage expected;
    int agreeing = 0;
    ASSERT_TRUE(waitUntil([&] {
        const QImage previous = expected;
        expected = playerPicture(*player, size, movie);
        agreeing = previous == expected ? agreeing + 1 : 0;
        return agreeing >= 2;
    }));
    const QImage shown = frameBuffer();
    keptAs(shown, QStringLiteral("collage.png"));
    keptAs(expected, QStringLiteral("collage-player.png"));
    EXPECT_LE(meanDifference(shown, expected, inside), 2.0);
    EXPECT_FALSE(view->glWidget()->paintsThroughStencilFramebuffer());
    // The photos leave some of the movie's background: the pile is no full-frame photo.
    EXPECT_GT(pixelsNear(shown, inside, background, 2), inside.width() * inside.height() / 20);
}

TEST_F(PreviewViewGL, AnEmptyDocumentShowsTheBackgroundAndTheHintOnlyEvenWithTitleSafeOn)
{
    if (!runsOnXWithSoftwareGL())
        return;
    Preferences::instance()->setTitleSafe(true);
    const QSize size(640, 360);
    ASSERT_NO_FATAL_FAILURE(showPreview(newDocument(), size));
    const QImage shown = frameBuffer();
    keptAs(shown, QStringLiteral("empty-document.png"));

    const QColor lightGray = getQColor(Orbel::Graphics::Color::lightGray());
    int hint = 0, other = 0;
    for (int row = 0; row < size.height(); ++row) {
        for (int column = 0; column < size.width(); ++column) {
            const QRgb pixel = shown.pixel(column, row);
            // Text edges blend the hint's gray into the background: grays between the two.
            const bool gray = qRed(pixel) == qGreen(pixel) && qGreen(pixel) == qBlue(pixel)
                && qRed(pixel) >= lightGray.red() - 2 && qRed(pixel) <= background.red() + 2;
            if (!gray)
                ++other;
            else if (near(pixel, lightGray, 2))
                ++hint;
        }
    }
    EXPECT_EQ(other, 0) << "no cyan guides, no frame";
    EXPECT_GT(hint, 500);
    // The hint sits in the middle.
    EXPECT_EQ(pixelsNear(shown, QRect(0, 0, 90, size.height()), lightGray), 0);
    EXPECT_EQ(pixelsNear(shown, QRect(550, 0, 90, size.height()), lightGray), 0);
    EXPECT_EQ(pixelsNear(shown, QRect(0, 0, size.width(), 140), lightGray), 0);
    EXPECT_EQ(pixelsNear(shown, QRect(0, 220, size.width(), 140), lightGray), 0);
    EXPECT_GT(pixelsNear(shown, QRect(90, 140, 460, 80), lightGray), 500);
}

TEST_F(PreviewViewGL, TitleSafeOnDrawsCyanOnTheFiveAndTenPercentRectanglesOfTheMovie)
{
    if (!runsOnXWithSoftwareGL())
        return;
    const auto document = documentWithPhotos(folder, 1);
    const QSize size(800, 360);
    ASSERT_NO_FATAL_FAILURE(showPreview(document, size));
    const QImage before = frameBuffer();
    Preferences::instance()->setTitleSafe(true);
    const QImage shown = frameBuffer();
    keptAs(shown, QStringLiteral("title-safe.png"));

    const Rectangle movie = view->movieRectangle();
    const QColor cyan(Qt::cyan);
    for (const double fraction : {0.05, 0.1}) {
        SCOPED_TRACE(fraction);
        const float dx = float(fraction * movie.size.width), dy = float(fraction * movie.size.height);
        const int leftColumn = qRound(movie.origin.x() + dx);
        const int rightColumn = qRound(movie.origin.x() + movie.size.width - dx) - 1;
        const int topRow = qRound(dy);
        const int middle = size.height() / 2;
        // Each vertical edge: a cyan pixel in the column band around it, halfway up.
        EXPECT_GT(pixelsNear(shown, QRect(leftColumn - 1, middle - 2, 3, 5), cyan), 0);
        EXPECT_GT(pixelsNear(shown, QRect(rightColumn - 1, middle - 2, 3, 5), cyan), 0);
        EXPECT_GT(pixelsNear(shown, QRect(size.width() / 2 - 2, topRow - 1, 5, 3), cyan), 0);
    }
    // Nothing cyan outside the movie, nor before the guides were on.
    const QRect bar(0, 0, qRound(movie.origin.x()) - 1, size.height());
    EXPECT_EQ(pixelsNear(shown, bar, cyan, 40), 0);
    EXPECT_EQ(pixelsNear(before, before.rect(), cyan, 40), 0);
}

TEST_F(PreviewViewGL, SelectionOutlinesShowOnlyWhileThePlayerDoesNotPlay)
{
    if (!runsOnXWithSoftwareGL())
        return;
    const auto document = documentWithPhotos(folder, 1);
    const auto title = addTitle(document, Orbel::geometry::Point(0.5f, 0.5f));
    auto* window = new DocumentWindow(document);
    ASSERT_NO_FATAL_FAILURE(showPreview(document, QSize(640, 360), window));
    window->selection()->setSingleSelectedObjectClip(title);

    const QColor green(0, 255, 0);
    const QRect titleArea =
        pixelsOf(title->calculateFrameForDestinationRect(view->movieRectangle()), 360).adjusted(-3, -3, 3, 3);
    const QImage stopped = frameBuffer();
    keptAs(stopped, QStringLiteral("outline-stopped.png"));
    EXPECT_GT(pixelsNear(stopped, titleArea, green, 40), 20);

    player->beginPlaying();
    ASSERT_TRUE(player->isPlaying());
    const QImage playing = frameBuffer();
    keptAs(playing, QStringLiteral("outline-playing.png"));
    EXPECT_EQ(pixelsNear(playing, titleArea, green, 40), 0);

    player->stopPlayingOnlyPaused(true);
    EXPECT_GT(pixelsNear(frameBuffer(), titleArea, green, 40), 20);
    delete view;
    view = nullptr;
    delete window;
}

} // namespace
