// The window's periodic poll of videos on their way in: each arrives once, joins selected photos, and a
// poll that throws part-way neither loses the videos after it nor inserts those before it again.
#include "Kinemora/Document/VideoPromise.h"
#include "Kinemora/Window/DocumentWindow.h"

#include "MotionFramework/Video/TestVideoSource.h"
#include "MotionFramework/Video/VideoClip.h"
#include "OrbelFoundation/ExceptionManager.h"
#include "PlaybackWindowSupport.h"

#include <boost/make_shared.hpp>

#include <algorithm>
#include <stdexcept>

#include <gtest/gtest.h>

namespace {

using Orbel::Foundation::ExceptionManager;
using Orbel::MotionFramework::VideoClip;

// A source that is ready at once, unless the test makes its readiness check throw.
class PollableVideoSource : public Orbel::MotionFramework::TestVideoSource {
public:
    // Empty because ready() answers without any preparation.
    void prepare() override {}
    bool available() const override { return true; }
    bool ready() const override
    {
        // Read at each call, so a test can break a source for one poll and mend it for the next.
        if (throws)
            throw std::runtime_error("the source broke");
        return true;
    }

    bool throws = false;
};

class ReportedContexts : public ExceptionManager::Handler {
public:
    void handleException(const std::string& context, const std::string&) override { contexts.push_back(context); }
    std::vector<std::string> contexts;
};

class WindowVideoPromises : public Kinemora::Testing::PlaybackWindowTest {
protected:
    void SetUp() override
    {
        PlaybackWindowTest::SetUp();
        // The handler list belongs to one shared instance, so a handler added here would outlast
        // the test if TearDown() did not take it out.
        ExceptionManager::instance().handlers.push_back(reports);
    }

    void TearDown() override
    {
        auto& handlers = ExceptionManager::instance().handlers;
        // Compares by pointer, so handlers that others registered stay in the list.
        handlers.erase(std::remove(handlers.begin(), handlers.end(), reports), handlers.end());
        PlaybackWindowTest::TearDown();
    }

    std::shared_ptr<PollableVideoSource> promiseVideo()
    {
        auto source = std::make_shared<PollableVideoSource>();
        // The window gets the promise and the test keeps the source, through which it steers
        // readiness and later finds the clip.
        window->addVideoPromise(boost::make_shared<VideoPromise>(source, model->motionModel(), track, nullptr));
        return source;
    }

    // How often the track holds a clip of the source.
    int clipsOf(const std::shared_ptr<PollableVideoSource>& source)
    {
        int found = 0;
        // Clips of other kinds fail the cast and are passed over; a video counts when it holds
        // this very source object.
        for (const auto& clip : track->sequenceClips())
            if (const auto video = std::dynamic_pointer_cast<VideoClip>(clip); video && video->videoSource() == source)
                ++found;
        return found;
    }

    boost::shared_ptr<ReportedContexts> reports = boost::make_shared<ReportedContexts>();
};

TEST_F(WindowVideoPromises, AThrowPartWayKeepsTheRestPendingAndNeverInsertsAVideoTwice)
{
    const auto before = promiseVideo();
    const auto broken = promiseVideo();
    const auto after = promiseVideo();
    broken->throws = true;

    // The first source is inserted, the second throws and the third is not reached. That leaves
    // two promises pending, the broken one and the one after it.
    window->periodic();
    EXPECT_EQ(clipsOf(before), 1);
    EXPECT_EQ(clipsOf(broken), 0);
    EXPECT_EQ(clipsOf(after), 0);
    EXPECT_EQ(window->videoPromises().size(), 2u);
    // The exception does not leave periodic(): it reaches the registered handlers under this
    // context.
    EXPECT_EQ(reports->contexts, std::vector<std::string>{"DocumentWindow::periodic"});

    broken->throws = false;
    window->periodic();
    for (const auto& source : {before, broken, after})
        EXPECT_EQ(clipsOf(source), 1);
    EXPECT_TRUE(window->videoPromises().empty());
    // Three arrived videos and two other clips make five. A second insertion of the first video
    // would make six.
    EXPECT_EQ(track->sequenceClipCount(), 5u);

    // With no promise left a poll adds nothing. The single report is still the one from the first
    // poll.
    window->periodic();
    EXPECT_EQ(track->sequenceClipCount(), 5u);
    EXPECT_EQ(reports->contexts.size(), 1u);
}

TEST_F(WindowVideoPromises, AnArrivingVideoJoinsSelectedPhotosOnly)
{
    // Nothing of the photos selected: the selection stays.
    shown().setSingleSelectedKeyFrame(first->keyFrames()[0]);
    // A selected key frame gives no selected sequence clip, so the video arrives without being
    // selected.
    const auto unnoticed = promiseVideo();
    window->periodic();
    EXPECT_EQ(shown().selectedSequenceClips().size(), 0u);

    shown().setSingleSelectedSegment(track->segmentAtIndex(0));
    ASSERT_EQ(shown().selectedSequenceClips().size(), 1u);
    const auto joining = promiseVideo();
    window->periodic();
    const auto selected = shown().selectedSequenceClips();
    ASSERT_EQ(selected.size(), 2u);
    // The count of two alone would not tell which clip joined, so the new video is looked for by
    // its source.
    EXPECT_TRUE(std::any_of(selected.begin(), selected.end(), [&](const auto& clip) {
        const auto video = std::dynamic_pointer_cast<VideoClip>(clip);
        return video && video->videoSource() == joining;
    }));
}

} // namespace
