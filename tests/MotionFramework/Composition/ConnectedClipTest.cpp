// The connected clip: editing with its reports, timing and lanes, copying and the archive form.
#include "ClipStructureSupport.h"
#include "Support/FailedCheck.h"

#include "MotionFramework/Composition/ConnectedClip.h"
#include "MotionFramework/Composition/ConnectedClipTimelineState.h"
#include "MotionFramework/Core/MediaReference.h"
#include "MotionFramework/Core/MediaReferences.h"
#include "MotionFramework/PhotoClips/ImageSetEntry.h"

using namespace MotionTest;
using Orbel::Foundation::URL;

namespace {

// Clips of 4 s, 3 s and 5 s with transitions of 1 s and 0.5 s after the first two, in a track that
// records what it is told.
class ConnectedClipFixture : public testing::Test {
protected:
    // The container is set before the connectors go in, so building the group already reports to
    // the track. Those reports are cleared and the signals connected only afterwards, which leaves
    // the three records empty when a test begins.
    void SetUp() override
    {
        group->setClipContainer(track);
        group->insertClipConnector(connectorWith(4.0f, 1.0f), 0);
        group->insertClipConnector(connectorWith(3.0f, 0.5f), 1);
        group->insertClipConnector(connectorWith(5.0f), 2);
        track->durationChanges.clear();
        track->timingChangedSignal().connect([this](std::shared_ptr<NewClip> clip) { timed.push_back(clip); });
        group->slipMediaSignal().connect([this](MediaTime amount, MediaTime at, MediaTime until) {
            slips.push_back({amount.seconds(), at.seconds(), until.seconds()});
        });
    }

    std::vector<float> starts() const
    {
        std::vector<float> result;
        for (const auto& connector : group->clipConnectors())
            result.push_back(group->startTimeForClipConnector(connector).seconds());
        return result;
    }

    std::shared_ptr<TestConnectedClip> track = std::make_shared<TestConnectedClip>();
    std::shared_ptr<NewConnectedClip> group = std::make_shared<NewConnectedClip>();
    std::vector<std::shared_ptr<NewClip>> timed;
    // The media from `at` until `until` moves by `amount`.
    struct Slip {
        // All in seconds. The tests below show at and until on the timeline as it was before the
        // edit, with until at the old total.
        float amount, at, until;
    };
    std::vector<Slip> slips;
};

} // namespace

TEST_F(ConnectedClipFixture, StartTimesStepByClipMinusTransitionAndALastTransitionChangesNothing)
{
    // Each start is the one before plus the clip less its transition: 4 - 1 = 3, then 3 + 3 - 0.5
    // = 5.5. The last clip adds its full 5 s, for a total of 10.5 s.
    EXPECT_EQ(starts(), (std::vector<float>{0.0f, 3.0f, 5.5f}));
    EXPECT_FLOAT_EQ(group->duration().seconds(), 10.5f);
    group->clipConnectorAtIndex(2)->setTransition(std::make_shared<Transition>(MediaTime(2.0f)));
    EXPECT_FLOAT_EQ(group->duration().seconds(), 10.5f);
    // Nothing moves, and the container hears that the total stayed.
    EXPECT_TRUE(slips.empty());
    ASSERT_EQ(track->durationChanges.size(), 1u);
    EXPECT_FLOAT_EQ(track->durationChanges[0].oldSeconds, 10.5f);
    EXPECT_FLOAT_EQ(track->durationChanges[0].newSeconds, 10.5f);
    // The relative time is held within the clip. The second connector starts at 3 s, so 1 s would
    // give -2 and becomes 0, while 9 s would give 6 and becomes the clip's length of 3.
    EXPECT_FLOAT_EQ(group->relativeTimeForClipConnector(MediaTime(1.0f), group->clipConnectorAtIndex(1)).seconds(),
                    0.0f);
    EXPECT_FLOAT_EQ(group->relativeTimeForClipConnector(MediaTime(9.0f), group->clipConnectorAtIndex(1)).seconds(),
                    3.0f);
    // The end includes the overlap: 3 + 3 = 6 s, half a second after the next clip has started.
    EXPECT_FLOAT_EQ(group->endTimeForClip(group->clipAtIndex(1)).seconds(), 6.0f);
}

