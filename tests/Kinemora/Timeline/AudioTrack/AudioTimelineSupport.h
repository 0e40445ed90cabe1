#pragma once
// A shown window with a photo of 40 s and audio and title tracks at 10 pixels a second, and the mouse on
// its timeline as the timeline gets it: presses, moves and releases in tracker points (y upwards).
#include "TimelineTestSupport.h"

#include "Kinemora/Timeline/Tracks/AudioClipTrackView.h"
#include "Kinemora/Timeline/Tracks/ObjectClipTrackView.h"
#include "MotionFramework/Audio/PlaceholderAudioClip.h"

#include <QPointF>

#include <stdexcept>

namespace Kinemora::Testing {

// A window whose refresh after a change throws once when armed, as a failing view would.
class ThrowingRefreshWindow : public DocumentWindow {
public:
    using DocumentWindow::DocumentWindow;
    void documentModelChanged() override
    {
        if (armed) {
            armed = false;
            throw std::runtime_error("the refresh failed");
        }
        DocumentWindow::documentModelChanged();
    }
    bool armed = false;
};

class AudioTimelineTest : public TimelineWindowTest {
protected:
    using MediaTime = Orbel::MotionFramework::MediaTime;
    using AudioClipPtr = std::shared_ptr<Orbel::MotionFramework::NewAudioClip>;
    static constexpr float Scale = 10;

    // The document gets its photo first, then the tracks the check adds; call layOut() after adding.
    void showAudioWindow(bool throwing = false)
    {
        if (throwing) {
            throwingWindow = new ThrowingRefreshWindow(nullptr);
            window = throwingWindow;
            model = window->documentModel();
            window->resize(1280, 800);
            window->show();
            QApplication::processEvents();
            timeline = window->timelineView();
        } else {
            showWindow();
        }
        addPhotoTrack("(A40)");
    }
    void layOut()
    {
        documentChanged();
        timeline->setScale(Scale);
        model->removeAllUndoItems();
    }

    AudioClipPtr putPlaceholder(const boost::shared_ptr<AudioDocumentTrack>& track, float start, float seconds)
    {
        const auto clip = std::make_shared<Orbel::MotionFramework::NewPlaceholderAudioClip>(MediaTime(seconds));
        track->compositedClip()->addClip(clip, Orbel::geometry::Rectangle(0, 0, 0, 0), MediaTime(start));
        return clip;
    }

    std::shared_ptr<TrackView> viewOf(const boost::shared_ptr<DocumentTrack>& track) const
    {
        for (const auto& view : timeline->trackViews())
            if (view->track() == track)
                return view;
        return nullptr;
    }
    template <typename View>
    View* typedViewOf(const boost::shared_ptr<DocumentTrack>& track) const
    {
        return dynamic_cast<View*>(viewOf(track).get());
    }
    // The tracker point at the time, at the fraction of the track's height from its bottom.
    QPointF at(const boost::shared_ptr<DocumentTrack>& track, float seconds, float yFraction = 0.5f) const
    {
        const auto& frame = viewOf(track)->frame();
        return QPointF(timeline->mapTimeToX(MediaTime(seconds)), frame.origin.y() + yFraction * frame.size.height);
    }

    void press(const QPointF& point, unsigned int keys = 0) { timeline->mousePressEvent(point, keys); }
    // Press, four equal moves, release.
    void drag(const QPointF& from, const QPointF& to, unsigned int keys = 0)
    {
        press(from, keys);
        for (int step = 1; step <= 4; ++step)
            timeline->mouseMoveEvent(from + (to - from) * (step / 4.0), keys);
        timeline->mouseReleaseEvent(to, keys);
    }
    void click(const QPointF& point, unsigned int keys = 0)
    {
        press(point, keys);
        timeline->mouseReleaseEvent(point, keys);
    }

    float clipStart(const std::shared_ptr<Orbel::MotionFramework::NewClip>& clip) const
    {
        return clip->clipContainer()->startTimeForClip(clip).seconds();
    }
    // Whether an edit made now is recorded.
    bool undoIsOn()
    {
        model->removeAllUndoItems();
        const auto track = model->addObjectTrack();
        const bool recorded = model->canUndo();
        model->undo();
        model->removeAllUndoItems();
        return recorded;
    }

    ThrowingRefreshWindow* throwingWindow = nullptr;
};

} // namespace Kinemora::Testing
