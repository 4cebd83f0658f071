#pragma once

#include <memory>

#include "engine/core/Handle.h"
#include "screens/level/CoinTargetView.h"
#include "shell/games/GameScreens.h"
#include "ui/panels/UIPanel.h"

namespace Engine {
class Image;
} // namespace Engine

namespace Orvel {

class GameController;
class OrvelGame;
class OrvelGameController;
class UIButton;
class UILabel;

/// The level panel of a challenge: the level ribbon, back and settings, the free offer and the gold icon; the two
/// challenges add what they count against.
class UIOrvelGamePanelBase : public UIPanel, public LevelPanelView, public CoinTargetView {
public:
    static constexpr std::string_view LEVEL_TITLE_KEY = "mainhub_play_game_button";

    void DescribeFields(Engine::Fields& fields) override;

    Engine::Vec3 CoinImagePosition() const override;

    virtual void Initialize();
    virtual void BindEvents();
    virtual void UnBindEvents();
    virtual void HandleGameControllerAssigned(GameController& controller);
    virtual void HandleBeforeLevelStart(int level);

    void HandleBackToMenu(UIButton& button);
    void HandleSettingsPressed(UIButton& button);
    void HandleNoAdsButtonPressed(UIButton& button);

protected:
    void OnStart() override;
    void OnDestroy() override;

    OrvelGame* CurrentGame() const { return m_CurrentGame.lock().get(); }
    /// Keeps the level's controller; a challenge keeps only a controller of its own mode.
    virtual void TakeController(OrvelGameController* controller);
    /// Shows the level title ("Level {0}" in the player's language) for `level`.
    void ShowLevelTitle(int level);

    Engine::Handle<OrvelGameController> m_GameController;
    std::weak_ptr<OrvelGame> m_CurrentGame;
    Engine::Handle<UILabel> m_LevelLabel;

private:
    Engine::Handle<UIButton> m_MainHubButton;
    Engine::Handle<UIButton> m_SettingsButton;
    Engine::Handle<UIButton> m_NoAdsButton;
    Engine::Handle<Engine::Image> m_CoinImage;
    Engine::Handle<Engine::Image> m_LevelBackground;
    bool m_Bound = false;
};

} // namespace Orvel
