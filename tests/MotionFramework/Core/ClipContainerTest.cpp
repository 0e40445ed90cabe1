// The notification chain of clip containers, and clip segments.
#include "ClipStructureSupport.h"

#include "MotionFramework/Core/ClipSegment.h"
#include "MotionFramework/Core/MediaReferences.h"

using namespace MotionTest;

namespace {

// movie <- track (at 10 s) <- group (at 4 s) <- photo (at 0 s): three containers above one clip.
class ClipTree : public testing::Test {
protected:
    // The tree is built before any signal is connected, so nothing the three add calls announce
    // can reach heard, and a test that adds no clip of its own starts with an empty list.
    void SetUp() override
    {
        movie->add(track, 10.0f);
        track->add(group, 4.0f);
        group->add(photo, 0.0f);
        // The first pair fixes the element type of the braced list, and the two shorter entries
        // convert to it.
        for (const auto& [name, container] : {std::pair{"movie", movie}, {"track", track}, {"group", group}}) {
            // The slots outlive the loop pass, so each captures its own copy of the level's name
            // as a string. That also allows the string concatenation in the slots, which a plain
            // character pointer would not.
            const std::string level = name;
            container->timingChangedSignal().connect(
                [this, level](std::shared_ptr<NewClip> clip) { heard.push_back(level + " timing " + nameOf(clip)); });
            // The slot records the clip argument rather than the media, because which clip the
            // signal names at each level is what the media test checks.
            container->didAddMediaSignal().connect(
                [this, level](std::shared_ptr<NewClip> clip, std::shared_ptr<MediaReferences>) {
                    heard.push_back(level + " added " + nameOf(clip));
                });
            container->willRemoveMediaSignal().connect(
                [this, level](std::shared_ptr<NewClip> clip, std::shared_ptr<MediaReferences>) {
                    heard.push_back(level + " removing " + nameOf(clip));
                });
            container->imageSourceChangedSignal().connect([this, level](std::shared_ptr<NewClip> clip, bool flag) {
                heard.push_back(level + " image " + nameOf(clip) + (flag ? " true" : " false"));
            });
            // std::to_string writes floating point values with six decimals, which is why the
            // expected slip lines read 0.500000 and not 0.5.
            container->slipMediaSignal().connect([this, level](MediaTime amount, MediaTime time, MediaTime until) {
                heard.push_back(level + " slip " + std::to_string(amount.seconds()) + " at "
                                + std::to_string(time.seconds()) + " until " + std::to_string(until.seconds()));
            });
        }
    }

    // Clips are told apart by pointer, not by equality of content. A clip made inside a test has
    // no name here and comes out as "?", which the expected lists rely on.
    std::string nameOf(const std::shared_ptr<NewClip>& clip) const
    {
        if (clip == movie)
            return "movie";
        if (clip == track)
            return "track";
        if (clip == group)
            return "group";
        return clip == photo ? "photo" : "?";
    }

