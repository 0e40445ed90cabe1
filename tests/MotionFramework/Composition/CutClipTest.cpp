// The cut clip: its duration from the in and out times, the inner clip's time seen through the cut,
// deep copies, the timeline memento and the archive form.
#include "MotionModelSupport.h"

#include "Imaging/Models/ImageModelFactory.h"
#include "MotionFramework/Composition/CutClip.h"
#include "MotionFramework/Composition/CutClipTimelineState.h"
#include "MotionFramework/Core/Marker.h"
#include "MotionFramework/PhotoClips/ImageSource.h"

using namespace MotionTest;
using Orbel::geometry::Size;

namespace {

// Remembers the times it is asked about.
class TimeRecordingClip : public TimedClip {
public:
    // Ratio 1.5 and media type 3 differ from the 1.0 and 0 that a cut without an inner clip
    // reports, so the forwarding checks cannot pass on default values.
    TimeRecordingClip()
        : TimedClip(10.0f, 1.5f, 3)
    {
    }
    // Returns a real image of the requested size, so a non-null result from the cut shows that the
    // call came through; a cut without an inner clip gives null.
    ImageModelPtr imageModelForTime(const MediaTime& t, const Size& size, const MotionSessionPtr&) override
    {
        imageTimes.push_back(t.seconds());
        return Orbel::Imaging::ImageModelFactory::instance()->imageModelWithColor(
            Orbel::geometry::Rectangle(0, 0, size.width, size.height), size, Orbel::Graphics::Color::red(),
            Orbel::Imaging::CompositionModeSourceOver);
    }
    // Keeps both bounds of the interval in seconds and reports no sources, because the test looks
    // only at how the cut shifts the interval.
    std::unordered_set<std::shared_ptr<ImageSource>> imageSourcesInTimeInterval(const TimeInterval& interval) override
    {
        intervals.emplace_back(interval.lower().seconds(), interval.upper().seconds());
        return {};
    }
    bool isEmpty() const override { return false; }

    // Plain seconds let the test compare a whole vector at once, which checks the number of calls
    // as well as the times.
    std::vector<float> imageTimes;
    std::vector<std::pair<float, float>> intervals;
};

} // namespace

TEST(CutClipTest, DurationIsTheRangeBetweenInAndOutNeverBelowZero)
{
    // In the third case the out time lies before the in time: 1 - 3 would be -2, and the duration
    // is held at 0. The last case runs up to the end of the 10 second inner clip, 10 - 2.5 = 7.5.
    const struct {
        float in;
        float out;
        float duration;
    } cases[] = {{1, 3, 2}, {0, 0, 0}, {3, 1, 0}, {2.5f, 10, 7.5f}};
    for (const auto& test : cases) {
        const auto cut =
            std::make_shared<NewCutClip>(std::make_shared<TimedClip>(10.0f), MediaTime(test.in), MediaTime(test.out));
        EXPECT_FLOAT_EQ(cut->duration().seconds(), test.duration) << test.in << " to " << test.out;
        MediaTime first;
        MediaTime second;
        // Both results are measured in the cut's own time. For the first case they are 2 seconds,
        // neither the out time 3 nor the inner clip's 10.
        cut->calculateEndTime(first, second);
        EXPECT_EQ(first, cut->duration());
        EXPECT_EQ(second, cut->duration());
    }
}

TEST(CutClipTest, TheInnerClipIsAskedAtItsOwnTimes)
{
    const auto inner = std::make_shared<TimeRecordingClip>();
    const auto cut = std::make_shared<NewCutClip>(inner, MediaTime(2.0f), MediaTime(5.0f));
    // The cut adds its in time before it asks the inner clip: 0.5 + 2.0 = 2.5, the single time
    // recorded below.
    EXPECT_TRUE(cut->imageModelForTime(MediaTime(0.5f), Size(64, 48), nullptr));
    // Both bounds are shifted by the in time, so 1 to 3 becomes 3 to 5. The upper bound then falls
    // exactly on the out time.
    cut->imageSourcesInTimeInterval(TimeInterval(MediaTime(1.0f), MediaTime(3.0f)));
    EXPECT_EQ(inner->imageTimes, std::vector<float>{2.5f});
    EXPECT_EQ(inner->intervals, (std::vector<std::pair<float, float>>{{3.0f, 5.0f}}));
    EXPECT_FLOAT_EQ(cut->aspectRatio(), 1.5f);
    EXPECT_EQ(cut->clipMediaType(), 3);
    EXPECT_FALSE(cut->isEmpty());
    // The inner clip is reached only through the cut.
    EXPECT_FALSE(inner->clipContainer());

    // A cut made without arguments has no inner clip. Each question must still get a neutral
    // answer: ratio 1, media type 0, empty, no image and no sources.
    const auto empty = std::make_shared<NewCutClip>();
    EXPECT_FLOAT_EQ(empty->aspectRatio(), 1.0f);
    EXPECT_EQ(empty->clipMediaType(), 0);
    EXPECT_TRUE(empty->isEmpty());
    EXPECT_FALSE(empty->imageModelForTime(MediaTime(0.5f), Size(64, 48), nullptr));
    EXPECT_TRUE(empty->imageSourcesInTimeInterval(TimeInterval(MediaTime(0.0f), MediaTime(1.0f))).empty());
}

