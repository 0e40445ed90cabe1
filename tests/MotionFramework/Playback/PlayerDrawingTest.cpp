// The player's frames through a recording painter: the mode each is built in, the last good frame shown
// again when one fails (and not after scrubbing or a stop), the player's colour behind a translucent
// movie background, the rectangle later frames use, and an empty movie.
#include "PlayerTestSupport.h"

#include "Imaging/Images/Image.h"
#include "Imaging/Models/ImageModel.h"
#include "Imaging/Models/ImageModelCache.h"
#include "OrbelFoundation/ExceptionReportLog.h"
#include "Support/PixelAssertions.h"

#include <gtest/gtest.h>

#include <QImage>

using namespace PlayerTest;
using Kinemora::Testing::pixelNear;

namespace {

// The pixel checks rely on this width: the halves meet at x = 32, so x = 8 lies well inside the
// left one and x = 56 inside the right one.
const Rectangle Frame(0, 0, 64, 48);

// Holds one player, driven by a manual clock, and a painter that records the models it is given.
// SetUp empties the exception log so that each test counts only its own reports.
class PlayerDrawing : public ::testing::Test {
protected:
    void SetUp() override { ExceptionReportLog::instance().take(); }
    void TearDown() override
    {
        // The pointer is null when no player was made. One that is still here is stopped before it
        // is let go, and letting go has to succeed.
        if (player) {
            player->stopPlayingOnlyPaused(false);
            EXPECT_TRUE(letGo(player));
        }
    }

    void makePlayer(const Movie& m) { player = playerFor(m, clock); }

    // Members are destroyed in reverse order, so this one and the clock, both declared before the
    // player, outlive it.
    ScriptedMixes noMix;
    std::shared_ptr<ManualClock> clock = std::make_shared<ManualClock>();
    std::shared_ptr<Player> player;
    const std::shared_ptr<RecordingPainter> painter = std::make_shared<RecordingPainter>();
};

QImage pixels(const ImageModelPtr& model)
{
    return Orbel::Imaging::getQImage(model->image());
}

} // namespace

TEST_F(PlayerDrawing, PlayingFramesAreBuiltInMode2AndStillOnesInMode1)
{
    // The cases share one player and run in this order, each state being reached from the one
    // before; "paused" only works directly after "playing".
    const struct {
        const char* state;
        int mode;
    } cases[] = {{"stopped", 1}, {"playing", 2}, {"paused", 1}, {"stopped again", 1}};
    const Movie m = movie(10.0f);
    makePlayer(m);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.state);
        // Only the mode 2 case starts playing. The next one finds the player playing and pauses it
        // with true; the first and the last find it not playing and stop it with false.
        if (c.mode == 2)
            player->beginPlaying();
        else if (player->isPlaying())
            player->stopPlayingOnlyPaused(true);
        else
            player->stopPlayingOnlyPaused(false);
        player->drawImage(painter, Frame);
        EXPECT_EQ(m.clip->modes.back(), c.mode);
        // With -1 the mode follows the player's state, so it must agree with what drawImage() has
        // just used.
        EXPECT_TRUE(player->imageModelToDraw(-1));
        EXPECT_EQ(m.clip->modes.back(), c.mode);
    }
    // An export-quality frame of the position, whatever the player does.
    player->beginPlaying();
    // An explicit 0 overrides the state: the player is playing, yet the frame is not built in mode
    // 2.
    EXPECT_TRUE(player->imageModelToDraw(0));
    EXPECT_EQ(m.clip->modes.back(), 0);
}

