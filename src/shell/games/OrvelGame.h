#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "shell/games/AGame.h"
#include "shell/games/GameScreens.h"
#include "shell/menus/ScreenView.h"
#include "ui/popups/UISimplePopup.h"

namespace Orvel {

class OrvelGameController;

/// A game instance of the puzzle: it loads the level screen's panels once the scene's controller arrives, records
/// a completed level, moves its data to the next level and asks the application to return to the hub.
class OrvelGame : public AGame, public std::enable_shared_from_this<OrvelGame> {
public:
    /// The storage key of the highest level completed in a kind of game; {0} is the `GameType` name.
    static constexpr std::string_view MaxLevelReachedKey = "max_level_reached_{0}";

    /// The request to return to the hub.
    ZarnTools::Event<OrvelGame&> OnBackToMainHub;
    /// The level last reported as loaded.
    int CurrentlyLoadedLevel = 0;
    bool IsActivated = false;

    explicit OrvelGame(int id) : AGame(id) {}
    ~OrvelGame() override;

    void Initialize() override;
    void Uninitialize() override;
    void LoadUI() override;
    void UnloadUI() override;
    void BindEvents() override;
    void UnbindEvents() override;
    int GameType() const override { return 1; }

    void SetGameData(std::shared_ptr<OrvelGameData> data) { CurrentGameData = std::move(data); }
    OrvelGameData* GameData() const { return dynamic_cast<OrvelGameData*>(CurrentGameData.get()); }
    void Activate();
    void Deactivate();
    void ClearGame();
    void SetGameController(Orvel::GameController& controller);
    void HandleGameControllerCreated(OrvelGameController& controller);
    /// The scene's controller, or null.
    OrvelGameController* GameController() const;
    void ActivateCameraRendering();
    void DeactivateCameraRendering();

    void HandleHintsPressed();
    void HandleLastLevelCompleted();
    void HandleGameEndPopupResult(ESimplePopupResult result);
    void RequestBackToMenu() { OnBackToMainHub.Invoke(*this); }
    void HandleBackToMenu() { OnBackToMainHub.Invoke(*this); }
    void SetLevelLoaded(int level);
    /// Records the completed level: progress, analytics, the highest level reached, `OnLevelComplete`.
    void SetLevelComplete();
    void ProceedToNextLevel(int nextLevelId, int nextStage);
    void BeforeLevelStart();
    void SkipLevel();
    void HandleResumeGame();

    /// The storage key of this kind of game's highest level.
    std::string MaxLevelReachedKeyOfGame() const;
    LevelPanelView* LevelPanel() const { return m_OrvelGamePanel.Get(); }

protected:
    ScreenView<LevelPanelView> m_OrvelGamePanel;
    ScreenView<HintsPanelView> m_HintsPanel;
    bool m_HasLoadedUI = false;
};

} // namespace Orvel
