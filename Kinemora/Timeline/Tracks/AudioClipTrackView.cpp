/*
 * Puts the clips of an audio track on the timeline and connects them to snapping, dragging and the
 * context menu. Drawing goes through the base's clip loop with a decorator for sound clips, and
 * hit testing uses the base's search as well. Snap times are worked out from the clip's start in
 * the composition plus its own in and out times, and the selection decides which clips offer them.
 */
#include "Kinemora/Timeline/Tracks/AudioClipTrackView.h"

#include "Kinemora/Selection/Selection.h"
#include "Kinemora/Shell/ActionManager.h"
#include "Kinemora/Timeline/AudioTrack/AudioTimesMouseTracker.h"
#include "Kinemora/Timeline/AudioTrack/DragAudioClipsMouseTracker.h"
#include "Kinemora/Timeline/Drags/MarkerMouseTracker.h"
#include "Kinemora/Timeline/TimelineView.h"
#include "Kinemora/Timeline/Tracks/AudioClipDecorator.h"
#include "Kinemora/Tracks/AudioDocumentTrack.h"
#include "Kinemora/Window/DocumentWindowServices.h"

#include "MotionFramework/Audio/AudioClip.h"
#include "MotionFramework/Composition/CompositedClip.h"
#include "OrbelFoundation/Exception.h"
#include "UILibrary/MouseTracking/MouseTrackerWidget.h"

#include <QMenu>

namespace MF = Orbel::MotionFramework;

namespace {

const char* const AudioTrackViewSource = "Kinemora/AudioTrackView";

} // namespace

// The base keeps the same track as a plain DocumentTrack; the second pointer keeps its audio type,
// so the methods here need no cast.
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
    widget->addMouseTracker(std::make_shared<AudioTimesMouseTracker>(this));
    widget->addMouseTracker(std::make_shared<DragAudioClipsMouseTracker>(this));
}

// Appends to `times` without clearing or sorting it. A null selection leaves no clip out. In and
// out times count from the clip's start, hence the sum: a clip from 2 to 5 s with in 0.5 and out
// 2.5 adds 2, 5, 2.5 and 4.5. The track's start time is not added.
void AudioClipTrackView::buildSnapTimes(std::vector<MediaTime>& times, std::vector<MediaTime>&, bool,
                                        const std::shared_ptr<Selection>& selection)
{
    const auto& composited = m_audio_track->compositedClip();
    for (const auto& clip : m_audio_track->audioClips()) {
        if (selection && selection->selectionContainsAudioClip(clip))
            continue;
        const MediaTime start = composited->startTimeForClip(clip);
        times.push_back(start);
        times.push_back(composited->endTimeForClip(clip));
        times.push_back(start + clip->inTime());
        times.push_back(start + clip->outTime());
    }
}

bool AudioClipTrackView::checkSnapTime(const MediaTime& snapTime, float& dx, const std::shared_ptr<MF::NewClip>& clip)
{
    const auto audio_clip = std::dynamic_pointer_cast<MF::NewAudioClip>(clip);
    DoThrowIn(AudioTrackViewSource, audio_clip != NULL);
    const MediaTime start = m_audio_track->compositedClip()->startTimeForClip(audio_clip);
    const TimelineView* timeline = timelineView();
    // The out point is tried only if the in point does not snap, so a match on the in point leaves
    // `dx` as that first call set it.
    return timeline->checkSnapTime(snapTime, start + audio_clip->inTime(), dx)
        || timeline->checkSnapTime(snapTime, start + audio_clip->outTime(), dx);
}

void AudioClipTrackView::buildContextMenu(const Point& localPoint, QMenu* menu)
{
    // The point arrives relative to this view's bottom, while the clip search works in the
    // coordinates of the frame: 5 in a view at y 100 becomes 105. The x value needs no shift here.
    const Point point(localPoint.x(), localPoint.y() + frame().origin.y());
    const auto audio_clip = std::dynamic_pointer_cast<MF::NewAudioClip>(findClipForPoint(point));
    // Away from a sound clip, both the selection and the menu stay as they were.
    if (!audio_clip)
        return;
    DocumentWindowServices* window = documentWindow();
    window->selection()->setSingleSelectedAudioClip(audio_clip);
    ActionManager* actions = window->actionManager();
    const auto addNamed = [&](const char* name) {
        // A missing action manager or an unknown name just leaves the entry out. QMenu does not
        // take ownership of an existing action added this way.
        if (QAction* action = actions ? actions->action(QLatin1String(name)) : nullptr)
            menu->addAction(action);
    };
    if (!audio_clip->isValidAudio()) {
        addNamed("replaceMissingAudio");
        menu->addSeparator();
    }
    addNamed("showMediaFile");
    addNamed("openMediaFile");
}
