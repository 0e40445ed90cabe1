// The mouse on an audio track: clicks select clips (Shift extends, Command toggles, a click on a selected
// clip narrows the selection to it), the single selected clip's in, out and fade handles are dragged as
// one undo step each and snap whatever the preference, and a clip's context menu offers its file.
#include "AudioTimelineSupport.h"

#include "Kinemora/Preferences/Preferences.h"
#include "Kinemora/Selection/Selection.h"
#include "Kinemora/Timeline/AudioTrack/AudioTimesMouseTracker.h"

#include <QAction>
#include <QMenu>

#include <gtest/gtest.h>

using namespace Kinemora::Testing;

namespace {

using Orbel::MotionFramework::NewAudioClip;

class AudioTrackMouseTest : public AudioTimelineTest {
protected:
    void SetUp() override
    {
        AudioTimelineTest::SetUp();
        showAudioWindow();
        audio = model->addAudioTrack();
        a = putPlaceholder(audio, 0, 10);
        b = putPlaceholder(audio, 12, 10);
        c = putPlaceholder(audio, 24, 10);
        layOut();
    }

    Selection& chosen() { return *window->selection(); }
    bool selected(const AudioClipPtr& clip) { return chosen().selectionContainsAudioClip(clip); }
    AudioClipTrackView* view() const { return typedViewOf<AudioClipTrackView>(audio); }

    boost::shared_ptr<AudioDocumentTrack> audio;
    AudioClipPtr a;
    AudioClipPtr b;
    AudioClipPtr c;
};

TEST_F(AudioTrackMouseTest, ClicksSelectClipsAsTheModifiersSay)
{
    click(at(audio, 5));
    EXPECT_TRUE(selected(a));
    EXPECT_FALSE(selected(b));
    // Selecting by a click is one undo step; the clips stay where they were.
    EXPECT_TRUE(model->canUndo());
    EXPECT_FLOAT_EQ(clipStart(a), 0);
    click(at(audio, 30), Qt::ShiftModifier);
    EXPECT_TRUE(selected(a) && selected(b) && selected(c));
    click(at(audio, 15), Qt::ControlModifier);
    EXPECT_TRUE(selected(a) && !selected(b) && selected(c));

    // A click on one of several selected clips keeps them until the release, then narrows to it, and
    // records nothing.
    model->removeAllUndoItems();
    press(at(audio, 5));
    EXPECT_TRUE(selected(a) && selected(c));
    timeline->mouseReleaseEvent(at(audio, 5), 0);
    EXPECT_TRUE(selected(a) && !selected(c));
    EXPECT_FALSE(model->canUndo());

    // Beside every clip nothing is taken.
    click(at(audio, 11));
    EXPECT_TRUE(selected(a));
    EXPECT_TRUE(undoIsOn());
}

TEST_F(AudioTrackMouseTest, DraggingAClipMovesTheSelectionInOneUndoStep)
{
    click(at(audio, 5));
    click(at(audio, 15), Qt::ShiftModifier);
    model->removeAllUndoItems();
    Preferences::instance()->setSnapToGrid(false);
    drag(at(audio, 14), at(audio, 17.5f));
    EXPECT_NEAR(clipStart(a), 3.5f, 1e-4f);
    EXPECT_NEAR(clipStart(b), 15.5f, 1e-4f);
    EXPECT_NEAR(clipStart(c), 24, 1e-4f);
    ASSERT_TRUE(model->canUndo());
    model->undo();
    EXPECT_NEAR(clipStart(a), 0, 1e-4f);
    EXPECT_NEAR(clipStart(b), 12, 1e-4f);
    EXPECT_FALSE(model->canUndo());
    // Starts dragged below 0 stay there.
    drag(at(audio, 14), at(audio, 10));
    EXPECT_NEAR(clipStart(a), -4, 1e-4f);
}

TEST_F(AudioTrackMouseTest, APressTakesTheLastHandleItIsNear)
{
    struct Case {
        const char* what;
        float trackHeight;
        float fadeIn;
        float fadeOut;
        // Seconds from the clip's start, and the fraction of the way from the low to the high handle row.
        float handleTime;
        float rowFraction;
        int kind;
    };
    // b heard from 1 to 9 s of its 10 s.
    const Case cases[] = {
        {"the in point", 21, 2, 3, 1, 0, NewAudioClip::AUDIO_TIMING_IN},
        {"the out point", 21, 2, 3, 9, 0, NewAudioClip::AUDIO_TIMING_OUT},
        {"the end of the fade-in", 21, 2, 3, 3, 1, NewAudioClip::AUDIO_TIMING_FADE_IN},
        {"the start of the fade-out", 21, 2, 3, 6, 1, NewAudioClip::AUDIO_TIMING_FADE_OUT},
        {"between the handles", 21, 2, 3, 4.5f, 0.5f, 0},
        {"without fades on a 13 px track the fade-in wins over the in point", 13, 0, 0, 1, 0.5f,
         NewAudioClip::AUDIO_TIMING_FADE_IN},
        {"and the fade-out over the out point", 13, 0, 0, 9, 0.5f, NewAudioClip::AUDIO_TIMING_FADE_OUT},
        {"on a 21 px track the rows are apart", 21, 0, 0, 1, 0.5f, 0},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.what);
        view()->setTrackHeight(row.trackHeight);
        b->setAudioTiming(MediaTime(1), MediaTime(9), MediaTime(row.fadeIn), MediaTime(row.fadeOut));
        chosen().setSingleSelectedAudioClip(b);
        const auto bounds = view()->contentBounds();
        const float low = bounds.origin.y() + 6;
        const float high = bounds.origin.y() + bounds.size.height - 3;
        const QPointF point(timeline->mapTimeToX(MediaTime(12 + row.handleTime)), low + row.rowFraction * (high - low));
        AudioTimesMouseTracker handles(view());
        EXPECT_EQ(handles.mousePressEvent(point, 0), row.kind != 0);
        EXPECT_EQ(handles.timingKind(), row.kind);
        handles.mouseReleaseEvent(point, 0);
    }
    // With none or two selected, or the selected clip on another track, no handle is taken.
    const auto bounds = view()->contentBounds();
    const QPointF inHandle(timeline->mapTimeToX(MediaTime(13)), bounds.origin.y() + 6);
    chosen().removeAllSelections();
    EXPECT_FALSE(AudioTimesMouseTracker(view()).mousePressEvent(inHandle, 0));
    chosen().setSingleSelectedAudioClip(b);
    chosen().adjustSelectionUsingAudioClip(c, true, false);
    EXPECT_FALSE(AudioTimesMouseTracker(view()).mousePressEvent(inHandle, 0));
    const auto other = model->addAudioTrack();
    const auto elsewhere = putPlaceholder(other, 12, 10);
    layOut();
    chosen().setSingleSelectedAudioClip(elsewhere);
    EXPECT_FALSE(AudioTimesMouseTracker(view()).mousePressEvent(inHandle, 0));
}

