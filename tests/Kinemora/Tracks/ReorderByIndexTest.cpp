// Putting a photo track in a new order by a list of present positions: copies in the new order, each clip
// with a copy of the transition that followed it, the layout groups keeping their sizes; and a list that
// is no new order of the whole sequence changes nothing.
#include <algorithm>

#include <boost/make_shared.hpp>

#include "Kinemora/PhotoTrack/ConnectedClipController.h"
#include "Kinemora/Tracks/PhotoDocumentTrack.h"
#include "MotionFramework/Core/ArchivableHandle.h"
#include "MotionFramework/Effects/Transition.h"
#include "OrbelFoundation/ArchiveTestSupport.h"
#include "OrbelFoundation/Observer.h"
#include "PhotoTrackSupport.h"
#include "SettingsTestSupport.h"
#include "Support/FailedCheck.h"
#include "Support/UndoByArchive.h"

using Kinemora::Testing::PhotoTrackFixture;
using Orbel::MotionFramework::NewClip;
using Orbel::MotionFramework::Transition;

namespace {

class ReorderByIndexTest : public Kinemora::Testing::EmptySettingsTest {
protected:
    boost::shared_ptr<PhotoDocumentTrack> photoTrackOf(const std::string& text)
    {
        fixture = PhotoTrackFixture();
        track = fixture.track(text);
        return boost::make_shared<PhotoDocumentTrack>(track);
    }
    std::string described() const { return fixture.describe(track); }

    // Every clip and transition object of the track, in order.
    std::vector<const void*> objects() const
    {
        std::vector<const void*> found;
        for (const auto& element : PhotoDocumentTrack(track).sequenceClipSeries()) {
            found.push_back(element.clip.get());
            found.push_back(element.transition.get());
        }
        return found;
    }

    PhotoTrackFixture fixture;
    std::shared_ptr<PhotoTrackFixture::Group> track;
};

TEST_F(ReorderByIndexTest, ClipsTakeTheirTransitionsAlongAsCopiesInGroupsOfTheSameSizes)
{
    struct Case {
        const char* track;
        std::vector<unsigned int> indexes;
        const char* reordered;
    };
    const Case cases[] = {
        // c, a, b: c' takes b's transition (tb), a' keeps ta, b' ends the track without one.
        {"(A4 1 B4) 1.5 (C6)", {2, 0, 1}, "(C6 1.5 A4) 1 (B4)"},
        {"(A4 1 B4 1.5 C6)", {2, 0, 1}, "(C6 1.5 A4 1 B4)"},
        // a' keeps its 2.5 s only as far as its new neighbour allows; c' takes over b's transition.
        {"(A6 2.5 B6) 1 (C2)", {0, 2, 1}, "(A6 1 C2) 1 (B6)"},
        {"(A4 1 B4) 1.5 (C6)", {0, 1, 2}, "(A4 1 B4) 1.5 (C6)"},
        {"(A4) 0.5 (B4 1 C4) 1.5 (D6)", {3, 2, 1, 0}, "(D6) 0.5 (C4 1.5 B4) 1 (A4)"},
        {"(A4)", {0}, "(A4)"},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.track);
        const auto photos = photoTrackOf(test.track);
        const auto before = objects();
        photos->reorderByIndex(test.indexes);
        EXPECT_EQ(described(), test.reordered);

        // All new objects: nothing of the earlier track remains.
        for (const void* object : objects()) {
            if (object) {
                EXPECT_EQ(std::count(before.begin(), before.end(), object), 0);
            }
        }
        EXPECT_NO_THROW(photos->validate());
    }
}

TEST_F(ReorderByIndexTest, AReorderIsOneUndoableEdit)
{
    const auto photos = photoTrackOf("(A4 1 B4) 1.5 (C6) 1 (D4)");
    Orbel::Foundation::Observer observer;
    observer.beginObserving(track);
    const auto archive = [this] {
        const auto root = Kinemora::Testing::makeArchiver(L"document");
        root->addChild(L"track", archivableHandle(track));
        return Kinemora::Testing::archiveBytes(root);
    };
    Kinemora::Testing::checkUndoRedoByArchive(
        observer, archive,
        [&] {
            photos->reorderByIndex({3, 1, 0, 2});
        },
        [&] { EXPECT_EQ(described(), "(D4 1 B4) 1.5 (A4) 1 (C6)"); });
    observer.endObserving(track.get());
}

TEST_F(ReorderByIndexTest, AListThatIsNoNewOrderOfTheWholeSequenceChangesNothing)
{
    const std::vector<std::vector<unsigned int>> lists = {
        {}, // nothing to do, and no failure
        {0, 1}, // too short
        {0, 1, 2, 3}, // too long
        {0, 0, 1}, // a clip twice
        {0, 1, 3}, // no such position
    };
    for (const auto& indexes : lists) {
        SCOPED_TRACE(::testing::PrintToString(indexes));
        const auto photos = photoTrackOf("(A4 1 B4) 1.5 (C6)");
        const auto before = objects();
        const std::string failure = Kinemora::Testing::withoutLine(
            Kinemora::Testing::failedCheckText([&] { photos->reorderByIndex(indexes); }));
        EXPECT_EQ(failure,
                  indexes.empty() ? "no failed check"
                                  : "Kinemora/PhotoDocumentTrack: ASSERT FAILED isPermutation(indexes, count)");
        EXPECT_EQ(described(), "(A4 1 B4) 1.5 (C6)");
        EXPECT_EQ(objects(), before);
    }
}

} // namespace
