/*
 * Offers a word to the installed handlers in turn until one translates it, on a single shared
 * object.
 */
#include "MotionFramework/Core/MotionFrameworkUI.h"

#include <mutex>

namespace Orbel::MotionFramework {

MotionFrameworkUI* MotionFrameworkUI::instance()
{
    static std::once_flag once;
    static MotionFrameworkUI* ui = nullptr;
    // Made at first use and never deleted, so it stays valid during static destruction.
    std::call_once(once, [] { ui = new MotionFrameworkUI; });
    return ui;
}

void MotionFrameworkUI::addHandler(const std::shared_ptr<Handler>& handler)
{
    m_handlers.push_back(handler);
}

Foundation::String MotionFrameworkUI::lookupString(const Foundation::String& word) const
{
    for (const auto& handler : m_handlers) {
        Foundation::String output;
        if (handler->lookupString(word, output))
            return output;
    }
    return word;
}

} // namespace Orbel::MotionFramework