TEST_F(ConnectedClipFixture, ActiveConnectorAndLaneIndexesAtTimes)
{
    struct Case {
        float t;
        unsigned int laneIndex, laneCount;
        unsigned int index, nextIndex;
        int transitionOf; // connector whose transition is returned, -1 for none
    };
    // A next index is given while two clips overlap: at 3.5 s the first two are both on screen,
    // but at exactly 3 s the dissolve has not begun and at 4 s it is over. In lane 1 of 2 only the
    // second clip appears: at 0 s it is still to come, so it is the next one, and at 8 s it is
    // still the current one although it ended at 6 s.
    const Case cases[] = {
        {0.0f, 0, 1, 0, NOT_FOUND, 0},     {3.0f, 0, 1, 0, NOT_FOUND, 0},  {3.5f, 0, 1, 0, 1, 0},
        {4.0f, 0, 1, 1, NOT_FOUND, 1},     {5.8f, 0, 1, 1, 2, 1},          {10.501f, 0, 1, 2, NOT_FOUND, -1},
        {10.502f, 0, 1, 2, NOT_FOUND, -1}, {0.0f, 1, 2, NOT_FOUND, 1, 0},  {3.5f, 1, 2, NOT_FOUND, 1, 0},
        {5.0f, 1, 2, 1, NOT_FOUND, 1},     {8.0f, 1, 2, 1, NOT_FOUND, -1}, {8.0f, 0, 2, 2, NOT_FOUND, -1},
    };
    for (const auto& c : cases) {
        // Zero is a valid index, so an answer of NOT_FOUND shows that the call wrote to both
        // variables.
        unsigned int index = 0, next = 0;
        const auto transition =
            group->transitionAndIndexesForTime(MediaTime(c.t), c.laneIndex, c.laneCount, index, next);
        EXPECT_EQ(index, c.index) << c.t << " lane " << c.laneIndex;
        EXPECT_EQ(next, c.nextIndex) << c.t << " lane " << c.laneIndex;
        const auto expected = c.transitionOf < 0 ? nullptr : group->clipConnectorAtIndex(c.transitionOf)->transition();
        if (c.t == 10.501f)
            EXPECT_EQ(transition, nullptr) << "the last connector has no transition";
        else
            EXPECT_EQ(transition, expected) << c.t << " lane " << c.laneIndex;
    }
    unsigned int index = 0, next = 0;
    // An empty connected clip has neither a current nor a next clip and must set both indexes to
    // say so, besides returning no transition.
    EXPECT_EQ(std::make_shared<NewConnectedClip>()->transitionAndIndexesForTime(MediaTime(0.0f), 0, 1, index, next),
              nullptr);
    EXPECT_EQ(index, NOT_FOUND);
    EXPECT_EQ(next, NOT_FOUND);
}

TEST_F(ConnectedClipFixture, AMiddleTransitionChangeMovesLaterConnectorsAndReportsUpwards)
{
    group->clipConnectorAtIndex(0)->transition()->setDuration(MediaTime(1.5f));
    // The longer transition pulls the second clip to 4 - 1.5 = 2.5 s and the third to 2.5 + 3 -
    // 0.5 = 5 s.
    EXPECT_EQ(starts(), (std::vector<float>{0.0f, 2.5f, 5.0f}));
    ASSERT_EQ(slips.size(), 1u);
    // The media moves half a second earlier, starting from 3 s, where the second clip used to
    // begin, up to the old end at 10.5 s.
    EXPECT_FLOAT_EQ(slips[0].amount, -0.5f);
    EXPECT_FLOAT_EQ(slips[0].at, 3.0f);
    EXPECT_FLOAT_EQ(slips[0].until, 10.5f);
    ASSERT_EQ(track->durationChanges.size(), 1u);
    EXPECT_FLOAT_EQ(track->durationChanges[0].oldSeconds, 10.5f);
    EXPECT_FLOAT_EQ(track->durationChanges[0].newSeconds, 10.0f);
    EXPECT_EQ(timed, (std::vector<std::shared_ptr<NewClip>>{group->clipAtIndex(1), group->clipAtIndex(2)}));
}

