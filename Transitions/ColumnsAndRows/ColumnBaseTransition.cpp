/*
 * Fixes the strip base to twelve columns and supplies the order input that the base asks for while
 * it prepares a frame.
 */
#include "Transitions/ColumnsAndRows/ColumnBaseTransition.h"

#include "OrbelFoundation/Properties.h"
#include "Transitions/Catalogue/TransitionInputs.h"

namespace Orbel::Transitions {

ColumnBaseTransition::ColumnBaseTransition(const wchar_t* name)
    : StripBaseTransition(name, Axis::Columns, 12)
{
}

int ColumnBaseTransition::orderInput(const Foundation::Properties& properties) const
{
    return ORBEL_INT_INPUT(properties, L"inputColumnOrder");
}

} // namespace Orbel::Transitions