TEST_F(PlayerDrawing, AFrameThatCannotBeBuiltShowsThePreviousOneUntilScrubbingOrAStopDropsIt)
{
    const struct {
        const char* between;
        bool previousShown;
    } cases[] = {{"nothing", true}, {"a pause", true}, {"scrubbing", false}, {"a stop", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.between);
        const Movie m = movie(10.0f);
        makePlayer(m);
        // The painter is shared by all the cases while the movie and player are new in each, so
        // the frames recorded for the last case have to go.
        painter->drawn.clear();
        player->drawImage(painter, Frame);
        ASSERT_EQ(painter->drawn.size(), 1u);
        const ImageModelPtr good = painter->drawn[0];

        const std::string between = c.between;
        if (between == "a pause" || between == "a stop") {
            player->beginPlaying();
            // True only pauses and keeps the last good frame; false is a full stop and drops it.
            player->stopPlayingOnlyPaused(between == "a pause");
        } else if (between == "scrubbing") {
            player->beginScrubbing();
            player->endScrubbing();
        }
        // The clip starts failing only now, after one good frame and the step in between, so the
        // next drawing is the first that fails.
        m.clip->failing = true;
        player->drawImage(painter, Frame);
        if (c.previousShown) {
            ASSERT_EQ(painter->drawn.size(), 2u);
            // The very same model is expected, not an equal one: the earlier frame is shown again
            // without being rebuilt.
            EXPECT_EQ(painter->drawn[1], good);
        } else {
            EXPECT_EQ(painter->drawn.size(), 1u);
        }
        const auto reports = ExceptionReportLog::instance().take();
        // The failure is reported whether or not an older frame could stand in for it. Taking the
        // reports also empties the log for the next case.
        ASSERT_EQ(reports.size(), 1u);
        EXPECT_EQ(reports[0].first, "Player::drawImage");
        EXPECT_NE(reports[0].second.find("no frame"), std::string::npos) << reports[0].second;
        ASSERT_TRUE(letGo(player));
    }
}

TEST_F(PlayerDrawing, ThePlayersColourShowsOnlyBehindATranslucentMovieBackground)
{
    // The movie's picture covers the left half in blue; the right half shows the movie's background over
    // the player's grey.
    const struct {
        // Half-transparent red over the grey of 128 gives red 0.5 * 255 + 0.5 * 128, about 191,
        // and 64 for green and blue. At alpha 0 the grey shows unchanged, and at alpha 1 not at
        // all.
        Color background;
        QColor right;
        QColor rightWithoutFraming;
    } cases[] = {{Color::red(), QColor(255, 0, 0), QColor(255, 0, 0)},
                 {Color(1, 0, 0, 0.5f), QColor(191, 64, 64), QColor(255, 0, 0, 127)},
                 {Color(1, 0, 0, 0), QColor(128, 128, 128), QColor(0, 0, 0, 0)}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.background.alphaComponent());
        const Movie m = movie(10.0f, c.background, Color::blue(), 0.5f);
        makePlayer(m);
        painter->drawn.clear();
        player->drawImage(painter, Frame);
        ASSERT_EQ(painter->drawn.size(), 1u);
        const QImage drawn = pixels(painter->drawn[0]);
        ASSERT_EQ(drawn.size(), QSize(64, 48));
        EXPECT_TRUE(pixelNear(drawn, 8, 24, Qt::blue));
        EXPECT_TRUE(pixelNear(drawn, 56, 24, c.right));

        // Without the framing the movie's own background shows.
        const QImage bare = pixels(player->imageModelToDraw(-1));
        EXPECT_TRUE(pixelNear(bare, 8, 24, Qt::blue));
        EXPECT_TRUE(pixelNear(bare, 56, 24, c.rightWithoutFraming));
        ASSERT_TRUE(letGo(player));
    }
}

TEST_F(PlayerDrawing, TheRectangleOfTheLastDrawingIsUsedByLaterFrames)
{
    const Movie m = movie(10.0f);
    makePlayer(m);
    // Before the first drawing there is no rectangle to reuse, only the default one.
    EXPECT_EQ(player->frameRect(), Rectangle());
    const Rectangle rectangle(10, 20, 80, 60);
    player->drawImage(painter, rectangle);
    EXPECT_EQ(player->frameRect(), rectangle);
    // imageModelToDraw() is given no rectangle, so the extent, including its origin at 10, 20, can
    // only come from the drawing before.
    EXPECT_EQ(player->imageModelToDraw(-1)->extent(), rectangle);
}

TEST_F(PlayerDrawing, AnEmptyMovieDrawsNothingAndEmptiesTheCache)
{
    const Movie m{NewMotionModel::newMotionModel(4.0f / 3.0f, Color::black()), nullptr};
    makePlayer(m);
    const auto& cache = player->session()->imageModelCache;
    // An entry is put in by hand, because an empty movie would add none and the emptying could not
    // be seen.
    cache->insertImageModelWithSignature(
        Orbel::Imaging::ImageModelFactory::instance()->nullImageModelWithSize(Size(8, 8)),
        Orbel::Imaging::ImageModelCacheSignature());
    ASSERT_EQ(cache->entries().size(), 1u);

    player->drawImage(painter, Frame);
    EXPECT_TRUE(painter->drawn.empty());
    EXPECT_TRUE(cache->entries().empty());
    // Without a movie to show, asking for a frame directly yields a null model and not a blank
    // picture.
    EXPECT_FALSE(player->imageModelToDraw(-1));
}
