// Titles linked to a photo cover the photo's span on its track and follow it within the edit that moves
// it; audio and objects after a time move with the media shifted there; the motion path shown at a time.
#include <functional>

#include "DocumentSupport.h"
#include "Kinemora/PhotoTrack/TrackWalk.h"
#include "Kinemora/Tracks/AudioDocumentTrack.h"
#include "Kinemora/Tracks/ObjectDocumentTrack.h"
#include "Kinemora/Tracks/PhotoDocumentTrack.h"
#include "MotionFramework/Audio/AudioClip.h"
#include "MotionFramework/Composition/CompositedClip.h"
#include "MotionFramework/Composition/ConnectedClip.h"
#include "MotionFramework/Composition/MotionModel.h"
#include "MotionFramework/ObjectClips/ShapeClip.h"
#include "MotionFramework/PhotoClips/KeyFrame.h"
#include "MotionFramework/PhotoClips/Path.h"
#include "PhotoTimingSupport.h"
#include "SettingsTestSupport.h"

using Kinemora::Testing::newDocument;
using Kinemora::Testing::PhotoTrackFixture;
using Orbel::MotionFramework::MEDIA_TIME_ENDLESS;
using Orbel::MotionFramework::MediaTime;
using Orbel::MotionFramework::NewAudioClip;
using Orbel::MotionFramework::NewShapeClip;

namespace {

const Orbel::geometry::Rectangle UnitRect(0, 0, 1, 1);

class TitleLinksTest : public Kinemora::Testing::EmptySettingsTest {
protected:
    void SetUp() override
    {
        EmptySettingsTest::SetUp();
        // The second photo starts at 6 s (7 s photos joined by a 1 s transition) and lasts 7 s.
        model->insertTrack(fixture.track("(A7 1 B7)"), UnitRect, 0, nullptr);
        objects = model->addObjectTrack();
    }

    // A title from 1 s to 3 s, linked to the clip when there is one.
    std::shared_ptr<NewShapeClip> title(const std::shared_ptr<Orbel::MotionFramework::NewClip>& linked)
    {
        const auto made = std::make_shared<NewShapeClip>();
        objects->compositedClip()->addClip(made, UnitRect, MediaTime(1));
        made->setObjectClipEndTime(MediaTime(3));
        if (linked)
            made->setValueForClipAttribute(linked->uuid().toString(), DocumentModel::SyncTimingClipAttribute);
        return made;
    }

    static std::pair<float, float> span(const std::shared_ptr<NewShapeClip>& clip)
    {
        return {clip->objectClipStartTime().seconds(), clip->objectClipEndTime().seconds()};
    }

