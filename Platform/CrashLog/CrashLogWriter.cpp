/*
 * Writes a text file about the crash when a fatal signal ends the process. installCrashLogWriter
 * fills the static buffers, then sets the signal handlers and the terminate handler. An uncaught
 * exception goes through onTerminate, which keeps its text and aborts; the SIGABRT then takes the
 * same path as the other crash signals, through onCrashSignal to writeCrashLog.
 */
#include "Platform/CrashLog/CrashLogWriter.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QString>

#include <cxxabi.h>
#include <execinfo.h>
#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <exception>
#include <typeinfo>

namespace {

// Everything the handler needs is prepared here beforehand: it may neither allocate nor lock.
char folderPath[4096];
char programName[64];
char exceptionText[2048];
// Set once exceptionText is complete, so that the log does not take up a half-written text.
std::atomic<bool> exceptionKept{false};
std::atomic<bool> installed{false};

constexpr int CrashSignals[] = {SIGSEGV, SIGBUS, SIGILL, SIGFPE, SIGABRT};
constexpr int MaximumFrames = 64;

// Cuts text that does not fit and ends the result with a zero; a null text gives an empty one.
// capacity must be at least 1.
void copyText(char* target, std::size_t capacity, const char* text)
{
    std::size_t length = 0;
    while (text && text[length] && length + 1 < capacity) {
        target[length] = text[length];
        ++length;
    }
    target[length] = '\0';
}

// A fixed buffer filled without allocating.
class Line {
public:
    void add(const char* text)
    {
        while (text && *text && m_size + 1 < sizeof(m_text))
            m_text[m_size++] = *text++;
        m_text[m_size] = '\0';
    }
    void addNumber(long long value, int width = 0)
    {
        char digits[24];
        int count = 0;
        const bool negative = value < 0;
        // Negating as unsigned also works for the smallest long long, whose positive counterpart
        // does not fit the type.
        unsigned long long rest = negative ? 0ULL - static_cast<unsigned long long>(value) : value;
        do {
            digits[count++] = static_cast<char>('0' + rest % 10);
            rest /= 10;
        } while (rest && count < 23);
        // Digits are stored last first, so the padding is appended and the loop below turns them
        // round: 7 with width 2 is stored as '7', '0' and comes out as 07.
        while (count < width && count < 23)
            digits[count++] = '0';
        if (negative)
            add("-");
        char text[24];
        for (int i = 0; i < count; ++i)
            text[i] = digits[count - 1 - i];
        text[count] = '\0';
        add(text);
    }
    const char* text() const { return m_text; }
    std::size_t size() const { return m_size; }

private:
    // Room for the longest folderPath plus the file name; longer text is cut. writeCrashLog holds
    // up to five of these, about 22 KB, on the 64 KB alternate stack.
    char m_text[4096 + 256] = {};
    std::size_t m_size = 0;
};

struct UtcTime {
    long long year;
    int month, day, hour, minute, second;
};

// The civil date of a count of seconds since 1970, in the proleptic Gregorian calendar (no library call,
// so no lock).
UtcTime utcTime(long long seconds)
{
    long long days = seconds / 86400;
    long long rest = seconds % 86400;
    // Division rounds toward zero, so a time before 1970 is moved to the day before: -1 becomes
    // day -1, second 86399.
    if (rest < 0) {
        rest += 86400;
        --days;
    }
    // Days now count from 1 March of year 0, which puts a leap day at the end of a counting year;
    // an era is 400 years or 146097 days. Second 0 gives day 719468, era 4, day of era 135080,
    // year of era 369 and day of year 306. Month index 10 is January, the day is 1, and the year
    // is 369 + 1600 + 1 = 1970.
    days += 719468;
    const long long era = (days >= 0 ? days : days - 146096) / 146097;
    const long long day_of_era = days - era * 146097;
    const long long year_of_era = (day_of_era - day_of_era / 1460 + day_of_era / 36524 - day_of_era / 146096) / 365;
    const long long day_of_year = day_of_era - (365 * year_of_era + year_of_era / 4 - year_of_era / 100);
    // From March on, each run of five months has 153 days, which these two formulas use to find
    // the month and its first day.
    const long long month_index = (5 * day_of_year + 2) / 153;
    UtcTime time{};
    time.day = static_cast<int>(day_of_year - (153 * month_index + 2) / 5 + 1);
    time.month = static_cast<int>(month_index < 10 ? month_index + 3 : month_index - 9);
    time.year = year_of_era + era * 400 + (time.month <= 2 ? 1 : 0);
    time.hour = static_cast<int>(rest / 3600);
    time.minute = static_cast<int>(rest / 60 % 60);
    time.second = static_cast<int>(rest % 60);
    return time;
}

const char* signalName(int signal_number)
{
    switch (signal_number) {
    case SIGSEGV:
        return "SIGSEGV";
    case SIGBUS:
        return "SIGBUS";
    case SIGILL:
        return "SIGILL";
    case SIGFPE:
        return "SIGFPE";
    case SIGABRT:
        return "SIGABRT";
    default:
        return "signal";
    }
}

void writeAll(int descriptor, const char* text, std::size_t size)
{
    // A write may take only part of the text, so the rest is tried again, as is an interrupted
    // call. Any other failure gives up silently.
    while (size > 0) {
        const ssize_t written = ::write(descriptor, text, size);
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            return;
        text += written;
        size -= static_cast<std::size_t>(written);
    }
}

void writeCrashLog(int signal_number)
{
    timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    const UtcTime time = utcTime(now.tv_sec);

    Line stamp;
    stamp.addNumber(time.year, 4);
    stamp.add("-");
    stamp.addNumber(time.month, 2);
    stamp.add("-");
    stamp.addNumber(time.day, 2);
    Line clock;
    clock.addNumber(time.hour, 2);
    clock.addNumber(time.minute, 2);
    clock.addNumber(time.second, 2);

    Line path;
    path.add(folderPath);
    path.add("/");
    path.add(programName);
    path.add("_");
    path.add(stamp.text());
    path.add("-");
    path.add(clock.text());
    path.add("_");
    path.addNumber(getpid());
    path.add(".crash");
    // O_EXCL makes open fail when the name exists, so an earlier log is not overwritten; in that
    // case, as with a missing folder, no log is written. A name looks like
    // demo_1970-01-01-000000_4321.crash.
    const int descriptor = ::open(path.text(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (descriptor < 0)
        return;

    Line header;
    header.add("Program: ");
    header.add(programName);
    header.add("\nVersion: " KINEMORA_VERSION_TEXT "\nProcess: ");
    header.addNumber(getpid());
    header.add("\nSignal: ");
    header.addNumber(signal_number);
    header.add(" (");
    header.add(signalName(signal_number));
    header.add(")\nTime: ");
    header.add(stamp.text());
    header.add(" ");
    header.addNumber(time.hour, 2);
    header.add(":");
    header.addNumber(time.minute, 2);
    header.add(":");
    header.addNumber(time.second, 2);
    header.add(" UTC\n");
    // Written before the backtrace is taken, so the header is already in the file if that step
    // fails.
    writeAll(descriptor, header.text(), header.size());
    if (exceptionKept.load()) {
        Line exception;
        exception.add("Exception: ");
        exception.add(exceptionText);
        exception.add("\n");
        writeAll(descriptor, exception.text(), exception.size());
    }
    static const char backtraceTitle[] = "Backtrace:\n";
    writeAll(descriptor, backtraceTitle, sizeof(backtraceTitle) - 1);
    void* frames[MaximumFrames];
    const int count = backtrace(frames, MaximumFrames);
    // Writes straight to the descriptor, where backtrace_symbols would allocate its result with
    // malloc.
    backtrace_symbols_fd(frames, count, descriptor);
    ::close(descriptor);
}

void onCrashSignal(int signal_number, siginfo_t*, void*)
{
    const int saved_errno = errno;
    writeCrashLog(signal_number);
    // The handler was reset to the default on entry: the signal, raised again or repeated by the faulting
    // instruction, ends the process as before.
    struct sigaction default_action {};
    default_action.sa_handler = SIG_DFL;
    sigemptyset(&default_action.sa_mask);
    sigaction(signal_number, &default_action, nullptr);
    errno = saved_errno;
    // A signal is normally blocked while its handler runs, so this one takes effect on return, and
    // the process ends with the original signal as its status.
    raise(signal_number);
}

// Keeps "<type>: <text>" of the exception that ends the program, then aborts, which writes the log.
[[noreturn]] void onTerminate()
{
    // Without a current exception, as when std::terminate is called directly, nothing is kept and
    // the log has no Exception line.
    if (std::exception_ptr current = std::current_exception()) {
        const std::type_info* type = abi::__cxa_current_exception_type();
        int status = 0;
        char* demangled = type ? abi::__cxa_demangle(type->name(), nullptr, nullptr, &status) : nullptr;
        const char* type_name = demangled ? demangled : (type ? type->name() : "unknown exception");
        const char* what = "";
        try {
            // Rethrowing gives access to what(). `current` keeps the exception alive, so the
            // pointer stays valid after the catch; a type not derived from std::exception leaves
            // the text empty, as in "int: ".
            std::rethrow_exception(current);
        } catch (const std::exception& exception) {
            what = exception.what();
        } catch (...) {
        }
        char text[sizeof(exceptionText)];
        copyText(text, sizeof(text), type_name);
        const std::size_t length = std::strlen(text);
        // copyText stores at most capacity - 1 characters, so at least one byte is left for each
        // following piece.
        copyText(text + length, sizeof(text) - length, ": ");
        copyText(text + std::strlen(text), sizeof(text) - std::strlen(text), what);
        std::free(demangled);
        copyText(exceptionText, sizeof(exceptionText), text);
        exceptionKept.store(true);
    }
    std::abort();
}

} // namespace

namespace Kinemora::Platform {

QString crashLogFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation)
        + QStringLiteral("/Kinemora/CrashReporter");
}

void installCrashLogWriter(const char* program_name)
{
    // Runs before the guard, so a further call changes the program name but installs nothing
    // again.
    copyText(programName, sizeof(programName), program_name);
    if (installed.exchange(true))
        return;
    const QString folder = crashLogFolder();
    // The handler creates no folder, so it must exist beforehand.
    QDir().mkpath(folder);
    copyText(folderPath, sizeof(folderPath), QFile::encodeName(folder).constData());

    // The first backtrace loads the unwinder, which must not happen inside the handler.
    void* frames[4];
    backtrace(frames, 4);

    // A stack overflow leaves no stack to run the handler on.
    static char alternate_stack[64 * 1024];
    stack_t stack{};
    stack.ss_sp = alternate_stack;
    stack.ss_size = sizeof(alternate_stack);
    sigaltstack(&stack, nullptr);

    struct sigaction action {};
    action.sa_sigaction = onCrashSignal;
    // SA_ONSTACK selects the alternate stack. SA_RESETHAND makes a repeat of the same signal
    // inside the handler end the process instead of entering the handler again.
    action.sa_flags = SA_SIGINFO | SA_ONSTACK | SA_RESETHAND;
    sigemptyset(&action.sa_mask);
    for (const int signal_number : CrashSignals)
        sigaction(signal_number, &action, nullptr);
    std::set_terminate(onTerminate);
}

} // namespace Kinemora::Platform
