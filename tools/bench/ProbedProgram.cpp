/*
 * Runs a program with the probe preloaded and talks to it over a pipe: the probe writes text
 * lines, and SIGUSR1 asks it for its counts. Start opens the pipe and spawns the program, ReadLine
 * cuts the incoming bytes into lines, and WaitFirstPicture and Count pick out the lines they know.
 * Both drop the lines they pass over, so the first picture has to be awaited before any count is
 * asked for.
 */
#include "ProbedProgram.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstring>
#include <fstream>
#include <thread>

extern char** environ;

namespace Orvel {
namespace {

/// Time given to a program to quit on its own before it is killed.
constexpr double PROBED_STOP_SECONDS = 10.0;

// The equals sign in each name keeps the match to the whole variable. Inherited values are dropped
// so that the ones Start adds are the only ones; SDL_VIDEODRIVER is not set again.
bool ProbedOverridden(const char* entry) {
    for (const char* name : {"DISPLAY=", "LD_PRELOAD=", "ORVEL_PROBE_FD=", "SDL_VIDEODRIVER="}) {
        if (std::strncmp(entry, name, std::strlen(name)) == 0) {
            return true;
        }
    }
    return false;
}

} // namespace

std::uint64_t ProbeClockNs() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<std::uint64_t>(now.tv_sec) * 1'000'000'000ULL + static_cast<std::uint64_t>(now.tv_nsec);
}

bool ProbedProgram::Start(const std::vector<std::string>& arguments, const std::string& display,
                          const std::filesystem::path& probe) {
    int fds[2];
    if (pipe(fds) != 0) {
        return false;
    }
    m_Read = fds[0];
    // Only the read end closes on exec; the write end has to stay open in the program, which gets
    // its number in ORVEL_PROBE_FD.
    fcntl(m_Read, F_SETFD, FD_CLOEXEC);
    std::vector<std::string> environment;
    for (char** entry = environ; *entry != nullptr; ++entry) {
        if (!ProbedOverridden(*entry)) {
            environment.emplace_back(*entry);
        }
    }
    environment.push_back("DISPLAY=" + display);
    environment.push_back("LD_PRELOAD=" + probe.string());
    environment.push_back("ORVEL_PROBE_FD=" + std::to_string(fds[1]));
    std::vector<char*> argv;
    for (const std::string& argument : arguments) {
        argv.push_back(const_cast<char*>(argument.c_str()));
    }
    argv.push_back(nullptr);
    // These pointers lead into the strings of `environment`, so nothing may be added to it from
    // here until the spawn.
    std::vector<char*> envp;
    for (const std::string& entry : environment) {
        envp.push_back(const_cast<char*>(entry.c_str()));
    }
    envp.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // The game's log would drown the figures.
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    // Taken before the spawn, so that the time to the first picture includes launching the
    // process.
    m_StartedNs = ProbeClockNs();
    // The first argument must be a path, as posix_spawn does not search PATH.
    const int failed = posix_spawn(&m_Pid, argv[0], &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    // With this copy closed, the pipe reports its end once the program's side is gone, and
    // ReadLine returns at once instead of waiting out its timeout.
    close(fds[1]);
    if (failed != 0) {
        m_Pid = -1;
        return false;
    }
    return true;
}

ProbedProgram::~ProbedProgram() {
    Stop();
    if (m_Read >= 0) {
        close(m_Read);
    }
}

std::optional<std::string> ProbedProgram::ReadLine(double timeoutSeconds) {
    const auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(timeoutSeconds);
    for (;;) {
        if (const std::size_t end = m_Pending.find('\n'); end != std::string::npos) {
            // Bytes after the newline stay pending for the next call, since one read may bring
            // several lines or part of one.
            std::string line = m_Pending.substr(0, end);
            m_Pending.erase(0, end + 1);
            return line;
        }
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(until - std::chrono::steady_clock::now()).count();
        if (left <= 0) {
            return std::nullopt;
        }
        pollfd wait{.fd = m_Read, .events = POLLIN, .revents = 0};
        if (poll(&wait, 1, static_cast<int>(left)) <= 0) {
            // A timeout or an interrupted poll comes back to the deadline check above, which
            // decides whether to go on.
            continue;
        }
        char buffer[256];
        const ssize_t got = read(m_Read, buffer, sizeof(buffer));
        if (got <= 0) {
            return std::nullopt;
        }
        m_Pending.append(buffer, static_cast<std::size_t>(got));
    }
}

std::optional<double> ProbedProgram::WaitFirstPicture(double timeoutSeconds) {
    while (const std::optional<std::string> line = ReadLine(timeoutSeconds)) {
        if (line->rfind("first ", 0) == 0) {
            // The probe's time is on the same clock as m_StartedNs: 3,500,000,000 against a start
            // of 2,000,000,000 gives 1.5 seconds.
            const std::uint64_t at = std::stoull(line->substr(6));
            return static_cast<double>(at - m_StartedNs) / 1e9;
        }
    }
    return std::nullopt;
}

std::optional<ProbeCount> ProbedProgram::Count() {
    if (m_Pid < 0) {
        return std::nullopt;
    }
    // SIGUSR1 ends a process that has no handler for it, so the probe must be ready first.
    kill(m_Pid, SIGUSR1);
    while (const std::optional<std::string> line = ReadLine(2.0)) {
        ProbeCount count;
        unsigned long long presents = 0;
        unsigned long long draws = 0;
        unsigned long long nanoseconds = 0;
        if (std::sscanf(line->c_str(), "count %llu %llu %llu", &presents, &draws, &nanoseconds) == 3) {
            count.presents = presents;
            count.draws = draws;
            count.nanoseconds = nanoseconds;
            return count;
        }
    }
    return std::nullopt;
}

double ProbedProgram::ResidentMiB() const {
    std::ifstream status("/proc/" + std::to_string(m_Pid) + "/status");
    std::string word;
    while (status >> word) {
        if (word == "VmRSS:") {
            // The kernel gives this figure in KiB: 204800 becomes 200 MiB. Without such a line the
            // result is 0.
            double kib = 0.0;
            status >> kib;
            return kib / 1024.0;
        }
    }
    return 0.0;
}

void ProbedProgram::Stop() {
    if (m_Pid < 0) {
        return;
    }
    kill(m_Pid, SIGTERM);
    const auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(PROBED_STOP_SECONDS);
    int status = 0;
    // Zero means still running; any other answer ends the wait, and a finished program is reaped
    // by this same call.
    while (waitpid(m_Pid, &status, WNOHANG) == 0) {
        if (std::chrono::steady_clock::now() > until) {
            kill(m_Pid, SIGKILL);
            waitpid(m_Pid, &status, 0);
            break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    // Makes a second Stop, such as the destructor's, do nothing, so no signal goes to a process id
    // that may have been reused.
    m_Pid = -1;
}

} // namespace Orvel
