// The track headers beside the timeline: clicks select tracks (Shift extends, Command toggles, a double
// click selects all, a click on a selected header narrows on release unless the pointer moved more than
// 16 px up or down), a header's lower edge resizes its track within the track's limits as one undo step,
// and the headers follow the timeline's vertical scrolling.
#include "Timeline/AudioTrack/AudioTimelineSupport.h"

#include "Kinemora/Selection/Selection.h"
#include "Kinemora/Timeline/Ruler/TrackRulerView.h"

#include "OrbelFoundation/Observer.h"

#include <QScrollBar>

#include <boost/signals2/connection.hpp>

#include <memory>
#include <stdexcept>

#include <gtest/gtest.h>

using namespace Kinemora::Testing;

namespace {

class TrackRulerViewTest : public AudioTimelineTest {
protected:
    void showTracks()
    {
        showAudioWindow();
        audio = model->addAudioTrack();
        titles = model->addObjectTrack();
        layOut();
        ruler = qobject_cast<TrackRulerView*>(window->trackRuler());
        ASSERT_NE(ruler, nullptr);
        ASSERT_EQ(ruler->width(), 16);
        photo = model->allPhotoTracks().front();
    }
    TrackRulerView::Rectangle header(const boost::shared_ptr<DocumentTrack>& track) const
    {
        return ruler->trackViewFrame(*viewOf(track));
    }
    QPointF middleOf(const boost::shared_ptr<DocumentTrack>& track) const
    {
        const auto frame = header(track);
        return QPointF(8, frame.origin.y() + frame.size.height / 2);
    }
    QPointF lowerEdgeOf(const boost::shared_ptr<DocumentTrack>& track) const
    {
        return QPointF(8, header(track).origin.y());
    }
    void rulerClick(const QPointF& point, unsigned int keys = 0)
    {
        ruler->mousePressEvent(point, keys);
        ruler->mouseReleaseEvent(point, keys);
    }
    void rulerDrag(const QPointF& from, const QPointF& to, unsigned int keys = 0)
    {
        ruler->mousePressEvent(from, keys);
        for (int step = 1; step <= 4; ++step)
            ruler->mouseMoveEvent(from + (to - from) * (step / 4.0), keys);
        ruler->mouseReleaseEvent(to, keys);
    }
    bool selected(const boost::shared_ptr<DocumentTrack>& track)
    {
        return window->selection()->selectionContainsTrack(track);
    }

