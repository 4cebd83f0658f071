#include "monkey/KillRun.h"

#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <mutex>
#include <nlohmann/json.hpp>
#include <random>
#include <set>
#include <thread>

namespace Orvel::MonkeyTools {
namespace {

/// How long a start may take to answer its first commands before it counts as hung, in milliseconds.
constexpr int KILL_ANSWER_TIMEOUT_MS = 60'000;
/// The longest time between sending the command of the kill and the kill, in microseconds: a frame or two of play.
constexpr int KILL_LONGEST_DELAY_US = 30'000;
/// A player's pause between two taps on the board, in game seconds.
constexpr const char* KILL_TAP_PAUSE = "wait 0.3";
/// The game time between two looks at the screen.
constexpr const char* KILL_STEP_WAIT = "wait 0.25";

/// The driver program as a process of its own, spoken to through its standard input and output.
class KillDriveProcess {
public:
    ~KillDriveProcess() {
        Kill();
        Reap();
    }

    bool Start(const std::filesystem::path& driver, const std::filesystem::path& profile, std::uint64_t seed) {
        int input[2];
        int output[2];
        if (pipe(input) != 0 || pipe(output) != 0) {
            return false;
        }
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, input[0], STDIN_FILENO);
        posix_spawn_file_actions_adddup2(&actions, output[1], STDOUT_FILENO);
        posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
        for (int fd : {input[0], input[1], output[0], output[1]}) {
            posix_spawn_file_actions_addclose(&actions, fd);
        }
        const std::string program = driver.string();
        const std::string folder = profile.string();
        const std::string seedText = std::to_string(seed);
        std::vector<char*> argv = {const_cast<char*>(program.c_str()),  const_cast<char*>("--profile"),
                                   const_cast<char*>(folder.c_str()),   const_cast<char*>("--seed"),
                                   const_cast<char*>(seedText.c_str()), nullptr};
        const int spawned = posix_spawn(&m_Pid, program.c_str(), &actions, nullptr, argv.data(), environ);
        posix_spawn_file_actions_destroy(&actions);
        close(input[0]);
        close(output[1]);
        m_In = input[1];
        m_Out = output[0];
        if (spawned != 0) {
            m_Pid = -1;
            return false;
        }
        return true;
    }

    /// Sends a command without waiting for its answer; false once the process is gone.
    bool Send(const std::string& line) {
        const std::string text = line + "\n";
        return m_In >= 0 && write(m_In, text.data(), text.size()) == static_cast<ssize_t>(text.size());
    }

    /// Sends a command and reads its answer; nothing once the process is gone or has not answered in time.
    std::optional<std::string> Command(const std::string& line) {
        if (!Send(line)) {
            return std::nullopt;
        }
        for (;;) {
            const std::size_t end = m_Buffer.find('\n');
            if (end != std::string::npos) {
                std::string answer = m_Buffer.substr(0, end);
                m_Buffer.erase(0, end + 1);
                return answer;
            }
            pollfd ready{m_Out, POLLIN, 0};
            if (poll(&ready, 1, KILL_ANSWER_TIMEOUT_MS) <= 0) {
                return std::nullopt;
            }
            char chunk[65536];
            const ssize_t got = read(m_Out, chunk, sizeof chunk);
            if (got <= 0) {
                return std::nullopt;
            }
            m_Buffer.append(chunk, static_cast<std::size_t>(got));
        }
    }

    void Kill() {
        std::lock_guard lock(m_Lock);
        if (m_Pid > 0 && !m_Killed) {
            kill(m_Pid, SIGKILL);
            m_Killed = true;
        }
    }

