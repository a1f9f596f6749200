// Starts a program on the X display in $DISPLAY and times it from exec until
// it maps its first top-level window; then measures what the program costs
// once it is up: CPU time while it sits idle and its peak resident memory.
//
//   map_watch [--settle-ms N] [--idle-ms N] [--timeout-ms N] [--log FILE] -- PROGRAM [ARGS...]
//
// Prints one line of key=value fields:
//   startup_ms    wall time from spawning PROGRAM until its window is mapped
//   cpu_to_map_ms CPU time PROGRAM used until then (all threads)
//   settle_cpu_ms CPU time in the settle period right after the mapping
//                 (the first paint happens here)
//   idle_cpu_ms   CPU time in the idle period that follows (0 when --idle-ms 0)
//   idle_ticks    the same idle period as utime+stime clock ticks of /proc/PID/stat
//   hwm_kb        peak resident set size (VmHWM) read just before the kill
//   user_ms, sys_ms, minflt
//                 user and system CPU time and minor page faults of the
//                 program's whole life, up to the kill (from wait4)
//
// The window counts as PROGRAM's when its _NET_WM_PID names the spawned
// process. Only Xlib and POSIX are used, so the watcher itself is cheap and
// starts nothing on the program's behalf.
#include <X11/Xatom.h>
#include <X11/Xlib.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <fstream>
#include <poll.h>
#include <spawn.h>
#include <sstream>
#include <string>
#include <sys/resource.h>
#include <sys/time.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace {

double NowMs()
{
    timespec ts{};
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return static_cast<double>(ts.tv_sec) * 1e3 + static_cast<double>(ts.tv_nsec) / 1e6;
}

// The process's CPU time in milliseconds, every thread included (also those
// that have ended), with the scheduler's nanosecond resolution.
double ProcessCpuMs(pid_t pid)
{
    clockid_t clock{};
    if (clock_getcpuclockid(pid, &clock) != 0)
        return -1;
    timespec ts{};
    if (clock_gettime(clock, &ts) != 0)
        return -1;
    return static_cast<double>(ts.tv_sec) * 1e3 + static_cast<double>(ts.tv_nsec) / 1e6;
}

// utime + stime from /proc/PID/stat, in clock ticks.
long StatTicks(pid_t pid)
{
    std::ifstream in("/proc/" + std::to_string(pid) + "/stat");
    std::string line;
    if (!std::getline(in, line))
        return -1;
    // The command name is in parentheses and may hold spaces; fields count
    // on from the last closing parenthesis, which ends field 2.
    const auto close = line.rfind(')');
    if (close == std::string::npos)
        return -1;
    std::istringstream fields(line.substr(close + 2));
    std::string field;
    long utime = 0;
    long stime = 0;
    // Field 3 (state) is the first here; utime and stime are fields 14 and 15.
    for (int number = 3; number <= 15 && fields >> field; ++number) {
        if (number == 14)
            utime = std::stol(field);
        else if (number == 15)
            stime = std::stol(field);
    }
    return utime + stime;
}

long VmHwmKb(pid_t pid)
{
    std::ifstream in("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    while (std::getline(in, line)) {
        if (line.rfind("VmHWM:", 0) == 0)
            return std::stol(line.substr(6));
    }
    return -1;
}

bool OwnedBy(Display* display, Window window, Atom pidAtom, pid_t pid)
{
    Atom type = None;
    int format = 0;
    unsigned long items = 0;
    unsigned long after = 0;
    unsigned char* data = nullptr;
    const int status = XGetWindowProperty(display, window, pidAtom, 0, 1, False, XA_CARDINAL,
                                          &type, &format, &items, &after, &data);
    bool owned = false;
    if (status == Success && data != nullptr && format == 32 && items == 1)
        owned = static_cast<pid_t>(*reinterpret_cast<unsigned long*>(data)) == pid;
    if (data != nullptr)
        XFree(data);
    return owned;
}

// A window that disappears between its mapping and the property read is no
// reason to stop.
int IgnoreXErrors(Display*, XErrorEvent*) { return 0; }

void SleepMs(double ms)
{
    timespec until{};
    clock_gettime(CLOCK_MONOTONIC, &until);
    const long long ns = until.tv_nsec + static_cast<long long>(ms * 1e6);
    until.tv_sec += static_cast<time_t>(ns / 1000000000);
    until.tv_nsec = static_cast<long>(ns % 1000000000);
    while (clock_nanosleep(CLOCK_MONOTONIC, TIMER_ABSTIME, &until, nullptr) == EINTR) {
    }
}

