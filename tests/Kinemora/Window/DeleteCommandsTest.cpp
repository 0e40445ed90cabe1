// Delete and Select All in the document window: what is selected goes by its kind in one undo step that
// gives the item and the selection back, the selection moves on to the neighbour, markers whose clip is
// gone are passed over, a failed check leaves nothing open, and Select All widens one key frame to all.
#include "Kinemora/Window/DocumentWindow.h"
#include "Selection/SelectionSupport.h"

#include "Kinemora/Document/DocumentModel.h"
#include "Kinemora/Selection/Selection.h"
#include "Kinemora/Shell/ActionManager.h"
#include "Kinemora/Tracks/AudioDocumentTrack.h"
#include "Kinemora/Tracks/ObjectDocumentTrack.h"
#include "Kinemora/Tracks/PhotoDocumentTrack.h"

#include "MotionFramework/Audio/PlaceholderAudioClip.h"
#include "MotionFramework/Composition/CompositedClip.h"
#include "MotionFramework/Core/Marker.h"
#include "MotionFramework/Effects/Transition.h"
#include "MotionFramework/ObjectClips/ShapeClip.h"
#include "MotionFramework/PhotoClips/KeyFrame.h"
#include "MotionFramework/PhotoClips/MotionPath.h"
#include "MotionFramework/PhotoClips/Path.h"
#include "OrbelFoundation/ExceptionReportLog.h"
#include "Support/FailedCheck.h"

#include <QAction>

#include <algorithm>
#include <functional>
#include <string>

#include <gtest/gtest.h>

namespace {

namespace MF = Orbel::MotionFramework;
using MF::NewMotionPath;

// Three photos of one path each on the photo track, a title, a sound on an audio track and a marker on
// the second photo, with an empty undo history.
class DeleteCommands : public Kinemora::Testing::SelectionTest {
protected:
    void SetUp() override
    {
        SelectionTest::SetUp();
        a = photoWithKeyFrames("A", 2);
        b = photoWithKeyFrames("B", 2);
        c = photoWithKeyFrames("C", 2);
        track = addPhotoTrack("(A) 1 (B) 1 (C)");
        audio = model->addAudioTrack();
        sound = std::make_shared<MF::NewPlaceholderAudioClip>(MF::MediaTime(20));
        audio->compositedClip()->addClip(sound, Orbel::geometry::Rectangle(0, 0, 0, 0), MF::MediaTime(0));
        marker = std::make_shared<MF::NewMarker>(MF::MediaTime(0.5f));
        b->insertObjectAtIndex(marker, 0, MF::NewClip::MarkersKey);
        window = new DocumentWindow(model);
        window->show();
        window->setPlayTime(0);
        window->addTitle();
        title = shown().singleSelectedObjectClip();
        model->removeAllUndoItems();
    }

    void TearDown() override
    {
        delete window;
        SelectionTest::TearDown();
    }

    Selection& shown() { return *window->selection(); }

    std::string nameOf(const std::shared_ptr<MF::NewClip>& clip) const
    {
        return clip == a ? "A" : clip == b ? "B" : clip == c ? "C" : "?";
    }

    // The photos with their key-frame counts, then how many titles, sounds, tracks and markers on the
    // photos there are.
    std::string document() const
    {
        std::string text;
        std::size_t markers = 0;
        for (unsigned int index = 0; index < track->sequenceClipCount(); ++index) {
            const auto photo = std::dynamic_pointer_cast<MF::NewMotionPath>(track->sequenceClipAtIndex(index));
            text += nameOf(photo) + std::to_string(photo->keyFrames().size()) + " ";
            markers += photo->markers().size();
        }
        std::size_t titles = 0;
        for (const auto& objects : model->allObjectTracks())
            titles += objects->objectClips().size();
        std::size_t sounds = 0;
        for (const auto& sounding : model->allAudioTracks())
            sounds += sounding->compositedClip()->clips().size();
        return text + "| titles " + std::to_string(titles) + ", sounds " + std::to_string(sounds) + ", tracks "
            + std::to_string(model->allTracks().size()) + ", markers " + std::to_string(markers);
    }

