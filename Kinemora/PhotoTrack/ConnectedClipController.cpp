// The controller's questions about the sequence: positions, neighbours, transitions and times.
#include "Kinemora/PhotoTrack/ConnectedClipController.h"

#include "Kinemora/PhotoTrack/PhotoTrackChecks.h"
#include "Kinemora/PhotoTrack/SequenceIndex.h"
#include "Kinemora/PhotoTrack/TrackWalk.h"
#include "MotionFramework/Composition/ClipConnector.h"
#include "MotionFramework/Composition/ConnectedClip.h"
#include "MotionFramework/Core/Clip.h"
#include "MotionFramework/Core/MediaTime.h"

namespace Orbel::MotionFramework {

ConnectedClipController::ConnectedClipController(std::shared_ptr<NewConnectedClip> trackClip)
    : m_track_clip(std::move(trackClip))
{
    // The methods below dereference the track clip without testing it, so a null one has to fail
    // here.
    DoThrowCheck(m_track_clip != NULL);
}

std::vector<Connector> ConnectedClipController::clipConnectors() const
{
    // The vector is a snapshot: later edits of the track do not show in it.
    return sequenceOf(*m_track_clip);
}

unsigned int ConnectedClipController::clipConnectorCount() const
{
    unsigned int count = 0;
    // Adds up the group sizes without building the sequence; groups of 3 and 2 clips give 5. An
    // entry that is not a layout group adds nothing.
    for (const auto& outer : m_track_clip->clipConnectors())
        if (const auto group = layoutGroup(*outer))
            count += group->clipCount();
    return count;
}

Connector ConnectedClipController::clipConnectorAtIndex(unsigned int index) const
{
    // Builds the whole sequence for one entry. In a loop, call clipConnectors() once and index the
    // result.
    return clipConnectors().at(index);
}

unsigned int ConnectedClipController::indexOfClipConnector(const Connector& connector) const
{
    // No clip is nowhere, without asking the index.
    return connector.clip ? sequenceIndex(*m_track_clip)->indexOfClip(connector.clip.get()) : NOT_FOUND;
}

Connector ConnectedClipController::firstClipConnector() const
{
    const auto index = sequenceIndex(*m_track_clip);
    return index->size() == 0 ? Connector() : index->at(0);
}

Connector ConnectedClipController::lastClipConnector() const
{
    const auto index = sequenceIndex(*m_track_clip);
    // The size is unsigned, so without the empty test size() - 1 would wrap around.
    return index->size() == 0 ? Connector() : index->at(index->size() - 1);
}

Connector ConnectedClipController::clipConnectorAfter(const Connector& connector) const
{
    const auto index = sequenceIndex(*m_track_clip);
    const unsigned int position = index->indexOfClip(connector.clip.get());
    // NOT_FOUND is tested first so that it never enters the arithmetic. In a sequence of 3,
    // position 2 gives 3 >= 3 and so an empty connector.
    return position == NOT_FOUND || position + 1 >= index->size() ? Connector() : index->at(position + 1);
}

Connector ConnectedClipController::clipConnectorBefore(const Connector& connector) const
{
    const auto index = sequenceIndex(*m_track_clip);
    const unsigned int position = index->indexOfClip(connector.clip.get());
    // Position 0 has no predecessor, and subtracting 1 from it would wrap around.
    return position == NOT_FOUND || position == 0 ? Connector() : index->at(position - 1);
}

// The result carries the transition found in the sequence, so this turns a bare clip into a full
// connector.
Connector ConnectedClipController::clipConnectorForClip(const std::shared_ptr<NewClip>& clip) const
{
    if (!clip)
        return {};
    const auto index = sequenceIndex(*m_track_clip);
    const unsigned int position = index->indexOfClip(clip.get());
    return position == NOT_FOUND ? Connector() : index->at(position);
}

// Finds the connector that holds the transition, whose clip is the one the transition leads out
// of. clipForTransition() therefore gives the outgoing clip, not the incoming one.
Connector ConnectedClipController::clipConnectorForTransition(const std::shared_ptr<Transition>& transition) const
{
    const auto index = sequenceIndex(*m_track_clip);
    const unsigned int position = index->indexOfTransition(transition.get());
    return position == NOT_FOUND ? Connector() : index->at(position);
}

std::shared_ptr<NewClip> ConnectedClipController::clipForTransition(const std::shared_ptr<Transition>& transition) const
{
    return clipConnectorForTransition(transition).clip;
}

std::shared_ptr<Transition> ConnectedClipController::transitionForClip(const std::shared_ptr<NewClip>& clip) const
{
    return clipConnectorForClip(clip).transition;
}

std::shared_ptr<Transition> ConnectedClipController::transitionForClipConnector(const Connector& connector) const
{
    // Trusts the connector passed in and does not look at the track, so a connector kept across an
    // edit can give an old transition. transitionForClip() looks it up afresh.
    return connector.clip ? connector.transition : nullptr;
}

std::shared_ptr<NewClip> ConnectedClipController::clipAfter(const std::shared_ptr<NewClip>& clip) const
{
    // The search goes by clip alone, so a connector without a transition is enough here and in
    // clipBefore().
    return clipConnectorAfter(Connector{clip, nullptr}).clip;
}

std::shared_ptr<NewClip> ConnectedClipController::clipBefore(const std::shared_ptr<NewClip>& clip) const
{
    return clipConnectorBefore(Connector{clip, nullptr}).clip;
}

std::shared_ptr<NewClip> ConnectedClipController::firstClip() const
{
    return firstClipConnector().clip;
}

std::shared_ptr<NewClip> ConnectedClipController::lastClip() const
{
    return lastClipConnector().clip;
}

bool ConnectedClipController::containsClip(const std::shared_ptr<NewClip>& clip) const
{
    // A null clip gives false, because indexOfClipConnector() answers NOT_FOUND for it.
    return indexOfClipConnector(Connector{clip, nullptr}) != NOT_FOUND;
}

std::list<std::shared_ptr<NewClip>> ConnectedClipController::sequenceClips() const
{
    std::list<std::shared_ptr<NewClip>> clips;
    for (const auto& connector : clipConnectors()) {
        const auto& sequence_clip = connector.clip;
        // A sequence entry without a clip fails the check; it is not skipped, since the list would
        // then no longer match the flat positions.
        PhotoTrackChecks::require(sequence_clip != NULL, PhotoTrackChecks::SequenceHasClip);
        clips.push_back(sequence_clip);
    }
    return clips;
}

std::list<std::shared_ptr<Transition>> ConnectedClipController::transitions() const
{
    std::list<std::shared_ptr<Transition>> result;
    // Entries without a transition are left out, so positions in this list differ from flat ones.
    // If only the second of three clips has a transition, its absolute index is 0 while its flat
    // index is 1.
    for (const auto& connector : clipConnectors())
        if (connector.transition)
            result.push_back(connector.transition);
    return result;
}

unsigned int ConnectedClipController::absoluteTransitionCount() const
{
    return static_cast<unsigned int>(transitions().size());
}

unsigned int ConnectedClipController::absoluteIndexOfTransition(const std::shared_ptr<Transition>& transition) const
{
    unsigned int index = 0;
    for (const auto& present : transitions()) {
        // Compares by identity, so an equal copy is not found. Null gives NOT_FOUND, as the list
        // holds no nulls.
        if (present == transition)
            return index;
        ++index;
    }
    return NOT_FOUND;
}

std::shared_ptr<Transition> ConnectedClipController::transitionAtAbsoluteIndex(unsigned int index) const
{
    for (const auto& present : transitions())
        if (index-- == 0)
            return present;
    return nullptr;
}

// Walks the track until it meets the clip. The result 0 is ambiguous: it stands for a clip at the
// very start as well as for one that is absent, so use containsClip() where the difference
// matters.
float ConnectedClipController::startTimeForClipConnector(const Connector& connector) const
{
    if (!connector.clip)
        return 0;
    for (const auto& position : walkTrack(*m_track_clip))
        if (position.inner->clip() == connector.clip)
            return position.startTime;
    return 0;
}

float ConnectedClipController::startTimeForClip(const std::shared_ptr<NewClip>& clip) const
{
    // An unknown or null clip becomes an empty connector on the way and so gives 0.
    return startTimeForClipConnector(clipConnectorForClip(clip));
}

float ConnectedClipController::duration() const
{
    // Asks the track clip, because adding up the clips' durations would count their overlaps in
    // transitions twice.
    return m_track_clip->duration().seconds();
}

std::list<std::shared_ptr<NewClip>> ConnectedClipController::clipsAtTime(float time) const
{
    std::list<std::shared_ptr<NewClip>> clips;
    for (const auto& position : walkTrack(*m_track_clip)) {
        const auto& clip = position.inner->clip();
        // The end is exclusive, so clips that merely touch are never both reported. With one clip
        // over 0 to 5 s and the next starting at 4 s, 4.5 gives both and 5 gives only the second.
        // Entries without a clip are skipped here, whereas sequenceClips() fails on them.
        if (clip && position.startTime <= time && time < position.startTime + clip->duration().seconds())
            clips.push_back(clip);
    }
    return clips;
}

void ConnectedClipController::buildMediaReferences(const std::shared_ptr<MediaReferences>& references)
{
    m_track_clip->buildMediaReferences(references);
}

} // namespace Orbel::MotionFramework