TEST_F(ConnectedClipFixture, AClipDurationChangeReportsTheClipAndEveryLaterOne)
{
    const auto longer = std::make_shared<TimedClip>(5.0f);
    group->clipConnectorAtIndex(1)->setClip(longer);
    // The new clip is 2 s longer, so the last one moves to 3 + 5 - 0.5 = 7.5 s while the replaced
    // clip's own start stays at 3 s.
    EXPECT_EQ(starts(), (std::vector<float>{0.0f, 3.0f, 7.5f}));
    ASSERT_EQ(track->durationChanges.size(), 1u);
    EXPECT_FLOAT_EQ(track->durationChanges[0].oldSeconds, 10.5f);
    EXPECT_FLOAT_EQ(track->durationChanges[0].newSeconds, 12.5f);
    // Unlike a change of transition, a change of clip also reports the clip itself, ahead of the
    // later ones, although its start has not moved.
    EXPECT_EQ(timed, (std::vector<std::shared_ptr<NewClip>>{longer, group->clipAtIndex(2)}));
}

TEST_F(ConnectedClipFixture, InsertingAtTheStartShiftsAndReportsEveryOldClipAtTheEndOnlyTheDuration)
{
    // Taken before the insertion, so the expected report holds the three clips that were pushed
    // back and not the new one.
    const auto old_clips = group->clips();
    group->insertClipConnector(connectorWith(2.0f), 0);
    EXPECT_EQ(starts(), (std::vector<float>{0.0f, 2.0f, 5.0f, 7.5f}));
    ASSERT_EQ(slips.size(), 1u);
    EXPECT_FLOAT_EQ(slips[0].amount, 2.0f);
    EXPECT_FLOAT_EQ(slips[0].at, 0.0f);
    EXPECT_FLOAT_EQ(slips[0].until, 10.5f);
    ASSERT_EQ(track->durationChanges.size(), 1u);
    EXPECT_FLOAT_EQ(track->durationChanges[0].oldSeconds, 10.5f);
    EXPECT_FLOAT_EQ(track->durationChanges[0].newSeconds, 12.5f);
    EXPECT_EQ(timed, (std::vector<std::shared_ptr<NewClip>>(old_clips.begin(), old_clips.end())));

    timed.clear();
    slips.clear();
    group->insertClipConnector(connectorWith(1.0f), group->clipCount());
    EXPECT_TRUE(timed.empty());
    EXPECT_TRUE(slips.empty());
    // The list of duration changes was not cleared with the others, so this counts both
    // insertions. Appending moves no clip, and the new total is all there is to report.
    EXPECT_EQ(track->durationChanges.size(), 2u);
}

TEST_F(ConnectedClipFixture, EachEditReportsItsLaterClipsToTheContainerInOneListAfterTheOneClipSignals)
{
    std::vector<std::string> heard;
    // This is a second listener beside the fixture's own. It shares one record with the list
    // listener below, so the order between the two signals can be checked.
    track->timingChangedSignal().connect([&](std::shared_ptr<NewClip>) { heard.push_back("clip"); });
    std::vector<std::vector<std::shared_ptr<NewClip>>> reports;
    track->timingsChangedSignal().connect([&](const TimedClips& clips) {
        heard.push_back("list");
        reports.push_back(clips.list());
    });
    // Fetched before the insertion at index 1, these are the two clips that will lie behind the
    // new one. They stay the later clips when that one gets its transition, so both reports are
    // compared with the same list.
    const auto moved = std::vector<std::shared_ptr<NewClip>>{group->clipAtIndex(1), group->clipAtIndex(2)};

    group->insertClipConnector(connectorWith(2.0f), 1);
    EXPECT_EQ(reports, (std::vector<std::vector<std::shared_ptr<NewClip>>>{moved}));
    EXPECT_EQ(timed, moved);
    // Two clips move, so two single signals come first and one list with both of them follows.
    EXPECT_EQ(heard, (std::vector<std::string>{"clip", "clip", "list"}));

    // The new clip's transition is a change of its own, with a report of its own.
    reports.clear();
    timed.clear();
    group->clipConnectorAtIndex(1)->setTransition(std::make_shared<Transition>(MediaTime(0.5f)));
    EXPECT_EQ(reports, (std::vector<std::vector<std::shared_ptr<NewClip>>>{moved}));
    EXPECT_EQ(timed, moved);

    // The last clip's edits have no later clips: only the duration is reported.
    reports.clear();
    group->uninsertClipConnectorAtIndex(group->clipCount() - 1);
    EXPECT_TRUE(reports.empty());
}

