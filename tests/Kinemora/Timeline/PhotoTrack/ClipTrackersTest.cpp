// Clicks and drags on the clips, transitions and layout bars of the photo track: the selection rules of
// Shift, Ctrl and double clicks, a clip's start moved within what its transition allows, and the drag
// that leaves the track as a drag-and-drop of the selection (recorded here, never run).
#include "Kinemora/Selection/PasteboardArchiveNames.h"
#include "Kinemora/Selection/Selection.h"
#include "Kinemora/Tracks/PhotoDocumentTrack.h"
#include "Kinemora/Window/DragMimeTypes.h"
#include "PhotoTrackMouseSupport.h"

#include "MotionFramework/PhotoClips/BlankImageSource.h"
#include "OrbelFoundation/Color.h"
#include "OrbelFoundation/Data.h"

#include <gtest/gtest.h>

#include <QUuid>

using namespace Kinemora::Testing;

namespace {

class ClipTrackers : public PhotoTrackMouseTest {
protected:
    Selection& chosen() const { return *window->selection(); }
    std::shared_ptr<Orbel::MotionFramework::Segment> segmentOf(const std::string& clip, unsigned int index = 0) const
    {
        return *std::next(fixture[clip]->segments().begin(), index);
    }
    bool selected(const std::string& clip, unsigned int index = 0) const
    {
        return chosen().selectionContainsSegment(segmentOf(clip, index));
    }
    std::shared_ptr<Orbel::MotionFramework::Transition> transitionAfter(const std::string& clip) const
    {
        return track->transitionForSequenceClip(fixture[clip]);
    }
    QPointF middleOfTransitionAfter(const std::string& clip) const
    {
        atScale();
        for (const auto& info : view->sequenceClipInfos())
            if (info->clip == fixture[clip]) {
                const auto span = view->transitionSpan(*info, true);
                return QPointF((span.first.x() + span.second.x()) / 2, span.first.y());
            }
        return {};
    }
    // A blank slide of the colour, its one key frame framing the whole slide.
    void colouredSlide(const std::string& name, const Orbel::Graphics::Color& colour)
    {
        const auto source =
            std::make_shared<Orbel::MotionFramework::BlankImageSource>(colour, PhotoTrackFixture::AspectRatio);
        fixture.adopt(name,
                      NewMotionPath::newMotionPath(
                          {keyFrame(true, 10, 0, Orbel::geometry::Rectangle::fromSize(source->naturalSize()))}, source,
                          PhotoTrackFixture::AspectRatio));
    }

