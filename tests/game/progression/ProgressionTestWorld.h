#pragma once

#include <cstdint>
#include <optional>

#include "engine/core/Runtime.h"
#include "engine/values/DateTime.h"
#include "platform/clock/VirtualClock.h"
#include "platform/store/MemoryPreferenceStore.h"
#include "progression/progress/GameType.h"
#include "progression/progress/IGameStartingData.h"
#include "toolkit/core/Statics.h"
#include "toolkit/save/SaveManager.h"

namespace Orvel::ProgressionTesting {

/// A store behind the save facade and a runtime on a virtual clock, torn down with every process state.
struct World {
    World() {
        ZarnTools::SaveManager::Get().SetStore(&store);
        runtime.SetClock(&clock);
        clock.SetUtcOffset(0);
    }
    ~World() { ZarnTools::SaveManager::Get().SetStore(nullptr); }

    void SetNow(const Engine::DateTime& utc) { clock.Set(utc.UnixMicroseconds()); }
    void Pass(const Engine::TimeSpan& span) { clock.Jump(span.Ticks() / Engine::TimeSpan::TICKS_PER_MICROSECOND); }
    std::string Stored(std::string_view key) const { return store.GetString(key).value_or(""); }

    struct StaticsReset {
        ~StaticsReset() { ZarnTools::ResetStatics(); }
    } statics;
    Platform::MemoryPreferenceStore store;
    Platform::VirtualClock clock{Engine::DateTime::FromParts(2026, 3, 10, 12).UnixMicroseconds()};
    Engine::Runtime runtime;
};

/// The app object's starting game, as the progress hands it over.
struct StartingData final : IGameStartingData {
    std::optional<int> GetStartingGameId() const override { return gameId; }
    void SetStartingGame(int id, int startLevel) override {
        gameId = id;
        level = startLevel;
    }
    std::optional<int> gameId;
    int level = -1;
};

/// The game's fixed level counts: 20 time-challenge and 24 tap-challenge levels, 130 of the others.
inline int LevelCount(int gameId) {
    constexpr int STANDARD = 130;
    constexpr int TIME_CHALLENGE = 20;
    constexpr int TAP_CHALLENGE = 24;
    switch (static_cast<GameType>(gameId)) {
    case GameType::OrvelTimeChallenge:
        return TIME_CHALLENGE;
    case GameType::OrvelTapChallenge:
        return TAP_CHALLENGE;
    default:
        return STANDARD;
    }
}

} // namespace Orvel::ProgressionTesting