TEST_F(ConnectedClipFixture, RemovingDetachesTheConnectorAndMovesTheNextOne)
{
    // Holding the connector here keeps it alive after the group lets go of it, so its links can be
    // checked and it can be inserted again.
    const auto removed = group->clipConnectorAtIndex(1);
    const auto last_clip = group->clipAtIndex(2);
    group->uninsertClipConnectorAtIndex(1);
    EXPECT_EQ(removed->connectedClip(), nullptr);
    EXPECT_EQ(removed->clip()->clipContainer(), nullptr);
    EXPECT_EQ(starts(), (std::vector<float>{0.0f, 3.0f}));
    ASSERT_EQ(slips.size(), 1u);
    // The removed part took up 3 - 0.5 = 2.5 s of the timeline. The last clip moves back by that
    // much, from its old start at 5.5 s to 3 s.
    EXPECT_FLOAT_EQ(slips[0].amount, -2.5f);
    EXPECT_FLOAT_EQ(slips[0].at, 5.5f);
    EXPECT_FLOAT_EQ(slips[0].until, 10.5f);
    EXPECT_EQ(timed, (std::vector<std::shared_ptr<NewClip>>{last_clip}));
    // It can go elsewhere, as an undo puts it back.
    group->insertClipConnector(removed, 1);
    // The connector kept its clip and its 0.5 s transition while it was out, so inserting it at
    // the same index brings back the first starts exactly.
    EXPECT_EQ(starts(), (std::vector<float>{0.0f, 3.0f, 5.5f}));
    group->removeAllClipConnectors();
    EXPECT_EQ(group->clipCount(), 0u);
    EXPECT_FLOAT_EQ(group->duration().seconds(), 0.0f);
}

TEST_F(ConnectedClipFixture, AConnectorOfAnotherConnectedClipIsRefusedBeforeItIsStored)
{
    const auto other = std::make_shared<NewConnectedClip>();
    const auto connector = group->clipConnectorAtIndex(0);
    EXPECT_EQ(failedCheck([&] { other->insertClipConnector(connector, 0); }), "ASSIGN OWNER FAILED connected_clip");
    // The refusal must leave both sides as they were: nothing is stored in the other clip, and the
    // connector keeps its owner and its place in the group.
    EXPECT_EQ(other->clipCount(), 0u);
    EXPECT_EQ(connector->connectedClip(), group);
    EXPECT_EQ(group->indexOfClipConnector(connector), 0u);
}

TEST_F(ConnectedClipFixture, QueriesOverTheSequence)
{
    const auto clips = group->clips();
    const auto first = clips.front();
    const auto last = clips.back();
    EXPECT_EQ(group->firstClip(), first);
    EXPECT_EQ(group->lastClip(), last);
    EXPECT_EQ(group->clipAfter(first), group->clipAtIndex(1));
    EXPECT_EQ(group->clipBefore(first), nullptr);
    EXPECT_EQ(group->clipAfter(last), nullptr);
    // A transition belongs to the connector of the clip it leads out of, so the answer is the
    // outgoing clip and not the one that follows.
    EXPECT_EQ(group->clipForTransition(group->clipConnectorAtIndex(1)->transition()), group->clipAtIndex(1));
    EXPECT_EQ(group->indexOfClip(std::make_shared<TimedClip>()), NOT_FOUND);
    EXPECT_FALSE(group->containsClip(std::make_shared<TimedClip>()));
    EXPECT_EQ(group->clipMediaType(), 1);
    EXPECT_TRUE(group->addAudioToMovie(nullptr, MEDIA_TIME_ZERO));
}

