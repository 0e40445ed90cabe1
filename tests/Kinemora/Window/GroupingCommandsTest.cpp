// Group for Layout, the sample grouping of a photo with three titles, and ungrouping: what each makes of
// the photo track, the sound, the titles and the selection, and the one undo step each leaves when it
// changed something (none when the selection does not suit it).
#include "Kinemora/Window/DocumentWindow.h"

#include "Kinemora/Document/DocumentModel.h"
#include "Kinemora/Preferences/Preferences.h"
#include "Kinemora/Tracks/AudioDocumentTrack.h"
#include "Kinemora/Tracks/ObjectDocumentTrack.h"
#include "Kinemora/Tracks/PhotoLayout.h"

#include "MotionFramework/Audio/AudioClip.h"
#include "MotionFramework/Core/MediaReference.h"
#include "MotionFramework/Effects/ConfigurableEffect.h"
#include "OrbelFoundation/URL.h"

#include "MotionFramework/Composition/CompositedClip.h"
#include "MotionFramework/Core/Segment.h"
#include "MotionFramework/Effects/Transition.h"
#include "MotionFramework/ObjectClips/TitleClip.h"
#include "MotionFramework/PhotoClips/ImageSetEntry.h"
#include "MotionFramework/PhotoClips/KeyFrame.h"
#include "MotionFramework/PhotoClips/MotionPath.h"
#include "MotionFramework/PhotoClips/Path.h"
#include "OrbelFoundation/AttributedString.h"
#include "OrbelFoundation/String.h"
#include "OrbelFoundation/Uuid.h"

#include "DocumentWindowCommandSupport.h"
#include "TitleClipTestSupport.h"

#include <functional>
#include <string>
#include <vector>

namespace {

using Kinemora::Testing::documentText;
using Kinemora::Testing::DocumentWindowCommandTest;
using Orbel::geometry::Rectangle;
using Orbel::MotionFramework::MediaReference;
using Orbel::MotionFramework::MediaTime;
using Orbel::MotionFramework::NewAudioClip;
using Orbel::MotionFramework::NewCompositedClip;
using Orbel::MotionFramework::NewMotionPath;
using Orbel::MotionFramework::NewTitleClip;
using Orbel::MotionFramework::Segment;

// Four photos, each in a layout of its own, with an empty undo history. The tests read a command's
// effect from the track's text, the document's text and whether an undo step exists.
class GroupingCommands : public DocumentWindowCommandTest {
protected:
    void SetUp() override
    {
        DocumentWindowCommandTest::SetUp();
        a = photoWithKeyFrames("A", 2);
        b = photoWithKeyFrames("B", 2);
        c = photoWithKeyFrames("C", 2);
        d = photoWithKeyFrames("D", 2);
        // Brackets enclose one layout, and the 1 between two photos is the transition joining
        // them. Described back, each photo also carries its length, as in (A3).
        track = addPhotoTrack("(A) 1 (B) 1 (C) 1 (D)");
        // Building the track may leave undo steps. With these gone, canUndo() tells whether the
        // command under test left one.
        model->removeAllUndoItems();
    }

    std::string trackText() const
    {
        return fixture.describe(
            std::dynamic_pointer_cast<Orbel::MotionFramework::NewConnectedClip>(track->clipContainer()));
    }
    void selectPaths(std::initializer_list<std::shared_ptr<NewMotionPath>> photos)
    {
        std::vector<std::shared_ptr<Segment>> segments;
        // A photo is selected through its first path, not through its key frames, which are a
        // different selection and do not suit grouping.
        for (const auto& photo : photos)
            segments.push_back(photo->paths().front());
        shown().setSelectedSegments(segments);
    }
    // One undo step since the history was emptied, which gives the document back.
    void expectOneUndoStepBackTo(const QByteArray& before)
    {
        // Stops here when there is no step, as undoing would then show nothing about the command.
        // The caller must have emptied the history before the command, or older steps would fail
        // the last check.
        ASSERT_TRUE(model->canUndo());
        window->undo();
        EXPECT_EQ(documentText(model), before);
        EXPECT_FALSE(model->canUndo()) << "one undo step";
    }

