#pragma once
// The main-thread check of the model's central points (change notifications, undo recording), built in
// with KINEMORA_MAIN_THREAD_CHECKS. A failed check names the caller on standard error and aborts: a
// model change on a worker thread must not pass silently. Without the option the macro is empty.
// Main thread: the thread of the QCoreApplication; with no application object the check is skipped.

namespace Orbel::Foundation {

// True on the application object's thread, and on any thread when there is none. Thread-safe.
bool isMainThread();
// Reports "main-thread check failed: <caller> called on a worker thread" and aborts unless on the main
// thread. Thread-safe.
void checkMainThread(const char* caller);

} // namespace Orbel::Foundation

#if defined(KINEMORA_MAIN_THREAD_CHECKS) && KINEMORA_MAIN_THREAD_CHECKS
#define ORBEL_CHECK_MAIN_THREAD(caller) ::Orbel::Foundation::checkMainThread(caller)
#else
#define ORBEL_CHECK_MAIN_THREAD(caller) static_cast<void>(0)
#endif
