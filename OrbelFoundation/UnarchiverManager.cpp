/*
 * Looks up a handler by the node's "type" attribute and lets it build the object; a null node
 * gives null without a report.
 */
#include "OrbelFoundation/UnarchiverManager.h"

#include <iostream>

namespace Orbel::Foundation {

UnarchiverManager& UnarchiverManager::instance()
{
    // Never deleted, so the registry stays usable while other statics are destroyed at exit.
    static UnarchiverManager* manager = new UnarchiverManager;
    return *manager;
}

void UnarchiverManager::registerHandler(const String& typeName, const boost::shared_ptr<Handler>& handler)
{
    m_handlers[typeName] = handler;
}

boost::shared_ptr<Unarchivable> UnarchiverManager::unarchiveObject(const boost::shared_ptr<UnarchiverNode>& node) const
{
    if (!node)
        return {};
    const String typeName = node->attribute(L"type");
    const auto found = m_handlers.find(typeName);
    // A null handler registered under a name counts as unknown.
    if (found == m_handlers.end() || !found->second) {
        std::cerr << "UnarchiverManager::unarchiveObject: Unknown type " << typeName << std::endl;
        return {};
    }
    return found->second->unarchiveObject(typeName, node);
}

} // namespace Orbel::Foundation