    // The selected photos' paths or the photos the selected transitions follow, in track order.
    std::string selectedNow()
    {
        if (!shown().selectedTransitions().empty()) {
            std::string text = "transition";
            for (unsigned int index = 0; index < track->sequenceClipCount(); ++index) {
                const auto photo = track->sequenceClipAtIndex(index);
                const auto after = track->transitionForSequenceClip(photo);
                if (after && shown().selectionContainsTransition(after))
                    text += " " + nameOf(photo);
            }
            return text;
        }
        if (shown().selectedSegments().empty())
            return shown().selectedKind() == SelectionKind::None ? "none" : "another kind";
        std::string text = "path";
        for (const auto& segment : shown().sortedSegments())
            text += " " + nameOf(segment->clip());
        return text;
    }

    // The same kind, anchor and items, in any order.
    static bool sameSelection(SelectionDescription one, SelectionDescription other)
    {
        std::sort(one.indexes.begin(), one.indexes.end());
        std::sort(other.indexes.begin(), other.indexes.end());
        return one == other;
    }
    static std::string describe(const SelectionDescription& description)
    {
        std::string text = std::to_string(description.kind) + " @" + std::to_string(description.anchor_index) + ":";
        for (const auto index : description.indexes)
            text += " " + std::to_string(index);
        return text;
    }

    std::shared_ptr<NewMotionPath> a;
    std::shared_ptr<NewMotionPath> b;
    std::shared_ptr<NewMotionPath> c;
    boost::shared_ptr<PhotoDocumentTrack> track;
    boost::shared_ptr<AudioDocumentTrack> audio;
    std::shared_ptr<MF::NewPlaceholderAudioClip> sound;
    std::shared_ptr<MF::NewMarker> marker;
    std::shared_ptr<MF::NewObjectClip> title;
    DocumentWindow* window = nullptr;
};

TEST_F(DeleteCommands, WhatIsSelectedGoesTheNeighbourIsSelectedAndOneUndoGivesBothBack)
{
    const std::string whole = "A2 B2 C2 | titles 1, sounds 1, tracks 3, markers 1";
    struct Case {
        const char* what;
        std::function<void()> select;
        const char* after;
        // Empty: what is selected afterwards is not the point of the case.
        const char* selectedAfter;
    };
    const Case cases[] = {
        {"the middle photo: the one that followed is selected",
         [&] { shown().setSingleSelectedSegment(track->segmentAtIndex(1)); },
         "A2 C2 | titles 1, sounds 1, tracks 3, markers 0", "path C"},
        {"the last photo: the one before", [&] { shown().setSingleSelectedSegment(track->segmentAtIndex(2)); },
         "A2 B2 | titles 1, sounds 1, tracks 3, markers 1", "path B"},
        {"all three photos: nothing",
         [&] {
             shown().setSelectedSegments(
                 {track->segmentAtIndex(0), track->segmentAtIndex(1), track->segmentAtIndex(2)});
         },
         "| titles 1, sounds 1, tracks 3, markers 0", "none"},
        {"a transition: nothing goes, the next one is selected",
         [&] { shown().setSingleSelectedTransition(track->transitionForSequenceClip(a)); }, whole.c_str(),
         "transition B"},
        {"the last transition: the one before",
         [&] { shown().setSingleSelectedTransition(track->transitionForSequenceClip(b)); }, whole.c_str(),
         "transition A"},
        {"key frames: each cleared once, a photo's last one taking the photo",
         [&] {
             shown().setSingleSelectedKeyFrame(a->keyFrames()[0]);
             shown().toggleSelectionOfKeyFrame(a->keyFrames()[1]);
             shown().toggleSelectionOfKeyFrame(b->keyFrames()[0]);
         },
         "B1 C2 | titles 1, sounds 1, tracks 3, markers 1", ""},
        {"a title", [&] { shown().setSingleSelectedObjectClip(title); },
         "A2 B2 C2 | titles 0, sounds 1, tracks 3, markers 1", ""},
        {"an audio clip", [&] { shown().setSingleSelectedAudioClip(sound); },
         "A2 B2 C2 | titles 1, sounds 0, tracks 3, markers 1", ""},
        {"a track", [&] { shown().setSingleSelectedTrack(audio); },
         "A2 B2 C2 | titles 1, sounds 0, tracks 2, markers 1", ""},
        {"a marker", [&] { shown().setSingleSelectedMarker(marker); },
         "A2 B2 C2 | titles 1, sounds 1, tracks 3, markers 0", ""},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.what);
        ASSERT_EQ(document(), whole);
        row.select();
        const SelectionDescription before = shown().selectionDescription();
        window->clear();
        EXPECT_EQ(document(), row.after);
        if (*row.selectedAfter) {
            EXPECT_EQ(selectedNow(), row.selectedAfter);
        }
        ASSERT_TRUE(model->canUndo());
        window->undo();
        EXPECT_EQ(document(), whole);
        EXPECT_TRUE(sameSelection(shown().selectionDescription(), before))
            << describe(before) << " / " << describe(shown().selectionDescription());
        EXPECT_FALSE(model->canUndo()) << "one undo step";
        model->removeAllUndoItems();
    }
}

