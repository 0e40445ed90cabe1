/*
 * Turns picture keys into Qt resource paths and registers the compiled-in resource set behind
 * them. A lookup registers the set first, so a path it returns can be opened even if start-up did
 * not do so.
 */
#include "Transitions/Resources/TransitionResources.h"

#include <QtGlobal>

#include <map>
#include <mutex>

// Outside any namespace, as the resource compiler's initialiser is.
static void registerTransitionsResourceSet()
{
    Q_INIT_RESOURCE(Transitions);
}

namespace Orbel::Transitions {

using Foundation::String;

namespace {

std::map<String, String> makePictureTable()
{
    return {
        {L"texture-noise", L":/effectimages/NoiseTexture.png"},
        {L"texture-fabric", L":/effectimages/FabricTexture.png"},
        {L"texture-cloth", L":/effectimages/ClothTexture.png"},
        {L"texture-wall", L":/effectimages/WallTexture.png"},
        {L"motif-hatch", L":/effectimages/HatchMotif.png"},
        {L"motif-sun-moon-circle", L":/effectimages/SunMoonCircleMotif.png"},
        {L"tile-brick", L":/effectimages/BrickTile.png"},
        {L"tile-hearts", L":/effectimages/HeartsTile.png"},
        {L"tile-victorian", L":/effectimages/VictorianTile.png"},
    };
}

} // namespace

void initializeTransitionsResources()
{
    static std::once_flag registered;
    // Concurrent callers wait until the registration has finished, so none goes on with the set
    // half registered.
    std::call_once(registered, registerTransitionsResourceSet);
}

String lookupTransitionResourcePath(const String& key)
{
    initializeTransitionsResources();
    // Made once, under the compiler's guard of function statics; never freed.
    static const auto* const table = new std::map<String, String>(makePictureTable());
    // find leaves the table untouched for an unknown key, which lets threads search it together
    // without a lock.
    const auto found = table->find(key);
    return found == table->end() ? String() : found->second;
}

} // namespace Orbel::Transitions
