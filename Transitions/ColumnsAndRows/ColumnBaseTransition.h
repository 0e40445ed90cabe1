#pragma once
// The frame cut into twelve columns (strip 0 the leftmost), started in the order of "inputColumnOrder".
// Thread contract: as its base; any thread may call it.
#include "Transitions/ColumnsAndRows/StripBaseTransition.h"

namespace Orbel::Transitions {

class ColumnBaseTransition : public StripBaseTransition {
protected:
    explicit ColumnBaseTransition(const wchar_t* name);
    ~ColumnBaseTransition() override = default;

private:
    int orderInput(const Foundation::Properties& properties) const override;
};

} // namespace Orbel::Transitions
