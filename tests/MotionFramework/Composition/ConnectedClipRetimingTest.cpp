// The connected clip keeps each connector's length to the next one between edits: after every kind of
// edit, at both levels of a track of groups, the starts and totals are exactly the sums read afresh from
// every clip and transition.
#include "ClipStructureSupport.h"

#include "MotionFramework/Composition/ConnectedClip.h"

#include <functional>
#include <string>

using namespace MotionTest;

namespace {

// Declared ahead because the two functions call each other: a group's length is the total of its
// clips, and one of those may be a group again.
MediaTime freshTotalOf(const NewConnectedClip& connected);

// A connected clip is added up again from its parts and its own duration() is not asked, since
// that is the kept value under test. Other clips answer for themselves.
MediaTime freshDurationOf(const NewClip& clip)
{
    if (const auto* connected = dynamic_cast<const NewConnectedClip*>(&clip))
        return freshTotalOf(*connected);
    return clip.duration();
}

MediaTime transitionLengthOf(const ClipConnector& connector)
{
    return connector.transition() ? connector.transition()->duration() : MEDIA_TIME_ZERO;
}

// The starts of the clip's connectors, in order, then its total: added up in the order the clip adds them.
std::vector<float> freshTiming(const NewConnectedClip& connected)
{
    std::vector<float> timing;
    // The results are compared exactly, so the order of the float operations matters: the
    // transition is first taken from the clip's length, and the difference is then added to the
    // running total. Summing the clips and the transitions separately could round differently.
    MediaTime total = MEDIA_TIME_ZERO;
    const auto connectors = connected.clipConnectors();
    for (const auto& connector : connectors) {
        timing.push_back(total.seconds());
        total = total + (freshDurationOf(*connector->clip()) - transitionLengthOf(*connector));
    }
    // The loop has also taken off the last transition, which overlaps nothing, so it is put back.
    // Clips of 4 s and 3 s with transitions of 1 s and 0.5 s start at 0 and 3 s; the loop ends at
    // 5.5 s and the total becomes 6 s. Without connectors the list holds a single zero.
    if (!connectors.empty())
        total = total + transitionLengthOf(*connectors.back());
    timing.push_back(total.seconds());
    return timing;
}

MediaTime freshTotalOf(const NewConnectedClip& connected)
{
    return MediaTime(freshTiming(connected).back());
}

// Gives the clip's own answers in the same form as freshTiming, the starts followed by the total,
// so that the two lists can be compared whole.
std::vector<float> keptTiming(const NewConnectedClip& connected)
{
    std::vector<float> timing;
    for (const auto& connector : connected.clipConnectors())
        timing.push_back(connected.startTimeForClipConnector(connector).seconds());
    timing.push_back(connected.duration().seconds());
    return timing;
}

std::shared_ptr<NewConnectedClip> groupOf(const std::shared_ptr<ClipConnector>& outer)
{
    return std::dynamic_pointer_cast<NewConnectedClip>(outer->clip());
}

// A track of four groups of three clips, with lengths whose sums round in float.
class ConnectedClipRetiming : public testing::Test {
protected:
    void SetUp() override
    {
        track->setClipContainer(owner);
        // The bases are 0.7, 0.83, 0.96 and 1.09 s, so no two groups are equally long. The last
        // group has a transition as well, which lets the track test that a trailing one leaves the
        // total alone.
        for (int g = 0; g < 4; ++g)
            track->insertClipConnector(outerWith(group(0.7f + 0.13f * float(g)), 0.31f), track->clipCount());
    }

    static std::shared_ptr<NewConnectedClip> group(float base)
    {
        const auto made = std::make_shared<NewConnectedClip>();
        made->insertClipConnector(connectorWith(base + 1.1f, 0.23f), 0);
        made->insertClipConnector(connectorWith(base + 2.3f, 0.17f), 1);
        made->insertClipConnector(connectorWith(base + 0.9f), 2);
        return made;
    }

