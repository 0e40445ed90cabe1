// Retiming paths with the knobs of the photo track: the clamps of holds, travels and eases, the run
// stretch, modifier presses left to the selection, and each drag as one undo step.
#include "Kinemora/Preferences/Preferences.h"
#include "Kinemora/Selection/Selection.h"
#include "Kinemora/Tracks/AudioDocumentTrack.h"
#include "Kinemora/Tracks/ObjectDocumentTrack.h"
#include "Kinemora/Tracks/PhotoDocumentTrack.h"
#include "PhotoTrackMouseSupport.h"
#include "TitleClipTestSupport.h"

#include "MotionFramework/Audio/PlaceholderAudioClip.h"
#include "MotionFramework/Composition/CompositedClip.h"
#include "MotionFramework/PhotoClips/KeyFrame.h"
#include "MotionFramework/PhotoClips/MotionPath.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace Kinemora::Testing;

namespace {

class TimingTrackers : public PhotoTrackMouseTest {
protected:
    enum class Knob { End, StartHold, Motion, EaseIn, EaseOut };

    QPointF knob(unsigned int segment, Knob which) const
    {
        const PathHandles h = handles(segment);
        switch (which) {
        case Knob::End:
            return at(h.end);
        case Knob::StartHold:
            return at(h.startHold);
        case Knob::Motion:
            return at(h.motion);
        case Knob::EaseIn:
            return at(h.easeIn);
        case Knob::EaseOut:
            return at(h.easeOut);
        }
        return {};
    }

