// The image sources an interval needs: every connector asked in its own time, and one lane whose
// clips stay on screen through their cycles (first and last instants outside the clip), with the
// diagnostic of a reversed cycle.
#include "ClipStructureSupport.h"

#include <cmath>
#include <optional>

#include "MotionFramework/Composition/ConnectedClip.h"
#include "MotionFramework/PhotoClips/BlankImageSource.h"
#include "OrbelFoundation/Color.h"
#include "OrbelFoundation/ExceptionReportLog.h"
#include "Support/FailedCheck.h"

using namespace MotionTest;

namespace {

// A photo stand-in with one image source of its own; it remembers the clip-time intervals it is asked
// about and answers with its source for each.
class SourceClip : public TimedClip {
public:
    explicit SourceClip(float duration)
        : TimedClip(duration)
        , source(std::make_shared<BlankImageSource>(Orbel::Graphics::Color::red(), 1.5f))
    {
    }
    MediaTime duration() const override { return seconds ? MediaTime(*seconds) : TimedClip::duration(); }
    std::unordered_set<std::shared_ptr<ImageSource>> imageSourcesInTimeInterval(const TimeInterval& interval) override
    {
        asked.emplace_back(interval.lower().seconds(), interval.upper().seconds());
        return {source};
    }

    std::shared_ptr<ImageSource> source;
    std::vector<std::pair<float, float>> asked;
    std::optional<float> seconds;
};

using Intervals = std::vector<std::pair<float, float>>;

constexpr float Instant = 1.0f / 600.0f;

// A (4 s) with a 1 s transition, B (3 s), C (2 s): starts 0, 3 and 6; ends 4, 6 and 8.
class LaneSources : public testing::Test {
protected:
    void SetUp() override
    {
        for (const auto& clip : clips) {
            const auto connector = std::make_shared<ClipConnector>();
            connector->initialize(clip, clip == clips[0] ? std::make_shared<Transition>(MediaTime(1.0f)) : nullptr);
            group->insertClipConnector(connector, group->clipCount());
        }
    }

    NewConnectedClip::ImageSourceSet lane(float lower, float upper, unsigned int laneIndex, unsigned int laneCount)
    {
        for (const auto& clip : clips)
            clip->asked.clear();
        return group->imageSourcesInTimeInterval(TimeInterval(MediaTime(lower), MediaTime(upper)), laneIndex,
                                                 laneCount);
    }

    std::shared_ptr<SourceClip> clips[3] = {std::make_shared<SourceClip>(4.0f), std::make_shared<SourceClip>(3.0f),
                                            std::make_shared<SourceClip>(2.0f)};
    std::shared_ptr<NewConnectedClip> group = std::make_shared<NewConnectedClip>(1.5f);
};

} // namespace

TEST_F(LaneSources, EveryConnectorIsAskedInItsOwnTime)
{
    const auto sources = group->imageSourcesInTimeInterval(TimeInterval(MediaTime(3.5f), MediaTime(4.5f)));
    EXPECT_EQ(sources.size(), 3u);
    EXPECT_EQ(clips[0]->asked, (Intervals{{3.5f, 4.5f}}));
    EXPECT_EQ(clips[1]->asked, (Intervals{{0.5f, 1.5f}}));
    EXPECT_EQ(clips[2]->asked, (Intervals{{-2.5f, -1.5f}}));
}

