// The track views: heights kept on the track clip (clamped, relaid out at once, saved and undone), the
// clip under a point on a clip track (top layer first, 2 pixels below the track), the places of clip
// markers, and the decorators' retiming.
#include "Kinemora/Timeline/Tracks/AudioClipDecorator.h"
#include "Kinemora/Timeline/Tracks/AudioClipTrackView.h"
#include "Kinemora/Timeline/Tracks/ObjectClipDecorator.h"
#include "Kinemora/Timeline/Tracks/ObjectClipTrackView.h"
#include "Kinemora/Timeline/Tracks/PhotoTrackView.h"

#include "DocumentSupport.h"
#include "MotionFramework/Core/Marker.h"
#include "OrbelFoundation/Properties.h"
#include "Support/FailedCheck.h"
#include "TimelineTestSupport.h"

#include <gtest/gtest.h>

using namespace Kinemora::Testing;
using Orbel::MotionFramework::MediaTime;
using Orbel::MotionFramework::NewClip;

namespace {

class TrackViewTest : public TimelineWindowTest {
protected:
    // Walks the timeline's views in order and returns the first whose class is View or derives
    // from it, so with two tracks of one kind only the first is reachable. It returns null when
    // there is none.
    template <typename View>
    std::shared_ptr<View> viewOfKind() const
    {
        for (const auto& view : timeline->trackViews())
            if (auto typed = std::dynamic_pointer_cast<View>(view))
                return typed;
        return nullptr;
    }
};

// A clip track view over any track, to reach the base's checks.
class AnyClipTrackView : public BasicClipTrackView {
public:
    using BasicClipTrackView::BasicClipTrackView;
    // Empty because the view is never painted: the test only constructs it and calls
    // basicClipTrack().
    void drawContent(QPainter&, const Rectangle&) override {}
};

TEST_F(TrackViewTest, HeightsAreClampedAndLaidOutAtOnce)
{
    showWindow(1280, 1000);
    addPhotoTrack("(A10)");
    putSound(model->addAudioTrack(), 0);
    putTitle(model->addObjectTrack(), 0, 2);
    // The timeline's views have to be brought up to date before the table below is built, because
    // viewOfKind() searches those views.
    documentChanged();
    struct Case {
        std::shared_ptr<TrackView> view;
        const char* kind;
        float asked;
        float stored;
    };
    // The limits are 10 to 40 for audio, 10 to 20 for object and 16 to 100 for photo tracks:
    // asking audio for 50 stores 40, while 30 lies inside and is kept. Cases of one kind share a
    // view, so the last one sets its final height: audio 30, object 20, photo 100.
    const Case cases[] = {
        {viewOfKind<AudioClipTrackView>(), "audio", 5, 10},    {viewOfKind<AudioClipTrackView>(), "audio", 50, 40},
        {viewOfKind<AudioClipTrackView>(), "audio", 30, 30},   {viewOfKind<ObjectClipTrackView>(), "object", 5, 10},
        {viewOfKind<ObjectClipTrackView>(), "object", 25, 20}, {viewOfKind<PhotoTrackView>(), "photo", 10, 16},
        {viewOfKind<PhotoTrackView>(), "photo", 120, 100},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.kind) + " " + std::to_string(c.asked));
        ASSERT_TRUE(c.view);
        c.view->setTrackHeight(c.asked);
        EXPECT_EQ(c.view->trackHeight(), c.stored);
        // No events are processed between the setter and this read, so the frame has to be resized
        // within setTrackHeight() itself.
        EXPECT_EQ(c.view->frame().size.height, c.stored);
        // The type is compared exactly: a height stored as a double or int would fail, and so
        // would a missing one, since an empty any has the type void.
        const auto stored = c.view->track()->clipContainer()->valueForClipAttribute(L"track-height", boost::any());
        EXPECT_EQ(stored.type(), typeid(float));
    }
    // The views still stack from the top with their new heights.
    const auto& views = timeline->trackViews();
    // Here y grows upwards and a frame's origin is its bottom edge. The first view ends at the
    // timeline's height, and the second ends one pixel below the first. With a first view 100 high
    // in a timeline of height 500, the first spans 400 to 500 and the second has its top at 399.
    EXPECT_EQ(views[0]->frame().origin.y() + views[0]->frame().size.height, float(timeline->height()));
    EXPECT_EQ(views[1]->frame().origin.y() + views[1]->frame().size.height + 1, views[0]->frame().origin.y());
}

TEST_F(TrackViewTest, AHeightIsUndoneAndSavedWithTheDocument)
{
    showWindow();
    putSound(model->addAudioTrack(), 0);
    documentChanged();
    const auto view = viewOfKind<AudioClipTrackView>();
    ASSERT_TRUE(view);
    // 21 is the height of an audio track on which none was set, and what the undo below must bring
    // back.
    EXPECT_EQ(view->trackHeight(), 21.0f);
    // The group makes the height one undo step, so a single undo() reverts it.
    model->inUndoGroup([&] { view->setTrackHeight(33); });

    // The text is taken before the undo, while the height is still 33.
    const auto reread = readDocument(documentText(model));
    const auto clip = reread->allAudioTracks().front()->clipContainer();
    EXPECT_EQ(Orbel::Foundation::loose_real_cast<float>(clip->valueForClipAttribute(L"track-height", boost::any())),
              33.0f);

    // The view is the one fetched before the change and documentChanged() is not called again, so
    // undo and redo must show through the existing view.
    model->undo();
    EXPECT_EQ(view->trackHeight(), 21.0f);
    model->redo();
    EXPECT_EQ(view->trackHeight(), 33.0f);
}