    DragRecorder recorder;
};

TEST_F(ClipTrackers, AClipMovesAgainstTheTransitionBeforeItOrLeavesTheTrackAsADrag)
{
    // B starts at 6 s and may start from 5 s (a 5 s transition) to 10 s (none); 64 pixels are 3.2 s.
    struct Case {
        const char* name;
        const char* clip;
        float dx, dy;
        bool dragOutDisabled;
        float startOfA, startOfB;
        bool draggedOut;
    };
    const Case cases[] = {
        {"left, it stops where the transition before is longest", "B", -60, 0, false, 0, 5, false},
        {"right, it stops where the transition is gone", "B", 200, 0, true, 0, 10, false},
        {"within 64 pixels past the earliest start it stays", "B", -80, 0, false, 0, 5, false},
        {"further past the earliest start it leaves", "B", -90, 0, false, 0, 6, true},
        {"further past the latest start it leaves", "B", 150, 0, false, 0, 6, true},
        {"with drag-out disabled it just stops", "B", -200, 0, true, 0, 5, false},
        {"more than 20 pixels up it leaves", "B", 5, 25, false, 0, 6, true},
        {"straight down too", "B", 0, -25, false, 0, 6, true},
        {"20 pixels sideways or more it stays", "B", 20, 25, false, 0, 7, false},
        {"pulled up with drag-out disabled it stays", "B", 5, 25, true, 0, 6.25f, false},
        {"the first clip never moves", "A", 40, 0, false, 0, 6, false},
        {"but leaves past its range", "A", 70, 0, false, 0, 6, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        showTrack("(A10 4 B10 4 C10)");
        view->setDragOutDisabled(c.dragOutDisabled);
        recorder.drags.clear();
        drag(middleOf(c.clip), {QPointF(c.dx, c.dy)});
        EXPECT_FLOAT_EQ(startOf("A"), c.startOfA);
        EXPECT_FLOAT_EQ(startOf("B"), c.startOfB);
        EXPECT_EQ(recorder.drags.size(), c.draggedOut ? 1u : 0u);
        // A drag that left the track leaves no undo step; one that moved the clip leaves one.
        EXPECT_EQ(model->canUndo(), c.startOfB != 6);
        closeWindow();
    }
}

TEST_F(ClipTrackers, ADragIsOneUndoStepAndNothingFollowsADragOut)
{
    showTrack("(A10 4 B10 4 C10)");
    drag(middleOf("B"), {QPointF(-10, 0), QPointF(-20, 0)});
    EXPECT_FLOAT_EQ(startOf("B"), 5);
    model->undo();
    EXPECT_FLOAT_EQ(startOf("B"), 6);
    EXPECT_FALSE(model->canUndo());

    drag(middleOf("B"), {QPointF(-10, 0), QPointF(-90, 0), QPointF(-20, 0), QPointF(-10, 0)});
    EXPECT_EQ(recorder.drags.size(), 1u);
    EXPECT_FLOAT_EQ(startOf("B"), 6);
    EXPECT_FALSE(model->canUndo());
    // The drag-out kept the selection, which it carries.
    EXPECT_TRUE(selected("B"));
}

TEST_F(ClipTrackers, ADragOutCarriesTheSelectionAndItsPicture)
{
    colouredSlide("G", Orbel::Graphics::Color(0, 1, 0, 1));
    colouredSlide("H", Orbel::Graphics::Color(0, 0, 1, 1));
    showTrack("(G 4 H)");
    chosen().setSelectedSegments({segmentOf("G"), segmentOf("H")});
    const QByteArray expected = Orbel::Foundation::getQByteArray(chosen().dataInSelection());
    drag(middleOf("H"), {QPointF(2, 30)});
    ASSERT_EQ(recorder.drags.size(), 1u);
    const auto& carried = *recorder.drags.front();
    EXPECT_EQ(carried.data.data(PasteboardArchiveNames::TimelineDataMimeType), expected);
    EXPECT_EQ(QUuid(QString::fromUtf8(carried.data.data(SourceDocumentMimeType))), model->uuid());
    EXPECT_EQ(carried.formats.size(), 2);

    // The first clip's thumbnail at half opacity, the count in a red box at its bottom-left corner.
    const QImage& image = carried.image;
    ASSERT_FALSE(image.isNull());
    EXPECT_EQ(carried.hotSpot, QPoint(image.width() / 2, image.height() / 2));
    const QColor middle = image.pixelColor(image.width() / 2, image.height() / 4);
    EXPECT_NEAR(middle.alpha(), 128, 3);
    EXPECT_GT(middle.green(), 240);
    EXPECT_LT(middle.red(), 10);
    const QColor badge = image.pixelColor(3, image.height() - 4);
    EXPECT_GT(badge.red(), 200);
    EXPECT_LT(badge.green(), 100);
    EXPECT_GT(badge.alpha(), 180);

    // One clip: no badge.
    chosen().setSingleSelectedSegment(segmentOf("H"));
    drag(middleOf("H"), {QPointF(2, 30)});
    ASSERT_EQ(recorder.drags.size(), 2u);
    const QImage& single = recorder.drags.back()->image;
    ASSERT_FALSE(single.isNull());
    const QColor corner = single.pixelColor(3, single.height() - 4);
    EXPECT_GT(corner.blue(), 240);
    EXPECT_LT(corner.red(), 10);
}

TEST_F(ClipTrackers, PressesSelectSegmentsAsShiftCtrlAndDoubleClicksSay)
{
    photoWithKeyFrames("D", 3);
    showTrack("(A10 4 B10 4 C10 4 D)");

    // A drag in a selected run moves the run's first clip and keeps the selection.
    chosen().setSelectedSegments({segmentOf("B"), segmentOf("C")});
    dragBy(middleOf("C"), -20);
    EXPECT_FLOAT_EQ(startOf("B"), 5);
    EXPECT_TRUE(selected("B"));
    EXPECT_TRUE(selected("C"));
    // A plain click on one of them selects it alone.
    click(middleOf("C"));
    EXPECT_FALSE(selected("B"));
    EXPECT_TRUE(selected("C"));
    // Shift extends from the anchor; Ctrl toggles a segment that is not the anchor.
    click(middleOf("A"), Qt::ShiftModifier);
    EXPECT_TRUE(selected("A"));
    EXPECT_TRUE(selected("B"));
    click(middleOf("A"));
    click(middleOf("B"), Qt::ControlModifier);
    EXPECT_TRUE(selected("A"));
    EXPECT_TRUE(selected("B"));
    click(middleOf("B"), Qt::ControlModifier);
    EXPECT_TRUE(selected("A"));
    EXPECT_FALSE(selected("B"));

    // A selection with a gap drags nothing: the pressed segment becomes the selection.
    model->removeAllUndoItems();
    const float startOfC = startOf("C");
    chosen().setSelectedSegments({segmentOf("A"), segmentOf("C")});
    dragBy(middleOf("C"), -20);
    EXPECT_FLOAT_EQ(startOf("C"), startOfC);
    EXPECT_FALSE(selected("A"));
    EXPECT_TRUE(selected("C"));
    EXPECT_FALSE(model->canUndo());

    // A double click selects every segment of the clip.
    const QPointF onD = middleOf("D");
    click(onD);
    EXPECT_EQ(chosen().selectedSegments().size(), 1u);
    timeline->mouseDoubleClickEvent(onD, 0);
    timeline->mouseReleaseEvent(onD, 0);
    EXPECT_TRUE(selected("D", 0));
    EXPECT_TRUE(selected("D", 1));
}

TEST_F(ClipTrackers, TransitionsAreHitWithinSixPixelsOfTheirSpan)
{
    showTrack("(A10 4 B10 4 C10 4 D10)");
    const auto first = transitionAfter("A");
    const auto second = transitionAfter("B");
    const auto third = transitionAfter("C");
    click(middleOfTransitionAfter("A"));
    EXPECT_EQ(chosen().selectedTransitions().size(), 1u);
    EXPECT_TRUE(chosen().selectionContainsTransition(first));
    click(middleOfTransitionAfter("C"), Qt::ShiftModifier);
    EXPECT_TRUE(chosen().selectionContainsTransition(second));
    EXPECT_TRUE(chosen().selectionContainsTransition(third));
    click(middleOfTransitionAfter("B") + QPointF(0, 5), Qt::ControlModifier);
    EXPECT_TRUE(chosen().selectionContainsTransition(first));
    EXPECT_FALSE(chosen().selectionContainsTransition(second));
    EXPECT_TRUE(chosen().selectionContainsTransition(third));

    // In one row the span is hit on the area's bottom edge, below where it is drawn.
    view->setTrackHeight(30);
    ASSERT_FALSE(view->sequenceClipInfos().front()->twoRows);
    click(middleOfTransitionAfter("A") + QPointF(0, 5));
    EXPECT_EQ(chosen().selectedTransitions().size(), 1u);
    EXPECT_TRUE(chosen().selectionContainsTransition(first));
    click(middleOfTransitionAfter("A") + QPointF(0, 7));
    EXPECT_TRUE(chosen().selectedTransitions().empty());
    EXPECT_FALSE(chosen().selectedSegments().empty());
}

TEST_F(ClipTrackers, LayoutBarsSelectTheirGroups)
{
    showTrack("(A10) 4 (B10) 4 (C10)");
    ASSERT_TRUE(view->showLayout());
    const auto layouts = track->layouts();
    const auto middleOfBar = [this](const boost::shared_ptr<PhotoLayout>& layout) {
        const auto bar = view->layoutBarRect(*layout);
        return QPointF(bar.origin.x() + bar.size.width / 2, bar.origin.y() + bar.size.height / 2);
    };
    click(middleOfBar(layouts.front()));
    EXPECT_EQ(chosen().selectedPhotoLayouts().size(), 1u);
    EXPECT_TRUE(chosen().selectionContainsPhotoLayout(layouts.front()));
    click(middleOfBar(layouts.back()), Qt::ShiftModifier);
    EXPECT_EQ(chosen().selectedPhotoLayouts().size(), 3u);
}

} // namespace
