// relaunch <program> <process id>: waits until the process has ended, then starts the program in its
// place, with no arguments and without a shell. Exit code 2 for a wrong command line, 1 when the program
// cannot be started.
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <ctime>

#include <poll.h>
#include <signal.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace {

bool readProcessId(const char* text, pid_t* process)
{
    char* end = nullptr;
    errno = 0;
    const long value = std::strtol(text, &end, 10);
    if (errno != 0 || end == text || *end != '\0' || value <= 0 || static_cast<pid_t>(value) != value)
        return false;
    *process = static_cast<pid_t>(value);
    return true;
}

bool processExists(pid_t process)
{
    return kill(process, 0) == 0 || errno == EPERM;
}

// The process is not our child: a process file descriptor becomes readable when it ends. Kernels without
// them are asked every tenth of a second.
void waitForEnd(pid_t process)
{
#ifdef SYS_pidfd_open
    const int descriptor = static_cast<int>(syscall(SYS_pidfd_open, process, 0));
    if (descriptor >= 0) {
        pollfd watched{descriptor, POLLIN, 0};
        while (poll(&watched, 1, -1) < 0 && errno == EINTR) {}
        close(descriptor);
        return;
    }
    if (errno == ESRCH)
        return;
#endif
    const timespec tenth{0, 100 * 1000 * 1000};
    while (processExists(process))
        nanosleep(&tenth, nullptr);
}

} // namespace

int main(int argc, char** argv)
{
    pid_t process = 0;
    if (argc != 3 || argv[1][0] == '\0' || !readProcessId(argv[2], &process)) {
        std::fprintf(stderr, "usage: relaunch <program> <process id>\n");
        return 2;
    }
    waitForEnd(process);
    char* const arguments[] = {argv[1], nullptr};
    execv(argv[1], arguments);
    std::perror("relaunch: the program cannot be started");
    return 1;
}
