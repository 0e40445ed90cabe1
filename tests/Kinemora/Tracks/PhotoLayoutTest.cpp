// A photo track's layout groups as records: their time spans split in the middle of the transitions between
// groups, records that find their group again after edits, and the flat sequence as a list.
#include <boost/unordered_set.hpp>

#include <boost/make_shared.hpp>

#include "Kinemora/PhotoTrack/ConnectedClipController.h"
#include "Kinemora/Tracks/PhotoDocumentTrack.h"
#include "Kinemora/Tracks/PhotoLayout.h"
#include "PhotoTrackSupport.h"
#include "SettingsTestSupport.h"
#include "Support/FailedCheck.h"

using Kinemora::Testing::PhotoTrackFixture;
using Orbel::MotionFramework::NewClip;
using Orbel::MotionFramework::NOT_FOUND;
using Orbel::MotionFramework::Transition;

namespace {

using LayoutPtr = boost::shared_ptr<PhotoLayout>;

// Keeps the group container that the photo track wraps next to the track itself, so records can be
// compared with the real groups and not only with each other.
class PhotoLayoutTest : public Kinemora::Testing::EmptySettingsTest {
protected:
    boost::shared_ptr<PhotoDocumentTrack> photoTrackOf(const std::string& text)
    {
        // Starts from an empty fixture, so a test may call this repeatedly. Names and group() then
        // refer to the latest text only.
        fixture = PhotoTrackFixture();
        track = fixture.track(text);
        return boost::make_shared<PhotoDocumentTrack>(track);
    }
    std::shared_ptr<PhotoTrackFixture::Group> group(unsigned int index) const
    {
        // The index counts the entries of the outer container, which are the groups, and so
        // matches the index of a layout. An entry that is not a group gives null.
        return std::dynamic_pointer_cast<PhotoTrackFixture::Group>(track->clipAtIndex(index));
    }

    PhotoTrackFixture fixture;
    std::shared_ptr<PhotoTrackFixture::Group> track;
};

TEST_F(PhotoLayoutTest, OneGroupSpansTheWholeGroup)
{
    // Each clip starts one second before the one ahead of it ends: A runs 0 to 4, B 3 to 6 and C 5
    // to 9, which gives the end of 9.
    const auto photos = photoTrackOf("(A4 1 B3 1 C4)");
    ASSERT_EQ(photos->layoutCount(), 1u);
    const auto layouts = photos->layouts();
    ASSERT_EQ(layouts.size(), 1u);
    const LayoutPtr& layout = layouts.front();
    EXPECT_EQ(layout->startTime, 0);
    EXPECT_EQ(layout->endTime, 9);
    EXPECT_EQ(layout->group.lock(), group(0));
    EXPECT_EQ(layout->track.lock(), photos);
    EXPECT_EQ(layout->sequenceClips(),
              (std::vector<std::shared_ptr<NewClip>>{fixture["A"], fixture["B"], fixture["C"]}));
    EXPECT_EQ(layout->layoutEffect(), group(0)->layoutEffect());
    EXPECT_EQ(layout->backgroundEffect(), group(0)->backgroundEffect());
}

TEST_F(PhotoLayoutTest, NeighbouringLayoutsMeetInTheMiddleOfTheTransitionBetweenThem)
{
    struct Case {
        const char* track;
        std::vector<std::pair<float, float>> spans;
    };
    // In the second case C ends at 13 and D starts at 13 - 2 = 11, so they meet at 12 and D ends
    // at 11 + 5 = 16. A transition of 0 puts the border where A ends, at 4. These values are exact
    // in binary, so plain equality works.
    const Case cases[] = {
        // The first group ends at 10 s, the second starts at 9 s.
        {"(A6 1 B5) 1 (C4)", {{0, 9.5f}, {9.5f, 13}}},
        {"(A6 1 B5) 1 (C4) 2 (D5)", {{0, 9.5f}, {9.5f, 12}, {12, 16}}},
        {"(A4) 0 (B4)", {{0, 4}, {4, 8}}},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.track);
        const auto photos = photoTrackOf(test.track);
        ASSERT_EQ(photos->layoutCount(), test.spans.size());
        unsigned int index = 0;
        // Carries the end of one layout to the next, so neighbours are checked against each other
        // as well as against the table, with no gap or overlap.
        float previousEnd = 0;
        for (const auto& layout : photos->layouts()) {
            EXPECT_EQ(layout->startTime, test.spans[index].first) << index;
            EXPECT_EQ(layout->endTime, test.spans[index].second) << index;
            EXPECT_EQ(layout->group.lock(), group(index));
            if (index > 0) {
                EXPECT_EQ(layout->startTime, previousEnd) << "exactly where the layout before ends";
            }
            previousEnd = layout->endTime;
            ++index;
        }
    }
}

