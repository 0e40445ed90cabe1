/*
 * Creates the built-in plug-ins and passes each to the singleton manager of its kind. Variadic
 * templates turn a list of types into a run of registrations, so adding a plug-in means including
 * its header and naming its type in the right list. The transitions are split in two: scene
 * transitions go in only after a check for pixel buffers, flat ones without any check. The public
 * functions combine these lists, so that a process can take everything at once or add the scene
 * transitions later.
 */
#include "Transitions/Registration/RegisterTransitions.h"

#include <memory>

#include <boost/shared_ptr.hpp>

#include "Imaging/Models/PixelBufferFactory.h"
#include "Imaging/PlugIns/TransitionPlugIn.h"
#include "Imaging/PlugIns/TransitionPlugInManager.h"
#include "MotionFramework/PlugIns/BackgroundPlugInManager.h"
#include "MotionFramework/PlugIns/ClipEffectPlugInManager.h"
#include "MotionFramework/PlugIns/LayoutPlugInManager.h"
#include "MotionFramework/PlugIns/TextBackgroundPlugInManager.h"
#include "MotionFramework/Themes/ThemePlugInManager.h"
#include "Transitions/Accordions/AccordianPush.h"
#include "Transitions/Accordions/AccordianSlide.h"
#include "Transitions/Backgrounds/AdjustedPhotoBackground.h"
#include "Transitions/Backgrounds/FabricBackground.h"
#include "Transitions/Backgrounds/MedallionTextBackground.h"
#include "Transitions/Backgrounds/TiledImageBackground.h"
#include "Transitions/Blades/Shutter.h"
#include "Transitions/Cards/SlideAway.h"
#include "Transitions/Cards/Swoosh.h"
#include "Transitions/Cards/ZoomFly.h"
#include "Transitions/Checkerboards/CheckerboardIris.h"
#include "Transitions/Checkerboards/CheckerboardWipe.h"
#include "Transitions/ClipEffects/AdjustEffect.h"
#include "Transitions/ClipEffects/BlurEffect.h"
#include "Transitions/ClipEffects/BorderEffect.h"
#include "Transitions/ClipEffects/DistortEffect.h"
#include "Transitions/ClipEffects/JitterEffect.h"
#include "Transitions/ClipEffects/PixelateEffect.h"
#include "Transitions/ClipEffects/RevealBurstEffect.h"
#include "Transitions/ClipEffects/ScrollEffect.h"
#include "Transitions/ClipEffects/ShadowEffect.h"
#include "Transitions/ClipEffects/SplitEffect.h"
#include "Transitions/ClipEffects/VignetteEffect.h"
#include "Transitions/ClipEffects/ZoomBurstEffect.h"
#include "Transitions/Colour/ColorDrop.h"
#include "Transitions/Colour/ColorFade.h"
#include "Transitions/Colour/Cut.h"
#include "Transitions/ColumnsAndRows/ColumnPush.h"
#include "Transitions/ColumnsAndRows/ColumnSlide.h"
#include "Transitions/ColumnsAndRows/ColumnWipe.h"
#include "Transitions/ColumnsAndRows/RowPush.h"
#include "Transitions/ColumnsAndRows/RowSlide.h"
#include "Transitions/ColumnsAndRows/RowWipe.h"
#include "Transitions/Doors/Reflection.h"
#include "Transitions/Doors/RevolvingDoor.h"
#include "Transitions/Doors/SwingDoor.h"
#include "Transitions/Flips/ColorPlanes.h"
#include "Transitions/Flips/Flip.h"
#include "Transitions/Irises/EdgeBox.h"
#include "Transitions/Irises/Iris.h"
#include "Transitions/Irises/SoftIris.h"
#include "Transitions/Layouts/AdvancingLayout.h"
#include "Transitions/Layouts/CollageLayout.h"
#include "Transitions/Layouts/FloatingLayout.h"
#include "Transitions/Layouts/ScrollingLayout.h"
#include "Transitions/Meshes/Droplet.h"
#include "Transitions/Meshes/PageCurl.h"
#include "Transitions/Orbits/Carousel.h"
#include "Transitions/Orbits/Cube.h"
#include "Transitions/Panels/Door.h"
#include "Transitions/Panels/Rotate.h"
#include "Transitions/Panels/Tumble.h"
#include "Transitions/Pivots/PivotPush.h"
#include "Transitions/Pivots/PivotSlide.h"
#include "Transitions/RadialWipes/DoubleSweep.h"
#include "Transitions/RadialWipes/PropellerWipe.h"
#include "Transitions/RadialWipes/RadialBands.h"
#include "Transitions/RadialWipes/RadialWipe.h"
#include "Transitions/Slats/Blinds.h"
#include "Transitions/Slats/CrossBar.h"
#include "Transitions/Slides/DiagonalSlide.h"
#include "Transitions/Slides/OmniSlide.h"
#include "Transitions/Slides/Push.h"
#include "Transitions/Slides/Slide.h"
#include "Transitions/Slides/SlideChanger.h"
#include "Transitions/Themes/CollageTheme.h"
#include "Transitions/Themes/FloatingTheme.h"
#include "Transitions/Tiles/FallingTiles.h"
#include "Transitions/Tiles/Mosaic.h"
#include "Transitions/Wipes/BarnDoor.h"
#include "Transitions/Wipes/GradientWipe.h"
#include "Transitions/Wipes/Wipe.h"
#include "Transitions/Zooms/OverlayZoom.h"
#include "Transitions/Zooms/Spin.h"
#include "Transitions/Zooms/Zoom.h"

