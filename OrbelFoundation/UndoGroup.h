#pragma once
// The items of one undo step. Open groups form a chain through their parents; a closed group has none.
// Thread contract: main thread only.
#include <memory>
#include <vector>

namespace Orbel::Foundation {

class UndoGroupItem;

class UndoGroup {
public:
    // Performs the items newest first.
    void perform();
    // Whether performing the group now would change anything: it holds a change of the graph, or a view
    // state other than the present one. A command that recorded only the selection it left as it found it
    // would not.
    bool changesAnything() const;

    std::shared_ptr<UndoGroup> m_parent;
    std::vector<std::shared_ptr<UndoGroupItem>> m_items;
};

} // namespace Orbel::Foundation