TEST_F(PhotoLayoutTest, ARecordFindsItsGroupAfterEditsInsideGroupsAndNotOnceTheGroupIsGone)
{
    const auto photos = photoTrackOf("(A4) 1 (B4 1 C4) 1 (D4) 1 (E4)");
    const LayoutPtr third = photos->layoutAtIndex(2);
    const LayoutPtr fourth = photos->layoutAtIndex(3);
    // The second group ends at 10 and D starts at 9, so this is 9.5.
    const float start = third->startTime;
    ASSERT_EQ(photos->indexOfLayout(third), 2u);

    // X adds 4 s less a 1 s overlap and the removal of C takes as much away, which cancels out
    // while every overlap stays 1 s. The shorter transition after B is what then moves the third
    // group.
    photos->insertSequenceClip(PhotoTrackFixture::photo("X", 4), std::make_shared<Transition>(1.0f), fixture["A"],
                               false);
    photos->removeSequenceClip(fixture["C"]);
    photos->setTransitionDurationForSequenceClip(fixture["B"], 0.5f);
    EXPECT_EQ(photos->indexOfLayout(third), 2u);
    EXPECT_EQ(third->startTime, start) << "a record keeps the times it was made with";
    EXPECT_NE(photos->layoutAtIndex(2)->startTime, start);
    // The two records have different start times, so they are different objects, and still compare
    // equal: the comparison of these pointers goes by the group and not by the address.
    EXPECT_TRUE(photos->layoutAtIndex(2) == third);
    EXPECT_TRUE(photos->layoutAtIndex(1) != third);

    // D is the only clip of the third group, so the group goes with it and the fourth moves from
    // index 3 to 2.
    photos->removeSequenceClip(fixture["D"]);
    EXPECT_EQ(photos->indexOfLayout(third), NOT_FOUND);
    EXPECT_EQ(photos->indexOfLayout(fourth), 2u);
    EXPECT_EQ(photos->indexOfLayout(LayoutPtr()), NOT_FOUND);
}

TEST_F(PhotoLayoutTest, RecordsOfOneGroupAreOneEntryOfAnUnorderedSet)
{
    const auto photos = photoTrackOf("(A4) 1 (B4) 1 (C4)");
    boost::unordered_set<LayoutPtr> selected;
    for (const auto& layout : photos->layouts())
        selected.insert(layout);
    // A second photo track over the same container makes records of its own. They count as the
    // ones already selected, so the set stays at three entries and not six.
    for (const auto& layout : boost::make_shared<PhotoDocumentTrack>(track)->layouts())
        selected.insert(layout);
    EXPECT_EQ(selected.size(), 3u);
    EXPECT_EQ(selected.count(photos->layoutAtIndex(1)), 1u);
    // Records of different groups share a hash value, so the set tells them apart by equality
    // alone.
    EXPECT_EQ(hash_value(photos->layoutAtIndex(0)), hash_value(photos->layoutAtIndex(2)));
}