    /// Waits for the process to end and closes the pipes; its exit status, or -1 when it was killed.
    int Reap() {
        if (m_In >= 0) {
            close(m_In);
            m_In = -1;
        }
        int status = 0;
        if (m_Pid > 0) {
            waitpid(m_Pid, &status, 0);
            m_Pid = -1;
        }
        if (m_Out >= 0) {
            close(m_Out);
            m_Out = -1;
        }
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

private:
    pid_t m_Pid = -1;
    int m_In = -1;
    int m_Out = -1;
    std::string m_Buffer;
    std::mutex m_Lock;
    bool m_Killed = false;
};

nlohmann::json KillFindButton(const nlohmann::json& look, const std::string& panel, const std::string& name) {
    for (const auto& button : look["buttons"]) {
        if (button["panel"] == panel && button["name"] == name) {
            return button;
        }
    }
    return nullptr;
}

std::string KillTapOf(const nlohmann::json& at) {
    return "tap " + std::to_string(at["x"].get<int>()) + " " + std::to_string(at["y"].get<int>());
}

/// Plays levels one after another, adding to `recorded` every level that a read of the stored progress shows as won,
/// and kills the process `delay` after sending it command number `life`, while that command runs. True when the hub
/// was reached.
bool KillPlay(KillDriveProcess& process, std::set<int>& recorded, int life, std::chrono::microseconds delay) {
    bool reachedHub = false;
    int sent = 0;
    // Sends a command, or sends the last one and kills the process while it runs; false once the process is gone.
    auto send = [&](const std::string& command) -> std::optional<std::string> {
        if (sent++ < life) {
            return process.Command(command);
        }
        process.Send(command);
        std::this_thread::sleep_for(delay);
        process.Kill();
        return std::nullopt;
    };
    auto readBack = [&] {
        const auto answer = send("pref uprogress");
        if (!answer) {
            return false;
        }
        const auto value = nlohmann::json::parse(*answer, nullptr, false);
        if (value.is_object() && value["value"].is_string()) {
            if (const auto won = WonLevelsIn(value["value"].get<std::string>())) {
                recorded.insert(won->begin(), won->end());
            }
        }
        return true;
    };
    for (int idle = 0;; ++idle) {
        const auto answer = send("look");
        if (!answer) {
            return reachedHub;
        }
        const auto look = nlohmann::json::parse(*answer, nullptr, false);
        if (!look.is_object() || !look.contains("state")) {
            return reachedHub;
        }
        std::vector<std::string> commands;
        const nlohmann::json& board = look["board"];
        if (look["state"] == "MainHub") {
            reachedHub = true;
        }
        if (const auto next = KillFindButton(look, "TutorialDialog", "m_ContinueButton"); !next.is_null()) {
            commands.push_back(KillTapOf(next));
        } else if (look["state"] == "Consent" && !KillFindButton(look, "", "Play").is_null()) {
            commands.push_back(KillTapOf(KillFindButton(look, "", "Play")));
        } else if (look["advert"].is_null() && board.is_object() && board["input"].get<bool>() &&
                   !board["won"].get<bool>()) {
            for (const auto& cell : board["cells"]) {
                const int solution = cell["solution"].get<int>();
                const int needed = solution < 0 ? 0 : ((solution - cell["turns"].get<int>()) % 4 + 4) % 4;
                for (int i = 0; i < needed; ++i) {
                    commands.push_back(KillTapOf(cell));
                    commands.emplace_back(KILL_TAP_PAUSE);
                }
            }
        } else if (const auto proceed = KillFindButton(look, "GameOver", "m_ContinueButton"); !proceed.is_null()) {
            if (!readBack()) {
                return reachedHub;
            }
            commands.push_back(KillTapOf(proceed));
        } else if (const auto claim = KillFindButton(look, "SpinningWheel", "m_ClaimStandardRewardButton");
                   !claim.is_null()) {
            commands.push_back(KillTapOf(claim));
        } else if (const auto play = KillFindButton(look, "CarouselMainMenu", "Play");
                   !play.is_null() && look["state"] == "MainHub") {
            commands.push_back(KillTapOf(play));
        } else if (idle % 40 == 39) {
            commands.emplace_back("key back");
        }
        // The fluid runs, panels spring and adverts count down only while time passes.
        commands.emplace_back(KILL_STEP_WAIT);
        for (const std::string& command : commands) {
            if (!send(command)) {
                return reachedHub;
            }
        }
        if (idle % 8 == 0 && !readBack()) {
            return reachedHub;
        }
    }
}

} // namespace

std::optional<std::vector<int>> WonLevelsIn(const std::string& progress) {
    std::vector<int> won;
    if (progress.empty()) {
        return won;
    }
    const auto json = nlohmann::json::parse(progress, nullptr, false);
    if (!json.is_object() || !json["uprogress"].is_array()) {
        return std::nullopt;
    }
    for (const auto& game : json["uprogress"]) {
        if (!game.is_object() || !game["level_progress"].is_array() || !game["gameid"].is_number_integer()) {
            return std::nullopt;
        }
        for (const auto& level : game["level_progress"]) {
            if (level.value("stars", 0) > 0) {
                won.push_back(game["gameid"].get<int>() * 1000 + level.value("level", 0));
            }
        }
    }
    return won;
}

KillReport RunKills(const KillOptions& options) {
    KillReport report;
    // A write to a process that has just been killed must fail, not end this one.
    struct sigaction ignore {};
    struct sigaction previous {};
    ignore.sa_handler = SIG_IGN;
    sigaction(SIGPIPE, &ignore, &previous);
    std::mt19937_64 random(options.seed);
    std::set<int> recorded;
    std::filesystem::create_directories(options.profile);
    for (int moment = 0; moment <= options.moments; ++moment) {
        const std::string round = "start " + std::to_string(moment);
        KillDriveProcess process;
        if (!process.Start(options.driver, options.profile, options.seed * 1000 + static_cast<std::uint64_t>(moment))) {
            report.faults.push_back(round + ": the driver could not be started");
            break;
        }
        // The store as the kill left it, read before the game's first frame can change it.
        const auto stored = process.Command("pref uprogress");
        const auto value = stored ? nlohmann::json::parse(*stored, nullptr, false) : nlohmann::json();
        if (!value.is_object() || !value.contains("value")) {
            report.faults.push_back(round + ": the game did not start (no answer to its first command)");
            break;
        }
        const auto won = WonLevelsIn(value["value"].is_string() ? value["value"].get<std::string>() : "");
        if (!won) {
            report.faults.push_back(round + ": the stored progress cannot be read: " + value["value"].dump());
            recorded.clear();
        } else {
            const std::set<int> now(won->begin(), won->end());
            std::vector<int> lost;
            std::set_difference(recorded.begin(), recorded.end(), now.begin(), now.end(), std::back_inserter(lost));
            for (int level : lost) {
                report.faults.push_back(round + ": game " + std::to_string(level / 1000) + " level " +
                                        std::to_string(level % 1000) + " was won before the kill and is not now");
            }
            recorded.insert(now.begin(), now.end());
        }
        const auto first = process.Command("look");
        if (!first || !nlohmann::json::parse(*first, nullptr, false).contains("state")) {
            report.faults.push_back(round + ": the game did not start (no look)");
            break;
        }
        if (moment == options.moments) {
            // The last start only checks what the last kill left.
            process.Command("quit");
            process.Reap();
            break;
        }
        // The moment: while the command numbered `life` runs, some microseconds after it was sent.
        const int life = std::uniform_int_distribution<int>(0, std::max(options.longestLife, 1))(random);
        const auto delay =
            std::chrono::microseconds(std::uniform_int_distribution<int>(0, KILL_LONGEST_DELAY_US)(random));
        const bool reachedHub = KillPlay(process, recorded, life, delay);
        // Should the process have stopped answering before its moment, it goes now.
        process.Kill();
        process.Reap();
        ++report.kills;
        if (reachedHub) {
            ++report.restarts;
        }
        if (options.trace) {
            options.trace(moment, "killed during command " + std::to_string(life) + ", " +
                                      std::to_string(delay.count()) + " us after it was sent; " +
                                      std::to_string(recorded.size()) + " levels recorded as won");
        }
    }
    report.levelsWon = static_cast<int>(recorded.size());
    sigaction(SIGPIPE, &previous, nullptr);
    return report;
}

} // namespace Orvel::MonkeyTools
