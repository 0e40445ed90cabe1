// The Edit menu's Delete (also Remove Key Frame and Backspace): what is selected goes, by kind, in one
// undo step that gives the selection back; the selection moves on to the neighbour first. Cut deletes
// through clear() too.
#include "Kinemora/Window/DocumentWindow.h"

#include "Kinemora/Document/DocumentModel.h"
#include "Kinemora/Selection/Selection.h"
#include "Kinemora/Tracks/PhotoDocumentTrack.h"
#include "Kinemora/Window/DocumentCommandBracket.h"

#include "MotionFramework/Audio/AudioClip.h"
#include "MotionFramework/Composition/CompositedClip.h"
#include "MotionFramework/Core/Marker.h"
#include "MotionFramework/Core/MediaTime.h"
#include "MotionFramework/Core/Segment.h"
#include "MotionFramework/ObjectClips/ObjectClip.h"
#include "MotionFramework/PhotoClips/KeyFrame.h"
#include "OrbelFoundation/Exception.h"

#include <algorithm>
#include <vector>

namespace MF = Orbel::MotionFramework;

namespace {

// A marker leaves the clip that holds it; one whose clip is gone or no longer holds it is passed over.
void removeMarkerFromItsClip(const std::shared_ptr<MF::NewMarker>& marker)
{
    const std::shared_ptr<MF::NewClip> clip = marker->markerContainer();
    if (!clip)
        return;
    const unsigned int index = clip->indexOfMarker(marker);
    if (index == MF::NOT_FOUND)
        return;
    clip->removeObjectAtIndex(index, MF::NewClip::MarkersKey);
}

// In one command: the selection moves on to the neighbour, then each item of the set goes.
template <typename Items, typename Remove>
void removeInOneCommand(DocumentWindow& window, Selection& selection, const Items& items, Remove remove)
{
    DocumentCommandBracket command(window);
    selection.aboutToClear();
    for (const auto& item : items)
        remove(item);
    command.selectionAfterEdit();
}

// From the end of the track backwards: each photo that goes is then the last of those that go, so what lies
// over them keeps its time and what follows them moves once by each. Segments on no track come first, so
// that their failed check stops the command before anything changes.
std::vector<Selection::SegmentPtr> segmentsInRemovalOrder(const Selection& selection,
                                                          const Selection::SegmentSet& selected)
{
    const std::vector<Selection::SegmentPtr> sorted = selection.sortedSegments();
    std::vector<Selection::SegmentPtr> ordered;
    for (const auto& segment : selected)
        if (std::none_of(sorted.begin(), sorted.end(), [&](const auto& on) { return on->isEqual(segment); }))
            ordered.push_back(segment);
    ordered.insert(ordered.end(), sorted.rbegin(), sorted.rend());
    return ordered;
}

} // namespace

void DocumentWindow::clear()
{
    DoThrowCheck(selection() != NULL);
    // Each set is taken before the selection moves off it: exactly these go.
    if (const Selection::SegmentSet selected = m_selection->selectedSegments(); !selected.empty()) {
        removeInOneCommand(*this, *m_selection, segmentsInRemovalOrder(*m_selection, selected),
                           [this](const auto& segment) {
                               const auto photo_track = documentModel()->photoTrackForSequenceClip(segment->clip());
                               DoThrowCheck(photo_track != NULL);
                               photo_track->removeSegment(segment);
                           });
    } else if (const Selection::ObjectClipSet objects = m_selection->selectedObjectClips(); !objects.empty()) {
        removeInOneCommand(*this, *m_selection, objects, [](const auto& clip) {
            const auto object_track = clip->objectClipContainer();
            DoThrowCheck(object_track != NULL);
            object_track->removeClip(clip);
        });
    } else if (const Selection::AudioClipSet sounds = m_selection->selectedAudioClips(); !sounds.empty()) {
        removeInOneCommand(*this, *m_selection, sounds, [](const auto& clip) {
            const auto audio_track = clip->audioClipContainer();
            DoThrowCheck(audio_track != NULL);
            audio_track->removeClip(clip);
        });
    } else if (!m_selection->selectedTracks().empty()) {
        DocumentCommandBracket command(*this);
        deleteTrack();
        command.selectionAfterEdit();
    } else if (const Selection::MarkerSet markers = m_selection->selectedMarkers(); !markers.empty()) {
        removeInOneCommand(*this, *m_selection, markers, removeMarkerFromItsClip);
    } else {
        // Key frames one by one; transitions and photo layouts only pass the selection on.
        removeInOneCommand(*this, *m_selection, m_selection->selectedKeyFrames(),
                           [this](const auto& keyFrame) { clearKeyFrame(keyFrame); });
    }
}

void DocumentWindow::deleteTrack()
{
    DocumentCommandBracket command(*this);
    const Selection::TrackSet tracks = m_selection->selectedTracks();
    m_selection->aboutToClear();
    documentModel()->removeTracks(DocumentModel::TrackSet(tracks.begin(), tracks.end()));
    command.selectionAfterEdit();
}
