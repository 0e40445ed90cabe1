// Putting a photo track's sequence in a new order, position by position, so that the layout groups keep
// their sizes; linear in the track's length.
#include "Kinemora/Tracks/PhotoDocumentTrack.h"

#include <vector>

#include "Kinemora/PhotoTrack/ConnectedClipController.h"
#include "Kinemora/PhotoTrack/PhotoTrackChecks.h"
#include "Kinemora/PhotoTrack/TrackWalk.h"
#include "MotionFramework/Composition/ClipConnector.h"
#include "MotionFramework/Composition/ConnectedClip.h"
#include "MotionFramework/Core/Clip.h"
#include "MotionFramework/Effects/Transition.h"

using Orbel::MotionFramework::Connector;
using Orbel::MotionFramework::MediaTime;
using Orbel::MotionFramework::Transition;
using Orbel::MotionFramework::PhotoTrackChecks::Source;

namespace {

// Whether every index below `count` appears exactly once and nothing else does.
bool isPermutation(const std::vector<unsigned int>& indexes, unsigned int count)
{
    if (indexes.size() != count)
        return false;
    std::vector<bool> seen(count, false);
    for (const unsigned int index : indexes) {
        if (index >= count || seen[index])
            return false;
        seen[index] = true;
    }
    return true;
}

} // namespace

void PhotoDocumentTrack::reorderByIndex(const std::vector<unsigned int>& indexes)
{
    if (indexes.empty())
        return;
    const auto sequence = connectedClipController().clipConnectors();
    const auto count = static_cast<unsigned int>(sequence.size());
    // A list that is not a new order of the whole sequence would leave the track half rebuilt.
    DoThrowIn(Source, isPermutation(indexes, count));
    const unsigned int n = count;

    // Every transition is zeroed while the clips change places, so that no limit cuts one on the way.
    std::vector<float> durations(n, 0.0f);
    for (unsigned int k = 0; k < n; ++k) {
        const auto& transition = sequence[k].transition;
        durations[k] = transition ? transition->duration().seconds() : 0;
    }
    for (const auto& connector : sequence)
        if (connector.transition)
            connector.transition->setDuration(MediaTime(0));

    // Copies of each clip with a copy of the transition that followed it, in the new order.
    std::vector<Connector> entries;
    entries.reserve(n);
    for (const unsigned int j : indexes) {
        const Connector& present = sequence[j];
        entries.push_back({present.clip->copy(false),
                           present.transition
                               ? std::make_shared<Transition>(std::shared_ptr<const Transition>(present.transition))
                               : nullptr});
    }

    // The track ends without a transition: the clip that was last takes the one of the clip now last.
    for (auto& entry : entries) {
        if (entry.transition)
            continue;
        if (&entry != &entries.back()) {
            entry.transition = entries.back().transition;
            entries.back().transition = nullptr;
            durations[n - 1] = durations[indexes[n - 1]];
        }
        break;
    }

    // Each position in turn takes its new clip in place, and the transition after it: in the group for all
    // but a group's last clip, on the group's own connector for that one. The groups keep their sizes, and
    // every step is the model's own setter, observed and undoable. One walk of the track, no searches.
    {
        auto& track = *connectedClipController().trackClip();
        unsigned int i = 0;
        for (const auto& outer : track.clipConnectors()) {
            const auto group = Orbel::MotionFramework::layoutGroup(*outer);
            if (!group)
                continue;
            const auto inners = group->clipConnectors();
            for (std::size_t k = 0; k < inners.size(); ++k, ++i) {
                const auto& inner = inners[k];
                inner->setClip(entries.at(i).clip);
                if (k + 1 == inners.size())
                    outer->setTransition(entries[i].transition);
                else
                    inner->setTransition(entries[i].transition);
            }
        }
    }

    auto controller = connectedClipController();
    const auto reordered = controller.clipConnectors(); // durations change no connector
    for (unsigned int i = 0; i < n; ++i) {
        const Connector& connector = reordered.at(i);
        if (connector.transition)
            controller.setTransitionDurationAtIndex(reordered, i, durations[indexes[i]]);
    }
    for (unsigned int i = 0; i + 1 < n; ++i) {
        const Connector& clip_connector = reordered.at(i);
        ORBEL_FAILED_CHECK(Source, __LINE__, clip_connector.transition != NULL, "clip_connector.transition() != NULL");
    }
    ORBEL_FAILED_CHECK(Source, __LINE__, reordered.at(n - 1).transition == NULL,
                       "connectedClipController()->clipConnectorAtIndex(indexes.size()-1).transition() == NULL");
    controller.validate();
}
