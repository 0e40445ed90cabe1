#pragma once
// The application's handler of the exception manager: writes where and what on standard error, then
// queues "[where]: what" for the crash reporter through the application's addException.
// Thread contract: thread-safe; runs on whichever thread caught the exception.
#include <atomic>
#include <string>

#include "OrbelFoundation/ExceptionManager.h"

class BaseApplication;

class BaseApplicationExceptionHandler : public Orbel::Foundation::ExceptionManager::Handler {
public:
    explicit BaseApplicationExceptionHandler(BaseApplication* application);

    void handleException(const std::string& where, const std::string& what) override;
    // The manager keeps its handlers for the whole process: the application lets go when it ends.
    void detach();

private:
    std::atomic<BaseApplication*> m_application;
};