TEST_F(DeleteCommands, MarkersWhoseClipIsGoneOrNoLongerHoldsThemArePassedOver)
{
    // Its clip left with the marker on it.
    auto passing = std::make_shared<MF::NewPlaceholderAudioClip>(MF::MediaTime(5));
    const auto orphan = std::make_shared<MF::NewMarker>(MF::MediaTime(1));
    passing->insertObjectAtIndex(orphan, 0, MF::NewClip::MarkersKey);
    passing.reset();
    ASSERT_EQ(orphan->markerContainer(), nullptr);
    // Names a clip that does not hold it.
    const auto stray = std::make_shared<MF::NewMarker>(MF::MediaTime(1));
    stray->setMarkerContainer(c);
    ASSERT_EQ(c->indexOfMarker(stray), MF::NOT_FOUND);

    shown().setSelectedMarkers({orphan, stray, marker});
    EXPECT_EQ(Kinemora::Testing::failedCheck([&] { window->clear(); }), "no failed check");
    EXPECT_TRUE(b->markers().empty());
    EXPECT_TRUE(c->markers().empty());
    window->undo();
    ASSERT_EQ(b->markers().size(), 1u);
    EXPECT_EQ(b->markers()[0], marker);
}

TEST_F(DeleteCommands, AFailedCheckLeavesNothingOpenTheDispatchReportsItAndTheNextDeleteWorks)
{
    // With two photo tracks a photo that is on neither has no track to leave. The views are not told of
    // it: they would stop at it first.
    photoWithKeyFrames("D", 2);
    addPhotoTrack("(D)");
    const auto nowhere = photoWithKeyFrames("E", 2);
    const auto deleteNowhere = [&](const std::function<void()>& deleteIt) {
        shown().beginChanges();
        shown().setSingleSelectedSegment(nowhere->paths().front());
        deleteIt();
        shown().endChanges();
    };
    // Each kind that names its track says which track was missing.
    const auto looseTitle = std::make_shared<MF::NewShapeClip>();
    const auto looseSound = std::make_shared<MF::NewPlaceholderAudioClip>(MF::MediaTime(3));
    struct Loose {
        std::function<void()> select;
        const char* check;
    };
    const Loose loose[] = {
        {[&] { shown().setSingleSelectedSegment(nowhere->paths().front()); }, "ASSERT FAILED photo_track != NULL"},
        {[&] { shown().setSingleSelectedObjectClip(looseTitle); }, "ASSERT FAILED object_track != NULL"},
        {[&] { shown().setSingleSelectedAudioClip(looseSound); }, "ASSERT FAILED audio_track != NULL"},
    };
    for (const Loose& item : loose) {
        SCOPED_TRACE(item.check);
        std::string failure;
        shown().beginChanges();
        item.select();
        failure = Kinemora::Testing::failedCheck([&] { window->clear(); });
        shown().endChanges();
        EXPECT_EQ(failure, item.check);
    }
    EXPECT_EQ(document(), "A2 B2 C2 | titles 1, sounds 1, tracks 4, markers 1");

    ActionManager* actions = window->actionManager();
    ASSERT_NE(actions, nullptr);
    window->adjustActions(actions);
    QAction* erase = actions->action(QStringLiteral("delete"));
    ASSERT_NE(erase, nullptr);
    ASSERT_TRUE(erase->isEnabled());
    ExceptionReportLog& log = ExceptionReportLog::instance();
    log.take();
    deleteNowhere([&] { erase->trigger(); });
    const auto reports = log.take();
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0].first, "dispatchDocumentAction: 1clear()");
    EXPECT_NE(reports[0].second.find("ASSERT FAILED photo_track != NULL"), std::string::npos) << reports[0].second;

    // The batch closed: a change is told at once; the group closed: the next delete is a step of its own.
    int heard = 0;
    const boost::signals2::scoped_connection listening = shown().changedSignal.connect([&] { ++heard; });
    shown().setSingleSelectedSegment(track->segmentAtIndex(1));
    EXPECT_EQ(heard, 1);
    erase->trigger();
    EXPECT_TRUE(log.take().empty());
    EXPECT_EQ(track->sequenceClipCount(), 2u);
    window->undo();
    EXPECT_EQ(track->sequenceClipCount(), 3u);
    EXPECT_TRUE(shown().selectionContainsSegment(track->segmentAtIndex(1)));
}

