#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <sys/types.h>
#include <vector>

namespace Orvel {

/// What the present probe counted up to a moment: frames presented and draw calls made.
struct ProbeCount {
    std::uint64_t presents = 0;
    std::uint64_t draws = 0;
    std::uint64_t nanoseconds = 0;
};

/// A program started on the benchmark's own X display with the present probe loaded into it, which reports its
/// first presented frame and, when asked, what it has presented and drawn so far.
class ProbedProgram {
public:
    /// Starts `arguments` (the program first) with DISPLAY set to `display`; false when it cannot be started.
    bool Start(const std::vector<std::string>& arguments, const std::string& display,
               const std::filesystem::path& probe);
    ~ProbedProgram();

    pid_t Pid() const { return m_Pid; }
    /// The monotonic clock when the program was started, in nanoseconds.
    std::uint64_t StartedNs() const { return m_StartedNs; }
    /// Waits for the first presented frame; the seconds from the start to it.
    std::optional<double> WaitFirstPicture(double timeoutSeconds);
    /// Asks the probe for its counts.
    std::optional<ProbeCount> Count();
    /// The program's resident memory now, in MiB.
    double ResidentMiB() const;
    /// Asks the program to end as a window manager's close would, and waits for it; killed if it does not.
    void Stop();

private:
    std::optional<std::string> ReadLine(double timeoutSeconds);

    pid_t m_Pid = -1;
    int m_Read = -1;
    std::uint64_t m_StartedNs = 0;
    std::string m_Pending;
};

/// The monotonic clock in nanoseconds, the probe's clock.
std::uint64_t ProbeClockNs();

} // namespace Orvel
