// Motion-path edits across a photo track: stretching runs of paths, removing key frames and segments,
// splitting and joining photos and inserting blank slides, with the transitions kept within limits and
// each edit undone to the track's earlier archive.
#include <cmath>
#include <functional>
#include <limits>

#include "Kinemora/PhotoTrack/CompatibleImageSources.h"
#include "Kinemora/PhotoTrack/ConnectedClipController.h"
#include "Kinemora/PhotoTrack/ModifiedDuration.h"
#include "MotionFramework/Core/ArchivableHandle.h"
#include "MotionFramework/Core/Segment.h"
#include "MotionFramework/Effects/Transition.h"
#include "MotionFramework/PhotoClips/Path.h"
#include "OrbelFoundation/ArchiveTestSupport.h"
#include "OrbelFoundation/Observer.h"
#include "PhotoTimingSupport.h"
#include "SettingsTestSupport.h"
#include "Support/FailedCheck.h"
#include "Support/UndoByArchive.h"

using Kinemora::Testing::PhotoTrackFixture;
using Kinemora::Testing::Timing;
using Orbel::MotionFramework::ConnectedClipController;
using Orbel::MotionFramework::NewMotionPath;
using Orbel::MotionFramework::Transition;

namespace {

// Photos are made with explicit hold and travel seconds and put on a track by name, edited through
// the controller, and read back in two ways: described() for the lengths of clips and transitions,
// timingOf() for the split inside one photo. Both are needed, since a total can be right while
// hold and travel are not.
class ConnectedClipControllerPathEditingTest : public Kinemora::Testing::EmptySettingsTest {
protected:
    std::shared_ptr<NewMotionPath> photo(const std::string& name, Timing timing, const std::string& picture = "")
    {
        return Kinemora::Testing::timedPhoto(fixture, name, timing, picture);
    }
    ConnectedClipController controllerOf(const std::string& text)
    {
        track = fixture.track(text);
        return ConnectedClipController(track);
    }
    std::string described() const { return fixture.describe(track); }
    // Lists the stored travel of the last key frame as well, although it adds nothing to the
    // photo's duration.
    static std::vector<std::pair<float, float>> timingOf(const NewMotionPath& path)
    {
        std::vector<std::pair<float, float>> timing;
        for (const auto& frame : path.keyFrames())
            timing.emplace_back(frame->holdDuration().seconds(), frame->motionDuration().seconds());
        return timing;
    }
    // Gives a new object on each call. A track may not hold one transition twice, so the edits
    // must not share one.
    static std::shared_ptr<Transition> transition(float seconds) { return std::make_shared<Transition>(seconds); }