int Usage()
{
    std::fprintf(stderr,
                 "usage: map_watch [--settle-ms N] [--idle-ms N] [--timeout-ms N] [--log FILE]"
                 " -- PROGRAM [ARGS...]\n");
    return 2;
}

}  // namespace

int main(int argc, char** argv)
{
    double settleMs = 1000;
    double idleMs = 0;
    double timeoutMs = 30000;
    const char* logPath = "/dev/null";
    int first = 1;
    for (; first < argc; ++first) {
        const std::string option = argv[first];
        if (option == "--") {
            ++first;
            break;
        }
        if (first + 1 >= argc)
            return Usage();
        if (option == "--settle-ms")
            settleMs = std::atof(argv[++first]);
        else if (option == "--idle-ms")
            idleMs = std::atof(argv[++first]);
        else if (option == "--timeout-ms")
            timeoutMs = std::atof(argv[++first]);
        else if (option == "--log")
            logPath = argv[++first];
        else
            return Usage();
    }
    if (first >= argc)
        return Usage();

    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr) {
        std::fprintf(stderr, "map_watch: cannot open the display\n");
        return 1;
    }
    XSetErrorHandler(IgnoreXErrors);
    const Atom pidAtom = XInternAtom(display, "_NET_WM_PID", False);
    // Without a window manager a top-level window is a child of the root, so
    // its mapping is reported to whoever watches the root's substructure.
    XSelectInput(display, DefaultRootWindow(display), SubstructureNotifyMask);
    XSync(display, False);

    // The program's output goes to the log, so this line stays the only one.
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, logPath,
                                     O_WRONLY | O_CREAT | O_APPEND, 0644);
    posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
    // The watcher's own X connection stays out of the program.
    posix_spawn_file_actions_addclose(&actions, ConnectionNumber(display));

    pid_t pid = 0;
    const double start = NowMs();
    const int spawned = posix_spawn(&pid, argv[first], &actions, nullptr, argv + first, environ);
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0) {
        std::fprintf(stderr, "map_watch: cannot start %s: %s\n", argv[first], std::strerror(spawned));
        return 1;
    }

    double mapped = -1;
    pollfd connection{ConnectionNumber(display), POLLIN, 0};
    while (mapped < 0) {
        while (XPending(display) > 0) {
            XEvent event;
            XNextEvent(display, &event);
            if (event.type != MapNotify)
                continue;
            const double at = NowMs();
            if (OwnedBy(display, event.xmap.window, pidAtom, pid)) {
                mapped = at;
                break;
            }
        }
        if (mapped >= 0)
            break;
        int status = 0;
        if (waitpid(pid, &status, WNOHANG) == pid) {
            std::fprintf(stderr, "map_watch: %s ended before mapping a window\n", argv[first]);
            return 1;
        }
        if (NowMs() - start > timeoutMs) {
            std::fprintf(stderr, "map_watch: %s mapped no window in time\n", argv[first]);
            kill(pid, SIGKILL);
            waitpid(pid, nullptr, 0);
            return 1;
        }
        poll(&connection, 1, 20);
    }

    const double cpuAtMap = ProcessCpuMs(pid);
    SleepMs(settleMs);
    const double cpuSettled = ProcessCpuMs(pid);
    const long ticksSettled = StatTicks(pid);
    if (idleMs > 0)
        SleepMs(idleMs);
    const double cpuEnd = ProcessCpuMs(pid);
    const long ticksEnd = StatTicks(pid);
    const long hwm = VmHwmKb(pid);

    kill(pid, SIGKILL);
    int status = 0;
    rusage usage{};
    wait4(pid, &status, 0, &usage);
    XCloseDisplay(display);

    const auto ms = [](const timeval& tv) {
        return static_cast<double>(tv.tv_sec) * 1e3 + static_cast<double>(tv.tv_usec) / 1e3;
    };
    std::printf("startup_ms=%.3f cpu_to_map_ms=%.3f settle_cpu_ms=%.3f idle_cpu_ms=%.3f "
                "idle_ticks=%ld hwm_kb=%ld user_ms=%.3f sys_ms=%.3f minflt=%ld\n",
                mapped - start, cpuAtMap, cpuSettled - cpuAtMap, cpuEnd - cpuSettled,
                ticksEnd - ticksSettled, hwm, ms(usage.ru_utime), ms(usage.ru_stime),
                usage.ru_minflt);
    return 0;
}
