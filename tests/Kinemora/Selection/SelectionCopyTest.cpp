// The selection written as timeline data: golden files of each kind, which items a copy of key frames
// or path segments writes, and a whole document's tracks copied and pasted into an empty document.
#include <gtest/gtest.h>

#include <boost/make_shared.hpp>

#include "Kinemora/Preferences/Preferences.h"
#include "Kinemora/Selection/PasteboardArchiveNames.h"
#include "Kinemora/Selection/PathDescriptor.h"
#include "MotionFramework/Core/Marker.h"
#include "MotionFramework/Effects/Transition.h"
#include "MotionFramework/PhotoClips/Path.h"
#include "MotionFramework/Video/TestVideoSource.h"
#include "MotionFramework/Video/VideoClip.h"
#include "OrbelFoundation/ArchiverNode.h"
#include "OrbelFoundation/Unarchiver.h"
#include "PasteboardSupport.h"

using Orbel::Foundation::UnarchiverNode;
using Orbel::MotionFramework::KeyFrame;
using Orbel::MotionFramework::MediaTime;
using Orbel::MotionFramework::NewMotionPath;

namespace {

using namespace Kinemora::Testing;

// Selects items of one kind, calls dataInSelection and checks the XML it gives, either against a
// golden file or by parsing it again with copied() and looking at the elements. The selection
// decides the form: key frames, paths, object clips, audio clips and tracks are written as such,
// segments that are not all paths become whole sequence clips, and other kinds leave the root
// empty. Golden comparisons replace the random clip identities first.
class SelectionCopyTest : public Kinemora::Testing::PasteboardTest {
protected:
    boost::shared_ptr<UnarchiverNode> copied() const
    {
        // Goes through the written bytes, so what the tests read is what a paste would get and not
        // the live objects.
        return Kinemora::Testing::parseRoot(bytesOf(selection->dataInSelection()));
    }

    // The text of every child's element name, "a b c".
    static std::string childNames(const boost::shared_ptr<UnarchiverNode>& node)
    {
        // Keeps document order with single blanks between names, so one string comparison covers
        // both which elements are there and that there are no others.
        std::string names;
        for (const auto& child : node->children())
            names += (names.empty() ? "" : " ") + QString::fromStdWString(child->name().wstring()).toStdString();
        return names;
    }