    PhotoTrackFixture fixture;
    std::shared_ptr<PhotoTrackFixture::Group> track;
};

using TimingList = std::vector<std::pair<float, float>>;

// The first value decides and the scaled one is the result. At 0.05, below the threshold of 0.1,
// the fallback is returned and the scaled 3 is ignored. At 2 the scaled value counts, raised to
// the minimum if it is lower. The row with -2 shows that nearness to zero goes by magnitude, as a
// negative value is scaled like a positive one.
TEST(ModifiedDuration, KeepsNearZeroValuesAtTheirFallbackAndScaledOnesAboveTheMinimum)
{
    struct Case {
        float value, scaled, threshold, minimum, fallback, expected;
    };
    for (const auto& test : std::vector<Case>{{0.05f, 3, 0.1f, 0.1f, 0.1f, 0.1f},
                                              {2, 0.05f, 0.1f, 0.1f, 0, 0.1f},
                                              {2, 3, 0.1f, 0, 0, 3},
                                              {-2, 3, 0.1f, 0, 0, 3}})
        EXPECT_EQ(Orbel::MotionFramework::ModifiedDuration(test.value, test.scaled, test.threshold, test.minimum,
                                                           test.fallback)
                      .seconds(),
                  test.expected)
            << test.value << " scaled to " << test.scaled;
}

TEST_F(ConnectedClipControllerPathEditingTest, StretchingScalesHoldsTravelsAndTheTransitionsBetween)
{
    const auto path = photo("P", {{1, 3}, {1, 3}, {1, 0}});
    auto controller = controllerOf("(P)");
    const auto paths = path->paths();
    // The number is the change in seconds and not the new length: 9 s plus 9 s gives 18 s, a
    // factor of 2. The last key frame's hold is stretched too, although no path starts there.
    controller.stretchPaths({paths.begin(), paths.end()}, 9);
    EXPECT_EQ(timingOf(*path), (TimingList{{2, 6}, {2, 6}, {2, 0}}));

    // Over two photos the 1 s overlap counts once and is scaled back: total 5 s, factor 2.
    const auto first = photo("A", {{1, 1}, {1, 0}});
    const auto second = photo("B", {{1, 1}, {1, 0}});
    // Each photo lasts 3 s, so the run is 3 + 3 - 1 = 5 s. With the transition scaled as well the
    // result is 6 + 6 - 2 = 10 s, exactly the 5 s asked for on top.
    controllerOf("(A 1 B)").stretchPaths({first->paths().front(), second->paths().front()}, 5);
    EXPECT_EQ(described(), "(A6 2 B6)");

    // A short transition comes back at 0.1 s at least.
    const auto third = photo("C", {{1, 1}, {1, 0}});
    const auto fourth = photo("D", {{1, 1}, {1, 0}});
    // A change of 0 means a factor of 1, so the photos keep their 3 s, but the minimum for the
    // transition is still applied.
    controllerOf("(C 0.05 D)").stretchPaths({third->paths().front(), fourth->paths().front()}, 0);
    EXPECT_EQ(described(), "(C3 0.1 D3)");
}

TEST_F(ConnectedClipControllerPathEditingTest, StretchingKeepsFloorsAndChangesNothingWithoutATotal)
{
    struct Case {
        const char* track;
        float change;
        const char* expected;
    };
    // A blank slide holds 0.1 s at least, a photo's hold of 0.1 s or less goes to 0, and a run without
    // length (or a change that is not a number) is left alone.
    photo("P", {{1, 0}});
    const auto untouched = photo("N", {{1, 0}});
    const auto shortHold = photo("Q", {{0.1f, 2}, {0, 0}});
    const auto still = photo("Z", {{0, 0}, {0, 0}});
    // The slide would shrink to 0.05 s and is held at 0.1 s, while the photo does go down to 0.05
    // s. Q is 2.1 s long and must become 4.2 s: its 0.1 s hold falls away, so the travel alone has
    // to grow from 2 s to 4.2 s. Z has no length to divide by, so 5 s more cannot be spread over
    // it.
    for (const auto& test : std::vector<Case>{{"(_S1)", -0.95f, "(_S0.1)"},
                                              {"(P)", -0.95f, "(P0.05)"},
                                              {"(Q)", 2.1f, "(Q4.2)"},
                                              {"(Z)", 5, "(Z0)"},
                                              {"(N)", std::numeric_limits<float>::quiet_NaN(), "(N1)"}}) {
        auto controller = controllerOf(test.track);
        // The clip is taken from the track and not from photo(), because the blank slide is
        // created by the track's text. It is a motion path too, so the cast holds for these rows.
        const auto clip = std::dynamic_pointer_cast<NewMotionPath>(controller.firstClip());
        const auto paths = clip->paths();
        controller.stretchPaths({paths.begin(), paths.end()}, test.change);
        EXPECT_EQ(described(), test.expected) << test.track << " by " << test.change;
    }
    // The description gives only totals, so the hold that went to 0 has to be read from the key
    // frame itself.
    EXPECT_EQ(shortHold->firstKeyFrame()->holdDuration().seconds(), 0);
    EXPECT_EQ(untouched->firstKeyFrame()->holdDuration().seconds(), 1);
}

TEST_F(ConnectedClipControllerPathEditingTest, RemovingKeyFramesAndSegmentsKeepsTheTransitionsWithinLimits)
{
    // The other key frame of two, holding 0, is left holding 1 s; the transition into it half of that.
    const auto two = photo("P", {{1, 2}, {0, 0}});
    auto controller = controllerOf("(A10 1 P)");
    // P falls from 3 s to the 1 s hold of the key frame that remains, which allows a transition of
    // 0.5 s. Without that hold the photo would have no length at all.
    controller.removeKeyFrameForMotionPath(two->firstKeyFrame(), two);
    EXPECT_EQ(timingOf(*two), (TimingList{{1, 0}}));
    EXPECT_EQ(described(), "(A10 0.5 P1)");
    EXPECT_EQ(
        Kinemora::Testing::failedCheckText([&] { controller.removeKeyFrameForMotionPath(two->firstKeyFrame(), two); }),
        "Kinemora/PhotoDocumentTrack:1267: ASSERT FAILED motion_path->keyFrameCount() > 1");

    // A middle endpoint goes as a pass-through point: 5 s become 3 s, and the transitions half of that.
    const auto three = photo("Q", {{1, 1}, {1, 1}, {1, 0}});
    auto middle = controllerOf("(A10 2.5 Q 2.5 B10)");
    // Taking out the middle key frame removes its 1 s hold and 1 s travel, and the first key frame
    // keeps its own travel, now leading to the last.
    middle.removeKeyFrameForMotionPath(three->keyFrameAtIndex(1), three);
    EXPECT_EQ(described(), "(A10 1.5 Q3 1.5 B10)");
    EXPECT_EQ(timingOf(*three), (TimingList{{1, 1}, {1, 0}}));

    // A segment of several takes its starting key frame, the last segment its end (the travel of the new
    // last key frame no longer counts); a clip's only segment takes the clip.
    const auto four = photo("R", {{1, 1}, {2, 2}, {3, 3}, {4, 0}});
    const auto video = Kinemora::Testing::videoClip(fixture, "V");
    auto segments = controllerOf("(R 1 V 1 C4)");
    // The paths are fetched again for each removal, as their indexes shift. Path 1 starts at the
    // key frame {2, 2}, and that is the one to go.
    segments.removeSegment(four->paths().at(1));
    EXPECT_EQ(timingOf(*four), (TimingList{{1, 1}, {3, 3}, {4, 0}}));
    // Path 1 is now the last one, so the end key frame {4, 0} goes instead. The photo then lasts 1
    // + 1 + 3 = 5 s, without the 3 s travel still stored in its new last key frame.
    segments.removeSegment(four->paths().at(1));
    EXPECT_EQ(timingOf(*four), (TimingList{{1, 1}, {3, 3}}));
    // The video has one segment, so the clip goes with it. Of the two transitions around it a
    // single one remains between R and C, since two neighbours share one.
    segments.removeSegment(video->firstSegment());
    EXPECT_EQ(described(), "(R5 1 C4)");
}

TEST_F(ConnectedClipControllerPathEditingTest, SplittingAndJoiningKeepTheMovieAndNeedOnePicture)
{
    const auto path = photo("P", {{1, 3}, {1, 3}, {1, 0}});
    auto controller = controllerOf("(A4 1 P 1 B4)");
    // At the first or last key frame one side of the split would have no path, so these two calls
    // leave the track as it was.
    controller.splitMotionPath(path, path->firstKeyFrame(), PhotoTrackFixture::AspectRatio, transition(1));
    controller.splitMotionPath(path, path->lastKeyFrame(), PhotoTrackFixture::AspectRatio, transition(1));
    EXPECT_EQ(described(), "(A4 1 P9 1 B4)");
    // The parts last 1 + 3 = 4 s and 1 + 3 + 1 = 5 s. They are joined by a transition of 0 s
    // although one of 1 s was passed in, because an overlap would make the 9 s shorter.
    controller.splitMotionPath(path, path->keyFrameAtIndex(1), PhotoTrackFixture::AspectRatio, transition(1));
    EXPECT_EQ(described(), "(A4 1 P4 0 P5 1 B4)");
    // The key frame handed in is a pass-through point, at which a photo cannot be cut.
    EXPECT_EQ(Kinemora::Testing::failedCheckText([&] {
                  controller.splitMotionPath(path, Kinemora::Testing::keyFrame(false, 0, 1), 1, transition(1));
              }),
              "Kinemora/PhotoDocumentTrack:1501: ASSERT FAILED ref_key_frame->isMotionEndpoint()");

    // Joined in either order, the earlier path travels on as the later one did and keeps the transition.
    std::string joined[2];
    for (int order = 0; order < 2; ++order) {
        // A new fixture for each order lets F and G be made again under the same names, untouched
        // by the first round.
        fixture = PhotoTrackFixture();
        const auto first = photo("F", {{1, 2}, {1, 0}}, "same");
        const auto second = photo("G", {{1, 2}, {1, 0}}, "same");
        auto joining = controllerOf("(F 1 G 1 B4)");
        if (order == 0)
            joining.joinMotionPaths(first, second);
        else
            joining.joinMotionPaths(second, first);
        joined[order] = described();
        // F's end {1, 0} and G's start {1, 2} become one key frame with F's place and G's travel.
        // The result lasts 7 s, which is also 4 + 4 - 1, the time both photos took with their
        // overlap.
        EXPECT_EQ(timingOf(*first), (TimingList{{1, 2}, {1, 2}, {1, 0}}));
    }
    EXPECT_EQ(joined[0], "(F7 1 B4)");
    EXPECT_EQ(joined[1], joined[0]);

    const auto other = photo("H", {{1, 2}, {1, 0}});
    const auto otherPicture = photo("I", {{1, 2}, {1, 0}});
    auto apart = controllerOf("(H 1 I)");
    apart.joinMotionPaths(other, otherPicture);
    EXPECT_EQ(described(), "(H4 1 I4)");
}

TEST_F(ConnectedClipControllerPathEditingTest, BlankSlidesHoldAtLeastATenthOfASecond)
{
    auto controller = controllerOf("(A4 1 B4) 1 (C4)");
    const Orbel::Graphics::Color black(0, 0, 0, 1);
    // The second argument chooses the side, 0 for after the clip and 1 for before it. A length of
    // 0 becomes 0.1 s, and half of that limits the new transition and also the existing one to C,
    // which drops from 1 s to 0.05 s.
    controller.insertBlankImageRelativeToSequenceClip(fixture["B"], 0, black, PhotoTrackFixture::AspectRatio, 0,
                                                      transition(1));
    // This slide lasts 2 s, so the transition of 1 s just fits. The slide goes into A's group and
    // does not open one of its own.
    controller.insertBlankImageRelativeToSequenceClip(fixture["A"], 1, black, PhotoTrackFixture::AspectRatio, 2,
                                                      transition(1));
    EXPECT_EQ(described(), "(_2 1 A4 1 B4 0.05 _0.1) 0.05 (C4)");
}

TEST(CompatibleImageSources, OnePictureWhetherTheSameSourceOrTheSameFile)
{
    PhotoTrackFixture fixture;
    const auto photo = Kinemora::Testing::timedPhoto(fixture, "P", {{1, 0}});
    // The last argument names the picture: Q is a different photo that shows P's file, while R has
    // a file of its own.
    const auto sameFile = Kinemora::Testing::timedPhoto(fixture, "Q", {{1, 0}}, "P");
    const auto otherFile = Kinemora::Testing::timedPhoto(fixture, "R", {{1, 0}});
    const auto slide = PhotoTrackFixture::blankSlide(1);
    using Orbel::MotionFramework::HasCompatibleImageSources;
    EXPECT_TRUE(HasCompatibleImageSources(photo, photo));
    EXPECT_TRUE(HasCompatibleImageSources(photo, sameFile));
    EXPECT_FALSE(HasCompatibleImageSources(photo, otherFile));
    // Tried in both orders, since either side may be the one without an image file. The two
    // expectations at the end cover a missing clip and a path without key frames, which must give
    // false and not crash.
    EXPECT_FALSE(HasCompatibleImageSources(photo, slide));
    EXPECT_FALSE(HasCompatibleImageSources(slide, photo));
    EXPECT_FALSE(HasCompatibleImageSources(photo, nullptr));
    EXPECT_FALSE(HasCompatibleImageSources(Kinemora::Testing::motionPath({}), photo));
}

TEST_F(ConnectedClipControllerPathEditingTest, EachEditUndoesToTheArchiveBefore)
{
    using Edit = std::function<void(ConnectedClipController&)>;
    struct Case {
        const char* name;
        Edit edit;
    };
    // Looks the clip up by name when the edit runs. The table is built before the photos exist,
    // and each round replaces them, so pointers stored here would refer to clips of another round.
    const auto keyFrameOf = [this](const char* name, unsigned int index) {
        return std::dynamic_pointer_cast<NewMotionPath>(fixture[name])->keyFrameAtIndex(index);
    };
    const auto pathOf = [this](const char* name) { return std::dynamic_pointer_cast<NewMotionPath>(fixture[name]); };
    const std::vector<Case> cases = {
        {"hold", [&](auto& c) { c.setHoldDurationForMotionPath(pathOf("P"), keyFrameOf("P", 1), 0.5f); }},
        {"pass-through", [&](auto& c) { c.setIsMotionEndpointForMotionPath(pathOf("P"), keyFrameOf("P", 1), false); }},
        {"stretch",
         [&](auto& c) {
             // The run goes from P's last path over the 2 s transition to Q's first, so one undo
             // has to restore both photos and the transition between them.
             c.stretchPaths({pathOf("P")->paths().back(), pathOf("Q")->paths().front()}, 3);
         }},
        {"remove key frame", [&](auto& c) { c.removeKeyFrameForMotionPath(keyFrameOf("P", 0), pathOf("P")); }},
        {"remove segment", [&](auto& c) { c.removeSegment(pathOf("Q")->paths().front()); }},
        {"split", [&](auto& c) { c.splitMotionPath(pathOf("P"), keyFrameOf("P", 1), 1.5f, transition(1)); }},
        {"join", [&](auto& c) { c.joinMotionPaths(pathOf("Q"), pathOf("P")); }},
        {"blank slide",
         [&](auto& c) {
             c.insertBlankImageRelativeToSequenceClip(pathOf("Q"), 0, Orbel::Graphics::Color(1, 1, 1, 1), 1.5f, 2,
                                                      transition(1));
         }},
    };
    for (const auto& test : cases) {
        fixture = PhotoTrackFixture();
        // P and Q share a picture so that the join has an effect. With different pictures it would
        // change nothing and there would be no edit to undo.
        photo("P", {{1, 2}, {1, 2}, {1, 0}}, "same");
        photo("Q", {{1, 1}, {1, 1}, {1, 0}}, "same");
        auto controller = controllerOf("(A4 2 P 2 Q) 1 (B4)");
        Orbel::Foundation::Observer observer;
        // Observing starts once the track is complete, so building it leaves no undo items behind.
        observer.beginObserving(track);
        // Makes a new archiver each time and reads the track at the moment of the call, so the
        // byte texts can be compared before and after an edit.
        const auto archive = [this] {
            const auto root = Kinemora::Testing::makeArchiver(L"document");
            root->addChild(L"track", archivableHandle(track));
            return Kinemora::Testing::archiveBytes(root);
        };
        SCOPED_TRACE(test.name);
        Kinemora::Testing::checkUndoRedoByArchive(observer, archive, [&] { test.edit(controller); });
        // Ends before the next round replaces the track and while the observer still exists.
        observer.endObserving(track.get());
    }
}

} // namespace
