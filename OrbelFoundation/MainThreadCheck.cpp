#include "OrbelFoundation/MainThreadCheck.h"

#include <cstdio>
#include <cstdlib>

#include <QCoreApplication>
#include <QThread>

namespace Orbel::Foundation {

bool isMainThread()
{
    const QCoreApplication* const application = QCoreApplication::instance();
    return !application || QThread::currentThread() == application->thread();
}

void checkMainThread(const char* caller)
{
    if (isMainThread())
        return;
    // Straight to the stream and out: nothing else may run on the broken state.
    std::fprintf(stderr, "main-thread check failed: %s called on a worker thread\n", caller);
    std::fflush(stderr);
    std::abort();
}

} // namespace Orbel::Foundation