TEST(CutClipTest, ACopyHasItsOwnInnerClip)
{
    const auto inner = std::make_shared<TimedClip>(10.0f);
    const auto cut = std::make_shared<NewCutClip>(inner, MediaTime(1.0f), MediaTime(4.0f));
    for (const bool keepIdentity : {false, true}) {
        const auto copy = std::dynamic_pointer_cast<NewCutClip>(cut->copy(keepIdentity));
        ASSERT_TRUE(copy);
        ASSERT_TRUE(copy->clip());
        EXPECT_NE(copy->clip(), inner);
        // The flag is compared with the result of the uuid comparison, so one line covers both
        // passes: the uuids differ when it is false and match when it is true. The inner clip
        // follows the same rule as the cut, but is a separate object either way.
        EXPECT_EQ(copy->clip()->uuid() == inner->uuid(), keepIdentity);
        EXPECT_EQ(copy->uuid() == cut->uuid(), keepIdentity);
        EXPECT_EQ(copy->inTime(), MediaTime(1.0f));
        EXPECT_EQ(copy->outTime(), MediaTime(4.0f));
    }
    EXPECT_FALSE(std::dynamic_pointer_cast<NewCutClip>(std::make_shared<NewCutClip>()->copy(false))->clip());

    const auto other = std::make_shared<NewCutClip>();
    // copyFrom accepts a clip of another class at compile time and checks the class when it runs.
    // A plain TimedClip is not a cut, so the check fails.
    EXPECT_EQ(failedCheck([&] { other->copyFrom(inner, false); }), "ASSERT FAILED cut_clip != NULL");
}

TEST(CutClipTest, TimelineStatesCompareTheTimesAndTheMarkers)
{
    const auto cut = std::make_shared<NewCutClip>(std::make_shared<TimedClip>(10.0f), MediaTime(1.0f), MediaTime(4.0f));
    const auto state = cut->getTimelineState();
    // Two states taken separately are different objects, so equality has to come from their
    // contents.
    EXPECT_TRUE(state->isEqual(cut->getTimelineState()));
    // Shares the inner clip and the in time with the first cut, which leaves the out time, 4.5
    // against 4.0, as the reason for the difference.
    const auto later = std::make_shared<NewCutClip>(cut->clip(), MediaTime(1.0f), MediaTime(4.5f));
    EXPECT_FALSE(state->isEqual(later->getTimelineState()));
    EXPECT_FALSE(state->isEqual(cut->clip()->getTimelineState()));

    cut->insertObjectAtIndex(std::make_shared<NewMarker>(MediaTime(0.5f)), 0, NewClip::MarkersKey);
    // The earlier state is a snapshot: it still describes the cut without markers after one is
    // inserted.
    EXPECT_FALSE(state->isEqual(cut->getTimelineState()));
    const auto marked = cut->getTimelineState();
    // The marker is moved after the state was taken. Had the state kept only a reference to the
    // live marker, it would now hold 2.0 as well and could not bring 0.5 back.
    cut->markerAtIndex(0)->setMarkerTime(MediaTime(2.0f));
    cut->setTimelineState(marked);
    EXPECT_EQ(cut->markerAtIndex(0)->markerTime(), MediaTime(0.5f));
}

TEST(CutClipTest, TheClipFactoryReadsACutClipWithItsInnerClip)
{
    const auto inner = photoPath(1, 2, 1);
    const auto cut = std::make_shared<NewCutClip>(inner, MediaTime(0.5f), MediaTime(3.0f));
    QByteArray bytes;
    const auto element = archivedElement(cut, &bytes);
    EXPECT_EQ(element->attribute(L"type"), String(L"cut-clip"));
    EXPECT_TRUE(element->child(L"in-time"));
    EXPECT_TRUE(element->child(L"out-time"));

    // The reader is called on the base class and gets nothing but the element, so the cast checks
    // that the element alone led to a cut clip.
    const auto read = std::dynamic_pointer_cast<NewCutClip>(NewClip::unarchiveClip(element));
    ASSERT_TRUE(read);
    EXPECT_EQ(read->uuid(), cut->uuid());
    EXPECT_EQ(read->inTime(), MediaTime(0.5f));
    EXPECT_EQ(read->outTime(), MediaTime(3.0f));
    const auto read_inner = std::dynamic_pointer_cast<NewMotionPath>(read->clip());
    ASSERT_TRUE(read_inner);
    EXPECT_EQ(read_inner->uuid(), inner->uuid());
    // The inner clip is stored whole: it still lasts 4 seconds, although the cut shows only the
    // 2.5 seconds from 0.5 to 3.0.
    EXPECT_FLOAT_EQ(read_inner->duration().seconds(), 4.0f);
    // Writing the clip again and comparing the bytes also catches a lost or altered value that no
    // check above names.
    QByteArray again;
    archivedElement(read, &again);
    EXPECT_EQ(again, bytes);

    // Without an inner clip nothing is written for it, and nothing is read.
    const auto empty = std::make_shared<NewCutClip>();
    const auto empty_element = archivedElement(empty);
    EXPECT_FALSE(empty_element->child(L"clip"));
    const auto empty_read = std::dynamic_pointer_cast<NewCutClip>(NewClip::unarchiveClip(empty_element));
    ASSERT_TRUE(empty_read);
    EXPECT_FALSE(empty_read->clip());
}