    std::shared_ptr<NewMotionPath> a, b, c, d;
    boost::shared_ptr<PhotoDocumentTrack> track;
};

TEST_F(GroupingCommands, GroupForLayoutMakesTheSelectedSlidesOneLayoutInOneUndoStep)
{
    // Rows that expect no change point into this string through c_str(), so it has to outlive the
    // table and stay unmodified.
    const std::string before = trackText();
    ASSERT_EQ(before, "(A3) 1 (B3) 1 (C3) 1 (D3)");
    struct Case {
        const char* what;
        // Called when its row runs, not when the table is built, because each row needs its own
        // selection on the restored track.
        std::function<void()> select;
        const char* after;
    };
    // The first two rows regroup the track; the second also shows that the order of selection does
    // not decide the order of the photos. The other four do not suit the command and expect the
    // starting text.
    const Case cases[] = {
        {"B and C",
         [&] {
             selectPaths({b, c});
         },
         "(A3) 1 (B3 1 C3) 1 (D3)"},
        {"A to D, in any order",
         [&] {
             selectPaths({d, a, c, b});
         },
         "(A3 1 B3 1 C3 1 D3)"},
        {"one slide", [&] { selectPaths({b}); }, before.c_str()},
        {"key frames only", [&] { shown().setSingleSelectedKeyFrame(b->keyFrames()[0]); }, before.c_str()},
        {"a transition", [&] { shown().setSingleSelectedTransition(track->transitionForSequenceClip(a)); },
         before.c_str()},
        {"nothing", [&] { shown().removeAllSelections(); }, before.c_str()},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.what);
        row.select();
        // Taken after the selection is made, so a difference later comes from the command alone.
        const QByteArray document = documentText(model);
        window->groupPhotos();
        EXPECT_EQ(trackText(), row.after);
        // Whether a step is expected follows from the document itself: changed text needs exactly
        // one step, unchanged text none. Either way the row ends with nothing to undo, so the next
        // one needs no clearing.
        if (documentText(model) == document)
            EXPECT_FALSE(model->canUndo()) << "no undo step";
        else
            expectOneUndoStepBackTo(document);
        EXPECT_EQ(trackText(), before);
    }
}

// Photos that already are one layout keep it as it is, with its layout and background settings.
TEST_F(GroupingCommands, GroupForLayoutOfAWholeLayoutChangesNothingAndLeavesNoUndoStep)
{
    selectPaths({b, c});
    window->groupPhotos();
    model->removeAllUndoItems();
    const QByteArray grouped = documentText(model);
    // Grouping B and C gave (A3) 1 (B3 1 C3) 1 (D3), so index 1 is their layout, between those of
    // A and D.
    const auto layout = track->layoutAtIndex(1);
    // A grid of 2 x 2.
    layout->layoutEffect()->setParameterForKey(boost::any(1u), Orbel::Foundation::String(L"gridSize"));
    // The setting has to show in the document's text. Otherwise the equality after the second
    // grouping would not prove that it was kept.
    const QByteArray laidOut = documentText(model);
    ASSERT_NE(laidOut, grouped);
    model->removeAllUndoItems();
    const auto selected = shownDescription();

    window->groupPhotos();
    EXPECT_EQ(documentText(model), laidOut);
    EXPECT_EQ(track->layoutAtIndex(1)->sequenceClips(), layout->sequenceClips());
    EXPECT_EQ(shownDescription(), selected);
    EXPECT_FALSE(model->canUndo()) << "no undo step";
}

