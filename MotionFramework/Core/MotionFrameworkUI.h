#pragma once
// The motion model's hook for its few user-visible words: the application installs handlers that
// translate them; without one a word is shown as it is.
// Thread contract: handlers are added at start-up; lookups on the main thread.
#include <list>
#include <memory>

#include "OrbelFoundation/String.h"

namespace Orbel::MotionFramework {

class MotionFrameworkUI {
public:
    class Handler {
    public:
        virtual ~Handler() = default;
        // True when the handler knows the word; the translation is then in output.
        virtual bool lookupString(const Foundation::String& word, Foundation::String& output) = 0;
    };

    static MotionFrameworkUI* instance();

    MotionFrameworkUI(const MotionFrameworkUI&) = delete;
    MotionFrameworkUI& operator=(const MotionFrameworkUI&) = delete;

    void addHandler(const std::shared_ptr<Handler>& handler);
    // The first answer of the handlers, asked in the order they were added; the word itself otherwise.
    Foundation::String lookupString(const Foundation::String& word) const;

private:
    MotionFrameworkUI() = default;

    std::list<std::shared_ptr<Handler>> m_handlers;
};

} // namespace Orbel::MotionFramework
