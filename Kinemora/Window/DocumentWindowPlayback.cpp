// The document window's player: made at the first show, played, paused and scrubbed from the transport
// bar, the tool bar, the timeline and its ruler; and the periodic poll of videos on their way in.
#include "Kinemora/Window/DocumentWindow.h"

#include "Kinemora/Document/DocumentModel.h"
#include "Kinemora/Document/VideoPromise.h"
#include "Kinemora/Preview/MediaPlayerControllerView.h"
#include "Kinemora/Preview/PreviewView.h"
#include "Kinemora/Selection/Selection.h"
#include "Kinemora/Timeline/TimelineView.h"

#include "MotionFramework/Composition/MotionModel.h"
#include "MotionFramework/Core/Clip.h"
#include "MotionFramework/Playback/MediaTimeValue.h"
#include "MotionFramework/Playback/Player.h"
#include "MotionFramework/Video/VideoClip.h"
#include "OrbelFoundation/Color.h"
#include "OrbelFoundation/ExceptionManager.h"
#include "OrbelFoundation/FloatNumberValue.h"

#include <QSlider>

#include <cstddef>

using Orbel::Foundation::FloatNumberValue;
using Orbel::MotionFramework::MediaTime;
using Orbel::MotionFramework::MediaTimeValue;
using Orbel::MotionFramework::Player;

// Builds the player on the document's motion model and joins the transport bar, timeline, preview
// and zoom slider to it through a shared play time value and a shared zoom value. Controls write
// to the player or to those values, and their signals come back here to refresh the preview, the
// ruler or the slider. Before this setup has run there is no player, so the transport commands
// return early. Videos on their way in are a separate matter: they wait in a list that the
// periodic poll works through.
void DocumentWindow::setUpPlayback()
{
    m_player = std::make_shared<Player>(documentModel()->motionModel(), Orbel::Graphics::Color(0.5f, 0.5f, 0.5f, 1));
    m_transport_bar->setPlayer(m_player);
    m_playback_connections.push_back(
        m_player->playTimeChangedSignal.connect([this](const std::shared_ptr<Player>&) { playTimeHasChanged(); }));
    m_playback_connections.push_back(
        m_player->playbackEndedSignal.connect([this](const std::shared_ptr<Player>&, bool) { playbackHasEnded(); }));

    m_timeline_zoom_value = std::make_shared<FloatNumberValue>();
    m_timeline_zoom_value->setValue(1);
    m_playback_connections.push_back(m_timeline_zoom_value->valueChangedSignal().connect(
        [this](const std::shared_ptr<FloatNumberValue>&) { timelineZoomValueChanged(); }));
    m_timeline->setTimelineZoomValue(m_timeline_zoom_value);
    // The zoom was set before its signal was connected, so the slider is brought in line by hand.
    // It counts in thousandths: zoom 1 puts it at 1000.
    m_timeline_zoom_slider->setValue(int(m_timeline_zoom_value->value() * 1000));

    m_play_time_value = m_player->playTimeValue();
    m_playback_connections.push_back(m_play_time_value->valueChanged.connect(
        [this](const std::shared_ptr<MediaTimeValue>&) { playTimeValueChanged(); }));
    m_timeline->setPlayTimeValue(m_play_time_value);
    m_preview->setPlayer(m_player);
    m_timeline->windowDidLoad();
}

// The connected lambdas hold a bare this, so they must be cut before the window goes if the player
// or the values live longer. Emptying the list makes a second call harmless.
void DocumentWindow::disconnectPlayback()
{
    for (auto& connection : m_playback_connections)
        connection.disconnect();
    m_playback_connections.clear();
}

void DocumentWindow::playTimeHasChanged()
{
    updatePreview();
}

void DocumentWindow::playbackHasEnded()
{
    updatePreview();
}

void DocumentWindow::playTimeValueChanged()
{
    setViewTab(2);
    repaintTimelineRuler();
}

void DocumentWindow::timelineZoomValueChanged()
{
    m_timeline_zoom_slider->setValue(int(m_timeline_zoom_value->value() * 1000));
}

