/*
 * Runs and queries a group's items; undoing goes backwards because each item expects the state its
 * own change left behind.
 */
#include "OrbelFoundation/UndoGroup.h"

#include "OrbelFoundation/UndoGroupItem.h"

namespace Orbel::Foundation {

void UndoGroup::perform()
{
    for (auto item = m_items.rbegin(); item != m_items.rend(); ++item)
        (*item)->perform();
}

bool UndoGroup::changesAnything() const
{
    for (const auto& item : m_items)
        if (item->changesObservedGraph() || item->changesViewStateNow())
            return true;
    return false;
}

} // namespace Orbel::Foundation
