#include "BuiltTransitions.h"

#include "Transitions/Colour/ColorDrop.h"
#include "Transitions/Colour/ColorFade.h"
#include "Transitions/Colour/Cut.h"
#include "Transitions/Irises/EdgeBox.h"
#include "Transitions/Irises/Iris.h"
#include "Transitions/Irises/SoftIris.h"
#include "Transitions/RadialWipes/DoubleSweep.h"
#include "Transitions/RadialWipes/PropellerWipe.h"
#include "Transitions/RadialWipes/RadialBands.h"
#include "Transitions/RadialWipes/RadialWipe.h"
#include "Transitions/Wipes/BarnDoor.h"
#include "Transitions/Wipes/GradientWipe.h"
#include "Transitions/Wipes/Wipe.h"

namespace TransitionTest {

using namespace Orbel::Transitions;

namespace {
template <typename T>
BuiltTransition built(const wchar_t* name)
{
    return {name, [] { return boost::shared_ptr<Orbel::Imaging::TransitionPlugIn>(new T); }};
}
} // namespace

const std::vector<BuiltTransition>& builtTransitions()
{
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
    };
    return all;
}

} // namespace TransitionTest
