// A video clip put in the place of another: the old clip's aspect ratio, in and out times, zoom and
// volume, the times set in before out and each within the new source's limits.
#include "Kinemora/Document/VideoClipReplacement.h"

#include "DocumentSupport.h"
#include "Kinemora/Document/DocumentModel.h"
#include "Kinemora/Tracks/PhotoDocumentTrack.h"
#include "MotionFramework/Video/TestVideoSource.h"
#include "MotionFramework/Video/VideoClip.h"
#include "SettingsTestSupport.h"
#include "Support/FailedCheck.h"

#include <gtest/gtest.h>

namespace {

using Orbel::MotionFramework::MediaTime;
using Orbel::MotionFramework::TestVideoSource;
using Orbel::MotionFramework::VideoClip;

using VideoClipReplacement = Kinemora::Testing::EmptySettingsTest;

TEST_F(VideoClipReplacement, TheNewClipTakesTheOldOnesPlaceAndSettingsInTimeFirst)
{
    // The old clip (of a 5 s source) as its setters leave it, and the new clip's times.
    struct Case {
        const char* what;
        float in, out;
        float newIn, newOut;
    };
    const Case cases[] = {
        {"a cut", 0.5f, 3.0f, 0.5f, 3.0f},
        // In and out met at 1 s: the in time comes first, so the out time keeps its half second after it.
        {"an empty clip", 1.0f, 1.0f, 1.0f, 1.5f},
        {"the whole source", 0.0f, 5.0f, 0.0f, 5.0f},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.what);
        const auto model = Kinemora::Testing::newDocument();
        const auto track = model->addPhotoTrack();
        const auto old = VideoClip::newVideoClip(std::make_shared<TestVideoSource>(), 16.0f / 9.0f);
        old->setOutTime(MediaTime(row.out));
        old->setInTime(MediaTime(row.in));
        ASSERT_EQ(old->inTime(), MediaTime(row.in));
        ASSERT_EQ(old->outTime(), MediaTime(row.out));
        old->setZoom(true);
        old->setVolume(3.5f);
        track->insertSequenceClip(old, nullptr, nullptr, false);

        const auto replacing = replaceVideoClipBySource(*model, old, std::make_shared<TestVideoSource>(), "Test");
        ASSERT_EQ(track->sequenceClipCount(), 1u);
        EXPECT_EQ(track->sequenceClipAtIndex(0), replacing);
        EXPECT_FLOAT_EQ(replacing->aspectRatio(), 16.0f / 9.0f);
        EXPECT_EQ(replacing->inTime(), MediaTime(row.newIn));
        EXPECT_EQ(replacing->outTime(), MediaTime(row.newOut));
        EXPECT_TRUE(replacing->zoom());
        EXPECT_FLOAT_EQ(replacing->volume(), 3.5f);
    }
}

TEST_F(VideoClipReplacement, AClipOnNoPhotoTrackFailsTheCheckNamedByTheCaller)
{
    const auto model = Kinemora::Testing::newDocument();
    const auto old = VideoClip::newVideoClip(std::make_shared<TestVideoSource>(), 1.0f);
    EXPECT_EQ(Kinemora::Testing::withoutLine(Kinemora::Testing::failedCheckText([&] {
                  replaceVideoClipBySource(*model, old, std::make_shared<TestVideoSource>(), "Kinemora/Caller");
              })),
              "Kinemora/Caller: ASSERT FAILED photo_track != NULL");
}

} // namespace