    const std::shared_ptr<DocumentModel> model = newDocument();
    PhotoTrackFixture fixture;
    boost::shared_ptr<ObjectDocumentTrack> objects;
};

using Span = std::pair<float, float>;

TEST_F(TitleLinksTest, LinkedTitlesCoverTheirPhotoAndFollowItInTheSameEdit)
{
    const auto first = title(fixture["B"]);
    const auto second = title(fixture["B"]);
    const auto toOther = title(fixture["A"]);
    const auto unlinked = title(nullptr);
    const auto notAUuid = title(nullptr);
    notAUuid->setValueForClipAttribute(Orbel::Foundation::String(L"photo B"), DocumentModel::SyncTimingClipAttribute);

    model->clipTimingChanged(fixture["B"]);
    EXPECT_EQ(span(first), Span(6, 13));
    EXPECT_EQ(span(second), Span(6, 13));
    EXPECT_EQ(span(toOther), Span(1, 3));
    EXPECT_EQ(span(unlinked), Span(1, 3));
    EXPECT_EQ(span(notAUuid), Span(1, 3));
    EXPECT_FALSE(unlinked->containsValueForClipAttribute(DocumentModel::SyncTimingClipAttribute));

    // Lengthening the photo re-times the titles through the movie's notification, inside the edit's own
    // undo group: one undo puts photo and titles back.
    model->beginObserving();
    const auto photo = std::dynamic_pointer_cast<Orbel::MotionFramework::NewMotionPath>(fixture["B"]);
    model->beginUndoGroup();
    model->firstPhotoTrack()->setHoldDurationForMotionPath(photo, photo->keyFrames().front(), 9);
    model->endUndoGroup();
    EXPECT_EQ(fixture["B"]->duration(), MediaTime(9));
    EXPECT_EQ(span(first), Span(6, 15));
    EXPECT_EQ(span(second), Span(6, 15));
    EXPECT_EQ(span(toOther), Span(1, 3));
    model->undo();
    EXPECT_EQ(span(first), Span(6, 13));
    EXPECT_EQ(span(second), Span(6, 13));
    model->endObserving();
}

TEST_F(TitleLinksTest, APhotoInsertedBeforeLinkedPhotosMovesEachTitleWithItsPhoto)
{
    const auto toA = title(fixture["A"]);
    const auto toB = title(fixture["B"]);
    const auto unlinked = title(nullptr);
    model->clipTimingChanged(fixture["A"]);
    model->clipTimingChanged(fixture["B"]);
    ASSERT_EQ(span(toA), Span(0, 7));
    ASSERT_EQ(span(toB), Span(6, 13));

    // A 4 s photo before A with a 1 s transition into it: A starts at 3 s, B at 9 s.
    model->firstPhotoTrack()->insertSequenceClip(PhotoTrackFixture::photo("N", 4),
                                                 std::make_shared<Orbel::MotionFramework::Transition>(MediaTime(1)),
                                                 fixture["A"], false);
    EXPECT_EQ(span(toA), Span(3, 10));
    EXPECT_EQ(span(toB), Span(9, 16));
    // An unlinked title only moves with the media shifted by the insert.
    EXPECT_EQ(span(unlinked), Span(4, 6));
}

TEST_F(TitleLinksTest, ALinkTakesTheTrackOfItsPhotoAndALinkToNoTrackIsSkipped)
{
    const auto gone = PhotoTrackFixture::photo("X", 4);
    const auto toGone = title(gone);
    // With one photo track, a clip that is not on it leaves the title where it is.
    model->clipTimingChanged(gone);
    EXPECT_EQ(span(toGone), Span(1, 3));

    // The photo on the second photo track: 3 s then 5 s joined by 1 s.
    model->insertTrack(fixture.track("(C3 1 D5)"), UnitRect, 0, nullptr);
    const auto toD = title(fixture["D"]);
    model->clipTimingChanged(fixture["D"]);
    EXPECT_EQ(span(toD), Span(2, 7));
    model->clipTimingChanged(gone);
    EXPECT_EQ(span(toGone), Span(1, 3));
    model->clipTimingChanged(nullptr);
}

TEST_F(TitleLinksTest, MediaShiftedAfterATimeMovesTheAudioAndObjectsFromThatTime)
{
    const auto sounds = model->addAudioTrack();
    const auto addSound = [&](float start) {
        const auto sound = std::make_shared<NewAudioClip>();
        sounds->compositedClip()->addClip(sound, UnitRect, MediaTime(start));
        return sound;
    };
    const auto atTen = addSound(10);
    const auto justBefore = addSound(9.99f);
    const auto late = title(nullptr);
    late->setObjectClipStartTime(MediaTime(15));
    const auto early = title(nullptr);

    // The movie reports the shift in its own time: the audio track starts at 0.
    model->beginObserving();
    const auto master = model->motionModel()->compositedClip();
    master->containedClipSlipMedia(sounds->compositedClip(), MediaTime(2), MediaTime(10), MEDIA_TIME_ENDLESS);
    EXPECT_EQ(atTen->audioClipStartTime(), MediaTime(12));
    EXPECT_EQ(justBefore->audioClipStartTime(), MediaTime(9.99f));
    EXPECT_EQ(late->objectClipStartTime(), MediaTime(17));
    EXPECT_EQ(early->objectClipStartTime(), MediaTime(1));

    // While the document undoes or redoes, a shift changes nothing: the undo items restore the times.
    model->addPhotoTrack();
    int shiftsDuringUndo = 0;
    const boost::signals2::scoped_connection duringUndo =
        master->clipCompositorsChangedSignal().connect([&](const auto&) {
            model->slipMedia(MediaTime(2), MediaTime(0), MEDIA_TIME_ENDLESS);
            ++shiftsDuringUndo;
        });
    model->undo();
    model->redo();
    EXPECT_EQ(shiftsDuringUndo, 2);
    EXPECT_EQ(atTen->audioClipStartTime(), MediaTime(12));
    EXPECT_EQ(justBefore->audioClipStartTime(), MediaTime(9.99f));
    EXPECT_EQ(late->objectClipStartTime(), MediaTime(17));
    model->endObserving();
}

// Two 7 s photos joined by 1 s (13 s) stretched to 26 s: what starts over the second photo moves with it
// by 6 s, what starts over the first before the second begins stays, and so does what starts after the
// photos' end. One undo puts everything back.
TEST_F(TitleLinksTest, StretchedPhotosTakeTheMediaOverThemAlongAndLeaveWhatFollowsTheirEnd)
{
    const auto sounds = model->addAudioTrack();
    std::vector<std::shared_ptr<NewAudioClip>> placed;
    for (const float start : {0.0f, 6.5f, 30.0f, 45.0f}) {
        placed.push_back(std::make_shared<NewAudioClip>());
        sounds->compositedClip()->addClip(placed.back(), UnitRect, MediaTime(start));
    }
    const auto over = title(nullptr);
    over->setObjectClipStartTime(MediaTime(7));
    const auto starts = [&] {
        std::vector<float> seconds;
        for (const auto& sound : placed)
            seconds.push_back(sound->audioClipStartTime().seconds());
        seconds.push_back(over->objectClipStartTime().seconds());
        return seconds;
    };
    const std::vector<float> before = starts();

    model->beginObserving();
    const auto track = model->firstPhotoTrack();
    std::vector<std::shared_ptr<Orbel::MotionFramework::Path>> paths;
    for (const auto& segment : track->segments())
        paths.push_back(std::dynamic_pointer_cast<Orbel::MotionFramework::Path>(segment));
    ASSERT_EQ(paths.size(), 2u);
    model->inUndoGroup([&] { track->stretchPaths(paths, 13); });
    EXPECT_FLOAT_EQ(track->duration(), 26);
    EXPECT_EQ(starts(), (std::vector<float>{0, 12.5f, 30, 45, 13}));
    model->undo();
    EXPECT_EQ(starts(), before);
    model->endObserving();
}

// A photo that grows by 2 s moves what starts over the photos after it once, by 2 s, whether the photos
// after it are in its layout group or in the next one; what starts over it or after the photos' end stays.
TEST_F(TitleLinksTest, ALongerPhotoMovesTheMediaOverTheLaterPhotosOnce)
{
    for (const char* layout : {"(C4 1 D3 1 E4)", "(C4 1 D3) 1 (E4)", "(C4) 1 (D3 1 E4)"}) {
        SCOPED_TRACE(layout);
        // C from 0 s to 4 s, D from 3 s to 6 s, E from 5 s to 9 s.
        PhotoTrackFixture photos;
        const auto document = newDocument();
        document->insertTrack(photos.track(layout), UnitRect, 0, nullptr);
        const auto sounds = document->addAudioTrack();
        std::vector<std::shared_ptr<NewAudioClip>> placed;
        for (const float start : {1.0f, 3.5f, 5.5f, 7.0f, 10.0f}) {
            placed.push_back(std::make_shared<NewAudioClip>());
            sounds->compositedClip()->addClip(placed.back(), UnitRect, MediaTime(start));
        }
        const auto c = std::dynamic_pointer_cast<Orbel::MotionFramework::NewMotionPath>(photos["C"]);
        document->firstPhotoTrack()->setHoldDurationForMotionPath(c, c->keyFrames().front(), 6);
        std::vector<float> starts;
        for (const auto& sound : placed)
            starts.push_back(sound->audioClipStartTime().seconds());
        EXPECT_EQ(starts, (std::vector<float>{1, 5.5f, 7.5f, 9, 10}));
    }
}

TEST_F(TitleLinksTest, TheNearestMotionPathIsTheFirstPathShownOnAnyPhotoTrack)
{
    model->removeAllTracks();
    const auto video = Kinemora::Testing::videoClip(fixture, "V");
    const float insideVideo = video->duration().seconds() / 2;
    model->insertTrack(fixture.track("(V 1 E30)"), UnitRect, 0, nullptr);
    EXPECT_EQ(model->findNearestMotionPath(insideVideo), nullptr);
    EXPECT_EQ(model->findNearestMotionPath(video->duration().seconds() + 5), fixture["E"]);

    model->insertTrack(fixture.track("(F2 1 G40)"), UnitRect, 0, nullptr);
    EXPECT_EQ(model->findNearestMotionPath(insideVideo), fixture[insideVideo < 1.5f ? "F" : "G"]);
    EXPECT_EQ(model->findNearestMotionPath(100), nullptr);
}

// Titles linked to photos after the edited place follow their photo through each edit, its undo and redo;
// the spans are compared with sums of the clips and transitions walked afresh.
TEST_F(TitleLinksTest, TitlesLinkedToLaterPhotosFollowThemThroughEditsBeforeThemAndTheirUndo)
{
    model->removeAllTracks();
    model->insertTrack(fixture.track("(A7) 1 (B7) 1 (C7)"), UnitRect, 0, nullptr);
    objects = model->addObjectTrack();
    const auto track = model->firstPhotoTrack();
    const auto trackClip = std::dynamic_pointer_cast<Orbel::MotionFramework::NewConnectedClip>(track->clipContainer());
    const auto walkedSpan = [&](const std::shared_ptr<Orbel::MotionFramework::NewClip>& clip) {
        float start = 0;
        for (const auto& connector : Orbel::MotionFramework::walkSequence(*trackClip)) {
            if (connector.clip == clip)
                return Span(start, start + clip->duration().seconds());
            start += connector.clip->duration().seconds()
                - (connector.transition ? connector.transition->duration().seconds() : 0.0f);
        }
        return Span(-1, -1);
    };
    const auto toB = title(fixture["B"]);
    const auto toC = title(fixture["C"]);
    model->clipTimingChanged(fixture["B"]);
    model->clipTimingChanged(fixture["C"]);
    ASSERT_EQ(span(toB), Span(6, 13));
    ASSERT_EQ(span(toC), Span(12, 19));

    model->beginObserving();
    const auto inserted = PhotoTrackFixture::photo("N", 4);
    const auto inUndoGroup = [&](const std::function<void()>& edit) {
        return [&, edit] {
            model->beginUndoGroup();
            edit();
            model->endUndoGroup();
        };
    };
    const std::vector<std::pair<std::string, std::function<void()>>> steps = {
        {"a photo inserted before B", inUndoGroup([&] {
             track->insertSequenceClip(inserted, std::make_shared<Orbel::MotionFramework::Transition>(MediaTime(1)),
                                       fixture["B"], true);
         })},
        {"its undo", [&] { model->undo(); }},
        {"its redo", [&] { model->redo(); }},
        {"the transition into B shortened",
         inUndoGroup([&] { track->setTransitionDurationForSequenceClip(inserted, 0.5f); })},
        {"that undone", [&] { model->undo(); }},
        {"the transition before the new photo lengthened",
         inUndoGroup([&] { track->setTransitionDurationForSequenceClip(fixture["A"], 2); })},
        {"the new photo removed", inUndoGroup([&] { track->removeSequenceClip(inserted); })},
        {"the removal undone", [&] { model->undo(); }},
        {"the removal redone", [&] { model->redo(); }},
    };
    for (const auto& [name, step] : steps) {
        step();
        EXPECT_EQ(span(toB), walkedSpan(fixture["B"])) << "after " << name;
        EXPECT_EQ(span(toC), walkedSpan(fixture["C"])) << "after " << name;
    }
    model->endObserving();
}

} // namespace