TEST_F(GroupingCommands, GroupItemsPutsThreeSampleTitlesAroundACopyOfAnEightSecondPhoto)
{
    // A photo on a track of its own, because the ones from SetUp() last three seconds and the
    // expected title times depend on eight.
    const auto photo = fixture.named("P", 8);
    const auto photos = addPhotoTrack("(P)");
    model->removeAllUndoItems();
    shown().setSingleSelectedSegment(photo->paths().front());
    const QByteArray before = documentText(model);
    window->groupItems();

    // The group takes the photo's place at index 0 of the track. It holds four clips: the photo's
    // copy and three titles.
    const auto group = std::dynamic_pointer_cast<NewCompositedClip>(photos->sequenceClipAtIndex(0));
    ASSERT_NE(group, nullptr);
    EXPECT_EQ(group->clipType(), 1);
    EXPECT_TRUE(group->containsValueForClipAttribute(L"timeline-element-orientation"));
    ASSERT_EQ(group->clipCount(), 4u);
    const auto copy = std::dynamic_pointer_cast<NewMotionPath>(group->clipAtIndex(1));
    ASSERT_NE(copy, nullptr) << "the photo's copy second from the bottom";
    EXPECT_NE(copy, photo);
    EXPECT_EQ(copy->imageSource()->URL(), photo->imageSource()->URL());

    // Layer 1 holds the photo's copy, so the titles take the remaining layers: one below it and
    // two above.
    const unsigned int titleLayers[] = {0, 2, 3};
    const float corners[] = {0.1f, 0.2f, 0.3f};
    // Each title starts 0.05 seconds after the previous one. The first lasts from 2.0 to 8.0,
    // where the eight-second photo ends.
    const double starts[] = {2.0, 2.05, 2.1};
    for (int index = 0; index < 3; ++index) {
        SCOPED_TRACE(index);
        const auto title = std::dynamic_pointer_cast<NewTitleClip>(group->clipAtIndex(titleLayers[index]));
        ASSERT_NE(title, nullptr);
        EXPECT_EQ(Orbel::Foundation::getQString(title->title().string()), DocumentWindow::tr("Monkey Brain"));
        EXPECT_NEAR(title->duration().seconds(), 6.0, 1e-6);
        EXPECT_NEAR(title->objectClipStartTime().seconds(), starts[index], 1e-6);
        // The corners give a title's bottom left, while location() is its centre. The distance
        // between them depends on the title's text and the photo's aspect ratio, so the expected
        // point is computed, not written down.
        const auto expected = NewTitleClip::locationBottomLeftToLocationCenter(
            Orbel::geometry::Point(corners[index], corners[index]), title->title(), photo->aspectRatio());
        EXPECT_NEAR(title->location().x(), expected.x(), 1e-6);
        EXPECT_NEAR(title->location().y(), expected.y(), 1e-6);
        // Compared with the preference in force, so the check does not depend on a particular fade
        // time.
        EXPECT_NEAR(title->fadeInTime().seconds(), Preferences::instance()->titleFadeInTime(), 1e-6);
    }
    expectOneUndoStepBackTo(before);
    // Undo brings back the original photo object, not another copy with the same contents.
    EXPECT_EQ(photos->sequenceClipAtIndex(0), photo);
}

TEST_F(GroupingCommands, GroupItemsWithoutASlideAndUngroupItemsChangeNothingAndLeaveNoUndoStep)
{
    // The first command has a transition selected instead of a slide; the second has a slide that
    // is a plain photo and no group. The history stays empty from SetUp() on, so a step left by
    // either would show.
    const std::function<void()> commands[] = {
        [&] {
            shown().setSingleSelectedTransition(track->transitionForSequenceClip(a));
            window->groupItems();
        },
        [&] {
            selectPaths({b});
            window->ungroupItems();
        },
    };
    for (const auto& command : commands) {
        const QByteArray before = documentText(model);
        command();
        EXPECT_EQ(documentText(model), before);
        EXPECT_FALSE(model->canUndo()) << "no undo step";
    }
}

// Twelve photos of six seconds in one layout, the music and a title from the start of the movie.
class GroupingInAMovie : public Kinemora::Testing::DocumentWindowCommandTest {
protected:
    void SetUp() override
    {
        DocumentWindowCommandTest::SetUp();
        std::string text = "(";
        // The separator is left out while the text holds just the opening bracket, which gives (A6
        // 1 B6 and so on up to 1 L6).
        for (char name = 'A'; name <= 'L'; ++name)
            text += std::string(text.size() > 1 ? " 1 " : "") + name + "6";
        track = addPhotoTrack(text + ")");
        const auto url = Orbel::Foundation::URL::fromLocalFile(L"/nowhere/song.m4a");
        music = std::make_shared<NewAudioClip>(
            std::make_shared<MediaReference>(url, MediaReference::MEDIA_ROLE_AUDIO), Orbel::Foundation::Data(),
            Orbel::Foundation::String(), Orbel::Foundation::String(), false, MediaTime(82.0f), MediaTime(0.0f),
            MediaTime(82.0f), MediaTime(0.0f), MediaTime(0.0f), MediaTime(0.0f), MediaTime(0.0f), 1.0f);
        // Sound and title both start at zero, so a shift caused by regrouping the photos shows as
        // a start other than zero.
        model->addAudioTrack()->compositedClip()->addClip(music, Rectangle(0, 0, 0, 0), MediaTime(0.0f));
        title = std::make_shared<NewTitleClip>(TitleTest::titleText(L"Harbour"), Orbel::geometry::Point(0.5f, 0.5f),
                                               MediaTime(5.0f), MediaTime(0.0f), MediaTime(0.0f));
        model->addObjectTrack()->compositedClip()->addClip(title, Rectangle(0, 0, 1, 1), MediaTime(0.0f));
        model->removeAllUndoItems();
    }