    TrackRulerView* ruler = nullptr;
    boost::shared_ptr<DocumentTrack> photo;
    boost::shared_ptr<DocumentTrack> audio;
    boost::shared_ptr<DocumentTrack> titles;
};

TEST_F(TrackRulerViewTest, ClicksSelectTracksAsTheModifiersSay)
{
    showTracks();
    rulerClick(middleOf(audio));
    EXPECT_TRUE(selected(audio));
    EXPECT_FALSE(selected(photo) || selected(titles));
    rulerClick(middleOf(titles), Qt::ControlModifier);
    EXPECT_TRUE(selected(audio) && selected(titles));
    rulerClick(middleOf(titles), Qt::ControlModifier);
    EXPECT_TRUE(selected(audio) && !selected(titles));

    // A press on one of several selected tracks keeps them until the release, which narrows to it.
    ruler->mouseDoubleClickEvent(middleOf(photo), 0);
    EXPECT_TRUE(selected(photo) && selected(audio) && selected(titles));
    ruler->mousePressEvent(middleOf(audio), 0);
    EXPECT_TRUE(selected(photo) && selected(titles));
    ruler->mouseReleaseEvent(middleOf(audio), 0);
    EXPECT_TRUE(selected(audio) && !selected(photo) && !selected(titles));

    // Moved more than 16 px up or down in between, the selection stays.
    ruler->mouseDoubleClickEvent(middleOf(photo), 0);
    rulerDrag(middleOf(photo), middleOf(photo) + QPointF(0, 17));
    EXPECT_TRUE(selected(photo) && selected(audio) && selected(titles));
    rulerDrag(middleOf(photo), middleOf(photo) + QPointF(0, 16));
    EXPECT_TRUE(selected(photo) && !selected(audio) && !selected(titles));

    // Shift extends from the anchor over the tracks between.
    rulerClick(middleOf(model->allTracks().front()));
    rulerClick(middleOf(model->allTracks().back()), Qt::ShiftModifier);
    for (const auto& track : model->allTracks())
        EXPECT_TRUE(selected(track));
    // Outside every header nothing is taken.
    EXPECT_FALSE(ruler->mousePressEvent(QPointF(8, -30), 0));
    EXPECT_FALSE(model->canUndo());
}

TEST_F(TrackRulerViewTest, ALowerEdgeResizesItsTrackWithinItsLimitsAsOneUndoStep)
{
    showTracks();
    struct Case {
        const char* what;
        boost::shared_ptr<DocumentTrack> track;
        float least;
        float most;
    };
    const Case cases[] = {{"photo", photo, 16, 100}, {"audio", audio, 10, 40}, {"title", titles, 10, 20}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const auto view = viewOf(c.track);
        const float before = view->trackHeight();
        model->removeAllUndoItems();
        rulerDrag(lowerEdgeOf(c.track), lowerEdgeOf(c.track) - QPointF(0, 300));
        EXPECT_FLOAT_EQ(view->trackHeight(), c.most);
        rulerDrag(lowerEdgeOf(c.track), lowerEdgeOf(c.track) + QPointF(0, 300));
        EXPECT_FLOAT_EQ(view->trackHeight(), c.least);
        model->undo();
        EXPECT_FLOAT_EQ(view->trackHeight(), c.most);
        model->undo();
        EXPECT_FLOAT_EQ(view->trackHeight(), before);
        EXPECT_FALSE(model->canUndo());
        rulerDrag(lowerEdgeOf(c.track), lowerEdgeOf(c.track) - QPointF(0, 3));
        EXPECT_FLOAT_EQ(view->trackHeight(), std::min(before + 3, c.most));
        model->undo();
    }
    // A click on an edge leaves the height, the history and undo as they were.
    const float height = viewOf(audio)->trackHeight();
    rulerClick(lowerEdgeOf(audio));
    EXPECT_FLOAT_EQ(viewOf(audio)->trackHeight(), height);
    EXPECT_FALSE(model->canUndo());
    EXPECT_TRUE(undoIsOn());
}

TEST_F(TrackRulerViewTest, AResizeWhoseReleaseWasLostGoesBackToThePressHeightWithoutAnUndoStep)
{
    showTracks();
    const float height = viewOf(audio)->trackHeight();
    ASSERT_TRUE(ruler->mousePressEvent(lowerEdgeOf(audio), 0));
    ruler->mouseMoveEvent(lowerEdgeOf(audio) - QPointF(0, 8), 0);
    ASSERT_FLOAT_EQ(viewOf(audio)->trackHeight(), height + 8);
    // A popup took the release: the ruler loses the mouse with no button down.
    QEvent ungrab(QEvent::UngrabMouse);
    QApplication::sendEvent(ruler, &ungrab);
    EXPECT_FLOAT_EQ(viewOf(audio)->trackHeight(), height);
    EXPECT_FALSE(model->canUndo());
    EXPECT_TRUE(undoIsOn());
    // The next resize works as ever.
    rulerDrag(lowerEdgeOf(audio), lowerEdgeOf(audio) - QPointF(0, 4));
    EXPECT_FLOAT_EQ(viewOf(audio)->trackHeight(), height + 4);
    EXPECT_TRUE(model->canUndo());
}

// Watches one track clip and fails the next change it sees once armed, as a failing view of the track would.
class FailingTrackWatcher {
public:
    explicit FailingTrackWatcher(const std::shared_ptr<Orbel::Foundation::Observable>& trackClip)
        : m_track_clip(trackClip)
    {
        m_watcher.beginObserving(trackClip);
        m_connection = m_watcher.changeSignal().connect([this] {
            if (armed) {
                armed = false;
                throw std::runtime_error("the track failed");
            }
        });
    }
    ~FailingTrackWatcher() { m_watcher.endObserving(m_track_clip.get()); }
    FailingTrackWatcher(const FailingTrackWatcher&) = delete;
    FailingTrackWatcher& operator=(const FailingTrackWatcher&) = delete;