TEST_F(DeleteCommands, SelectAllWidensOneKeyFrameToEveryKeyFrameWithoutAnUndoStep)
{
    shown().setSingleSelectedKeyFrame(b->keyFrames()[1]);
    window->selectAll();
    EXPECT_EQ(shown().selectedKeyFrames().size(), 6u);
    for (unsigned int index = 0; index < 6; ++index)
        EXPECT_TRUE(shown().selectionContainsKeyFrame(track->keyFrameAtAbsoluteIndex(index))) << index;
    EXPECT_FALSE(model->canUndo());

    shown().removeAllSelections();
    window->selectAll();
    EXPECT_EQ(shown().selectedKind(), SelectionKind::None);
    EXPECT_FALSE(model->canUndo());
}

} // namespace

namespace {

// Photos A, B and C of 3 s joined by 1 s transitions, with a sound and a title where B starts, a sound
// inside C and one after the photos' end.
class DeletingPhotosUnderMedia : public Kinemora::Testing::SelectionTest {
protected:
    // A document of its own for each layout.
    void build(const std::string& text)
    {
        delete window;
        model = Kinemora::Testing::newDocument();
        a = photoWithKeyFrames("A", 2);
        b = photoWithKeyFrames("B", 2);
        c = photoWithKeyFrames("C", 2);
        track = addPhotoTrack(text);
        const float bStart = track->startTimeForSequenceClip(b);
        const float cStart = track->startTimeForSequenceClip(c);
        sounds = model->addAudioTrack();
        objects = model->addObjectTrack();
        addSound(bStart);
        addSound(cStart + 0.5f);
        addSound(track->duration() + 1);
        const auto title = std::make_shared<MF::NewShapeClip>();
        objects->compositedClip()->addClip(title, Orbel::geometry::Rectangle(0, 0, 1, 1), MF::MediaTime(bStart));
        window = new DocumentWindow(model);
        window->show();
        model->removeAllUndoItems();
    }

    void TearDown() override
    {
        delete window;
        SelectionTest::TearDown();
    }