namespace Orbel::Transitions {

namespace {

using namespace Orbel::Effects;
using namespace Orbel::Layouts;
using MotionFramework::BackgroundPlugInManager;
using MotionFramework::ClipEffectPlugInManager;
using MotionFramework::LayoutPlugInManager;
using MotionFramework::TextBackgroundPlugInManager;
using MotionFramework::ThemePlugInManager;

// Under the identifier the new transition answers.
template <typename Transition>
void registerTransition()
{
    // The instance has to exist before it can be registered, since the key is asked of the object
    // itself. The transitions are held in boost::shared_ptr, while the other kinds of plug-in are
    // passed on in std::shared_ptr.
    const boost::shared_ptr<Imaging::TransitionPlugIn> transition(new Transition);
    Imaging::TransitionPlugInManager::instance()->registerTransitionPlugIn(transition->identifier(), transition);
}

// The fold over the comma operator runs from left to right, so the transitions are registered in
// the order in which they are listed. Each type needs a default constructor.
template <typename... Transitions>
void registerTransitionsInOrder()
{
    (registerTransition<Transitions>(), ...);
}

// Unlike a transition, a layout is passed without a separate identifier. Inside this template the
// pack's name hides the namespace Orbel::Layouts, so a name from that namespace cannot be reached
// here as Layouts::something.
template <typename... Layouts>
void registerLayouts()
{
    (LayoutPlugInManager::instance()->registerLayoutPlugIn(std::make_shared<Layouts>()), ...);
}

// The same pattern for clip effects; here the pack's name hides the namespace Orbel::Effects. An
// empty list would compile and register nothing, as a comma fold over no types is void.
template <typename... Effects>
void registerClipEffects()
{
    (ClipEffectPlugInManager::instance()->registerClipEffectPlugIn(std::make_shared<Effects>()), ...);
}

// Each background is made and passed on in one expression, and the next is not created until the
// call before it has returned. An exception therefore leaves the earlier ones registered and the
// later ones unmade.
template <typename... Backgrounds>
void registerBackgrounds()
{
    (BackgroundPlugInManager::instance()->registerBackgroundPlugIn(std::make_shared<Backgrounds>()), ...);
}

// Every type listed must be convertible, as a shared pointer, to what the theme manager accepts; a
// type put in the wrong list is normally caught when compiling.
template <typename... Themes>
void registerThemes()
{
    (ThemePlugInManager::instance()->registerThemePlugIn(std::make_shared<Themes>()), ...);
}

// Drawn through OpenGL: offered only where pixel buffers can be made.
void registerSceneTransitions()
{
    // A transition added here also needs a catalogue entry marked threeDimensional:
    // usesSceneTransitions and undrawableTransitions go by that mark and would otherwise pass over
    // it.
    registerTransitionsInOrder<
        AccordianPushTransition, AccordianSlideTransition, BlindsTransition, CarouselTransition, ColorPlanesTransition,
        CrossBarTransition, CubeTransition, DoorTransition, DropletTransition, FlipTransition, MosaicTransition,
        PageCurlTransition, ReflectionTransition, RevolvingDoorTransition, RotateTransition, ShutterTransition,
        SlideAwayTransition, SwingDoorTransition, SwooshTransition, TumbleTransition, ZoomFlyTransition>();
}

void registerFlatTransitions()
{
    // Nothing on this path asks for pixel buffers, so a transition that depends on them belongs in
    // the scene list instead.
    registerTransitionsInOrder<
        BarnDoorTransition, CheckerboardIrisTransition, CheckerboardWipeTransition, ColorDropTransition,
        ColorFadeTransition, ColumnPushTransition, ColumnSlideTransition, ColumnWipeTransition, CutTransition,
        DiagonalSlideTransition, DoubleSweepTransition, EdgeBoxTransition, FallingTilesTransition,
        GradientWipeTransition, IrisTransition, OmniSlideTransition, OverlayZoomTransition, PivotPushTransition,
        PivotSlideTransition, PropellerWipeTransition, PushTransition, RadialBandsTransition, RadialWipeTransition,
        RowPushTransition, RowSlideTransition, RowWipeTransition, SlideTransition, SlideChangerTransition,
        SoftIrisTransition, SpinTransition, WipeTransition, ZoomTransition>();
}

} // namespace

// Runs both halves, which share no type between their transition lists, so no transition class is
// registered twice by one call.
void registerTransitions()
{
    // The result is dropped on purpose of the flow here: without pixel buffers the remaining
    // plug-ins are registered all the same.
    registerSceneTransitionsWherePossible();
    registerTransitionsWithoutScenes();
}

// Does not touch hasPixelBuffers, and so can run before it is known whether scene transitions are
// wanted. A caller that needs them afterwards adds them with
// registerSceneTransitionsWherePossible, which does not repeat anything registered here.
void registerTransitionsWithoutScenes()
{
    registerFlatTransitions();
    registerLayouts<AdvancingLayoutPlugIn, CollageLayoutPlugIn, FloatingLayoutPlugIn, ScrollingLayoutPlugIn>();
    registerClipEffects<AdjustEffect, BlurEffect, BorderEffect, DistortEffect, JitterEffect, MonochromeEffect,
                        PinchEffect, PixelateEffect, RevealBurstEffect, ScrollEffect, ShadowEffect, SplitEffect,
                        VignetteEffect, ZoomBurstEffect>();
    registerBackgrounds<AdjustedPhotoBackground, FabricBackground, TiledImageBackground>();
    registerThemes<Themes::CollageTheme, Themes::FloatingTheme>();
    // The only text background, so it is registered directly and not through a list template.
    TextBackgroundPlugInManager::instance()->registerTextBackgroundPlugIn(std::make_shared<MedallionTextBackground>());
}

// Keeps no record of earlier calls: a second call where pixel buffers exist would create new
// instances and register them under the same identifiers again.
bool registerSceneTransitionsWherePossible()
{
    // The check comes before any scene transition is constructed, so on false none of them has
    // been created and the manager is unchanged.
    if (!Imaging::hasPixelBuffers())
        return false;
    registerSceneTransitions();
    return true;
}

} // namespace Orbel::Transitions
