/*
 * Gives tests one list of the flat transitions, pairing each name with a factory that builds a new
 * instance on every call. The helper template turns a class into such a pair, the list is
 * assembled once on first use, and callers walk it and call make for the entry they want. Names
 * are matched by text against the transition catalogue, so a wrong spelling here breaks the
 * lookups and not the build.
 */
#include "BuiltTransitions.h"

#include "Transitions/Checkerboards/CheckerboardIris.h"
#include "Transitions/Checkerboards/CheckerboardWipe.h"
#include "Transitions/Colour/ColorDrop.h"
#include "Transitions/Colour/ColorFade.h"
#include "Transitions/Colour/Cut.h"
#include "Transitions/ColumnsAndRows/ColumnPush.h"
#include "Transitions/ColumnsAndRows/ColumnSlide.h"
#include "Transitions/ColumnsAndRows/ColumnWipe.h"
#include "Transitions/ColumnsAndRows/RowPush.h"
#include "Transitions/ColumnsAndRows/RowSlide.h"
#include "Transitions/ColumnsAndRows/RowWipe.h"
#include "Transitions/Irises/EdgeBox.h"
#include "Transitions/Irises/Iris.h"
#include "Transitions/Irises/SoftIris.h"
#include "Transitions/Pivots/PivotPush.h"
#include "Transitions/Pivots/PivotSlide.h"
#include "Transitions/RadialWipes/DoubleSweep.h"
#include "Transitions/RadialWipes/PropellerWipe.h"
#include "Transitions/RadialWipes/RadialBands.h"
#include "Transitions/RadialWipes/RadialWipe.h"
#include "Transitions/Slides/DiagonalSlide.h"
#include "Transitions/Slides/OmniSlide.h"
#include "Transitions/Slides/Push.h"
#include "Transitions/Slides/Slide.h"
#include "Transitions/Slides/SlideChanger.h"
#include "Transitions/Tiles/FallingTiles.h"
#include "Transitions/Wipes/BarnDoor.h"
#include "Transitions/Wipes/GradientWipe.h"
#include "Transitions/Wipes/Wipe.h"
#include "Transitions/Zooms/OverlayZoom.h"
#include "Transitions/Zooms/Spin.h"
#include "Transitions/Zooms/Zoom.h"

namespace TransitionTest {

using namespace Orbel::Transitions;

namespace {
// T has to be named at each use, since no argument could deduce it; it needs a default constructor
// and must convert to TransitionPlugIn. The name is kept as a bare pointer, so pass a string
// literal or other text that outlives the list.
template <typename T>
BuiltTransition built(const wchar_t* name)
{
    // The lambda captures nothing and allocates on each call, so two tests, or two loops in one
    // test, get separate objects.
    return {name, [] { return boost::shared_ptr<Orbel::Imaging::TransitionPlugIn>(new T); }};
}
} // namespace

const std::vector<BuiltTransition>& builtTransitions()
{
    // A function-local static is built on the first call, thread-safely since C++11, and is handed
    // out by reference, so references to its entries stay valid until static objects are destroyed
    // at exit.
    static const std::vector<BuiltTransition> all = {
        built<WipeTransition>(L"Wipe"),
        built<GradientWipeTransition>(L"GradientWipe"),
        built<BarnDoorTransition>(L"BarnDoor"),
        built<RadialWipeTransition>(L"RadialWipe"),
        built<PropellerWipeTransition>(L"PropellerWipe"),
        built<RadialBandsTransition>(L"RadialBands"),
        built<DoubleSweepTransition>(L"DoubleSweep"),
        built<IrisTransition>(L"Iris"),
        built<SoftIrisTransition>(L"SoftIris"),
        built<EdgeBoxTransition>(L"EdgeBox"),
        built<ColorDropTransition>(L"ColorDrop"),
        built<ColorFadeTransition>(L"ColorFade"),
        built<CutTransition>(L"Cut"),
        built<CheckerboardIrisTransition>(L"CheckerboardIris"),
        built<CheckerboardWipeTransition>(L"CheckerboardWipe"),
        built<ColumnPushTransition>(L"ColumnPush"),
        built<ColumnSlideTransition>(L"ColumnSlide"),
        built<ColumnWipeTransition>(L"ColumnWipe"),
        built<RowPushTransition>(L"RowPush"),
        built<RowSlideTransition>(L"RowSlide"),
        built<RowWipeTransition>(L"RowWipe"),
        built<PushTransition>(L"Push"),
        built<SlideTransition>(L"Slide"),
        built<SlideChangerTransition>(L"SlideChanger"),
        built<DiagonalSlideTransition>(L"DiagonalSlide"),
        built<OmniSlideTransition>(L"OmniSlide"),
        built<PivotSlideTransition>(L"PivotSlide"),
        built<PivotPushTransition>(L"PivotPush"),
        built<ZoomTransition>(L"Zoom"),
        built<SpinTransition>(L"Spin"),
        built<OverlayZoomTransition>(L"OverlayZoom"),
        built<FallingTilesTransition>(L"FallingTiles"),
    };
    return all;
}

} // namespace TransitionTest
