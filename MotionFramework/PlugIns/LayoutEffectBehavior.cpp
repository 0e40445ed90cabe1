/*
 * Connects layout effects to PlugInEffectBehavior through one constant table, whose describe
 * function asks the layout registry both whether an identifier is known and which parameters it
 * has.
 */
#include "MotionFramework/PlugIns/LayoutEffectBehavior.h"

#include "Imaging/PlugIns/TransitionPlugIn.h"
#include "MotionFramework/PlugIns/GridLayoutPlugIn.h"
#include "MotionFramework/PlugIns/LayoutPlugIn.h"
#include "MotionFramework/PlugIns/LayoutPlugInManager.h"
#include "OrbelFoundation/Exception.h"

namespace Orbel::MotionFramework {

using Foundation::Properties;
using Foundation::String;
// Layouts describe their parameters with the transition entries.
using Imaging::TRANSITION_DESCRIPTION_DEFAULT;
using Imaging::TRANSITION_DESCRIPTION_KEY;

namespace {

bool describeLayout(const String& identifier, std::list<Properties>* descriptions)
{
    return describedBy(LayoutPlugInManager::instance()->layoutPlugInForIdentifier(identifier), descriptions);
}

// The base class keeps a reference to this table, so it needs static lifetime. With the flag
// false, an unknown identifier validates as the grid but gets no defaults from it.
constexpr PlugInEffectFamily Layouts = {
    describeLayout,
    GridLayoutIdentifier,
    false, // unknown identifiers have no defaults
    ORBEL_PARAMETER_DESCRIPTION_SCHEMA(TRANSITION_DESCRIPTION_KEY, TRANSITION_DESCRIPTION_DEFAULT),
};

} // namespace

void LayoutEffectBehavior::initialize(const std::shared_ptr<ConfigurableEffect>& effect)
{
    // This must precede the dereference of effect below.
    DoThrowCheck(effect != NULL);
    installEffectBehavior(*effect, std::make_shared<LayoutEffectBehavior>());
}

LayoutEffectBehavior::LayoutEffectBehavior()
    : PlugInEffectBehavior(Layouts)
{
}

} // namespace Orbel::MotionFramework
