#pragma once

#include <utility>
#include <vector>

#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Handle.h"
#include "screens/level/CoinTargetView.h"
#include "shell/games/GameScreens.h"
#include "ui/panels/UIPanel.h"

namespace Engine {
class Image;
class RectTransform;
} // namespace Engine

namespace Orvel {

class ChargeSystem;
class GameController;
class ImageFillCounter;
class OrvelGame;
class OrvelGameController;
class UIButton;
class UIButtonInfoView;
class UIDoubleChargeLimited;
class UILabel;

/// The level panel of the standard and hard modes: the level ribbon, back and settings, the gold icon, and the
/// hint and skip buttons with their charge counts and cooldowns; every seventh level it offers double hints.
class UIOrvelGamePanel : public UIPanel, public LevelPanelView, public CoinTargetView {
public:
    static constexpr std::string_view LAST_DOUBLE_CHARGE_DISPLAY_KEY = "last_double_charge_display_key";
    static constexpr std::string_view SKIP_LABEL_KEY = "orvel_game_panel_skip_button";
    static constexpr std::string_view HINT_LABEL_KEY = "orvel_game_panel_hint_button";
    static constexpr int BADGE_REFRESH_FRAMES = 10;

    void DescribeFields(Engine::Fields& fields) override;

    Engine::Vec3 CoinImagePosition() const override;

    void HandleBackToMenu(UIButton& button);
    void HandleSettingsPressed(UIButton& button);
    void HandleHintPressed(UIButton& button);
    void HandleSkipLevelPressed(UIButton& button);
    void HandleBeforeLevelStart(int level);
    void HandleCanSkipChanged(bool canSkip) { SetSkipButtonState(canSkip); }
    void DoubleChargesListener(int levelId);
    void UpdateHintAndSkipButtonsState(int charges = 0);
    void HandleAdsBannerVisibilityChanged(bool /*visible*/) { SetHintButtonPosition(); }
    void SetSkipButtonState(bool canSkip);

    /// Whether the double-hint offer is due at `level` with the minute last stored and the current UTC minute.
    static bool IsDoubleChargeDue(int level, int frequency, int storedMinute, int currentMinute);

protected:
    void OnStart() override;
    void OnUpdate() override;
    void OnDestroy() override;

private:
    void Initialize();
    void BindEvents();
    void UnBindEvents();
    void HandleGameControllerAssigned(GameController& controller);
    void UpdateButtonStates();
    void SetHintButtonPosition();
    /// Moves the top controls below the banner while it shows, and tells the board camera how much of the screen
    /// the panel takes above and below the board.
    void PlaceTopBarAndReserveScreen(bool banner);
    void SetAidButtonsInteractable(bool interactable);
    void RestartCooldowns();
    void HandleHintCooldownTimerEnd(ImageFillCounter& counter);
    void HandleSkipCooldownTimerEnd(ImageFillCounter& counter);
    void HandleSettingsClosed(PanelID id);
    void OpenNoChargesPopup(int tipType);
    OrvelGame* CurrentGame() const { return m_CurrentGame.lock().get(); }
    OrvelGameController* Controller() const { return m_GameController.Get(); }

    Engine::Handle<UIButton> m_MainHubButton;
    Engine::Handle<UIButton> m_SettingsButton;
    Engine::Handle<UIButton> m_HintButton;
    Engine::Handle<UIButton> m_SkipLevelButton;
    Engine::Handle<Engine::Object> m_UiHeader;
    Engine::Handle<Engine::Object> m_RvIcon;
    Engine::Handle<ImageFillCounter> m_HintsButtonCooldownCounter;
    Engine::Handle<ImageFillCounter> m_SkillButtonCooldownCounter;
    Engine::Handle<UILabel> m_LevelLabel;
    Engine::Handle<Engine::Image> m_CoinImage;
    /// The template of the double-hint offer, made anew under its root each time.
    std::string m_DoubleChargeIcon = "Prefabs/Rewards/DoubleChargeLimited";
    Engine::Handle<Engine::Object> m_DoubleChargeRoot;
    Engine::Handle<UILabel> m_HintsCountLabel;
    Engine::Handle<UILabel> m_SkipsCountLabel;
    Engine::Handle<Engine::RectTransform> m_BottomBarRoot;
    Engine::Handle<UIButtonInfoView> m_AchievementInfoView;
    Engine::Handle<OrvelGameController> m_GameController;
    std::weak_ptr<OrvelGame> m_CurrentGame;
    ChargeSystem* m_ChargeSystem = nullptr;
    int m_UpdateButtonStatesTimer = 0;
    int m_DoubleChargesFrequency = 7;
    float m_HintsWithBannerOffset = 128;
    float m_HintsDefaultOffset = 0;
    /// How far the header and the top buttons move down while the banner shows (its height).
    float m_TopWithBannerOffset = 0;
    /// The top controls' own heights, kept from the layout before any move.
    std::vector<std::pair<Engine::Handle<Engine::RectTransform>, float>> m_TopControls;
    bool m_Bound = false;
};

} // namespace Orvel