TEST_F(TrackViewTest, ThePointFindsTheTopmostClipFromTwoPixelsBelowTheTrack)
{
    showWindow();
    const auto track = model->addObjectTrack();
    // The titles cover 0 to 4 s and 2 to 6 s, so they overlap from 2 to 4 s. The one added later
    // lies on top.
    const auto lower = putTitle(track, 0, 4);
    const auto upper = putTitle(track, 2, 4);
    documentChanged();
    // Set before any point is computed, since the cases turn seconds into x with mapTimeToX().
    timeline->setScale(10);
    const auto view = viewOfKind<ObjectClipTrackView>();
    ASSERT_TRUE(view);
    const float bottom = view->frame().origin.y();
    const float top = bottom + view->frame().size.height;
    struct Case {
        float seconds;
        float y;
        std::shared_ptr<NewClip> found;
    };
    // At 3 s both titles are hit and the upper wins; 1 s meets only the lower, 5 s only the upper,
    // and 7 s is past both. Vertically the range runs from bottom - 2, included, up to top,
    // excluded: bottom - 2.5 and top itself find nothing.
    const Case cases[] = {
        {3, bottom + 5, upper}, {1, bottom + 5, lower},      {5, bottom + 5, upper}, {3, bottom - 1, upper},
        {3, bottom - 2, upper}, {3, bottom - 2.5f, nullptr}, {3, top, nullptr},      {7, bottom + 5, nullptr},
    };
    for (const Case& c : cases)
        EXPECT_EQ(view->findClipForPoint(TrackView::Point(view->mapTimeToX(c.seconds), c.y)), c.found)
            << c.seconds << " s at " << c.y - bottom;
}

TEST_F(TrackViewTest, MarkersSitAtTheirClipsStartOnTheTracksBottom)
{
    showWindow();
    const auto track = model->addObjectTrack();
    // A title without markers at 0 s: it adds no entry to the infos, and it keeps the marked title
    // from being the track's first clip.
    putTitle(track, 0, 4);
    const auto title = putTitle(track, 10, 4);
    title->insertObjectAtIndex(std::make_shared<Orbel::MotionFramework::NewMarker>(MediaTime(0.5f)), 0,
                               NewClip::MarkersKey);
    title->insertObjectAtIndex(std::make_shared<Orbel::MotionFramework::NewMarker>(MediaTime(2)), 1,
                               NewClip::MarkersKey);
    documentChanged();
    const auto view = viewOfKind<ObjectClipTrackView>();
    const auto infos = view->markerInfos();
    ASSERT_EQ(infos.size(), 2u);
    EXPECT_EQ(infos[0]->marker, title->markers()[0]);
    // Marker times count from their clip's start, and the infos give them on the timeline: 10 +
    // 0.5 = 10.5 s and 10 + 2 = 12 s.
    EXPECT_FLOAT_EQ(infos[0]->time.seconds(), 10.5f);
    EXPECT_FLOAT_EQ(infos[1]->time.seconds(), 12.0f);
    for (const auto& info : infos)
        EXPECT_EQ(info->y, view->frame().origin.y());
    // The document has no photo track, so the timeline must not have made a view for one.
    EXPECT_TRUE(viewOfKind<PhotoTrackView>() == nullptr);
}

TEST_F(TrackViewTest, DecoratorsRetimeOnlyWhatTheyCanStretch)
{
    showWindow();
    const auto objects = model->addObjectTrack();
    const auto audio = model->addAudioTrack();
    const auto title = putTitle(objects, 2, 4);
    const auto sound = putSound(audio, 0);
    const auto photos = addPhotoTrack("(A10)");
    documentChanged();

    ObjectClipDecorator titles(objects);
    // The third argument is a duration, not an end time: the title moves from 2–6 s to 5–8 s,
    // because 5 + 3 = 8.
    titles.setClip(title, MediaTime(5), MediaTime(3), objects);
    EXPECT_EQ(objects->compositedClip()->startTimeForClip(title).seconds(), 5.0f);
    EXPECT_EQ(objects->compositedClip()->endTimeForClip(title).seconds(), 8.0f);
    EXPECT_EQ(titles.minimumDuration().seconds(), 1.0f);

    AudioClipDecorator sounds(audio);
    // A sound cannot be retimed, so the call itself fails a check. withoutLine() keeps the
    // expected text independent of the source line.
    EXPECT_EQ(withoutLine(failedCheckText([&] { sounds.setClip(sound, MediaTime(1), MediaTime(1), audio); })),
              "Kinemora/TrackView: ASSERT FAILED false");
    EXPECT_FALSE(sounds.isClipSelected(window->selection(), title));
    EXPECT_FALSE(titles.isClipSelected(window->selection(), sound));

    // Built by hand over the photo track, because basicClipTrack() accepts only audio and object
    // tracks and must fail its check here.
    AnyClipTrackView overPhotos(TrackView::Rectangle(0, 0, 100, 72), timeline, photos, 16, 100);
    EXPECT_EQ(withoutLine(failedCheckText([&] { overPhotos.basicClipTrack(); })),
              "Kinemora/TrackView: ASSERT FAILED track()->isAudioTrack() || track()->isObjectTrack()");
}

} // namespace