void DocumentWindow::timelineSliderValueChanged(int value)
{
    // Before the first show there is no zoom value to set.
    if (!m_timeline_zoom_value)
        return;
    // A new zoom value leads to timelineZoomValueChanged, which writes the slider again; blocked,
    // the slider does not announce that write as another change. A slider at 1500 gives zoom 1.5,
    // written back as 1500. The earlier blocking state is restored afterwards, so a caller's own
    // block stays in force.
    const bool blocked = m_timeline_zoom_slider->blockSignals(true);
    m_timeline_zoom_value->setValue(float(double(value) / 1000.0));
    m_timeline_zoom_slider->blockSignals(blocked);
}

void DocumentWindow::updatePreview()
{
    m_preview->updateModel();
    // Sent after the preview has its new model, so listeners find it up to date.
    emit previewUpdated();
}

float DocumentWindow::playTime() const
{
    return m_play_time_value ? m_play_time_value->value().seconds() : 0.0f;
}

void DocumentWindow::setPlayTime(float seconds)
{
    // Without a play time value the time is dropped, though the view tab still changes.
    if (m_play_time_value)
        m_play_time_value->setValue(MediaTime(seconds));
    setViewTab(2);
}

bool DocumentWindow::isPlaying() const
{
    return m_player && m_player->isPlaying();
}

void DocumentWindow::playPreviewPressed()
{
    if (!m_player)
        return;
    if (m_player->isPlaying()) {
        m_player->stopPlayingOnlyPaused(false);
        return;
    }
    setViewTab(2);
    m_player->beginPlaying();
}

void DocumentWindow::beginningPreviewPressed()
{
    if (!m_player)
        return;
    // Playback stops before the jump, and the time is set inside a begin and end of scrubbing.
    // endPreviewPressed keeps the same order.
    m_player->stopPlayingOnlyPaused(false);
    m_player->beginScrubbing();
    m_player->setPlayTime(Orbel::MotionFramework::MEDIA_TIME_ZERO);
    m_player->endScrubbing();
    setViewTab(2);
}

void DocumentWindow::endPreviewPressed()
{
    if (!m_player)
        return;
    m_player->stopPlayingOnlyPaused(false);
    m_player->beginScrubbing();
    // The duration is asked for at each press, so edits made since the last one count.
    m_player->setPlayTime(documentModel()->motionModel()->totalExportDuration());
    m_player->endScrubbing();
    setViewTab(2);
}

void DocumentWindow::beginTimelineTracking()
{
    m_timeline_tracking = true;
}

void DocumentWindow::continueTimelineTracking()
{
    if (!m_preview_refresh_pending)
        return;
    updatePreview();
    // Cleared last: if the update throws, the refresh stays pending.
    m_preview_refresh_pending = false;
}

void DocumentWindow::endTimelineTracking()
{
    m_timeline_tracking = false;
    updatePreview();
}

void DocumentWindow::beginScrubbing()
{
    m_preview->beginScrubbing();
}

void DocumentWindow::continueScrubbing()
{
    m_preview->continueScrubbing();
}

void DocumentWindow::endScrubbing()
{
    m_preview->endScrubbing();
}

void DocumentWindow::addVideoPromise(const boost::shared_ptr<VideoPromise>& promise)
{
    m_video_promises.push_back(promise);
}

void DocumentWindow::periodic()
{
    // A promise leaves the list as soon as it has completed, so a throw later in the same walk never
    // makes it insert its video a second time; the one that threw and those after it wait for the next tick.
    try {
        for (std::size_t index = 0; index < m_video_promises.size();) {
            // A copy keeps the promise alive while it runs, even if the list changes meanwhile.
            const boost::shared_ptr<VideoPromise> promise = m_video_promises[index];
            bool finished = false;
            const auto clip = promise->run(documentModel(), finished);
            // Neither a clip nor finished means still waiting, and only then does the index
            // advance. After an erase the next promise slides into the same place: when the first
            // of three completes, index 0 is read again. One that finishes without a clip leaves
            // the list too.
            if (!clip && !finished) {
                ++index;
                continue;
            }
            m_video_promises.erase(m_video_promises.begin() + std::ptrdiff_t(index));
            // With no slide selected, the selection stays empty.
            if (clip && !m_selection->selectedSequenceClips().empty())
                m_selection->toggleSelectionOfSegment(clip->firstSegment());
        }
    } catch (...) {
        Orbel::Foundation::ExceptionManager::instance().logStandardException("DocumentWindow::periodic");
    }
}