    static std::shared_ptr<ClipConnector> outerWith(const std::shared_ptr<NewClip>& clip, float transitionSeconds)
    {
        const auto outer = std::make_shared<ClipConnector>();
        outer->initialize(clip, std::make_shared<Transition>(MediaTime(transitionSeconds)));
        return outer;
    }

    std::shared_ptr<NewConnectedClip> groupAt(unsigned int index) const
    {
        return groupOf(track->clipConnectorAtIndex(index));
    }

    // Checks both levels, since an edit inside a group has to reach the track's starts too. Each
    // clip in the track must be a group here, because the result of groupAt is used without a null
    // check.
    void expectFreshTiming(const std::string& edit) const
    {
        for (unsigned int g = 0; g < track->clipCount(); ++g)
            EXPECT_EQ(keptTiming(*groupAt(g)), freshTiming(*groupAt(g))) << edit << ", group " << g;
        EXPECT_EQ(keptTiming(*track), freshTiming(*track)) << edit << ", track";
    }

    std::shared_ptr<TestConnectedClip> owner = std::make_shared<TestConnectedClip>();
    std::shared_ptr<NewConnectedClip> track = std::make_shared<NewConnectedClip>();
};

} // namespace

TEST_F(ConnectedClipRetiming, EveryEditLeavesTheStartsAndTotalsOfAFreshSum)
{
    expectFreshTiming("as built");
    const auto before_edits = track->getTimelineState();
    // The edits build on one another, and their indexes refer to the track as the earlier ones
    // left it. After the first insertion, for example, index 2 is the group that was built second.
    // Moving an entry changes what later ones touch and may leave them with a connector that has
    // no transition.
    const std::vector<std::pair<std::string, std::function<void()>>> edits = {
        {"a group inserted after the first", [&] { track->insertClipConnector(outerWith(group(1.9f), 0.41f), 1); }},
        {"a clip inserted at the start of a middle group",
         [&] { groupAt(2)->insertClipConnector(connectorWith(1.37f, 0.29f), 0); }},
        {"a clip appended to the first group",
         [&] { groupAt(0)->insertClipConnector(connectorWith(2.03f), groupAt(0)->clipCount()); }},
        {"a group's transition lengthened", [&] { track->clipConnectorAtIndex(1)->transition()->setDuration(0.77f); }},
        {"a transition inside a group shortened",
         [&] { groupAt(3)->clipConnectorAtIndex(1)->transition()->setDuration(0.07f); }},
        {"a group's transition replaced by a longer one",
         [&] { track->clipConnectorAtIndex(2)->setTransition(std::make_shared<Transition>(MediaTime(0.93f))); }},
        {"a group's transition taken away", [&] { track->clipConnectorAtIndex(0)->setTransition(nullptr); }},
        {"a clip replaced by a longer one",
         [&] { groupAt(1)->clipConnectorAtIndex(1)->setClip(std::make_shared<TimedClip>(4.19f)); }},
        {"a clip replaced by one as long",
         [&] {
             // The length is read before the replacement, so the new clip is exactly as long as
             // the old one and no start should move.
             const float seconds = groupAt(1)->clipAtIndex(0)->duration().seconds();
             groupAt(1)->clipConnectorAtIndex(0)->setClip(std::make_shared<TimedClip>(seconds));
         }},
        {"a clip removed from a group", [&] { groupAt(2)->uninsertClipConnectorAtIndex(1); }},
        {"a group removed", [&] { track->uninsertClipConnectorAtIndex(1); }},
        {"the last group's transition lengthened",
         [&] { track->clipConnectorAtIndex(track->clipCount() - 1)->transition()->setDuration(1.21f); }},
        {"a group put in another's place", [&] { track->clipConnectorAtIndex(0)->setClip(group(2.61f)); }},
    };
    for (const auto& [name, edit] : edits) {
        edit();
        expectFreshTiming(name);
    }
    // The timing restored as an undo restores it.
    track->setTimelineState(before_edits);
    // The state was taken before clips and groups were swapped, so the first lengths are not
    // expected back. What must hold is that the kept values agree with a sum over the clips now in
    // the track.
    expectFreshTiming("the timing restored");
}