TEST_F(AudioTrackMouseTest, AHandleDragIsOneUndoStepClampedByTheClipAndSnapsWhateverThePreference)
{
    b->setAudioTiming(MediaTime(1), MediaTime(9), MediaTime(1), MediaTime(1));
    chosen().setSingleSelectedAudioClip(b);
    model->removeAllUndoItems();
    const auto bounds = view()->contentBounds();
    const float high = bounds.origin.y() + bounds.size.height - 3;
    // The fade-in's end from 14 s to 16 s: a fade of 3 s.
    drag(QPointF(timeline->mapTimeToX(MediaTime(14)), high), QPointF(timeline->mapTimeToX(MediaTime(16)), high));
    EXPECT_NEAR(b->fadeInTime().seconds(), 3, 1e-4f);
    EXPECT_NEAR(clipStart(b), 12, 1e-4f);
    ASSERT_TRUE(model->canUndo());
    model->undo();
    EXPECT_NEAR(b->fadeInTime().seconds(), 1, 1e-4f);
    EXPECT_FALSE(model->canUndo());

    // The in point dragged past the out point stops there.
    const float low = bounds.origin.y() + 6;
    drag(QPointF(timeline->mapTimeToX(MediaTime(13)), low), QPointF(timeline->mapTimeToX(MediaTime(30)), low));
    EXPECT_NEAR(b->inTime().seconds(), 9, 1e-4f);
    model->undo();

    // Snapping is on for handles also with the preference off: to within 4 px of a clip's start on another
    // track, from either side.
    Preferences::instance()->setSnapToGrid(false);
    const auto other = model->addAudioTrack();
    putPlaceholder(other, 18, 1);
    layOut();
    const float lowNow = view()->contentBounds().origin.y() + 6;
    const auto handleDrag = [&](float from, float to) {
        drag(QPointF(timeline->mapTimeToX(MediaTime(from)), lowNow),
             QPointF(timeline->mapTimeToX(MediaTime(to)), lowNow));
    };
    handleDrag(21, 18.4f);
    EXPECT_NEAR(b->outTime().seconds(), 6, 1e-4f);
    model->undo();
    handleDrag(13, 17.6f);
    EXPECT_NEAR(b->inTime().seconds(), 6, 1e-4f);
    model->undo();
    handleDrag(13, 16.5f);
    EXPECT_NEAR(b->inTime().seconds(), 4.5f, 1e-4f) << "nothing within 6 px";
    EXPECT_TRUE(undoIsOn());
}

// A clip whose sound is there, without a file to read.
class SoundingPlaceholder : public Orbel::MotionFramework::NewPlaceholderAudioClip {
public:
    using NewPlaceholderAudioClip::NewPlaceholderAudioClip;
    bool isValidAudio() const override { return true; }
};

TEST_F(AudioTrackMouseTest, AClipsMenuOffersItsFileAndAMissingFileFirstTheReplaceCommand)
{
    const auto sounding = std::make_shared<SoundingPlaceholder>(MediaTime(3));
    audio->compositedClip()->addClip(sounding, Orbel::geometry::Rectangle(0, 0, 0, 0), MediaTime(36));
    layOut();
    const auto menuAt = [this](float seconds) {
        auto menu = std::make_unique<QMenu>();
        const auto& frame = view()->frame();
        view()->buildContextMenu(
            Orbel::geometry::Point(timeline->mapTimeToX(MediaTime(seconds)), frame.size.height / 2), menu.get());
        QStringList texts;
        for (const QAction* action : menu->actions())
            texts << (action->isSeparator() ? QStringLiteral("-") : action->text());
        return texts;
    };
    EXPECT_EQ(menuAt(37), QStringList({"Show Media File", "Open Media File"}));
    EXPECT_EQ(chosen().singleSelectedAudioClip(), sounding);
    // b has no sound to play, as a clip whose file is missing.
    ASSERT_FALSE(b->isValidAudio());
    EXPECT_EQ(menuAt(15), QStringList({"Replace Missing Audio...", "-", "Show Media File", "Open Media File"}));
    EXPECT_EQ(chosen().singleSelectedAudioClip(), b);
    EXPECT_TRUE(menuAt(11).isEmpty());
    EXPECT_EQ(chosen().singleSelectedAudioClip(), b);
}

} // namespace
