#pragma once
// The process-wide list of exception handlers. Code at the edges (event loop, tasks, the render job)
// catches everything and calls logStandardException or logException with a context such as
// "BaseApplication::idle"; every handler hears each report, in the order the handlers were added.
// Thread contract: handlers are added during start-up, before any worker runs; reports may come from
// any thread, so handlers lock their own state.
#include <boost/shared_ptr.hpp>

#include <string>
#include <vector>

namespace Orbel::Foundation {

class ExceptionManager {
public:
    class Handler {
    public:
        virtual ~Handler() = default;
        virtual void handleException(const std::string& context, const std::string& text) = 0;
    };

    static ExceptionManager& instance();

    ExceptionManager(const ExceptionManager&) = delete;
    ExceptionManager& operator=(const ExceptionManager&) = delete;

    // Calls every handler in order. A handler that throws is reported on standard error and the
    // walk goes on; nothing leaves this call.
    void logException(const std::string& context, const std::string& text) noexcept;
    // For use inside a catch block: reports the exception being handled with boost's verbose
    // diagnostic text. Without an exception in flight it reports a fixed text and returns.
    void logStandardException(const std::string& context) noexcept;

    // Append only; handlers live as long as the process.
    std::vector<boost::shared_ptr<Handler>> handlers;

private:
    ExceptionManager() = default;
};

} // namespace Orbel::Foundation
