/*
 * Holds one lazily made object and asks its handlers, in list order, to translate a word.
 */
#include "Transitions/Registration/TransitionsUI.h"

#include <mutex>

namespace Orbel::Transitions {

namespace {
TransitionsUI* theInstance = nullptr;
std::once_flag made;
} // namespace

void TransitionsUI::initInstance()
{
    theInstance = new TransitionsUI();
}

TransitionsUI& TransitionsUI::instance()
{
    // Threads arriving during the first call wait here until the pointer is set.
    std::call_once(made, initInstance);
    return *theInstance;
}

TransitionsUI::TransitionsUI(const TransitionsUI&) {}

TransitionsUI& TransitionsUI::operator=(const TransitionsUI&)
{
    return *this;
}

Foundation::String TransitionsUI::lookupTransitionsString(const Foundation::String& key) const
{
    // Each handler gets a fresh string, so text written by one that then answers false is not
    // carried over.
    for (const auto& handler : m_handlers) {
        Foundation::String translation;
        if (handler->translate(key, translation))
            return translation;
    }
    return key;
}

} // namespace Orbel::Transitions