    void addSound(float start)
    {
        const auto sound = std::make_shared<MF::NewPlaceholderAudioClip>(MF::MediaTime(4));
        sounds->compositedClip()->addClip(sound, Orbel::geometry::Rectangle(0, 0, 0, 0), MF::MediaTime(start));
    }

    // The start of every sound, then of every title.
    std::vector<float> mediaStarts() const
    {
        std::vector<float> starts;
        for (const auto& clip : sounds->compositedClip()->clips())
            starts.push_back(sounds->compositedClip()->startTimeForClip(clip).seconds());
        for (const auto& clip : objects->compositedClip()->clips())
            starts.push_back(objects->compositedClip()->startTimeForClip(clip).seconds());
        return starts;
    }

    void deletePhoto(const std::shared_ptr<MF::NewClip>& photo)
    {
        window->selection()->setSingleSelectedSegment(photo->segments().front());
        window->clear();
    }

    std::shared_ptr<NewMotionPath> a, b, c;
    boost::shared_ptr<PhotoDocumentTrack> track;
    boost::shared_ptr<AudioDocumentTrack> sounds;
    boost::shared_ptr<ObjectDocumentTrack> objects;
    DocumentWindow* window = nullptr;
};

// Whatever the layout groups, a photo that goes at the end of the track takes the transition into it
// along and moves no sound or title; each deletion is one undo step.
const char* const photoTrackLayouts[] = {"(A 1 B 1 C)", "(A) 1 (B) 1 (C)", "(A 1 B) 1 (C)", "(A) 1 (B 1 C)"};

TEST_F(DeletingPhotosUnderMedia, DeletingTheLastPhotosOneByOneMovesNoSoundOrTitle)
{
    for (const char* layout : photoTrackLayouts) {
        SCOPED_TRACE(layout);
        build(layout);
        const std::vector<float> before = mediaStarts();
        deletePhoto(c);
        EXPECT_EQ(mediaStarts(), before) << "after C";
        deletePhoto(b);
        EXPECT_EQ(mediaStarts(), before) << "after B";
        EXPECT_FLOAT_EQ(track->duration(), a->totalDuration().seconds());
        window->undo();
        window->undo();
        EXPECT_EQ(track->sequenceClipCount(), 3u);
        EXPECT_EQ(mediaStarts(), before);
        EXPECT_FALSE(model->canUndo());
    }
}

TEST_F(DeletingPhotosUnderMedia, SelectAllAndDeleteMovesNoSoundOrTitle)
{
    for (const char* layout : photoTrackLayouts) {
        SCOPED_TRACE(layout);
        build(layout);
        const std::vector<float> before = mediaStarts();
        window->selection()->setSingleSelectedSegment(a->segments().front());
        window->selectAll();
        ASSERT_EQ(window->selection()->selectedSegments().size(), 3u);
        window->clear();
        EXPECT_EQ(track->sequenceClipCount(), 0u);
        EXPECT_EQ(mediaStarts(), before);
        window->undo();
        EXPECT_EQ(track->sequenceClipCount(), 3u);
        EXPECT_EQ(mediaStarts(), before);
    }
}

// A photo that goes from the middle takes the titles and sound after it along by its own length; what
// lay over it keeps its time.
TEST_F(DeletingPhotosUnderMedia, DeletingAMiddlePhotoMovesWhatFollowsItByItsLength)
{
    for (const char* layout : photoTrackLayouts) {
        SCOPED_TRACE(layout);
        build(layout);
        const std::vector<float> before = mediaStarts();
        const float cBefore = track->startTimeForSequenceClip(c);
        deletePhoto(b);
        const float shift = track->startTimeForSequenceClip(c) - cBefore;
        EXPECT_LT(shift, 0.0f);
        const std::vector<float> expected = {before[0], before[1] + shift, before[2], before[3]};
        EXPECT_EQ(mediaStarts(), expected);
    }
}

} // namespace