    std::shared_ptr<NewMotionPath> photo(const char* name) const
    {
        return std::dynamic_pointer_cast<NewMotionPath>(fixture[name]);
    }
    float hold(const char* name, unsigned int keyFrame) const
    {
        return photo(name)->keyFrameAtIndex(keyFrame)->holdDuration().seconds();
    }
    float motion(const char* name, unsigned int keyFrame) const
    {
        return photo(name)->keyFrameAtIndex(keyFrame)->motionDuration().seconds();
    }
    std::shared_ptr<Orbel::MotionFramework::Path> pathOf(const char* name, unsigned int index) const
    {
        return photo(name)->paths().at(index);
    }
};

TEST_F(TimingTrackers, HoldsAndTravelsFollowTheKnobsWithinTheirLimits)
{
    // Photo A: three key frames, each holding 1 s and moving 1 s; paths 0 (holds 0 and 1) and 1 (holds 1, 2).
    struct Case {
        const char* name;
        Knob knob;
        unsigned int segment;
        float dx;
        unsigned int keys;
        float hold0, motion0, hold1, hold2;
    };
    const Case cases[] = {
        {"an end hold grows", Knob::End, 0, 20, 0, 1, 1, 2, 1},
        {"an end hold past its start shortens the travel before it", Knob::End, 0, -30, 0, 1, 0.5f, 0, 1},
        {"... down to a travel of 0.1 s", Knob::End, 0, -200, 0, 1, 0.1f, 0, 1},
        {"the last path's end knob is the last hold", Knob::End, 1, 10, 0, 1, 1, 1, 1.5f},
        {"the first hold stops at 0", Knob::StartHold, 0, -200, 0, 0, 1, 1, 1},
        {"a start hold grows", Knob::StartHold, 0, 10, 0, 1.5f, 1, 1, 1},
        {"a travel grows", Knob::Motion, 0, 10, 0, 1, 1.5f, 1, 1},
        {"a travel stops at 0.1 s", Knob::Motion, 0, -200, 0, 1, 0.1f, 1, 1},
        {"Shift is a selection click", Knob::End, 0, 20, Qt::ShiftModifier, 1, 1, 1, 1},
        {"Ctrl is a selection click", Knob::Motion, 0, 20, Qt::ControlModifier, 1, 1, 1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        photoWithKeyFrames("A", 3);
        showTrack("(A)");
        dragBy(knob(c.segment, c.knob), c.dx, c.keys);
        EXPECT_FLOAT_EQ(hold("A", 0), c.hold0);
        EXPECT_FLOAT_EQ(motion("A", 0), c.motion0);
        EXPECT_FLOAT_EQ(hold("A", 1), c.hold1);
        EXPECT_FLOAT_EQ(hold("A", 2), c.hold2);
        EXPECT_FLOAT_EQ(motion("A", 1), 1);
        closeWindow();
    }
}

TEST_F(TimingTrackers, AKnobSnapsToAnAudioClipsEndOrATitlesEdgeWhileSnappingIsOn)
{
    // Path 0's end knob at 3 s dragged 1 s right, 3 px short of a sound that ends at 4.15 s or of a title
    // that starts there.
    for (const bool title : {false, true}) {
        for (const bool snapping : {true, false}) {
            SCOPED_TRACE(title ? "a title's start" : "a sound's end");
            SCOPED_TRACE(snapping ? "snapping on" : "snapping off");
            Preferences::instance()->setSnapToGrid(snapping);
            photoWithKeyFrames("A", 3);
            showTrack("(A)");
            if (title) {
                const auto clip = std::make_shared<Orbel::MotionFramework::NewTitleClip>(
                    TitleTest::titleText(L"Harbour"), Orbel::geometry::Point(0.5f, 0.5f), MediaTime(2), MediaTime(0),
                    MediaTime(0));
                model->addObjectTrack()->compositedClip()->addClip(clip, Orbel::geometry::Rectangle(0, 0, 1, 1),
                                                                   MediaTime(4.15f));
            } else {
                const auto sound = std::make_shared<Orbel::MotionFramework::NewPlaceholderAudioClip>(MediaTime(4.15f));
                model->addAudioTrack()->compositedClip()->addClip(sound, Orbel::geometry::Rectangle(0, 0, 0, 0),
                                                                  MediaTime(0));
            }
            window->documentModelChanged();
            dragBy(knob(0, Knob::End), 20);
            EXPECT_NEAR(hold("A", 1), snapping ? 2.15f : 2.0f, 1e-4f);
            closeWindow();
        }
    }
}

TEST_F(TimingTrackers, APhotoHoldReachesZeroABlankSlideHoldStopsAtATenth)
{
    // One key frame each: the clip is one path whose end knob is the end of that key frame's hold.
    showTrack("(_S2 1 B2)");
    dragBy(knob(0, Knob::End), -200);
    EXPECT_FLOAT_EQ(hold("S", 0), 0.1f);
    dragBy(knob(1, Knob::End), -200);
    EXPECT_FLOAT_EQ(hold("B", 0), 0.0f);
}

TEST_F(TimingTrackers, APressSelectsThePathOfTheKnobAlone)
{
    photoWithKeyFrames("A", 3);
    showTrack("(A)");
    Selection& chosen = *window->selection();
    chosen.setSelectedSegments({pathOf("A", 0), pathOf("A", 1)});
    // The end of path 0 is also the start hold of path 1: the earlier path takes it.
    click(knob(0, Knob::End));
    EXPECT_EQ(chosen.selectedSegments().size(), 1u);
    EXPECT_TRUE(chosen.selectionContainsSegment(pathOf("A", 0)));
    click(knob(1, Knob::Motion));
    EXPECT_EQ(chosen.selectedSegments().size(), 1u);
    EXPECT_TRUE(chosen.selectionContainsSegment(pathOf("A", 1)));
}

TEST_F(TimingTrackers, EachDragIsOneUndoStepFromThePressAndAClickIsNone)
{
    photoWithKeyFrames("A", 3);
    showTrack("(A)");
    click(knob(0, Knob::End));
    EXPECT_FALSE(model->canUndo());

    // Every move applies the whole distance from the press, not the step since the last move.
    drag(knob(0, Knob::End), {QPointF(40, 0), QPointF(10, 0), QPointF(20, 0)});
    EXPECT_FLOAT_EQ(hold("A", 1), 2);
    ASSERT_TRUE(model->canUndo());
    model->undo();
    EXPECT_FLOAT_EQ(hold("A", 1), 1);
    EXPECT_FALSE(model->canUndo());
    model->redo();
    EXPECT_FLOAT_EQ(hold("A", 1), 2);
}

TEST_F(TimingTrackers, EaseMarkersPushEachOtherAndStayWithinTheTravel)
{
    // A 4 s travel without holds, easing in at a quarter and out at three quarters: 80 pixels of travel.
    fixture.adopt("A",
                  motionPathOfPhotoFile("/nowhere/A.jpg", Orbel::geometry::Size(1600, 900),
                                        {keyFrame(true, 0, 4), keyFrame(true, 0, 0)}, PhotoTrackFixture::AspectRatio));
    const auto start = photo("A")->firstKeyFrame();
    start->setEaseInEnabled(true, 0.25f, true, 0.75f, true);
    showTrack("(A)");
    window->selection()->setSingleSelectedSegment(pathOf("A", 0));

    struct Step {
        Knob pressed;
        // Of the travel.
        float by;
        float easeIn, easeOut;
    };
    const Step steps[] = {
        {Knob::EaseIn, 0.15f, 0.40f, 0.75f},
        {Knob::EaseOut, -0.45f, 0.30f, 0.30f}, // the ease out takes the ease in along
        {Knob::EaseOut, 0.45f, 0.30f, 0.75f}, // both at one place: the ease out is dragged
        {Knob::EaseIn, 0.50f, 0.80f, 0.80f}, // the ease in pushes the ease out
        {Knob::EaseOut, 0.50f, 0.80f, 1.00f}, // no further than the end of the travel
        {Knob::EaseIn, -2.00f, 0.00f, 1.00f}, // no further back than its start
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(::testing::Message() << "ease in " << step.easeIn << ", out " << step.easeOut);
        dragBy(knob(0, step.pressed), step.by * 80);
        EXPECT_NEAR(start->easeIn(), step.easeIn, 1e-5f);
        EXPECT_NEAR(start->easeOut(), step.easeOut, 1e-5f);
        EXPECT_TRUE(start->easeInEnabled());
        EXPECT_TRUE(start->easeOutEnabled());
    }

    // Markers of a path that is not selected cannot be grabbed.
    window->selection()->removeAllSelections();
    dragBy(knob(0, Knob::EaseOut), -20);
    EXPECT_NEAR(start->easeIn(), 0, 1e-5f);
    EXPECT_NEAR(start->easeOut(), 1, 1e-5f);
}

TEST_F(TimingTrackers, AnEaseDragStoresNoValueThatIsNoNumber)
{
    fixture.adopt("A",
                  motionPathOfPhotoFile("/nowhere/A.jpg", Orbel::geometry::Size(1600, 900),
                                        {keyFrame(true, 1, 4), keyFrame(true, 1, 0)}, PhotoTrackFixture::AspectRatio));
    const auto start = photo("A")->firstKeyFrame();
    start->setEaseInEnabled(true, 0.25f, true, 0.75f, true);
    showTrack("(A)");
    window->selection()->setSingleSelectedSegment(pathOf("A", 0));

    // Without travel a fraction of it means nothing: the eases stay and the drag leaves no undo step.
    start->setMotionDuration(0);
    model->removeAllUndoItems();
    dragBy(knob(0, Knob::EaseOut), 30);
    EXPECT_FLOAT_EQ(start->easeIn(), 0.25f);
    EXPECT_FLOAT_EQ(start->easeOut(), 0.75f);
    EXPECT_FALSE(model->canUndo());

    // An ease in that reads as no number counts as 0 when the ease out takes it along.
    start->setMotionDuration(4);
    start->setEaseIn(std::numeric_limits<float>::quiet_NaN());
    window->selection()->setSingleSelectedSegment(pathOf("A", 0));
    dragBy(knob(0, Knob::EaseOut), -20);
    EXPECT_TRUE(std::isfinite(start->easeIn()));
    EXPECT_NEAR(start->easeOut(), 0.5f, 1e-5f);
}

TEST_F(TimingTrackers, TheEndKnobOfASelectedRunStretchesTheRun)
{
    photoWithKeyFrames("A", 3);
    showTrack("(A)");
    Selection& chosen = *window->selection();
    const float before = photo("A")->totalDuration().seconds();

    chosen.setSelectedSegments({pathOf("A", 0), pathOf("A", 1)});
    dragBy(knob(1, Knob::End), 40);
    EXPECT_NEAR(photo("A")->totalDuration().seconds(), before + 2, 1e-4f);
    // Holds and travels grow alike.
    EXPECT_NEAR(hold("A", 0), motion("A", 0), 1e-5f);
    EXPECT_NEAR(hold("A", 2), hold("A", 1), 1e-5f);
    EXPECT_EQ(chosen.selectedSegments().size(), 2u);
    model->undo();
    EXPECT_FLOAT_EQ(photo("A")->totalDuration().seconds(), before);

    // Not the end of the run, or a run of one: the end hold is dragged.
    chosen.setSelectedSegments({pathOf("A", 0), pathOf("A", 1)});
    dragBy(knob(0, Knob::End), 40);
    EXPECT_FLOAT_EQ(hold("A", 1), 3);
    model->undo();
    chosen.setSingleSelectedSegment(pathOf("A", 1));
    dragBy(knob(1, Knob::End), 40);
    EXPECT_FLOAT_EQ(hold("A", 2), 3);
    EXPECT_FLOAT_EQ(motion("A", 0), 1);
}

} // namespace

namespace {

TEST_F(TimingTrackers, TheTimelineShowsARetimedPhotoAsSoonAsItIsDropped)
{
    showTrack("(A4 1 B4)");
    const auto box = view->timeRectForSequenceClip(fixture["B"]);
    // One second past B's end, half way up its box, as the timeline draws itself (y downwards).
    const auto probe = [&] {
        const QImage drawn = timeline->grab().toImage();
        return drawn.pixelColor(int(box.origin.x() + box.size.width + Scale),
                                drawn.height() - 1 - int(box.origin.y() + box.size.height / 2));
    };
    const QColor background = probe();
    dragBy(knob(1, Knob::End), 2 * Scale);
    ASSERT_FLOAT_EQ(hold("B", 0), 6);
    atScale();
    EXPECT_NE(probe(), background);
}

} // namespace
