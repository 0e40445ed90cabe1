#pragma once
// The frame cut into nine rows (strip 0 the bottom one), started in the order of "inputRowOrder".
// Thread contract: as its base; any thread may call it.
#include "Transitions/ColumnsAndRows/StripBaseTransition.h"

namespace Orbel::Transitions {

class RowBaseTransition : public StripBaseTransition {
protected:
    explicit RowBaseTransition(const wchar_t* name);
    ~RowBaseTransition() override = default;

private:
    int orderInput(const Foundation::Properties& properties) const override;
};

} // namespace Orbel::Transitions