    std::string trackText() const
    {
        return fixture.describe(
            std::dynamic_pointer_cast<Orbel::MotionFramework::NewConnectedClip>(track->clipContainer()));
    }

    boost::shared_ptr<PhotoDocumentTrack> track;
    std::shared_ptr<NewAudioClip> music;
    std::shared_ptr<NewTitleClip> title;
};

TEST_F(GroupingInAMovie, GroupForLayoutKeepsTheSoundTheTitlesAndTheSelectionWhereTheyAre)
{
    // Read once, before any grouping: each row must give exactly this length although it splits
    // the layout.
    const float length = track->duration();
    // A second title, linked to the first photo grouped.
    const auto linked =
        std::make_shared<NewTitleClip>(TitleTest::titleText(L"Pier"), Orbel::geometry::Point(0.5f, 0.5f),
                                       MediaTime(5.0f), MediaTime(0.0f), MediaTime(0.0f));
    model->allObjectTracks().front()->compositedClip()->addClip(linked, Rectangle(0, 0, 1, 1), MediaTime(20.0f));
    // Reads the attribute anew at each call, since grouping and undo both change which photo's
    // identifier it holds.
    const auto linkedTo = [&] {
        return Orbel::Foundation::getQString(boost::any_cast<Orbel::Foundation::String>(
            linked->valueForClipAttribute(DocumentModel::SyncTimingClipAttribute, boost::any())));
    };
    struct Case {
        const char* what;
        std::vector<unsigned int> photos;
        std::vector<std::size_t> layouts;
    };
    // Grouping splits the one layout of twelve. Photos 7 and 8 leave seven before them and three
    // after, hence 7, 2, 3. At either end one side is empty and gets no layout, hence 2, 10 and
    // 10, 2.
    const Case cases[] = {
        {"the eighth and ninth", {7, 8}, {7, 2, 3}},
        {"the first two", {0, 1}, {2, 10}},
        {"the last two", {10, 11}, {10, 2}},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.what);
        const auto first = track->sequenceClipAtIndex(row.photos.front());
        // The title is linked to the row's first photo and the model is told before the start is
        // read, so linkedStart already includes what the new link does to it. The history is
        // emptied after that, which keeps the linking out of the undo step checked below.
        linked->setValueForClipAttribute(first->uuid().toString(), DocumentModel::SyncTimingClipAttribute);
        model->clipTimingChanged(first);
        const float linkedStart = linked->objectClipStartTime().seconds();
        model->removeAllUndoItems();
        const QByteArray before = documentText(model);
        std::vector<std::shared_ptr<Segment>> segments;
        for (const unsigned int index : row.photos)
            segments.push_back(track->sequenceClipAtIndex(index)->firstSegment());
        shown().setSelectedSegments(segments);
        const auto selected = shownDescription();

        window->groupPhotos();
        std::vector<std::size_t> layouts;
        for (const auto& layout : track->layouts())
            layouts.push_back(layout->sequenceClips().size());
        EXPECT_EQ(layouts, row.layouts);
        EXPECT_EQ(track->duration(), length);
        EXPECT_EQ(music->audioClipStartTime().seconds(), 0.0f);
        EXPECT_EQ(title->objectClipStartTime().seconds(), 0.0f);
        // Grouping puts a copy at the same index, with an identifier of its own. A link still
        // holding the old identifier would point to a photo that is no longer there.
        const auto copy = track->sequenceClipAtIndex(row.photos.front());
        EXPECT_NE(copy, first);
        EXPECT_EQ(linkedTo(), Orbel::Foundation::getQString(copy->uuid().toString())) << "the link follows the copy";
        EXPECT_EQ(linked->objectClipStartTime().seconds(), linkedStart);
        // The selection is compared by its description, because the selected photos are now copies
        // and their objects differ from those selected before.
        EXPECT_EQ(shownDescription(), selected) << "the grouped photos stay selected";
        EXPECT_EQ(shown().selectedSequenceClips().size(), row.photos.size());

        ASSERT_TRUE(model->canUndo());
        window->undo();
        EXPECT_EQ(documentText(model), before);
        EXPECT_FALSE(model->canUndo()) << "one undo step";
        // Undo restores more than the document's text: the selection reads as before and the link
        // names the original photo again, which leaves the track ready for the next row.
        EXPECT_EQ(shownDescription(), selected);
        EXPECT_EQ(linkedTo(), Orbel::Foundation::getQString(first->uuid().toString()));
    }
}

} // namespace
