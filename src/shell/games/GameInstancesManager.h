#pragma once

#include <memory>
#include <vector>

#include "toolkit/events/Event.h"

namespace Orvel {

class OrvelGame;

/// Holds the active game instance, which keeps pointing at the last game played until the next one replaces it.
class GameInstancesManager {
public:
    static constexpr int MaxGameInstances = 1;

    ZarnTools::Event<OrvelGame&> OnActiveGameInstanceChanged;
    std::shared_ptr<OrvelGame> ActiveGameInstance;

    void Initialize() {}
    void Uninitialize() {}

    /// Makes the instance the active one and activates it; the previous one is not deactivated.
    void SetActiveGameInstance(const std::shared_ptr<OrvelGame>& instance);
    /// True when an active instance exists and is activated.
    bool HasActiveInstance() const;
    /// Rebuilds the game instances from the progress records; every game is built anew on entering a game, so this
    /// makes none.
    void SpawnInstancesFromProgress();

    // The list of instances by id; nothing in play uses it.
    const std::vector<std::shared_ptr<OrvelGame>>& GetGameInstances() const { return m_GameInstances; }
    void AddGameInstance(const std::shared_ptr<OrvelGame>& instance);
    void RemoveGameInstance(const std::shared_ptr<OrvelGame>& instance);
    bool HasGameInstance(int id) const;
    std::shared_ptr<OrvelGame> GetGameInstance(int id) const;
    void SetActiveGameInstance(int id);
    void SetInActiveGameInstance(int id);
    void CreateNewGameInstance(int gameId, bool setActive);

private:
    void CreateNewGameInstanceInternal(int /*gameId*/) {}

    std::vector<std::shared_ptr<OrvelGame>> m_GameInstances;
};

} // namespace Orvel
