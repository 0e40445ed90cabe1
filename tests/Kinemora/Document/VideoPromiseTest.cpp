// Videos handed to the document arrive through a promise: nothing moves until a poll finds the source
// ready and available, and a source that is not finishes the promise without a clip.
#include <boost/make_shared.hpp>
#include <utility>

#include "DocumentSupport.h"
#include "Kinemora/Document/VideoPromise.h"
#include "Kinemora/Tracks/PhotoDocumentTrack.h"
#include "MediaFileSupport.h"
#include "MotionFramework/Video/TestVideoSource.h"
#include "MotionFramework/Video/VideoClip.h"
#include "OrbelFoundation/URL.h"
#include "PhotoTimingSupport.h"
#include "SettingsTestSupport.h"
#include "Support/FailedCheck.h"
#include "Support/TemporaryFolder.h"

using Kinemora::Testing::failedCheckText;
using Kinemora::Testing::newDocument;
using Kinemora::Testing::PhotoTrackFixture;
using Kinemora::Testing::withoutLine;

namespace {

// A source whose readiness the test decides; counts its preparations.
class ControlledVideoSource : public Orbel::MotionFramework::TestVideoSource {
public:
    // Counting replaces whatever the base class does here, so preparing never alters the two
    // flags; a test sets them itself.
    void prepare() override { ++preparations; }
    bool available() const override { return isAvailable; }
    bool ready() const override { return isReady; }

    // With both flags true by default, a test that leaves them alone gets a source the first poll
    // accepts.
    bool isAvailable = true;
    bool isReady = true;
    int preparations = 0;
};

// Each test plays the poller: it makes a promise, then calls run by hand and looks at the track
// before and after.
class VideoPromiseTest : public Kinemora::Testing::EmptySettingsTest {
protected:
    void SetUp() override
    {
        EmptySettingsTest::SetUp();
        // A lands at index 0 and B at index 1, so the tests count from two clips.
        model->insertTrack(fixture.track("(A7 1 B7)"), Orbel::geometry::Rectangle(0, 0, 1, 1), 0, nullptr);
        track = model->firstPhotoTrack();
    }
    boost::shared_ptr<VideoPromise> promiseBefore(const DocumentModel::Clip& before)
    {
        // The promise shares the fixture's source, so the flags and the preparation count stay
        // within the test's reach after it is made.
        return boost::make_shared<VideoPromise>(source, model->motionModel(), track, before);
    }

    PhotoTrackFixture fixture;
    std::shared_ptr<DocumentModel> model = newDocument();
    boost::shared_ptr<PhotoDocumentTrack> track;
    std::shared_ptr<ControlledVideoSource> source = std::make_shared<ControlledVideoSource>();
};

TEST_F(VideoPromiseTest, TheClipArrivesOnceAtTheFirstPollThatFindsTheSourceReady)
{
    const auto promise = promiseBefore(fixture["B"]);
    // Making the promise already prepares the source, while the track still holds only A and B.
    EXPECT_EQ(source->preparations, 1);
    EXPECT_EQ(track->sequenceClipCount(), 2u);

    bool finished = false;
    const auto clip = promise->run(model, finished);
    ASSERT_TRUE(clip);
    EXPECT_TRUE(finished);
    EXPECT_EQ(clip->videoSource(), source);
    ASSERT_EQ(track->sequenceClipCount(), 3u);
    // The clip goes directly in front of B: A stays at 0, the video takes 1 and B moves to 2.
    EXPECT_EQ(track->sequenceClipAtIndex(1), clip);
    // Still one: the poll reads the state of the source and does not prepare it again.
    EXPECT_EQ(source->preparations, 1);
}

TEST_F(VideoPromiseTest, AMovieFileArrivesAsAClipOfItsLengthBeforeTheClipAskedFor)
{
    if (!Kinemora::Testing::haveFFmpegTool())
        GTEST_SKIP() << "the ffmpeg tool is missing";
    const Kinemora::Testing::TemporaryFolder folder;
    const QString movie = folder.filePath("walk.avi");
    const QString error = Kinemora::Testing::writeMovie(movie);
    ASSERT_TRUE(error.isEmpty()) << error.toStdString();
    const auto url = Kinemora::Testing::fileURL(movie);
    const auto promise = model->receiveVideo(url, track, fixture["B"]);
    EXPECT_EQ(track->sequenceClipCount(), 2u);

    bool finished = false;
    const auto clip = promise->run(model, finished);
    ASSERT_TRUE(clip);
    EXPECT_TRUE(finished);
    ASSERT_EQ(track->sequenceClipCount(), 3u);
    EXPECT_EQ(track->sequenceClipAtIndex(1), clip);
    EXPECT_EQ(clip->videoSource()->URL(), url);
    EXPECT_TRUE(clip->videoSource()->naturalSize() == Orbel::geometry::Size(160, 90));
    // Lengths from 1.95 s to 2.05 s pass.
    EXPECT_NEAR(clip->duration().seconds(), 2.0f, 0.05f);
    // The ratio is compared with that of photo B, not with the 160 by 90 of the movie.
    EXPECT_NEAR(clip->aspectRatio(), fixture["B"]->aspectRatio(), 1e-4);
}

TEST_F(VideoPromiseTest, ABeforeClipThatLeftTheTrackMeanwhileMakesTheVideoAppend)
{
    const auto promise = promiseBefore(fixture["A"]);
    // The promise was made with A as its place, and A goes before the poll. Only B is left, so the
    // video ends up behind it at index 1, giving two clips again.
    track->removeSequenceClip(fixture["A"]);

    bool finished = false;
    const auto clip = promise->run(model, finished);
    ASSERT_EQ(track->sequenceClipCount(), 2u);
    EXPECT_EQ(track->sequenceClipAtIndex(1), clip);
}

TEST_F(VideoPromiseTest, ASourceNotReadyAndAvailableFinishesThePromiseWithoutAClip)
{
    // Preparing happens once, so a poll that finds the source unusable ends the promise.
    for (const auto& [ready, available] : {std::pair{false, false}, std::pair{true, false}, std::pair{false, true}}) {
        SCOPED_TRACE(testing::Message() << "ready " << ready << ", available " << available);
        source->isReady = ready;
        source->isAvailable = available;
        // Reset in each pass, so that a true value can only come from this pass's run.
        bool finished = false;
        // The flags must be set before this line, because the promise is both made and polled
        // here. Ready and available together are left out of the list, being the case that yields
        // a clip.
        EXPECT_FALSE(promiseBefore(nullptr)->run(model, finished));
        EXPECT_TRUE(finished);
        EXPECT_EQ(track->sequenceClipCount(), 2u);
    }

    // The same for a file that is not a video.
    bool finished = false;
    // An unusable file still gives a promise; the failure shows only when it is run.
    const auto unreadable =
        model->receiveVideo(Orbel::Foundation::URL::fromLocalFile(L"/nowhere/not-a-video.mov"), track, nullptr);
    EXPECT_EQ(track->sequenceClipCount(), 2u);
    EXPECT_FALSE(unreadable->run(model, finished));
    EXPECT_TRUE(finished);
    EXPECT_EQ(track->sequenceClipCount(), 2u);

    // A null track, by contrast, fails the check in receiveVideo itself, before there is a promise
    // to run.
    EXPECT_EQ(withoutLine(failedCheckText([&] {
                  model->receiveVideo(Orbel::Foundation::URL::fromLocalFile(L"/nowhere/v.mov"), nullptr, nullptr);
              })),
              "Kinemora/DocumentModel: ASSERT FAILED photo_track != NULL");
}

} // namespace