TEST_F(LaneSources, ALaneClipGivesTheInstantOnScreenThroughoutItsCycle)
{
    const struct {
        float lower;
        float upper;
        unsigned int laneIndex;
        unsigned int laneCount;
        Intervals a;
        Intervals b;
        Intervals c;
    } cases[] = {
        // The lane of every clip: each cycle is its own clip.
        {3.5f, 4.5f, 0, 1, {{3.5f, 4.5f}}, {{0.5f, 1.5f}}, {}},
        {8.5f, 9.0f, 0, 1, {}, {}, {}},
        // Lane (1, 2) holds only B; its cycle runs from 0 to the end of C.
        {0.0f, 1.0f, 1, 2, {}, {{0.0f, Instant}}, {}},
        {4.0f, 5.0f, 1, 2, {}, {{1.0f, 2.0f}}, {}},
        {7.0f, 7.5f, 1, 2, {}, {{3.0f - Instant, 3.0f}}, {}},
        {9.0f, 10.0f, 1, 2, {}, {}, {}},
        // Lane (0, 2) holds A (cycle 0 to 6) and C (cycle 6 to 8).
        {5.0f, 5.5f, 0, 2, {{4.0f - Instant, 4.0f}}, {}, {}},
        {5.5f, 6.5f, 0, 2, {{4.0f - Instant, 4.0f}}, {}, {{-0.5f, 0.5f}}},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(testing::Message() << "[" << test.lower << ", " << test.upper << "] lane " << test.laneIndex
                                        << " of " << test.laneCount);
        const auto sources = lane(test.lower, test.upper, test.laneIndex, test.laneCount);
        EXPECT_EQ(clips[0]->asked, test.a);
        EXPECT_EQ(clips[1]->asked, test.b);
        EXPECT_EQ(clips[2]->asked, test.c);
        std::size_t expected = 0;
        for (const auto* asked : {&test.a, &test.b, &test.c})
            expected += asked->empty() ? 0 : 1;
        EXPECT_EQ(sources.size(), expected);
    }
}

TEST_F(LaneSources, AClipOfUnknownDurationCannotGiveItsLastInstant)
{
    const auto connector = group->clipConnectorAtIndex(1);
    clips[1]->seconds = std::nanf("");
    NewConnectedClip::ImageSourceSet sources;
    EXPECT_EQ(failedCheck([&] {
                  ProcessCycle(MediaTime(0.0f), MediaTime(8.0f), TimeInterval(MediaTime(7.0f), MediaTime(7.5f)),
                               sources, MediaTime(3.0f), MediaTime(6.0f), connector);
              }),
              "ASSERT FAILED !CHECK_ISNAN(clip_connector_duration.seconds())");
    EXPECT_TRUE(sources.empty());
}

TEST(ProcessCycleTest, AReversedCycleIsLoggedThenFailsTheCheck)
{
    auto& log = ExceptionReportLog::instance();
    log.take();
    const auto clip = std::make_shared<SourceClip>(3.0f);
    const auto connector = std::make_shared<ClipConnector>();
    connector->initialize(clip, nullptr);
    NewConnectedClip::ImageSourceSet sources;
    const std::string text = Kinemora::Testing::withoutLine(Kinemora::Testing::failedCheckText([&] {
        ProcessCycle(MediaTime(5.0f), MediaTime(2.5f), TimeInterval(MediaTime(0.0f), MediaTime(10.0f)), sources,
                     MediaTime(1.0f), MediaTime(3.25f), connector);
    }));
    EXPECT_EQ(text, "MotionFramework/ConnectedClip: ASSERT FAILED cycle_start_time <= cycle_end_time");
    const auto reports = log.take();
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0].first, "ProcessCycle");
    EXPECT_EQ(reports[0].second,
              "cycle_start_time (5) <= cycle_end_time (2.5), current_start_time (1), float current_end_time (3.25)");
    EXPECT_TRUE(sources.empty());
    EXPECT_TRUE(clip->asked.empty());

    // A cycle with an unknown end is reversed too.
    EXPECT_NE(Kinemora::Testing::failedCheckText([&] {
                  ProcessCycle(MediaTime(0.0f), MediaTime(std::nanf("")),
                               TimeInterval(MediaTime(0.0f), MediaTime(1.0f)), sources, MediaTime(0.0f),
                               MediaTime(3.0f), connector);
              }),
              "no failed check");
    ASSERT_EQ(log.take().size(), 1u);
}
