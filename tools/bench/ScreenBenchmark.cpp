#include "ScreenBenchmark.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "AllocationCounter.h"
#include "BenchClock.h"
#include "LookTaps.h"
#include "engine/host/Host.h"
#include "engine/render/Renderer.h"
#include "puzzle/controllers/OrvelGameController.h"
#include "shell/app/OrvelApp.h"
#include "shell/driver/DriveSession.h"
#include "shell/driver/GameEntry.h"
#include "shell/flow/ApplicationFlowController.h"
#include "shell/games/GameInstancesManager.h"
#include "shell/games/OrvelGame.h"
#include "ui/panels/PanelID.h"
#include "ui/panels/UIManager.h"
#include "ui/panels/UIPanel.h"

namespace Orvel {
namespace {

/// Frames given to a screen to settle (popups spring, pages slide) before it is measured.
constexpr int SCREEN_SETTLE_FRAMES = 90;
/// Frames measured on a screen held still, and counted for allocations.
constexpr int SCREEN_STEADY_FRAMES = 120;
/// Frames counted as one moment after a tap or a panel opening: the transition that follows it.
constexpr int SCREEN_MOMENT_FRAMES = 60;
/// Frames between two taps of a solution.
constexpr int SCREEN_FRAMES_PER_TAP = 15;
/// Rounds of taps to a level's solution, and the frames after each while the fluid runs.
constexpr int SCREEN_MOST_ROUNDS = 4;
constexpr int SCREEN_FRAMES_PER_ROUND = 120;
/// The level's end: the exits fill, the camera moves, the won scroll comes up.
constexpr int SCREEN_WON_FRAMES = 300;
/// The most frames until a solved level is won: the hard mode first shows its solution tube by tube.
constexpr int SCREEN_MOST_FINISH_FRAMES = 1200;
/// Popups over the hub answered, at most, before a level starts.
constexpr int SCREEN_MOST_POPUPS = 4;

/// The hub's tabs and the pages they show.
struct ScreenHubPage {
    const char* button;
    const char* page;
};
constexpr ScreenHubPage SCREEN_HUB_PAGES[] = {
    {"m_ShopButton", "shop"},
    {"m_ChallengeModeButton", "challenges"},
    {"m_QuestsSectionButton", "quests"},
    {"m_ProfileSectionButton", "profile"},
    {"m_GameSectionButton", "game"},
};

/// The panels and popups that the hub opens.
const std::vector<std::string> SCREEN_HUB_PANELS = {
    "Settings",
    "LevelMenu",
    "TimeChallengeLevelMenu",
    "TapChallengeLevelMenu",
    "TimeChallengeInfoPanel",
    "TapChallengeInfoPanel",
    "Calendar",
    "CalendarUnlockedPopup",
    "RewardPanelCaseAdd",
    "PlayerProfile",
    "AvatarEditor",
    "BoardEditor",
    "HighscorePanel",
    "GoldInstant",
    "StarterPackLowPanel",
    "SpinningWheel",
};

/// The panels and popups that a level opens.
const std::vector<std::string> SCREEN_LEVEL_PANELS = {"HintsPanel", "NoChargesLeftPanel", "PauseGame"};

OrvelGameController* ScreenController() {
    const auto& game = OrvelApp::Instance().GetGameInstancesManager().ActiveGameInstance;
    return game ? game->GameController() : nullptr;
}

} // namespace

double ScreenBenchmark::Frame(FrameFigures* frames) {
    const double start = BenchClock::ThreadCpuMs();
    m_Driver.Session().Frame(DriveSession::FRAME_SECONDS);
    const double cpu = BenchClock::ThreadCpuMs() - start;
    if (frames != nullptr) {
        frames->cpuMs.push_back(cpu);
        frames->drawCalls.push_back(m_Driver.Session().GetHost().Renderer().DrawCallCount());
    }
    return cpu;
}

void ScreenBenchmark::Steady(const std::string& name) {
    for (int i = 0; i < SCREEN_SETTLE_FRAMES; ++i) {
        Frame();
    }
    ScreenFigures screen{.name = name};
    for (int i = 0; i < SCREEN_STEADY_FRAMES; ++i) {
        Frame(&screen.frames);
    }
    m_Figures->screens.push_back(std::move(screen));
}

void ScreenBenchmark::Moment(const std::string& name, const std::function<void()>& action, int frames) {
    MomentFigures moment{.name = name, .frames = frames};
    const double start = BenchClock::ThreadCpuMs();
    action();
    const double actionMs = BenchClock::ThreadCpuMs() - start;
    for (int i = 0; i < frames; ++i) {
        moment.maxCpuMs = std::max(moment.maxCpuMs, Frame() + (i == 0 ? actionMs : 0.0));
    }
    m_Figures->moments.push_back(std::move(moment));
}

bool ScreenBenchmark::MomentUntil(const std::string& name, const std::function<bool()>& done, int limit) {
    MomentFigures moment{.name = name};
    bool reached = false;
    while (moment.frames < limit && !(reached = done())) {
        moment.maxCpuMs = std::max(moment.maxCpuMs, Frame());
        ++moment.frames;
    }
    m_Figures->moments.push_back(std::move(moment));
    return reached;
}

void ScreenBenchmark::IdleAllocations(const std::string& name) {
    IdleAllocationFigures idle{.name = name, .frames = SCREEN_STEADY_FRAMES};
    for (int i = 0; i < SCREEN_STEADY_FRAMES; ++i) {
        AllocationCounter::Start();
        m_Driver.Session().Frame(DriveSession::FRAME_SECONDS);
        const std::uint64_t allocations = AllocationCounter::Stop();
        idle.allocations += allocations;
        idle.allocatingFrames += allocations > 0 ? 1 : 0;
    }
    m_Figures->idle.push_back(std::move(idle));
}

bool ScreenBenchmark::TapButton(const std::string& panel, const std::string& name, const std::string& moment) {
    using Type = Platform::InputEventType;
    const nlohmann::json look = nlohmann::json::parse(m_Driver.Look());
    for (const nlohmann::json& button : look["buttons"]) {
        if (button["panel"] == panel && button["name"] == name) {
            const float x = button["x"].get<float>();
            const float y = button["y"].get<float>();
            Engine::Host& host = m_Driver.Session().GetHost();
            // The finger goes down, then lifts in the moment's first frame, as the driver's tap does.
            host.Inject({.type = Type::PointerDown, .x = x, .y = y, .pressed = true});
            Frame();
            Moment(
                moment, [&] { host.Inject({.type = Type::PointerUp, .x = x, .y = y}); }, SCREEN_MOMENT_FRAMES);
            return true;
        }
    }
    m_Figures->skipped.push_back(panel + " " + name + ": not on screen");
    return false;
}

void ScreenBenchmark::WalkHubPages() {
    for (const ScreenHubPage& page : SCREEN_HUB_PAGES) {
        if (TapButton("MainHub", page.button, std::string("the hub shows its ") + page.page + " page")) {
            Steady(std::string("hub, ") + page.page + " page");
        }
    }
}

void ScreenBenchmark::WalkPanels(const std::vector<std::string>& panels, const std::string& where) {
    for (const std::string& name : panels) {
        const PanelID id = PanelIdFromName(name);
        UIManager* manager = UIManager::Existing();
        if (id == PanelID::Invalid || manager == nullptr) {
            m_Figures->skipped.push_back(name + ": no such panel here");
            continue;
        }
        bool opened = false;
        Moment(
            name + " opens",
            [&] {
                if (UIPanel* panel = manager->CreatePanel(id)) {
                    panel->Show();
                    opened = true;
                }
            },
            SCREEN_MOMENT_FRAMES);
        if (!opened) {
            m_Figures->skipped.push_back(name + ": could not be built");
            continue;
        }
        Steady(std::string(where).append(", ").append(name));
        Moment(
            name + " closes", [&] { manager->ClosePanel(id); }, SCREEN_MOMENT_FRAMES);
    }
}

void ScreenBenchmark::AnswerPopups() {
    // A popup that the hub shows by itself (the calendar unlocked after the first levels) waits for its answer, as
    // it would for a player's, before the next level starts; left open, it would lie over the board and take its
    // taps.
    for (int popup = 0; popup < SCREEN_MOST_POPUPS; ++popup) {
        const nlohmann::json look = nlohmann::json::parse(m_Driver.Look());
        const auto confirm = std::find_if(look["buttons"].begin(), look["buttons"].end(), [](const nlohmann::json& b) {
            return b["name"] == "m_ConfirmButton" && b["panel"] != "MainHub";
        });
        if (confirm == look["buttons"].end()) {
            return;
        }
        const std::string panel = (*confirm)["panel"].get<std::string>();
        if (!TapButton(panel, "m_ConfirmButton", panel + " is answered")) {
            return;
        }
    }
}

bool ScreenBenchmark::WalkLevel(EGameMode mode, int level, const std::string& name, bool playToEnd) {
    ApplicationFlowController* flow = ApplicationFlowController::Instance();
    if (flow == nullptr) {
        return false;
    }
    AnswerPopups();
    // As the hub's play button does: the next game's data, then the game state; the scene loads and the music
    // changes in these frames.
    OrvelApp::Instance().SetGameStartingData(
        std::make_shared<OrvelGameData>(mode, GameEntry::GameIdOf(mode), level, 0));
    Moment(
        name + " loads",
        [&] {
            ZarnTools::FiniteStateMachine& machine = flow->StateMachine();
            machine.TransitionTo(ZarnTools::FiniteStateMachine::INVALID_STATE);
            machine.TransitionTo(StateNumber(ApplicationStateId::Game));
        },
        1);
    const bool entered = MomentUntil(
        name + " becomes ready",
        [] {
            const OrvelGameController* controller = ScreenController();
            return controller != nullptr && !controller->BlockInput;
        },
        GameEntry::ENTRY_READY_FRAMES);
    if (!entered) {
        m_Figures->skipped.push_back(name + ": never took taps");
        return false;
    }
    Steady(name + ", nothing happening");
    IdleAllocations(name);
    if (!playToEnd) {
        return true;
    }
    using Type = Platform::InputEventType;
    Engine::Host& host = m_Driver.Session().GetHost();
    ScreenFigures playing{.name = name + ", playing"};
    // A cell still off its solution afterwards (its tap was taken by something over the board) is tapped again.
    for (int round = 0; round < SCREEN_MOST_ROUNDS && !ScreenController()->LevelWasFinished; ++round) {
        const std::vector<Engine::Vec2> taps = LookTapsToSolution(m_Driver);
        if (taps.empty()) {
            break;
        }
        for (const Engine::Vec2 at : taps) {
            host.Inject({.type = Type::PointerDown, .x = at.x, .y = at.y, .pressed = true});
            Frame(&playing.frames);
            host.Inject({.type = Type::PointerUp, .x = at.x, .y = at.y});
            for (int frame = 1; frame < SCREEN_FRAMES_PER_TAP; ++frame) {
                Frame(&playing.frames);
            }
        }
        for (int frame = 0; frame < SCREEN_FRAMES_PER_ROUND; ++frame) {
            Frame(&playing.frames);
        }
    }
    m_Figures->screens.push_back(std::move(playing));
    // The exits fill (in the hard mode the solution is shown after), then the level is won and saved, and the won
    // scroll opens.
    MomentUntil(
        name + " fills its exits", [] { return ScreenController()->LevelWasFinished; }, SCREEN_MOST_FINISH_FRAMES);
    Moment(
        name + " is won and saved", [] {}, SCREEN_WON_FRAMES);
    if (!ScreenController()->LevelWasFinished) {
        m_Figures->skipped.push_back(name + ": its won screen did not come after the solution");
        return true;
    }
    Steady(name + ", won");
    return true;
}

bool ScreenBenchmark::BackToHub() {
    const auto& game = OrvelApp::Instance().GetGameInstancesManager().ActiveGameInstance;
    if (game) {
        Moment(
            "the level closes and the hub comes back with its music", [&] { game->RequestBackToMenu(); },
            SCREEN_MOMENT_FRAMES);
    }
    const bool back = GameEntry::BackToHub(m_Driver);
    if (back) {
        Steady("hub, back from a level");
    }
    return back;
}

void ScreenBenchmark::Save() {
    using Type = Platform::InputEventType;
    Engine::Host& host = m_Driver.Session().GetHost();
    // Losing the focus saves every manager, as a phone's home button would.
    Moment(
        "the game saves (focus lost)", [&] { host.Inject({.type = Type::FocusLost}); }, 2);
    Moment(
        "the focus comes back", [&] { host.Inject({.type = Type::FocusGained}); }, 2);
}

bool ScreenBenchmark::Run(ScreenWalkFigures& figures, std::string& error) {
    m_Figures = &figures;
    m_Driver.Session().GetHost().Renderer().SetDrawsEveryFrame(true);
    if (!GameEntry::ReachHub(m_Driver)) {
        error = "the game never reached the hub";
        return false;
    }
    Steady("hub, first page");
    IdleAllocations("hub");
    WalkHubPages();
    WalkPanels(SCREEN_HUB_PANELS, "hub");
    Save();
    struct ScreenLevel {
        EGameMode mode;
        int level;
        const char* name;
    };
    const ScreenLevel levels[] = {
        {EGameMode::Level, 60, "standard level 60"},
        {EGameMode::Hard, 60, "hard level 60"},
        {EGameMode::TimeChallenge, 1, "time challenge 1"},
        {EGameMode::TapChallenge, 1, "tap challenge 1"},
    };
    for (const ScreenLevel& level : levels) {
        WalkLevel(level.mode, level.level, level.name, true);
        if (!BackToHub()) {
            error = "the game never came back to the hub from " + std::string(level.name);
            return false;
        }
    }
    if (WalkLevel(EGameMode::Level, 61, "standard level 61", false)) {
        WalkPanels(SCREEN_LEVEL_PANELS, "standard level 61");
        Save();
        BackToHub();
    }
    return true;
}

} // namespace Orvel
