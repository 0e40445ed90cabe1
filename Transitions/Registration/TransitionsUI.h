#pragma once
// A process-wide list of translation handlers for the plug-ins' words. Nothing adds a handler, so every
// lookup answers its key; the plug-ins translate through lookupTransitionsString of
// Transitions/Resources instead.
// Thread contract: instance() is safe from any thread; the list never changes after it is made.
#include <list>
#include <memory>

#include "OrbelFoundation/String.h"

namespace Orbel::Transitions {

class TransitionsUI {
public:
    class Handler {
    public:
        // True when it wrote the key's translation into result.
        virtual bool translate(const Foundation::String& key, Foundation::String& result) = 0;

    protected:
        virtual ~Handler() = default;
    };

    // Made on first use, with an empty list; never destroyed.
    static TransitionsUI& instance();

    // The first handler's translation that succeeds; the key itself when none does.
    Foundation::String lookupTransitionsString(const Foundation::String& key) const;

    // A copy has no handlers; an assignment changes nothing.
    TransitionsUI(const TransitionsUI&);
    TransitionsUI& operator=(const TransitionsUI&);

private:
    TransitionsUI() = default;
    static void initInstance();

    std::list<std::shared_ptr<Handler>> m_handlers;
};

} // namespace Orbel::Transitions
