// The clip base: attributes, identity, owners, markers and clip-effect groups, specifiers, time
// conversion, copies, undo through a document observer.
#include "MotionTestSupport.h"

#include "MotionFramework/Core/Marker.h"
#include "MotionFramework/Core/MarkerTimelineState.h"
#include "MotionFramework/Effects/ClipEffectGroup.h"
#include "OrbelFoundation/Observer.h"

using namespace MotionTest;
using Orbel::Foundation::Observer;

namespace {

std::shared_ptr<NewMarker> markerAt(float seconds)
{
    return std::make_shared<NewMarker>(MediaTime(seconds));
}

// A clip observed the way the document observes its movie.
class ObservedClip : public testing::Test {
protected:
    void SetUp() override { observer.beginObserving(clip); }
    // Observation ends through the raw pointer while clip, a member of the fixture, is still
    // alive.
    void TearDown() override { observer.endObserving(clip.get()); }

    // Undoes to the very beginning and returns the number of steps, which is how the tests count
    // change records. The undone steps stay available for redo afterwards.
    int undoAll()
    {
        int count = 0;
        while (observer.canUndo()) {
            observer.undo();
            ++count;
        }
        return count;
    }

    std::shared_ptr<TestClip> clip = std::make_shared<TestClip>();
    Observer observer;
};

TEST_F(ObservedClip, AttributeChangesAreUndoableAndReadingIsNoEdit)
{
    clip->setValueForClipAttribute(120, L"track-height");
    clip->setValueForClipAttribute(120, L"track-height"); // unchanged, still a change
    clip->removeValueForClipAttribute(L"track-height");
    // Two sets and one removal make three steps. Were the unchanged set skipped, the count would
    // be 2.
    EXPECT_EQ(undoAll(), 3);
    EXPECT_FALSE(clip->containsValueForClipAttribute(L"track-height"));

    // Reading a missing attribute stores the default without a change record, so a repaint neither
    // clears Redo nor marks the document modified.
    observer.redo();
    // One of the three undone steps has been redone, which brings back the first set of 120; two
    // remain. A change record made by the read below would discard them.
    ASSERT_TRUE(observer.canRedo());
    EXPECT_EQ(boost::any_cast<float>(clip->valueForClipAttribute(L"dropDestX", 0.5f)), 0.5f);
    EXPECT_TRUE(clip->containsValueForClipAttribute(L"dropDestX"));
    EXPECT_TRUE(observer.canRedo());
    // The stored value wins over the default passed in: 120 comes back, not 7.
    EXPECT_EQ(boost::any_cast<int>(clip->valueForClipAttribute(L"track-height", 7)), 120);

    Properties bag;
    bag.setPropertyForKey(String(L"x"), L"syncTimingClip");
    // Setting the key replaces the whole bag. The two entries present before, track-height and
    // dropDestX, give way to the single syncTimingClip, and one undo brings the old bag back.
    clip->setValueForKey(bag, L"clipAttributes");
    EXPECT_EQ(boost::any_cast<Properties>(clip->valueForKey(L"clipAttributes")).size(), 1u);
    observer.undo();
    EXPECT_TRUE(clip->containsValueForClipAttribute(L"track-height"));
}

TEST_F(ObservedClip, MarkersAndGroupsInsertAndRemoveUndoably)
{
    const auto a = markerAt(1.0f), b = markerAt(2.0f), first = markerAt(3.0f);
    clip->insertObjectAtIndex(a, 0, L"markers");
    clip->insertObjectAtIndex(b, 1, L"markers");
    // Order follows the insertion index and not the marker times: the 3 s marker goes in at 0 and
    // pushes the others up, giving first, a, b.
    clip->insertObjectAtIndex(first, 0, L"markers");
    EXPECT_EQ(clip->markerAtIndex(0), first);
    EXPECT_EQ(clip->indexOfMarker(b), 2u);
    EXPECT_EQ(a->markerContainer(), clip);
    // With three markers, 3 is one past the last index, the smallest index that must throw.
    EXPECT_THROW(clip->markerAtIndex(3), std::out_of_range);
    const auto group = std::make_shared<ClipEffectGroup>();
    clip->insertObjectAtIndex(group, 0, L"clipEffectGroups");
    // The cast turns the clip pointer into a pointer to its container base, the type that the
    // group hands back.
    EXPECT_EQ(group->clipEffectGroupContainer(), static_cast<ClipEffectGroupContainer*>(clip.get()));

    // A marker's time and its group's range are edits of the observed movie too.
    a->setMarkerTime(MediaTime(1.5f));
    // The marker's group is reached through two owners, the marker and then the clip, and its edit
    // must still arrive as a step of the observed clip.
    a->clipEffectGroup()->setEnd(0.5f);

    clip->removeObjectAtIndex(0, L"markers");
    EXPECT_FALSE(first->markerContainer());
    // Three marker inserts, one group insert, the marker time, the group's end and the removal
    // make seven.
    EXPECT_EQ(undoAll(), 7);
    EXPECT_TRUE(clip->markers().empty());
    EXPECT_TRUE(clip->clipEffectGroups().empty());
    EXPECT_EQ(a->markerTime(), MediaTime(1.0f));
    EXPECT_EQ(a->clipEffectGroup()->end(), 1.0f);
    while (observer.canRedo())
        observer.redo();
    // Redo replays the removal of first as well, so a and b remain, and a has its edited time of
    // 1.5 s again.
    EXPECT_EQ(clip->markers(), (std::vector<std::shared_ptr<NewMarker>>{a, b}));
    EXPECT_EQ(clip->clipEffectGroups().size(), 1u);
    EXPECT_EQ(a->markerTime(), MediaTime(1.5f));
}

TEST(Clip, ElementsOfAnotherOwnerAreRefusedBeforeAnythingChanges)
{
    const auto owner = std::make_shared<TestClip>();
    const auto other = std::make_shared<TestClip>();
    const auto marker = markerAt(1.0f);
    const auto group = std::make_shared<ClipEffectGroup>();
    owner->insertObjectAtIndex(marker, 0, L"markers");
    owner->insertObjectAtIndex(group, 0, L"clipEffectGroups");

    Observer observer;
    observer.beginObserving(other);
    // The owner check has to come before the insertion and before the change record. Otherwise the
    // refused marker would stay in the list or leave an undo step, which the checks below rule
    // out.
    EXPECT_EQ(failedCheck([&] { other->insertObjectAtIndex(marker, 0, L"markers"); }), "ASSIGN OWNER FAILED container");
    EXPECT_EQ(failedCheck([&] { other->insertObjectAtIndex(group, 0, L"clipEffectGroups"); }),
              "ASSIGN OWNER FAILED container");
    EXPECT_TRUE(other->markers().empty());
    EXPECT_TRUE(other->clipEffectGroups().empty());
    EXPECT_FALSE(observer.canUndo());
    EXPECT_EQ(marker->markerContainer(), owner);
    // Looking up an element the clip does not hold is no error, but the two kinds answer
    // differently: 2147483647 for a marker, NOT_FOUND for a group.
    EXPECT_EQ(other->indexOfMarker(marker), 2147483647u);
    EXPECT_EQ(other->indexOfClipEffectGroup(group), NOT_FOUND);
    observer.endObserving(other.get());

    // Once the owner lets go, another clip may take the element.
    owner->removeObjectAtIndex(0, L"markers");
    // Removal clears the marker's owner, so no separate reset is needed before another clip takes
    // it.
    other->insertObjectAtIndex(marker, 0, L"markers");
    EXPECT_EQ(marker->markerContainer(), other);
}

TEST(Clip, ContainerLinkIsSetOnceWhileItLives)
{
    const auto clip = std::make_shared<TestClip>();
    const auto first = std::make_shared<TestContainer>();
    const auto second = std::make_shared<TestContainer>();
    first->add(clip, 0.0f);
    EXPECT_EQ(clip->clipContainer(), first);
    // The first container is still alive and still linked, so a second one is refused even though
    // the clip was never in it.
    EXPECT_EQ(failedCheck([&] { second->add(clip, 0.0f); }), "ASSIGN OWNER FAILED clip_container");
    // Clearing the link is the way to move a clip between living containers; going straight from
    // first to second would fail the check above.
    clip->setClipContainer(nullptr);
    clip->setClipContainer(second);
    EXPECT_EQ(clip->clipContainer(), second);

    const auto orphan = std::make_shared<TestClip>();
    {
        // This container dies at the end of the block. The clip's link does not keep it alive, so
        // the clip reads as having no container and accepts a new one without being cleared first.
        const auto gone = std::make_shared<TestContainer>();
        gone->add(orphan, 0.0f);
    }
    EXPECT_FALSE(orphan->clipContainer());
    orphan->setClipContainer(first); // the old container is gone
}

TEST(Clip, SpecifiersTimesAndAudioClimbTheContainers)
{
    const auto top = std::make_shared<TestContainer>(L"document.movie");
    const auto middle = std::make_shared<TestContainer>();
    const auto clip = std::make_shared<TestClip>();
    top->add(std::make_shared<TestClip>(), 0.0f);
    top->add(middle, 3.0f);
    middle->add(clip, 2.0f);

    // Global time is taken down through each container: 10 s less middle's start of 3 s and the
    // clip's own 2 s is 5 s. Parent time skips only the last step, 10 - 2 = 8, and the top has no
    // start to subtract.
    EXPECT_EQ(clip->convertGlobalTimeToClipTime(MediaTime(10.0f)), MediaTime(5.0f));
    EXPECT_EQ(clip->convertParentTimeToClipTime(MediaTime(10.0f)), MediaTime(8.0f));
    EXPECT_EQ(top->convertGlobalTimeToClipTime(MediaTime(10.0f)), MediaTime(10.0f));

    const auto marker = markerAt(1.0f);
    const auto group = std::make_shared<ClipEffectGroup>();
    clip->insertObjectAtIndex(marker, 0, L"markers");
    clip->insertObjectAtIndex(group, 0, L"clipEffectGroups");
    // A specifier is built from the owner outwards in: the clip's place in its container, then the
    // marker's index in the clip, then the marker's group.
    EXPECT_EQ(marker->objectSpecifier()->description(), String(L"track.clips[0].markers[0]"));
    EXPECT_EQ(marker->clipEffectGroup()->objectSpecifier()->description(),
              String(L"track.clips[0].markers[0].clipEffectGroup"));
    EXPECT_EQ(group->objectSpecifier()->description(), String(L"track.clips[0].clipEffectGroups[0]"));
    // A marker the clip does not hold still gets a specifier, carrying the index that
    // indexOfMarker returns for an unknown marker. No check fails here.
    EXPECT_EQ(clip->objectSpecifierForMarker(markerAt(0.0f))->description(),
              String(L"track.clips[0].markers[2147483647]"));

    // The call climbs from the clip through both containers, and each must count it exactly once.
    clip->audioChanged();
    EXPECT_EQ(middle->audioChanges, 1);
    EXPECT_EQ(top->audioChanges, 1);

    const auto loose = std::make_shared<TestClip>();
    // A clip's specifier is phrased in terms of its container, so asking a clip without one fails
    // a check instead of giving an empty result.
    EXPECT_EQ(failedCheck([&] { loose->objectSpecifier(); }), "ASSERT FAILED clipContainer() != NULL");
    EXPECT_EQ(hash_value(loose), hash_value(clip));
    EXPECT_EQ(hash_value(loose), 1u);
}

TEST(Clip, CopiesKeepOrDropTheIdentityAndOwnTheirElements)
{
    const auto clip = std::make_shared<TestClip>();
    clip->setOrdinal(4);
    clip->setValueForClipAttribute(2, L"timeline-element-orientation");
    const auto marker = markerAt(1.25f);
    clip->insertObjectAtIndex(marker, 0, L"markers");
    clip->insertObjectAtIndex(std::make_shared<ClipEffectGroup>(0.2f, 0.4f), 0, L"clipEffectGroups");

    // The flag decides about the uuid alone; ordinal, attributes, markers and groups are copied in
    // both passes.
    for (const bool keepIdentity : {true, false}) {
        const auto copy = clip->copy(keepIdentity);
        EXPECT_EQ(copy->uuid() == clip->uuid(), keepIdentity);
        EXPECT_EQ(copy->ordinal(), 4u);
        EXPECT_TRUE(copy->containsValueForClipAttribute(L"timeline-element-orientation"));
        ASSERT_EQ(copy->markers().size(), 1u);
        // The marker must be a new object owned by the copy. An element has one owner at a time,
        // so a shared marker could not belong to both clips.
        EXPECT_NE(copy->markerAtIndex(0), marker);
        EXPECT_EQ(copy->markerAtIndex(0)->markerTime(), MediaTime(1.25f));
        EXPECT_EQ(copy->markerAtIndex(0)->markerContainer(), copy);
        ASSERT_EQ(copy->clipEffectGroups().size(), 1u);
        EXPECT_EQ(copy->clipEffectGroups()[0]->start(), 0.2f);
        EXPECT_EQ(copy->clipEffectGroups()[0]->clipEffectGroupContainer(),
                  static_cast<ClipEffectGroupContainer*>(copy.get()));
    }
}

TEST(Marker, OwnsOneGroupAndCopiesIt)
{
    const auto marker = markerAt(2.0f);
    Properties attributes;
    attributes.setPropertyForKey(String(L"chapter"), L"kind");
    marker->setAttributes(attributes);
    marker->clipEffectGroup()->setDurationSeconds(1.5f);
    EXPECT_EQ(marker->clipEffectGroup()->clipEffectGroupContainer(),
              static_cast<ClipEffectGroupContainer*>(marker.get()));

    // The copying constructor takes a pointer to a const marker, hence the cast.
    const auto copy = std::make_shared<NewMarker>(std::const_pointer_cast<const NewMarker>(marker));
    EXPECT_EQ(copy->markerTime(), MediaTime(2.0f));
    EXPECT_EQ(copy->attributes().size(), 1u);
    EXPECT_NE(copy->clipEffectGroup(), marker->clipEffectGroup());
    EXPECT_EQ(copy->clipEffectGroup()->durationSeconds(), 1.5f);
    // A copied marker starts without an owner, and its specifier is then empty. A clip without a
    // container fails a check instead.
    EXPECT_FALSE(copy->markerContainer());
    EXPECT_FALSE(copy->objectSpecifier());

    const auto group = std::make_shared<ClipEffectGroup>();
    marker->setClipEffectGroup(group);
    EXPECT_EQ(marker->clipEffectGroup(), group);
    // The group now belongs to marker, and the one-owner rule holds between markers just as it
    // does between clips.
    EXPECT_EQ(failedCheck([&] { copy->setClipEffectGroup(group); }), "ASSIGN OWNER FAILED container");
    // A marker is never without a group: null is refused and the present group stays.
    EXPECT_EQ(failedCheck([&] { marker->setClipEffectGroup(nullptr); }), "ASSERT FAILED clip_effect_group != NULL");

    const auto state = marker->getTimelineState();
    EXPECT_TRUE(state->isEqual(std::make_shared<MarkerTimelineState>(MediaTime(2.0f))));
    // A difference of one millisecond is enough to make two states unequal.
    EXPECT_FALSE(state->isEqual(std::make_shared<MarkerTimelineState>(MediaTime(2.001f))));
    marker->setMarkerTime(MediaTime(5.0f));
    // The state was taken at 2 s, before the time was moved to 5 s, so setting it back restores
    // the earlier time.
    marker->setTimelineState(state);
    EXPECT_EQ(marker->markerTime(), MediaTime(2.0f));
    EXPECT_TRUE(MarkerLess(copy, markerAt(2.5f)));
    // Equal times are not less in either direction, the strict ordering that standard sorting
    // requires.
    EXPECT_FALSE(MarkerLess(copy, markerAt(2.0f)));
}

} // namespace