    // Selects every segment of the clips.
    void selectSegmentsOf(const std::vector<std::shared_ptr<Orbel::MotionFramework::NewClip>>& clips)
    {
        // Collected first and set in one call, which replaces the earlier selection as a whole.
        std::vector<Selection::SegmentPtr> segments;
        for (const auto& clip : clips)
            for (const auto& segment : clip->segments())
                segments.push_back(segment);
        selection->setSelectedSegments(segments);
    }
};

TEST_F(SelectionCopyTest, TwoPathsOfTwoPhotosGolden)
{
    // Three key frames make two paths for P and two make one for Q, and all of them are selected.
    const auto p = photoWithKeyFrames("P", 3);
    const auto q = photoWithKeyFrames("Q", 2);
    addPhotoTrack("(P 1.5 Q)");
    selectSegmentsOf({p, q});
    expectGolden("pasteboard-two-paths.xml", withFixedIdentities(bytesOf(selection->dataInSelection())));
}

TEST_F(SelectionCopyTest, KeyFramesGoldenWithTheEndsMadeMotionEndpoints)
{
    // The values 2 and 3 differ from the durations of the key frames below, so a copy that took
    // them from the preferences can be told from one that kept its own.
    Preferences::instance()->setHoldDuration(2);
    Preferences::instance()->setMotionDuration(3);
    // The two inner key frames are no motion endpoints and have hold durations 0.5 and 0.25; they
    // are the ones copied, so becoming an endpoint is visible in the result.
    const auto p =
        fixture.adopt("P",
                      motionPathOfPhotoFile("/nowhere/P.jpg", Orbel::geometry::Size(1600, 900),
                                            {keyFrame(true, 1, 1), keyFrame(false, 0.5f, 1, Unit(10, 20, 160, 90)),
                                             keyFrame(false, 0.25f, 1, Unit(30, 40, 320, 180)), keyFrame(true, 1, 0)},
                                            Kinemora::Testing::PhotoTrackFixture::AspectRatio));
    addPhotoTrack("(P)");
    // Selected in reverse: the copies keep the track's order.
    selection->toggleSelectionOfKeyFrame(p->keyFrameAtIndex(2));
    selection->toggleSelectionOfKeyFrame(p->keyFrameAtIndex(1));
    expectGolden("pasteboard-key-frames.xml", withFixedIdentities(bytesOf(selection->dataInSelection())));
    EXPECT_FALSE(p->keyFrameAtIndex(1)->isMotionEndpoint()) << "the document keeps its key frames";
    EXPECT_EQ(p->keyFrameAtIndex(1)->holdDuration(), MediaTime(0.5f));

    // One copied key frame is first and last at once.
    selection->setSingleSelectedKeyFrame(p->keyFrameAtIndex(2));
    // Read back from the archive: the hold duration goes from 0.25 to 2 and the motion duration
    // from 1 to 3, while the frame rectangle stays the key frame's own.
    const auto copies = copied()->child(PasteboardArchiveNames::KeyFrames)->children();
    // An assertion that stops the test, because front() on an empty list is undefined.
    ASSERT_EQ(copies.size(), 1u);
    const auto copy = KeyFrame::unarchiveKeyFrame(copies.front());
    EXPECT_TRUE(copy->isMotionEndpoint());
    EXPECT_EQ(copy->holdDuration(), MediaTime(2));
    EXPECT_EQ(copy->motionDuration(), MediaTime(3));
    EXPECT_EQ(copy->frameRectangle(), Unit(30, 40, 320, 180));
}

TEST_F(SelectionCopyTest, ObjectClipsAudioClipsAndATrackGolden)
{
    const auto objects = model->addObjectTrack();
    const auto first = putShape(objects, 2, 3);
    const auto second = putShape(objects, 6, 1);
    // The clip starting at 6 is selected before the one starting at 2, so the golden file also
    // fixes the order in which they are written.
    selection->setSingleSelectedObjectClip(second);
    selection->toggleSelectionOfObjectClip(first);
    expectGolden("pasteboard-object-clips.xml", withFixedIdentities(bytesOf(selection->dataInSelection())));

    // Selecting an item of another kind drops the object clips, so the data holds the sound alone.
    selection->setSingleSelectedAudioClip(putSound(model->addAudioTrack(), 1.5f));
    expectGolden("pasteboard-audio-clips.xml", withFixedIdentities(bytesOf(selection->dataInSelection())));

    // A frame narrower than the whole movie, so that the track's position shows in the golden
    // file.
    model->setFrameForTrack(objects, Unit(0.25f, 0, 0.5f, 1));
    selection->setSingleSelectedTrack(objects);
    expectGolden("pasteboard-track.xml", withFixedIdentities(bytesOf(selection->dataInSelection())));
}

TEST_F(SelectionCopyTest, TransitionsMarkersLayoutsAndNothingGiveAnEmptyRoot)
{
    const auto track = addPhotoTrack("(A4 1 B4) 1 (C4)");
    const auto marker = std::make_shared<Orbel::MotionFramework::NewMarker>(MediaTime(1));
    // The reference is an archive to which nothing was added. Its text is pinned below, so the
    // comparisons in the loop cannot pass on two equally wrong results.
    const QByteArray empty = bytesOf(boost::make_shared<Orbel::Foundation::Archiver>(L"pasteboard")->data());
    ASSERT_EQ(empty.toStdString(), "<pasteboard/>\n");
    // These kinds have no form in the timeline data; copying them succeeds and gives the bare
    // root.
    const std::vector<std::pair<const char*, std::function<void()>>> selections = {
        {"nothing", [&] { selection->removeAllSelections(); }},
        {"a transition", [&] { selection->setSingleSelectedTransition(track->transitionAtAbsoluteIndex(0)); }},
        {"a marker", [&] { selection->setSingleSelectedMarker(marker); }},
        {"a layout", [&] { selection->setSingleSelectedPhotoLayout(track->layoutAtIndex(1)); }},
    };
    for (const auto& [name, select] : selections) {
        SCOPED_TRACE(name);
        select();
        EXPECT_EQ(bytesOf(selection->dataInSelection()), empty);
    }
}

// Which key frames the descriptors of a copy of path segments hold, with their ids and whether they
// carry a transition.
TEST_F(SelectionCopyTest, PathSegmentsWriteEachKeyFrameOnceAndTheTransitionOnlyOnTheLast)
{
    // Each key frame's frame starts at its absolute index: A 0, P 1-4, Q 5-7, B 8.
    const auto photo = [this](const char* name, float first, int count) {
        std::vector<std::shared_ptr<KeyFrame>> keyFrames;
        // The x of each frame is its number on the track: P starts at 1 with four key frames and
        // gets 1 to 4. The number survives archiving and identifies the key frame later.
        for (int index = 0; index < count; ++index)
            keyFrames.push_back(keyFrame(true, 1, 1, Unit(first + static_cast<float>(index), 0, 16, 9)));
        return fixture.adopt(name,
                             motionPathOfPhotoFile(QString("/nowhere/") + name + ".jpg",
                                                   Orbel::geometry::Size(1600, 900), keyFrames,
                                                   Kinemora::Testing::PhotoTrackFixture::AspectRatio));
    };
    const auto p = photo("P", 1, 4);
    const auto q = photo("Q", 5, 3);
    addPhotoTrack("(A4 1 P 1 Q 2 B4)");
    // Segments of P: 1-2, 2-3, 3-4; of Q: 5-6, 6-7. P is the second clip, Q the third.
    const auto segmentsOf = [](const std::shared_ptr<NewMotionPath>& path) {
        // Copied into a vector so that the cases can pick segments by index.
        const auto list = path->segments();
        return std::vector<Selection::SegmentPtr>(list.begin(), list.end());
    };
    const auto ps = segmentsOf(p);
    const auto qs = segmentsOf(q);
    struct Case {
        const char* name;
        std::vector<Selection::SegmentPtr> selected;
        std::string expected; // "key frame:id" per descriptor, "+" when it carries a transition
    };
    // The number after the colon is the clip's place on the track. ps[0] and ps[2] are 1-2 and
    // 3-4, so all four key frames are written, and key frame 4, the end of P, carries the
    // transition to Q. ps[1] ends at 3, inside P, so no transition goes with it. In the last case
    // Q's segments are selected out of order and around one of P, yet the descriptors follow the
    // track.
    const std::vector<Case> cases = {
        {"two adjacent segments share their key frame", {ps[0], ps[1]}, "1:2 2:2 3:2"},
        {"an unselected segment between", {ps[0], ps[2]}, "1:2 2:2 3:2 4:2+"},
        {"the last path of P brings the transition after P", {ps[2]}, "3:2 4:2+"},
        {"an earlier path brings none", {ps[1]}, "2:2 3:2"},
        {"two clips, in timeline order", {qs[1], ps[2], qs[0]}, "3:2 4:2+ 5:3 6:3 7:3+"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        selection->setSelectedSegments(c.selected);
        const auto root = copied();
        ASSERT_EQ(childNames(root), "paths");
        std::string described;
        for (const auto& item : root->child(PasteboardArchiveNames::Paths)->children()) {
            PathDescriptor descriptor;
            descriptor.unarchive(item);
            // The key frame is dereferenced just below, so a descriptor without one has to end the
            // test here.
            ASSERT_TRUE(descriptor.m_key_frame && descriptor.m_image_source);
            // Turns the x of the frame back into the key frame's number and adds the clip's id,
            // for example "4:2+" for the end of P with its transition.
            described += (described.empty() ? "" : " ")
                + std::to_string(static_cast<int>(descriptor.m_key_frame->frameRectangle().origin.x())) + ":"
                + std::to_string(descriptor.m_motion_path_id) + (descriptor.m_transition ? "+" : "");
        }
        EXPECT_EQ(described, c.expected);
    }
}

TEST_F(SelectionCopyTest, ASelectedSegmentThatIsNoPathCopiesTheTouchedClipsWhole)
{
    const auto p = photoWithKeyFrames("P", 3);
    const auto track = addPhotoTrack("(A4 1 P 1 B4)");
    const auto video = Orbel::MotionFramework::VideoClip::newVideoClip(
        std::make_shared<Orbel::MotionFramework::TestVideoSource>(), 1.5f);
    // Puts a clip on the track whose segment is no path; that one segment is enough to change the
    // form of the whole copy.
    track->insertSequenceClip(video, std::make_shared<Orbel::MotionFramework::Transition>(MediaTime(1)), nullptr,
                              false);
    // The video comes first and P twice, from its last segment to its first. The result still has
    // P before the video and each of them once; A and B have no selected segment and are left out.
    selection->setSelectedSegments({video->segments().front(), p->segments().back(), p->segments().front()});
    const auto root = copied();
    ASSERT_EQ(childNames(root), "sequence-clips");
    const auto clips = root->child(PasteboardArchiveNames::SequenceClips)->children();
    // Stops the test before the two indexed reads below when a clip is absent.
    ASSERT_EQ(clips.size(), 2u) << "each clip once";
    EXPECT_EQ(clips[0]->attribute(L"type"), Orbel::Foundation::String(L"motion-clip"));
    EXPECT_EQ(clips[1]->attribute(L"type"), Orbel::Foundation::String(L"video-clip"));
}

} // namespace
