#include "OrbelFoundation/UndoGroup.h"

#include "OrbelFoundation/UndoGroupItem.h"

namespace Orbel::Foundation {

void UndoGroup::perform()
{
    for (auto item = m_items.rbegin(); item != m_items.rend(); ++item)
        (*item)->perform();
}

} // namespace Orbel::Foundation
