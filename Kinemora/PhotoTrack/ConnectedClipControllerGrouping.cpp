// The controller's compound edits: making clips a layout group of their own, and putting one clip in
// another's place.
#include "Kinemora/PhotoTrack/ConnectedClipController.h"

#include <algorithm>

#include "Kinemora/Preferences/Preferences.h"
#include "MotionFramework/Composition/ConnectedClip.h"
#include "MotionFramework/Core/Clip.h"
#include "MotionFramework/Effects/Transition.h"

namespace Orbel::MotionFramework {

void ConnectedClipController::groupClips(const std::vector<std::shared_ptr<NewClip>>& clips)
{
    if (clips.empty())
        return;
    // Clips that already are one whole layout group keep it, with its layout and background.
    if (const auto group = clips.front()->connectedClipContainer()) {
        const auto grouped = group->clips();
        if (std::equal(grouped.begin(), grouped.end(), clips.begin(), clips.end()))
            return;
    }
    const auto isGiven = [&clips](const std::shared_ptr<NewClip>& clip) {
        return std::find(clips.begin(), clips.end(), clip) != clips.end();
    };
    const auto after = clipAfter(clips.back());
    auto before = clipBefore(clips.back());
    while (before && isGiven(before))
        before = clipBefore(before);

    // The transition each copy gets. Appended copies take the transition leading into them, so the list
    // then starts with the one into the first copy.
    std::vector<std::shared_ptr<Transition>> transitions;
    if (!after)
        transitions.push_back(before ? transitionForClip(before) : Preferences::instance()->defaultTransition());
    for (const auto& clip : clips) {
        const Connector entry = clipConnectorForClip(clip);
        removeClipConnector(entry);
        transitions.push_back(entry.transition);
    }

    // The new group goes before the group of the clip after the run, which must therefore start its group.
    if (after) {
        const auto group = after->connectedClipContainer();
        if (group && group->firstClip() != after) {
            std::vector<std::shared_ptr<NewClip>> preceding;
            for (const auto& clip : group->clips()) {
                if (clip == after)
                    break;
                preceding.push_back(clip);
            }
            groupClips(preceding);
        }
    }

    for (std::size_t i = 0; i < clips.size(); ++i) {
        const auto& transition = transitions[i];
        insertClip(clips[i]->copy(false), transition ? std::make_shared<Transition>(transition) : nullptr, after,
                   i == 0);
    }
    validate();
}

void ConnectedClipController::replaceVideoClip(const std::shared_ptr<NewClip>& oldClip,
                                               const std::shared_ptr<NewClip>& newClip)
{
    const auto oldTransition = transitionForClip(oldClip);
    float saved = 0;
    if (oldTransition) {
        saved = oldTransition->duration().seconds();
        setTransitionDurationForClip(oldClip, 0);
    }
    const auto transition =
        oldTransition ? std::make_shared<Transition>(oldTransition) : std::make_shared<Transition>();
    transition->setDuration(MEDIA_TIME_ZERO);
    insertClip(newClip, transition, clipAfter(oldClip), false);
    removeClip(oldClip);
    if (transitionForClip(newClip))
        setTransitionDurationForClip(newClip, saved);
}

} // namespace Orbel::MotionFramework
