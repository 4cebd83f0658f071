#pragma once

#include <string_view>

#include "engine/core/Handle.h"
#include "toolkit/events/Event.h"
#include "ui/panels/UIPanel.h"

namespace Engine {
class Slider;
}

namespace Orvel {

class PopupAnimation;
class UIButton;
class UILabel;
class UISwitcher;
class UIToggleButton;
enum class ESimplePopupResult;

/// The settings popup: sound and music, language, quality, four switches of the player's settings, the build
/// version, and the erasing of the saved game, which asks first.
class UISettingsPanel : public UIPanel {
public:
    static constexpr std::string_view VERSION_FORMAT = "v {0}";
    static constexpr std::string_view ERASE_TITLE_KEY = "settings_erase_title";
    static constexpr std::string_view ERASE_QUESTION_KEY = "settings_erase_question";
    static constexpr std::string_view ERASE_DONE_TITLE_KEY = "settings_erase_done_title";
    static constexpr std::string_view ERASE_DONE_KEY = "settings_erase_done";

    /// Raised once the close animation has ended, just before the panel closes.
    ZarnTools::Event<> OnClosePressed;

    void DescribeFields(Engine::Fields& fields) override;

    /// Erases profile, inventory, calendar and progress, in that order; the player's settings stay.
    static void ClearAllSavedData();

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;

private:
    void BindListeners();
    void UnbindListeners();
    void HandleClose();
    void HandleCloseAnimationEnd();
    void HandleBack();
    void HandleClearAllPressed();
    void HandleEraseAnswer(ESimplePopupResult result);
    void HandleLanguageChanged(int index);
    void HandleQualityChanged(int index);

    Engine::Handle<UILabel> m_MusicLabel;
    Engine::Handle<UILabel> m_EffectsLabel;
    Engine::Handle<UILabel> m_LanguageLabel;
    Engine::Handle<UILabel> m_QualityLevelLabel;
    Engine::Handle<Engine::Slider> m_MusicSlider;
    Engine::Handle<Engine::Slider> m_SoundsSlider;
    Engine::Handle<UISwitcher> m_LanguageSwitcher;
    Engine::Handle<UISwitcher> m_QualitySwitcher;
    Engine::Handle<UIButton> m_CloseButton;
    Engine::Handle<UIButton> m_ClearAllSavedDataButton;
    Engine::Handle<UILabel> m_SettingsTitle;
    Engine::Handle<UIToggleButton> m_IncomeDigitsToggle;
    Engine::Handle<UIToggleButton> m_VFXToggle;
    Engine::Handle<UIToggleButton> m_PowerSavingToggle;
    Engine::Handle<UIToggleButton> m_VibrationsToggle;
    Engine::Handle<UILabel> m_BuildVersion;
    Engine::Handle<PopupAnimation> m_PopupAnimation;
    bool m_AskingToErase = false;
};

} // namespace Orvel