TEST_F(PhotoLayoutTest, OnlySequenceClipsBelongToThePhotoTrack)
{
    const auto photos = photoTrackOf("(A4 1 B3) 1 (C4)");
    EXPECT_TRUE(photos->containsClip(fixture["A"]));
    EXPECT_TRUE(photos->containsClip(fixture["C"]));
    EXPECT_FALSE(photos->containsClip(group(0)));
    EXPECT_FALSE(photos->containsClip(track));
    // Membership goes by the clip object: a new photo with the same name and length does not
    // belong.
    EXPECT_FALSE(photos->containsClip(PhotoTrackFixture::photo("A", 4)));
    EXPECT_FALSE(photos->containsClip(nullptr));
}

TEST_F(PhotoLayoutTest, TheSeriesListsEveryClipWithItsTransitionAndStart)
{
    const auto photos = photoTrackOf("(A4 1 B3) 1.5 (C4)");
    const auto controller = photos->connectedClipController();
    const auto series = photos->sequenceClipSeries();
    ASSERT_EQ(series.size(), 3u);
    const std::vector<SequenceClipSeriesElement> entries(series.begin(), series.end());
    const std::shared_ptr<NewClip> clips[] = {fixture["A"], fixture["B"], fixture["C"]};
    // A ends at 4, so B starts at 4 - 1 = 3. B ends at 6, so C starts at 6 - 1.5 = 4.5, with the
    // transition between the groups counted like one inside a group.
    const float starts[] = {0, 3, 4.5f};
    for (unsigned int i = 0; i < 3; ++i) {
        EXPECT_EQ(entries[i].clip, clips[i]) << i;
        EXPECT_EQ(entries[i].transition, controller.transitionForClip(clips[i])) << i;
        EXPECT_EQ(entries[i].startTime.seconds(), starts[i]) << i;
        EXPECT_EQ(entries[i].startTime.seconds(), controller.startTimeForClip(clips[i])) << i;
    }
    // B is the last clip of its group, so its transition is the one the outer container holds
    // after that group. C ends the sequence and has none.
    EXPECT_EQ(entries[1].transition, track->clipConnectorAtIndex(0)->transition());
    EXPECT_EQ(entries[2].transition, nullptr);
}

TEST_F(PhotoLayoutTest, ANewPhotoTrackIsAnEmptyConnectedClipOfThePhotoType)
{
    const auto photos = PhotoDocumentTrack::createPhotoTrack(1.5f);
    ASSERT_TRUE(photos->isPhotoTrack());
    const auto clip = std::dynamic_pointer_cast<PhotoTrackFixture::Group>(photos->clipContainer());
    ASSERT_NE(clip, nullptr);
    EXPECT_EQ(clip->aspectRatio(), 1.5f);
    EXPECT_EQ(clip->clipContainer(), nullptr);
    EXPECT_EQ(photos->sequenceClipCount(), 0u);
    EXPECT_EQ(photos->layoutCount(), 0u);
    EXPECT_TRUE(photos->layouts().empty());
    EXPECT_TRUE(photos->sequenceClipSeries().empty());

    // With no neighbour and no transition, the first clip also brings the first group into being:
    // the layout count goes from 0 to 1.
    photos->insertSequenceClip(PhotoTrackFixture::photo("A", 4), nullptr, nullptr, false);
    EXPECT_EQ(photos->sequenceClipCount(), 1u);
    EXPECT_EQ(photos->layoutCount(), 1u);
    EXPECT_EQ(photos->layoutAtIndex(0)->endTime, 4);
}

TEST_F(PhotoLayoutTest, AnEmptyEntryInTheGroupFailsTheLayoutsClipList)
{
    const auto photos = photoTrackOf("(A4 1 null)");
    // The list is requested inside the callback so that the failed check can be captured as text.
    // The line number is taken out before comparing, so edits to the checked source do not break
    // the expectation.
    EXPECT_EQ(Kinemora::Testing::withoutLine(
                  Kinemora::Testing::failedCheckText([&] { photos->layoutAtIndex(0)->sequenceClips(); })),
              "Kinemora/PhotoDocumentTrack: ASSERT FAILED sequence_clip != NULL");
}

} // namespace