    std::shared_ptr<TestContainer> movie = std::make_shared<TestContainer>(L"movie");
    std::shared_ptr<TestContainer> track = std::make_shared<TestContainer>();
    std::shared_ptr<TestContainer> group = std::make_shared<TestContainer>();
    std::shared_ptr<TestClip> photo = std::make_shared<TestClip>();
    std::vector<std::string> heard;
};

TEST_F(ClipTree, TimingAndImageSourceChangesClimbWithTheInnermostClip)
{
    // Calling the group directly stands in for a report from its clip. Each container fires its
    // own signal before handing the report to its owner, so the order is group, track, movie, and
    // the clip named stays photo all the way up.
    group->containedClipTimingChanged(photo);
    group->containedClipImageSourceChanged(photo, true);
    const std::vector<std::string> expected = {
        "group timing photo",     "track timing photo",     "movie timing photo",
        "group image photo true", "track image photo true", "movie image photo true",
    };
    EXPECT_EQ(heard, expected);
}

TEST_F(ClipTree, AListOfTimingChangesClimbsWholeAfterEachLevelsOneClipSignals)
{
    // Being local to the test, this clip is not known to nameOf and is heard as "?".
    const auto later = std::make_shared<TestClip>();
    group->add(later, 4.0f);
    // Dropping whatever the add above caused lets the expected list begin with the reports made
    // below.
    heard.clear();
    for (const auto& [name, container] : {std::pair{"movie", movie}, {"track", track}, {"group", group}}) {
        const std::string level = name;
        // The list signal is connected beside the one-clip signal from SetUp, so heard shows the
        // order of the two within a level as well as the order of the levels.
        container->timingsChangedSignal().connect([this, level](const TimedClips& clips) {
            heard.push_back(level + " timings of " + std::to_string(clips.size()));
        });
    }
    group->containedClipsTimingChanged(NewClipContainer::ClipList{photo, later});
    // An empty list must be silent at each level: the expected lines go straight from the movie's
    // list of 2 to the group's list of 1.
    group->containedClipsTimingChanged({});
    // Reporting one clip must also fire the list signal. The list of two gives three lines at each
    // of three levels and this call two, so 9 + 6 = 15 lines in all.
    group->containedClipTimingChanged(photo);
    const std::vector<std::string> expected = {
        "group timing photo",
        "group timing ?",
        "group timings of 2",
        "track timing photo",
        "track timing ?",
        "track timings of 2",
        "movie timing photo",
        "movie timing ?",
        "movie timings of 2",
        // One clip is a list of one.
        "group timing photo",
        "group timings of 1",
        "track timing photo",
        "track timings of 1",
        "movie timing photo",
        "movie timings of 1",
    };
    EXPECT_EQ(heard, expected);
}

// A long report of later clips is listed from the model only when asked, once for all who ask.
TEST(TimingReport, ARunOfClipsIsReadOnceForAllItsReadersAndNotAtAllWithoutOne)
{
    const auto movie = std::make_shared<TestContainer>(L"movie");
    const auto track = std::make_shared<TestContainer>();
    const auto group = std::make_shared<TestContainer>();
    movie->add(track, 10.0f);
    track->add(group, 4.0f);
    const auto first = std::make_shared<TestClip>();
    const auto second = std::make_shared<TestClip>();
    // Counts how often the clips are really listed, as opposed to merely counted through size().
    int reads = 0;
    // Each call makes a fresh report. A second use of the same object could find its clips already
    // listed, and reads would then say nothing about the second climb.
    const auto run = [&] {
        // The count is given up front so that size() can answer without calling the function; it
        // has to match the length of the list the function returns.
        return TimedClips(2, [&] {
            ++reads;
            return NewClipContainer::ClipList{first, second};
        });
    };

    std::vector<std::size_t> sizes;
    for (const auto& level : {group, movie})
        level->timingsChangedSignal().connect([&](const TimedClips& clips) { sizes.push_back(clips.size()); });
    // Only size() is asked for and nobody listens to the one-clip signals, which need the clips
    // themselves. The report therefore climbs all three levels without listing anything.
    group->containedClipsTimingChanged(run());
    EXPECT_EQ(reads, 0) << "counted, not read";
    EXPECT_EQ(sizes, (std::vector<std::size_t>{2, 2}));

    std::vector<std::shared_ptr<NewClip>> listed;
    // These slots ask for the list itself. The size slots stay connected and go on filling sizes,
    // which is not checked again.
    for (const auto& level : {track, movie})
        level->timingsChangedSignal().connect(
            [&](const TimedClips& clips) { listed.insert(listed.end(), clips.list().begin(), clips.list().end()); });
    std::vector<std::shared_ptr<NewClip>> heard;
    // A one-clip listener needs the clips too, so this is a third reader beside the list slots of
    // track and movie.
    track->timingChangedSignal().connect([&](std::shared_ptr<NewClip> clip) { heard.push_back(clip); });
    group->containedClipsTimingChanged(run());
    // Three readers on two levels share one listing, so the result has to travel up with the
    // report instead of being made anew at each level.
    EXPECT_EQ(reads, 1);
    // The pair appears twice because the track's slot adds both clips first and the movie's slot
    // adds them again.
    EXPECT_EQ(listed, (std::vector<std::shared_ptr<NewClip>>{first, second, first, second}));
    EXPECT_EQ(heard, (std::vector<std::shared_ptr<NewClip>>{first, second}));
}

TEST_F(ClipTree, MediaChangesCarryTheAnnouncingContainerAtEachLevel)
{
    const auto references = std::make_shared<MediaReferences>();
    std::shared_ptr<MediaReferences> atTop;
    // Keeps what reaches the top, to show that the same MediaReferences object is handed through
    // the levels and not a copy.
    movie->didAddMediaSignal().connect(
        [&](std::shared_ptr<NewClip>, std::shared_ptr<MediaReferences> given) { atTop = given; });
    // The call names photo, yet no signal does: each container puts itself in place of the clip it
    // was told about. That differs from the timing reports, which keep the innermost clip.
    group->containedClipDidAddMedia(photo, references);
    group->containedClipWillRemoveMedia(photo, references);
    const std::vector<std::string> expected = {
        "group added group",    "track added track",    "movie added movie",
        "group removing group", "track removing track", "movie removing movie",
    };
    EXPECT_EQ(heard, expected);
    EXPECT_EQ(atTop, references);
}

TEST_F(ClipTree, SlipTimeIsTurnedIntoEachContainersTime)
{
    const auto later = std::make_shared<TestClip>();
    // Starting at 4 s matters: photo starts at 0 s, so a slip of photo would not show whether the
    // group adds its clip's start.
    group->add(later, 4.0f);
    heard.clear();
    // Each level adds the start of the clip that reported to it, while the amount of 0.5 s stays
    // as it is. In the group 0 and 2 become 4 and 6, in the track another 4 gives 8 and 10, in the
    // movie another 10 gives 18 and 20.
    group->containedClipSlipMedia(later, MediaTime(0.5f), MEDIA_TIME_ZERO, MediaTime(2.0f));
    const std::vector<std::string> expected = {
        "group slip 0.500000 at 4.000000 until 6.000000",
        "track slip 0.500000 at 8.000000 until 10.000000",
        "movie slip 0.500000 at 18.000000 until 20.000000",
    };
    EXPECT_EQ(heard, expected);
}

TEST_F(ClipTree, TheTopContainerFiresAndStops)
{
    // The report enters at the top. Reports only climb, so track and group hear nothing, and the
    // missing owner above movie ends the chain quietly.
    movie->containedClipTimingChanged(track);
    EXPECT_EQ(heard, std::vector<std::string>{"movie timing track"});
}

// Records the aspect-ratio behaviour reports it receives.
class BehaviourListeningContainer : public TestContainer {
public:
    // The override does not call the base method, so a report ends here and is not passed on to
    // any further owner.
    void containedClipAspectRatioBehaviorChanged(const std::shared_ptr<NewClip>& clip) override
    {
        reported.push_back(clip);
    }
    std::vector<std::shared_ptr<NewClip>> reported;
};

TEST(ClipContainer, AspectRatioBehaviourChangesReachTheOwnerWithTheForwardingContainer)
{
    const auto top = std::make_shared<BehaviourListeningContainer>();
    const auto track = std::make_shared<TestContainer>();
    const auto photo = std::make_shared<TestClip>();
    top->add(track, 0.0f);
    track->add(photo, 0.0f);
    // The track has to report itself and not photo, so the owner learns which of its own direct
    // clips is affected.
    track->containedClipAspectRatioBehaviorChanged(photo);
    ASSERT_EQ(top->reported.size(), 1u);
    EXPECT_EQ(top->reported[0], track);

    const auto alone = std::make_shared<TestContainer>();
    // Without an owner there is nobody to forward to, and the call must simply do nothing.
    EXPECT_NO_THROW(alone->containedClipAspectRatioBehaviorChanged(photo));
    EXPECT_EQ(hash_value(std::static_pointer_cast<NewClipContainer>(alone)), 1u);
}

// A segment of another kind, of the same clip.
class OtherSegment : public Segment {
public:
    using Segment::Segment;
    // Equal only to itself, so it never claims to match a ClipSegment of the same clip.
    bool isEqual(const std::shared_ptr<Segment>& other) const override { return other.get() == this; }
    MediaTime duration() const override { return MEDIA_TIME_ZERO; }
    bool isLast() const override { return false; }
};

TEST(ClipSegment, EqualForTheSameClipOnlyAndSpansTheWholeClip)
{
    const auto clip = std::make_shared<TimedClip>(2.5f);
    const auto first = clip->firstSegment();
    const auto second = clip->segments();
    ASSERT_EQ(second.size(), 1u);
    EXPECT_TRUE(first->isEqual(second.front()));
    EXPECT_TRUE(first == second.front());
    // Both clips last 2.5 s but are different objects: segments compare by the clip they belong
    // to, not by length.
    EXPECT_FALSE(first->isEqual(std::make_shared<TimedClip>(2.5f)->firstSegment()));
    // The clip is the same but the segment class is not, so isEqual has to look at the type of the
    // other segment before its clip.
    EXPECT_FALSE(first->isEqual(std::make_shared<OtherSegment>(clip)));
    EXPECT_FALSE(first->isEqual(nullptr));
    EXPECT_EQ(first->duration(), MediaTime(2.5f));
    EXPECT_TRUE(first->isLast());
    EXPECT_EQ(first->clip(), clip);
    // The hash is the constant 1, as it is for the containers and clips tested here, so equality
    // alone tells elements apart in a hashed collection.
    EXPECT_EQ(hash_value(first), 1u);
}

} // namespace
