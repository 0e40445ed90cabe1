/*
 * Walks a movie's clip tree to gather the identifiers of its transitions, then compares them with
 * the catalogue. One query asks only whether a 3-D entry is used; the other also asks the plug-in
 * manager which of those are missing and returns their display names. A last helper joins such
 * names into one text.
 */
#include "Transitions/Registration/UndrawableTransitions.h"

#include "Imaging/PlugIns/TransitionPlugInManager.h"
#include "MotionFramework/Composition/ClipConnector.h"
#include "MotionFramework/Composition/CompositedClip.h"
#include "MotionFramework/Composition/ConnectedClip.h"
#include "MotionFramework/Composition/MotionModel.h"
#include "MotionFramework/Core/ClipContainer.h"
#include "MotionFramework/Effects/ConfigurableEffect.h"
#include "MotionFramework/Effects/Transition.h"
#include "Transitions/Catalogue/TransitionCatalogue.h"
#include "Transitions/Resources/TransitionsStrings.h"

#include <memory>
#include <set>

namespace Orbel::Transitions {

namespace {

// Depth-first walk that adds to the caller's set, so a transition used many times is kept once. A
// null clip ends the recursion, because the pointer casts below then give null.
void collectTransitionIdentifiers(const std::shared_ptr<MotionFramework::NewClip>& clip,
                                  std::set<Foundation::String>& identifiers)
{
    // The two casts are tested independently: a clip that is both connected and a container has
    // its connectors read and its children visited.
    if (const auto connected = std::dynamic_pointer_cast<MotionFramework::NewConnectedClip>(clip)) {
        for (const auto& connector : connected->clipConnectors()) {
            const auto& transition = connector ? connector->transition() : nullptr;
            if (transition && transition->transitionEffect())
                identifiers.insert(transition->transitionEffect()->storedIdentifier());
        }
    }
    if (const auto container = std::dynamic_pointer_cast<MotionFramework::NewClipContainer>(clip)) {
        for (const auto& child : container->clips())
            collectTransitionIdentifiers(child, identifiers);
    }
}

} // namespace

bool usesSceneTransitions(const MotionFramework::NewMotionModel& model)
{
    std::set<Foundation::String> used;
    collectTransitionIdentifiers(model.compositedClip(), used);
    // The loop runs over the catalogue, so an identifier in the movie that the catalogue lacks has
    // no effect on the answer.
    for (const TransitionCatalogueEntry& entry : transitionCatalogue()) {
        if (entry.threeDimensional && used.count(Foundation::String(entry.identifier)))
            return true;
    }
    return false;
}

std::vector<Foundation::String> undrawableTransitions(const MotionFramework::NewMotionModel& model)
{
    std::set<Foundation::String> used;
    collectTransitionIdentifiers(model.compositedClip(), used);
    std::vector<Foundation::String> names;
    auto* manager = Imaging::TransitionPlugInManager::instance();
    for (const TransitionCatalogueEntry& entry : transitionCatalogue()) {
        const Foundation::String identifier(entry.identifier);
        // The manager is asked last, only for 3-D entries the movie uses. The answer depends on
        // what is registered at the time, so scene transitions should be registered before this is
        // called.
        if (entry.threeDimensional && used.count(identifier) && !manager->transitionPlugInForIdentifier(identifier))
            names.push_back(lookupTransitionsString(entry.displayNameKey));
    }
    return names;
}

Foundation::String joinedTransitionNames(const std::vector<Foundation::String>& names)
{
    std::wstring text;
    for (const Foundation::String& name : names) {
        // Tests the text so far, not the position: an empty name at the front brings no separator,
        // and an empty list gives an empty text.
        if (!text.empty())
            text += L", ";
        text += name.wstring();
    }
    return Foundation::String(text);
}

} // namespace Orbel::Transitions
