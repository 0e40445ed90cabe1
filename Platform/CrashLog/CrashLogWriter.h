#pragma once
// Crash logs of our own, since the system writes none here. installCrashLogWriter sets handlers for the
// fatal signals (SIGSEGV, SIGBUS, SIGILL, SIGFPE, SIGABRT) that write one file
// "<program>_<UTC time>_<pid>.crash" into crashLogFolder() with async-signal-safe calls only: program,
// version, process, signal, time, the exception that ended the program when one did, and a backtrace.
// The handler then lets the signal kill the process as it would have without it.
// Thread contract: installCrashLogWriter on the main thread before other threads start; crashLogFolder
// thread-safe.
class QString;

namespace Kinemora::Platform {

// "<generic data folder>/Kinemora/CrashReporter": the same folder for every program and every launch.
QString crashLogFolder();

// Creates the folder and installs the handlers and a terminate handler that keeps an unhandled
// exception's type and text for the log. The name starts every log's file name; keep it short (it is
// cut at 63 characters). A second call only changes the name.
void installCrashLogWriter(const char* program_name);

} // namespace Kinemora::Platform
