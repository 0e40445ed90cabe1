#include "Kinemora/Timeline/Tracks/AudioClipTrackView.h"

#include "Kinemora/Timeline/Drags/MarkerMouseTracker.h"
#include "Kinemora/Timeline/Tracks/AudioClipDecorator.h"
#include "Kinemora/Tracks/AudioDocumentTrack.h"
#include "UILibrary/MouseTracking/MouseTrackerWidget.h"

AudioClipTrackView::AudioClipTrackView(const Rectangle& frame, TimelineView* timeline,
                                       const boost::shared_ptr<AudioDocumentTrack>& audioTrack)
    : BasicClipTrackView(frame, timeline, audioTrack, 10, 40)
    , m_audio_track(audioTrack)
{
}

void AudioClipTrackView::drawContent(QPainter& painter, const Rectangle&)
{
    drawClips(painter, std::make_shared<AudioClipDecorator>(m_audio_track), contentBounds());
}

void AudioClipTrackView::addMouseTrackers(MouseTrackerWidget* widget)
{
    widget->addMouseTracker(std::make_shared<MarkerMouseTracker>(this));
}