    bool armed = false;

private:
    Orbel::Foundation::Observer m_watcher;
    const std::shared_ptr<Orbel::Foundation::Observable> m_track_clip;
    boost::signals2::scoped_connection m_connection;
};

TEST_F(TrackRulerViewTest, AResizeThatFailsGoesBackToThePressHeightWithUndoOnAndLeavesEveryClipInItsTrack)
{
    showTracks();
    const auto audioTrack = model->allAudioTracks().front();
    const auto upper = putPlaceholder(audioTrack, 2, 4);
    const auto otherAudio = model->addAudioTrack();
    const auto lower = putPlaceholder(otherAudio, 8, 4);
    layOut();
    const float height = viewOf(audio)->trackHeight();
    {
        FailingTrackWatcher watcher(audio->clipContainer());
        ASSERT_TRUE(ruler->mousePressEvent(lowerEdgeOf(audio), 0));
        ruler->mouseMoveEvent(lowerEdgeOf(audio) - QPointF(0, 4), 0);
        ASSERT_FLOAT_EQ(viewOf(audio)->trackHeight(), height + 4);
        watcher.armed = true;
        EXPECT_THROW(ruler->mouseMoveEvent(lowerEdgeOf(audio) - QPointF(0, 9), 0), std::runtime_error);
        EXPECT_FALSE(watcher.armed);
        EXPECT_FLOAT_EQ(viewOf(audio)->trackHeight(), height);
        EXPECT_TRUE(undoIsOn());
        // Moves and the release after the failure change and record nothing.
        ruler->mouseMoveEvent(lowerEdgeOf(audio) - QPointF(0, 12), 0);
        ruler->mouseReleaseEvent(lowerEdgeOf(audio) - QPointF(0, 12), 0);
    }
    EXPECT_FLOAT_EQ(viewOf(audio)->trackHeight(), height);
    EXPECT_FALSE(model->canUndo());
    EXPECT_EQ(upper->clipContainer(), audioTrack->compositedClip());
    EXPECT_EQ(lower->clipContainer(), otherAudio->compositedClip());
    EXPECT_NEAR(clipStart(upper), 2, 1e-4f);
    EXPECT_NEAR(clipStart(lower), 8, 1e-4f);
    EXPECT_TRUE(undoIsOn());
}

TEST_F(TrackRulerViewTest, TheHeadersFollowTheTimelinesVerticalScrolling)
{
    showTracks();
    for (int index = 0; index < 20; ++index)
        model->addObjectTrack();
    layOut();
    QScrollBar* bar = window->timelineScrollArea()->verticalScrollBar();
    ASSERT_GT(bar->maximum(), 40);
    const auto last = model->allTracks().back();
    const auto before = header(last);
    bar->setValue(40);
    const auto after = header(last);
    EXPECT_FLOAT_EQ(after.origin.y(), before.origin.y() + 40);
    // The header beside a strip is the strip's track: its timeline point maps to the same track.
    const auto frame = viewOf(last)->frame();
    EXPECT_EQ(ruler->findTrackViewForPoint(TrackRulerView::Point(8, after.origin.y() + 2))->track(), last);
    EXPECT_EQ(viewOf(last)->frame().origin.y(), frame.origin.y());
}

} // namespace

namespace {

TEST_F(TrackRulerViewTest, SelectedHeadersAreBlueWithOrWithoutFocus)
{
    showTracks();
    window->selection()->setSingleSelectedTrack(audio);
    for (const bool focused : {false, true}) {
        SCOPED_TRACE(focused ? "focused" : "not focused");
        if (focused)
            ruler->setFocus();
        const QImage image = ruler->grab().toImage();
        const auto pixelOf = [&](const boost::shared_ptr<DocumentTrack>& track) {
            const QPointF middle = middleOf(track);
            return image.pixelColor(int(middle.x()), ruler->height() - 1 - int(middle.y()));
        };
        const QColor selectedHeader = pixelOf(audio);
        EXPECT_GT(selectedHeader.blue(), selectedHeader.red() + 60);
        const QColor plain = pixelOf(titles);
        EXPECT_GT(plain.red(), 235);
        EXPECT_NEAR(plain.red(), plain.blue(), 3);
    }
}

} // namespace
