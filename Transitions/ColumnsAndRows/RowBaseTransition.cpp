/*
 * Fixes the strip base to nine rows and answers its request for the starting order from the row
 * input.
 */
#include "Transitions/ColumnsAndRows/RowBaseTransition.h"

#include "OrbelFoundation/Properties.h"
#include "Transitions/Catalogue/TransitionInputs.h"

namespace Orbel::Transitions {

RowBaseTransition::RowBaseTransition(const wchar_t* name)
    : StripBaseTransition(name, Axis::Rows, 9)
{
}

int RowBaseTransition::orderInput(const Foundation::Properties& properties) const
{
    return ORBEL_INT_INPUT(properties, L"inputRowOrder");
}

} // namespace Orbel::Transitions