TEST_F(ConnectedClipFixture, TheMementoRestoresTransitionDurationsAndComparesByConnector)
{
    const auto state = group->getTimelineState();
    // Two states taken separately count as equal when their content agrees; it need not be the
    // same object.
    EXPECT_TRUE(state->isEqual(group->getTimelineState()));
    // The state holds the durations as they were when it was taken. Changing the transition makes
    // a newly taken state differ from it, and setting the old one gives the transition its 1 s
    // back.
    group->clipConnectorAtIndex(0)->transition()->setDuration(MediaTime(2.0f));
    EXPECT_FALSE(state->isEqual(group->getTimelineState()));
    group->setTimelineState(state);
    EXPECT_EQ(starts(), (std::vector<float>{0.0f, 3.0f, 5.5f}));
    EXPECT_TRUE(state->isEqual(group->getTimelineState()));
    group->uninsertClipConnectorAtIndex(2);
    EXPECT_FALSE(state->isEqual(group->getTimelineState()));
}

TEST_F(ConnectedClipFixture, MediaReferencesIncludeTheBackgroundPhotos)
{
    const auto photo = std::make_shared<ImageSetEntry>(nullptr, URL::fromLocalFile(L"/photos/background.jpg"));
    group->addImageSource(photo);
    const auto references = std::make_shared<MediaReferences>();
    group->buildMediaReferences(references);
    bool found = false;
    // An entry of the list may be null, so it is tested before its address is read.
    for (const auto& reference : references->vector())
        found = found || (reference && reference->URL() == URL::fromLocalFile(L"/photos/background.jpg"));
    EXPECT_TRUE(found);
}

TEST_F(ConnectedClipFixture, ACopyHasItsOwnConnectorsTheClipTypeAndTheTiming)
{
    group->setClipType(1);
    // Without the identity the copied clips get ids of their own, as the checks below show; with
    // it, a copied clip has the same id as its source. In the copy made here the connectors are
    // new objects and the first clip's container is the copy, not the group.
    const auto copy = std::dynamic_pointer_cast<NewConnectedClip>(group->copy(false));
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->clipCount(), 3u);
    EXPECT_EQ(copy->clipType(), 1);
    EXPECT_FLOAT_EQ(copy->duration().seconds(), 10.5f);
    EXPECT_NE(copy->clipConnectorAtIndex(0), group->clipConnectorAtIndex(0));
    EXPECT_EQ(copy->clipAtIndex(0)->clipContainer(), copy);
    EXPECT_NE(copy->clipAtIndex(0)->uuid(), group->clipAtIndex(0)->uuid());
    EXPECT_EQ(std::dynamic_pointer_cast<NewConnectedClip>(group->copy(true))->clipAtIndex(0)->uuid(),
              group->clipAtIndex(0)->uuid());
}

TEST(ConnectedClipNotificationTest, AspectRatioAnnouncesEvenWhenUnchangedAndAnUnownedClipStillReportsMedia)
{
    const auto clip = std::make_shared<NewConnectedClip>(1.5f);
    EXPECT_FLOAT_EQ(clip->aspectRatio(), 1.5f);
    int added = 0;
    clip->didAddMediaSignal().connect([&](std::shared_ptr<NewClip>, std::shared_ptr<MediaReferences>) { ++added; });
    clip->insertClipConnector(connectorWith(2.0f), 0);
    // The clip has no container, yet it still announces the media that came with the inserted
    // connector, once.
    EXPECT_EQ(added, 1);
    clip->setValueForKey(2.0, NewConnectedClip::AspectRatioKey);
    // The ratio was set as a double and must be held as a float: any_cast demands the exact type
    // and throws if a double comes back.
    EXPECT_FLOAT_EQ(boost::any_cast<float>(clip->valueForKey(NewConnectedClip::AspectRatioKey)), 2.0f);
}
