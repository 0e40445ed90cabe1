// Split and join on the selection: a photo cut in two at a key frame or between two neighbouring paths,
// two neighbouring halves of one photo joined back through their adjoining key frames, paths or the
// transition between them, and every selection that does not fit leaving document and selection alone.
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Kinemora/Preferences/Preferences.h"
#include "Kinemora/Tracks/ObjectDocumentTrack.h"
#include "MotionFramework/Composition/CompositedClip.h"
#include "MotionFramework/Core/Segment.h"
#include "MotionFramework/Effects/Transition.h"
#include "MotionFramework/ObjectClips/TitleClip.h"
#include "MotionFramework/PhotoClips/Path.h"
#include "MotionFramework/Video/TestVideoSource.h"
#include "MotionFramework/Video/VideoClip.h"
#include "SelectionSupport.h"

namespace {

using Kinemora::Testing::documentText;
using Orbel::MotionFramework::KeyFrame;
using Orbel::MotionFramework::MediaTime;
using Orbel::MotionFramework::NewClip;
using Orbel::MotionFramework::NewMotionPath;
using Orbel::MotionFramework::Segment;
using SegmentPtr = std::shared_ptr<Segment>;

// These tests drive split and join on the selection and read the outcome back from the track: its
// clips, the transitions between them and the indexes of the selected segments. Each test puts a
// photo with several key frames on a track, selects something, makes the call and compares. The
// helpers read the shared track, so a test has to set it before using them. Split and join undo
// each other here, which lets the join tests begin with a split and split again between rounds.
// Selections that do not fit are checked by comparing the document text and the selection's
// description before and after.
class SelectionSplitJoinTest : public Kinemora::Testing::SelectionTest {
protected:
    // The preferred transition duration of 0.5 s differs on purpose from the 1 s written in the
    // track texts. After a split, the value found therefore tells whether a transition kept its
    // old length or took the preferred one.
    void SetUp() override
    {
        SelectionTest::SetUp();
        Preferences::instance()->setTransitionDuration(0.5f);
        p = photoWithKeyFrames("P", 3);
    }

    // Null when the clip at that index is no motion path, for instance a video, because the cast
    // is a dynamic one. Tests that go on to use a new half check the clip count or the pointer
    // first.
    std::shared_ptr<NewMotionPath> clipAt(unsigned int index) const
    {
        return std::dynamic_pointer_cast<NewMotionPath>(track->sequenceClipAtIndex(index));
    }
    float transitionAfter(unsigned int index) const
    {
        const auto transition = track->transitionForSequenceClip(track->sequenceClipAtIndex(index));
        // -1 stands for no transition at all, which keeps it apart from an existing transition of
        // length 0, the kind a split puts between the two halves.
        return transition ? transition->duration().seconds() : -1.0f;
    }
    // The selected segments as their indexes on the track, in track order.
    std::vector<unsigned int> selectedSegmentIndexes() const
    {
        std::vector<unsigned int> indexes;
        for (const auto& segment : selection->sortedSegments())
            indexes.push_back(track->indexOfSegment(segment));
        return indexes;
    }
    SegmentPtr segmentAt(unsigned int index) const { return track->segmentAtIndex(index); }
    // The segments are handed over in the order listed, so {1, 0} and {0, 1} reach the selection
    // differently. Reading back with selectedSegmentIndexes gives track order either way.
    void selectSegments(const std::vector<unsigned int>& indexes)
    {
        std::vector<SegmentPtr> segments;
        for (const unsigned int index : indexes)
            segments.push_back(segmentAt(index));
        selection->setSelectedSegments(segments);
    }

