#pragma once
// Reports every exception the render tool catches as one "Exception" line on standard error.
// Thread contract: thread-safe (exceptions may be reported from worker threads).
#include <string>

#include "OrbelFoundation/ExceptionManager.h"

namespace Pressrun {

class PressrunExceptionHandler : public Orbel::Foundation::ExceptionManager::Handler {
public:
    void handleException(const std::string& where, const std::string& what) override;
};

} // namespace Pressrun
