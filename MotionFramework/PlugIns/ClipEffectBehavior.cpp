/*
 * Connects clip effects to the shared plug-in behaviour through a constant table: how to find an
 * identifier's descriptions, which identifier to fall back on, and under which keys names and
 * defaults stand. Initializing an effect gives it a new behaviour object, while the table is
 * shared by all of them.
 */
#include "MotionFramework/PlugIns/ClipEffectBehavior.h"

#include "MotionFramework/PlugIns/ClipEffectPlugIn.h"
#include "MotionFramework/PlugIns/ClipEffectPlugInManager.h"
#include "OrbelFoundation/Exception.h"

namespace Orbel::MotionFramework {

using Foundation::Properties;
using Foundation::String;

namespace {

bool describeClipEffect(const String& identifier, std::list<Properties>* descriptions)
{
    return describedBy(ClipEffectPlugInManager::instance()->clipEffectPlugInForIdentifier(identifier), descriptions);
}

constexpr PlugInEffectFamily ClipEffects = {
    describeClipEffect,
    L"com.orbelworks.motion.clipeffect.None",
    false, // unknown identifiers have no defaults
    ORBEL_PARAMETER_DESCRIPTION_SCHEMA(CLIP_EFFECT_DESCRIPTION_KEY, CLIP_EFFECT_DESCRIPTION_DEFAULT),
};

} // namespace

void ClipEffectBehavior::initialize(const std::shared_ptr<ConfigurableEffect>& effect)
{
    // Checked first, because the next line dereferences the pointer.
    DoThrowCheck(effect != NULL);
    installEffectBehavior(*effect, std::make_shared<ClipEffectBehavior>());
}

ClipEffectBehavior::ClipEffectBehavior()
    : PlugInEffectBehavior(ClipEffects)
{
}

} // namespace Orbel::MotionFramework