    std::shared_ptr<NewMotionPath> p;
    // Left empty by this class's SetUp, since each test writes its own track text; clipAt,
    // transitionAfter and the segment helpers dereference it.
    boost::shared_ptr<PhotoDocumentTrack> track;
};

TEST_F(SelectionSplitJoinTest, SplitAtAMiddleKeyFrameCutsThePhotoAndSelectsThePathsBesideTheCut)
{
    track = addPhotoTrack("(P) 1 (Q4)");
    // B and C are fetched before the split because p is cut at B: afterwards C can no longer be
    // reached through p, yet the second half is compared with it.
    const auto b = p->keyFrames()[1];
    const auto c = p->keyFrames()[2];
    selection->setSingleSelectedKeyFrame(b);

    // Cutting the clip and choosing the new selection together must reach listeners as a single
    // notification.
    EXPECT_EQ(notificationsOf([&] { selection->split(); }), 1);

    ASSERT_EQ(track->sequenceClipCount(), 3u);
    // The first half is the original object, shortened from three key frames to two, so pointers
    // to it stay good after a split. Only the second half is a new clip.
    EXPECT_EQ(clipAt(0), p);
    ASSERT_EQ(p->keyFrameCount(), 2u);
    EXPECT_EQ(p->lastKeyFrame(), b);
    // B now ends its clip and meets its copy B′ at once, so it must not hold any longer.
    EXPECT_EQ(b->holdDuration().seconds(), 0);
    const auto half = clipAt(1);
    ASSERT_NE(half, nullptr);
    ASSERT_EQ(half->keyFrameCount(), 2u);
    // B′ is a key frame of its own with B's rectangle, so the picture does not jump at the cut.
    EXPECT_EQ(half->firstKeyFrame()->frameRectangle(), b->frameRectangle());
    EXPECT_EQ(half->lastKeyFrame()->frameRectangle(), c->frameRectangle());
    // The halves are joined by an empty transition. The one towards Q now lasts the preferred 0.5
    // s, not the 1 s of the track text.
    EXPECT_EQ(transitionAfter(0), 0.0f);
    EXPECT_FLOAT_EQ(transitionAfter(1), 0.5f);
    // A→B and B′→C.
    EXPECT_EQ(selectedSegmentIndexes(), (std::vector<unsigned int>{0, 1}));
    EXPECT_TRUE(selection->selectionContainsSegment(p->paths().back()));
    EXPECT_TRUE(selection->selectionContainsSegment(half->firstSegment()));
}

TEST_F(SelectionSplitJoinTest, SplittingTheLastClipGivesTheFirstHalfAnEmptyTransitionAndEndsTheTrackWithTheSecond)
{
    track = addPhotoTrack("(Q4) 1 (P)");
    selection->setSingleSelectedKeyFrame(p->keyFrames()[1]);
    selection->split();
    ASSERT_EQ(track->sequenceClipCount(), 3u);
    // The transition in front of the photo is untouched by the split and keeps its 1 s. No clip
    // follows the second half, so it gets no transition, where the test above found 0.5 s.
    EXPECT_EQ(transitionAfter(0), 1.0f);
    EXPECT_EQ(transitionAfter(1), 0.0f);
    EXPECT_EQ(track->transitionForSequenceClip(track->lastSequenceClip()), nullptr);
    // Q's single path is segment 0, which moves the two paths beside the cut to 1 and 2.
    EXPECT_EQ(selectedSegmentIndexes(), (std::vector<unsigned int>{1, 2}));
}

TEST_F(SelectionSplitJoinTest, TwoNeighbouringPathsOfOnePhotoSplitAtTheKeyFrameBetweenThemInEitherOrder)
{
    for (const bool reversed : {false, true}) {
        SCOPED_TRACE(reversed ? "B→C first" : "A→B first");
        // A split changes the document, so each round needs a fresh one with its own selection.
        // The notification counter stays connected to the selection made in SetUp, so
        // notificationsOf would not count calls on this new one.
        model = Kinemora::Testing::newDocument();
        selection = std::make_shared<Selection>(model);
        // The fixture lives on through both rounds, so each round adopts its photo under a
        // different name.
        const std::string name = reversed ? "S" : "R";
        p = photoWithKeyFrames(name, 3);
        track = addPhotoTrack("(" + name + ") 1 (Q4)");
        selectSegments(reversed ? std::vector<unsigned int>{1, 0} : std::vector<unsigned int>{0, 1});
        selection->split();
        ASSERT_EQ(track->sequenceClipCount(), 3u);
        EXPECT_EQ(p->keyFrameCount(), 2u);
        EXPECT_EQ(clipAt(1)->keyFrameCount(), 2u);
        EXPECT_EQ(transitionAfter(0), 0.0f);
        EXPECT_EQ(selectedSegmentIndexes(), (std::vector<unsigned int>{0, 1}));
    }
}

TEST_F(SelectionSplitJoinTest, SelectionsThatDoNotFitSplitNothing)
{
    const auto four = photoWithKeyFrames("F", 4);
    track = addPhotoTrack("(P) 1 (F) 1 (Q4)");
    const auto title = std::make_shared<Orbel::MotionFramework::NewTitleClip>();
    model->addObjectTrack()->compositedClip()->addClip(title, Unit(0, 0, 1, 1), MediaTime(0));
    // With its middle key frame no longer a motion endpoint, P has one path instead of two. That
    // makes it segment 0, F's three paths segments 1 to 3 and Q segment 4. It has to happen before
    // the document text is taken, or every comparison would fail.
    p->keyFrames()[1]->setIsMotionEndpoint(false);
    const std::string before = documentText(model).toStdString();
    const struct {
        const char* name;
        std::function<void()> select;
        // Whether split may notify although it cuts nothing. Only the last case does: the paths
        // are selected anew with the same result, so the description still matches.
        bool notifies;
    } cases[] = {
        {"nothing", [&] { selection->removeAllSelections(); }, false},
        {"a title", [&] { selection->setSingleSelectedObjectClip(title); }, false},
        {"the first key frame", [&] { selection->setSingleSelectedKeyFrame(four->firstKeyFrame()); }, false},
        {"the last key frame", [&] { selection->setSingleSelectedKeyFrame(four->lastKeyFrame()); }, false},
        {"a key frame that is no motion endpoint", [&] { selection->setSingleSelectedKeyFrame(p->keyFrames()[1]); },
         false},
        {"two key frames",
         [&] {
             selection->setSingleSelectedKeyFrame(four->keyFrames()[1]);
             selection->toggleSelectionOfKeyFrame(four->keyFrames()[2]);
         },
         false},
        {"one path", [&] { selectSegments({1}); }, false},
        {"three paths of one photo",
         [&] {
             // All three paths belong to F, so this fails on their number alone; a split between
             // paths takes exactly two.
             selectSegments({1, 2, 3});
         },
         false},
        {"paths of two photos",
         [&] {
             // Segment 0 is P's only path and segment 1 is F's first: neighbours on the track, but
             // with a transition between them instead of a shared key frame.
             selectSegments({0, 1});
         },
         false},
        // F's paths are segments 1 to 3: the first and the last are no neighbours, and stay selected.
        {"two paths of one photo that are no neighbours",
         [&] {
             selectSegments({1, 3});
         },
         true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Selecting stays outside notificationsOf, as it may notify by itself and would be counted
        // as split's doing.
        c.select();
        const auto selected = selection->selectionDescription();
        EXPECT_EQ(notificationsOf([&] { selection->split(); }) > 0, c.notifies);
        EXPECT_EQ(documentText(model).toStdString(), before);
        EXPECT_EQ(selection->selectionDescription(), selected);
    }
}

// P split at B into P (A, B) and its second half P′ (B′, C), which Q follows.
class SelectionJoinTest : public SelectionSplitJoinTest {
protected:
    void SetUp() override
    {
        SelectionSplitJoinTest::SetUp();
        // Every join test starts from P, P′, Q with an empty transition between the halves. The
        // paths are then segment 0 (A→B), segment 1 (B′→C) and segment 2 (Q).
        track = addPhotoTrack("(P) 1 (Q4)");
        selection->setSingleSelectedKeyFrame(p->keyFrames()[1]);
        selection->split();
        ASSERT_EQ(track->sequenceClipCount(), 3u);
        half = clipAt(1);
        joined = documentText(model).toStdString();
    }

    // A join folds the later half into the earlier one: p survives as the same object with its
    // three key frames back, and half leaves the track. Of B and B′ one remains, so 2 + 2 key
    // frames give 3.
    void expectJoined()
    {
        ASSERT_EQ(track->sequenceClipCount(), 2u);
        EXPECT_EQ(clipAt(0), p);
        EXPECT_EQ(p->keyFrameCount(), 3u);
        EXPECT_FALSE(track->containsSequenceClip(half));
    }

    // The second half currently on the track. Every split makes a new clip, so a test that splits
    // again must fetch this again, or expectJoined would look for a clip that left long ago.
    std::shared_ptr<NewMotionPath> half;
    std::string joined;
};

TEST_F(SelectionJoinTest, TheAdjoiningKeyFramesOfTwoNeighbouringHalvesJoinThemAndSelectTheSeam)
{
    const auto seam = p->lastKeyFrame();
    // Taken while the photo is still cut. The seam ends the earlier half, so what joins behind it
    // does not move its position, and the same index must find it after the join.
    const unsigned int seamIndex = track->absoluteIndexOfKeyFrame(seam);
    for (const bool reversed : {false, true}) {
        SCOPED_TRACE(reversed ? "the later path's first key frame as anchor" : "the seam as anchor");
        // The key frame selected first is the anchor and the toggled one is added to it. Both
        // orders must keep B, the earlier half's key frame, as the seam.
        if (reversed) {
            selection->setSingleSelectedKeyFrame(half->firstKeyFrame());
            selection->toggleSelectionOfKeyFrame(p->lastKeyFrame());
        } else {
            selection->setSingleSelectedKeyFrame(p->lastKeyFrame());
            selection->toggleSelectionOfKeyFrame(half->firstKeyFrame());
        }
        EXPECT_EQ(notificationsOf([&] { selection->join(); }), 1);
        expectJoined();
        EXPECT_EQ(selection->selectedKeyFrames().size(), 1u);
        EXPECT_EQ(selection->singleSelectedKeyFrame(), track->keyFrameAtAbsoluteIndex(seamIndex));
        EXPECT_EQ(selection->singleSelectedKeyFrame(), seam);
        if (!reversed) {
            // Join has left the seam as the single selected key frame, which is just what split
            // needs to cut at the same place for the second round.
            selection->split();
            half = clipAt(1);
        }
    }
}

TEST_F(SelectionJoinTest, TwoNeighbouringPathsOrTheTransitionBetweenThemJoinAndSelectThePathsAroundTheSeam)
{
    const struct {
        const char* name;
        std::function<void()> select;
    } cases[] = {
        {"the paths in track order",
         [&] {
             selectSegments({0, 1});
         }},
        {"the paths the other way",
         [&] {
             selectSegments({1, 0});
         }},
        {"the transition", [&] { selection->setSingleSelectedTransition(track->transitionForSequenceClip(p)); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        c.select();
        selection->join();
        expectJoined();
        EXPECT_EQ(selectedSegmentIndexes(), (std::vector<unsigned int>{0, 1}));
        // Restores the two halves for the next case. Join leaves two paths selected, so the key
        // frame at the seam is selected explicitly to cut there.
        selection->setSingleSelectedKeyFrame(p->keyFrames()[1]);
        selection->split();
        half = clipAt(1);
    }
}

TEST_F(SelectionJoinTest, KeyFramesOrPathsThatAreNoAdjoiningEndsOfNeighboursJoinNothing)
{
    // R shows P's file but does not follow either half; V is a video after Q.
    const auto r = fixture.adopt("R",
                                 Kinemora::Testing::motionPathOfPhotoFile(
                                     QStringLiteral("/nowhere/P.jpg"), Orbel::geometry::Size(1600, 900),
                                     {Kinemora::Testing::keyFrame(true, 1, 1), Kinemora::Testing::keyFrame(true, 1, 1)},
                                     Kinemora::Testing::PhotoTrackFixture::AspectRatio));
    // The clips now run P, P′, Q, R and the video. That puts R's path at segment 3, with Q between
    // it and P′ although both show the same file.
    track->insertSequenceClip(r, std::make_shared<Orbel::MotionFramework::Transition>(MediaTime(1)), nullptr, false);
    const auto video = Orbel::MotionFramework::VideoClip::newVideoClip(
        std::make_shared<Orbel::MotionFramework::TestVideoSource>(), 1.5f);
    track->insertSequenceClip(video, std::make_shared<Orbel::MotionFramework::Transition>(MediaTime(1)), nullptr,
                              false);
    const auto q = clipAt(2);
    const std::string before = documentText(model).toStdString();
    // Builds the select step for two key frames. The inner lambda copies a and b, since the
    // references end with this call while the step runs later from the table.
    const auto keyFrames = [&](const std::shared_ptr<KeyFrame>& a, const std::shared_ptr<KeyFrame>& b) {
        return [this, a, b] {
            selection->setSingleSelectedKeyFrame(a);
            selection->toggleSelectionOfKeyFrame(b);
        };
    };
    const struct {
        const char* name;
        std::function<void()> select;
    } cases[] = {
        {"the last key frame of the second half and the first of a same-photo path after Q",
         keyFrames(half->lastKeyFrame(), r->firstKeyFrame())},
        {"the ends of the halves the wrong way round", keyFrames(p->firstKeyFrame(), half->lastKeyFrame())},
        {"two key frames of one half", keyFrames(p->firstKeyFrame(), p->lastKeyFrame())},
        {"the adjoining key frames of two photos", keyFrames(half->lastKeyFrame(), q->firstKeyFrame())},
        {"paths of two photos that are neighbours",
         [&] {
             selectSegments({1, 2});
         }},
        {"paths of one photo that are no neighbours",
         [&] {
             // P′ and R show one file, so only Q standing between them rules out the join.
             selectSegments({1, 3});
         }},
        {"the transition between two photos",
         [&] { selection->setSingleSelectedTransition(track->transitionForSequenceClip(half)); }},
        {"the transition before a video",
         [&] { selection->setSingleSelectedTransition(track->transitionForSequenceClip(r)); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        c.select();
        const auto selected = selection->selectionDescription();
        // Unlike split with two distant paths, a join that does not fit must send no notification
        // at all.
        EXPECT_EQ(notificationsOf([&] { selection->join(); }), 0);
        EXPECT_EQ(documentText(model).toStdString(), before);
        EXPECT_EQ(selection->selectionDescription(), selected);
    }
}

} // namespace
