/*
 * Shows the stored settings and passes each change on to the manager that owns it. OnCreate sets
 * the sliders and then binds the listeners; OnStart fills the switchers and toggles, by which time
 * the handlers are already listening. Closing starts with HandleClose and ends in
 * HandleCloseAnimationEnd, once the animation has run. Erasing the saved data goes through a
 * yes-or-no question in the shared popup, and m_AskingToErase marks the time that question is
 * open, which the back key, a second press and OnDestroy all consult.
 */
#include "screens/settings/UISettingsPanel.h"

#include <algorithm>

#include "engine/core/Object.h"
#include "engine/data/Fields.h"
#include "engine/ui/Slider.h"
#include "engine/values/CompositeFormat.h"
#include "shell/app/OrvelApp.h"
#include "toolkit/audio/AudioManager.h"
#include "toolkit/input/InputManager.h"
#include "toolkit/localization/LocalizationManager.h"
#include "toolkit/save/SaveManager.h"
#include "ui/controls/UIButton.h"
#include "ui/controls/UILabel.h"
#include "ui/controls/UISwitcher.h"
#include "ui/controls/UIToggleButton.h"
#include "ui/panels/UIManager.h"
#include "ui/popups/PopupAnimation.h"
#include "ui/popups/UISimplePopup.h"

namespace Orvel {
namespace SettingsPanelDetail {
/// A slider below this mutes; at or above it plays.
constexpr float SLIDER_ON_THRESHOLD = 0.5f;

constexpr std::string_view TITLE_KEY = "settings_title";
constexpr std::string_view MUSIC_KEY = "settings_music";
constexpr std::string_view EFFECTS_KEY = "settings_effects";
constexpr std::string_view LANGUAGE_KEY = "settings_language";
constexpr std::string_view QUALITY_KEY = "settings_quality_level";
constexpr std::string_view INCOME_DIGITS_KEY = "settings_income_digits_visible";
constexpr std::string_view VFX_KEY = "settings_vfx_enabled";
constexpr std::string_view POWER_SAVING_KEY = "settings_power_saving";
constexpr std::string_view VIBRATIONS_KEY = "settings_vibrations";

// A label whose handle no longer resolves is skipped, so callers need no check of their own.
void SetKey(const Engine::Handle<UILabel>& label, std::string_view key) {
    if (UILabel* live = label.Get()) {
        live->SetLocalizationKey(key);
    }
}

void SetToggleLabel(const Engine::Handle<UIToggleButton>& toggle, std::string_view key) {
    if (UIToggleButton* live = toggle.Get()) {
        if (UILabel* label = live->Label()) {
            label->SetLocalizationKey(key);
        }
    }
}

void SetToggle(const Engine::Handle<UIToggleButton>& toggle, bool on) {
    if (UIToggleButton* live = toggle.Get()) {
        live->SetIsOn(on);
    }
}

// Gives the position in AvailableLanguagesList, which the switcher uses as its start index. It
// falls back to 0 when there is no localization manager or the current language is not in the
// list. HandleLanguageChanged casts such a position straight to ELanguage, so the list and the
// enum must keep the same order.
int CurrentLanguageIndex() {
    const LocalizationManager* localization = LocalizationManager::Instance();
    if (localization == nullptr) {
        return 0;
    }
    const auto& languages = Language::AvailableLanguagesList;
    const auto found = std::find(languages.begin(), languages.end(), localization->CurrentLanguage());
    return found == languages.end() ? 0 : static_cast<int>(found - languages.begin());
}

// The codes keep the list's order, so an index from the switcher means the same language as in
// CurrentLanguageIndex.
std::vector<std::string> LanguageCodes() {
    return {Language::AvailableLanguagesList.begin(), Language::AvailableLanguagesList.end()};
}
} // namespace SettingsPanelDetail

void UISettingsPanel::DescribeFields(Engine::Fields& fields) {
    UIPanel::DescribeFields(fields);
    fields.Required("MusicLabel", m_MusicLabel);
    fields.Required("EffectsLabel", m_EffectsLabel);
    fields.Required("LanguageLabel", m_LanguageLabel);
    fields.Required("QualityLevelLabel", m_QualityLevelLabel);
    fields.Required("MusicSlider", m_MusicSlider);
    fields.Required("SoundsSlider", m_SoundsSlider);
    fields.Required("LanguageSwitcher", m_LanguageSwitcher);
    fields.Required("QualitySwitcher", m_QualitySwitcher);
    fields.Required("CloseButton", m_CloseButton);
    fields.Required("ClearAllSavedDataButton", m_ClearAllSavedDataButton);
    fields.Required("SettingsTitle", m_SettingsTitle);
    fields.Required("IncomeDigitsToggle", m_IncomeDigitsToggle);
    fields.Required("VFXToggle", m_VFXToggle);
    fields.Required("PowerSavingToggle", m_PowerSavingToggle);
    fields.Required("VibrationsToggle", m_VibrationsToggle);
    fields.Required("BuildVersion", m_BuildVersion);
    fields.Required("PopupAnimation", m_PopupAnimation);
}

void UISettingsPanel::OnCreate() {
    using namespace SettingsPanelDetail;
    UIPanel::OnCreate();
    // Before any listener is bound, so that showing the stored state changes no audio switch.
    ZarnTools::SaveManager& save = ZarnTools::SaveManager::Get();
    // Any non-zero stored state means muted and moves the slider to 0, below the threshold. Zero
    // leaves the slider at the value it already has.
    if (save.LoadSoundState() != 0) {
        if (Engine::Slider* slider = m_SoundsSlider.Get()) {
            slider->SetValue(0);
        }
    }
    if (save.LoadMusicState() != 0) {
        if (Engine::Slider* slider = m_MusicSlider.Get()) {
            slider->SetValue(0);
        }
    }
    BindListeners();
    SetKey(m_SettingsTitle, TITLE_KEY);
    SetKey(m_MusicLabel, MUSIC_KEY);
    SetKey(m_EffectsLabel, EFFECTS_KEY);
    SetKey(m_LanguageLabel, LANGUAGE_KEY);
    SetKey(m_QualityLevelLabel, QUALITY_KEY);
}

void UISettingsPanel::OnStart() {
    using namespace SettingsPanelDetail;
    UIPanel::OnStart();
    OrvelApp& app = OrvelApp::Instance();
    if (UISwitcher* languages = m_LanguageSwitcher.Get()) {
        languages->Initialize(LanguageCodes(), CurrentLanguageIndex());
    }
    if (UISwitcher* quality = m_QualitySwitcher.Get()) {
        const QualitySettingsManager& manager = app.GetQualitySettingsManager();
        // Keys and current level come from the same manager, so the level can serve directly as an
        // index into the keys.
        quality->Initialize(manager.GetQualityKeys(), manager.GetCurrentQualityLevel());
    }
    const Settings& settings = app.GetSettings();
    // The toggles are already bound here. Should setting one raise its change event, the setter
    // merely receives the value that was just read.
    SetToggle(m_IncomeDigitsToggle, settings.IncomeDigitsVisible());
    SetToggle(m_VFXToggle, settings.IsVFXEnabled());
    SetToggle(m_PowerSavingToggle, settings.IsInPowerSavingMode());
    SetToggle(m_VibrationsToggle, settings.IsVibrationsEnabled());
    SetToggleLabel(m_IncomeDigitsToggle, INCOME_DIGITS_KEY);
    SetToggleLabel(m_VFXToggle, VFX_KEY);
    SetToggleLabel(m_PowerSavingToggle, POWER_SAVING_KEY);
    SetToggleLabel(m_VibrationsToggle, VIBRATIONS_KEY);
    if (UILabel* version = m_BuildVersion.Get()) {
        // Set as raw text because the version is a finished string, not a localization key.
        version->SetRawText(Engine::FormatText(VERSION_FORMAT, ORVEL_APPLICATION_VERSION));
    }
}

void UISettingsPanel::OnDestroy() {
    UnbindListeners();
    // The erase question answers to this panel alone: left open without it, it would take every touch and close on
    // no answer.
    if (m_AskingToErase) {
        m_AskingToErase = false;
        // The flag alone is not enough: the manager may already be gone, or the popup may no
        // longer be open.
        if (UIManager* manager = UIManager::Existing(); manager != nullptr && manager->GetPanel(PanelID::SimplePopup)) {
            manager->ClosePanel(PanelID::SimplePopup);
        }
    }
}

// Two kinds of binding are used. Connect ties a lambda to this panel as its owner, and
// UnbindListeners drops these with DisconnectAll; AddListener takes a callback made of object and
// method, which has to be built again identically to be removed. A listener added here needs its
// counterpart there.
void UISettingsPanel::BindListeners() {
    using namespace SettingsPanelDetail;
    if (Engine::Slider* music = m_MusicSlider.Get()) {
        music->OnValueChanged.Connect(*this, [](float value) {
            // The audio manager is looked up at every change instead of being captured, so the
            // lambda holds no pointer that could go stale.
            if (AudioManager* audio = AudioManager::Instance()) {
                audio->SetMusicMute(value < SLIDER_ON_THRESHOLD);
            }
        });
    }
    if (Engine::Slider* sounds = m_SoundsSlider.Get()) {
        sounds->OnValueChanged.Connect(*this, [](float value) {
            if (AudioManager* audio = AudioManager::Instance()) {
                audio->SetSoundMute(value < SLIDER_ON_THRESHOLD);
            }
        });
    }
    if (UIButton* close = m_CloseButton.Get()) {
        close->OnClick.Connect(*this, [this] { HandleClose(); });
    }
    if (UIButton* erase = m_ClearAllSavedDataButton.Get()) {
        erase->OnClick.Connect(*this, [this] { HandleClearAllPressed(); });
    }
    if (UISwitcher* languages = m_LanguageSwitcher.Get()) {
        languages->OnValueChanged.AddListener(ZarnTools::Callback<int>(this, &UISettingsPanel::HandleLanguageChanged));
    }
    if (UISwitcher* quality = m_QualitySwitcher.Get()) {
        quality->OnValueChanged.AddListener(ZarnTools::Callback<int>(this, &UISettingsPanel::HandleQualityChanged));
    }
    if (PopupAnimation* animation = m_PopupAnimation.Get()) {
        animation->OnCloseAnimationEnd.AddListener(
            ZarnTools::Callback<>(this, &UISettingsPanel::HandleCloseAnimationEnd));
    }
    // The toggle lambdas keep this reference, so the settings object has to outlive the
    // connections; UnbindListeners ends them when the panel is destroyed.
    Settings& settings = OrvelApp::Instance().GetSettings();
    // Taking the setter as auto lets one helper accept four different lambda types, and a missing
    // toggle is simply left unbound.
    const auto bindToggle = [this](const Engine::Handle<UIToggleButton>& toggle, auto setter) {
        if (UIToggleButton* live = toggle.Get()) {
            live->OnValueChanged.Connect(*this, setter);
        }
    };
    bindToggle(m_IncomeDigitsToggle, [&settings](bool on) { settings.SetIncomeDigitsVisible(on); });
    bindToggle(m_VFXToggle, [&settings](bool on) { settings.SetVFXEnabled(on); });
    bindToggle(m_PowerSavingToggle, [&settings](bool on) { settings.SetPowerSaveMode(on); });
    bindToggle(m_VibrationsToggle, [&settings](bool on) { settings.SetVibrationsEnabled(on); });
    // The input manager is shared and does not belong to this panel. Without the matching removal,
    // a back press after the panel's destruction would call into a dead object.
    ZarnTools::InputManager::Instance().OnBackAction.AddListener(
        ZarnTools::Callback<>(this, &UISettingsPanel::HandleBack));
}

void UISettingsPanel::UnbindListeners() {
    // The handles are resolved again, because a control may have been destroyed before the panel;
    // those come back null and are skipped.
    for (Engine::Slider* slider : {m_MusicSlider.Get(), m_SoundsSlider.Get()}) {
        if (slider != nullptr) {
            slider->OnValueChanged.DisconnectAll(*this);
        }
    }
    for (UIButton* button : {m_CloseButton.Get(), m_ClearAllSavedDataButton.Get()}) {
        if (button != nullptr) {
            button->OnClick.DisconnectAll(*this);
        }
    }
    for (UIToggleButton* toggle :
         {m_IncomeDigitsToggle.Get(), m_VFXToggle.Get(), m_PowerSavingToggle.Get(), m_VibrationsToggle.Get()}) {
        if (toggle != nullptr) {
            toggle->OnValueChanged.DisconnectAll(*this);
        }
    }
    if (UISwitcher* languages = m_LanguageSwitcher.Get()) {
        languages->OnValueChanged.RemoveListener(
            ZarnTools::Callback<int>(this, &UISettingsPanel::HandleLanguageChanged));
    }
    if (UISwitcher* quality = m_QualitySwitcher.Get()) {
        quality->OnValueChanged.RemoveListener(ZarnTools::Callback<int>(this, &UISettingsPanel::HandleQualityChanged));
    }
    if (PopupAnimation* animation = m_PopupAnimation.Get()) {
        animation->OnCloseAnimationEnd.RemoveListener(
            ZarnTools::Callback<>(this, &UISettingsPanel::HandleCloseAnimationEnd));
    }
    ZarnTools::InputManager::Instance().OnBackAction.RemoveListener(
        ZarnTools::Callback<>(this, &UISettingsPanel::HandleBack));
}

// Reached from the close button and from the back key. It only starts the closing: the animation
// and the fade are set going here, and the panel itself is closed when the animation reports its
// end.
void UISettingsPanel::HandleClose() {
    // A closing panel asks nothing more.
    for (UIButton* button : {m_CloseButton.Get(), m_ClearAllSavedDataButton.Get()}) {
        if (button != nullptr) {
            button->SetInteractable(false);
        }
    }
    if (PopupAnimation* animation = m_PopupAnimation.Get()) {
        animation->CloseAnimation(0);
    }
    FadeOut(nullptr, false);
}

void UISettingsPanel::HandleBack() {
    // The back key answers the erase question first; the question closes itself.
    if (!m_AskingToErase) {
        HandleClose();
    }
}

void UISettingsPanel::HandleCloseAnimationEnd() {
    // Listeners are told before Close, so they run while the panel is still open.
    OnClosePressed.Invoke();
    Close();
}

void UISettingsPanel::HandleLanguageChanged(int index) {
    // The index is about to become an enum value, so anything outside the list is dropped first:
    // with five languages, 0 to 4 pass and -1 or 5 do not.
    if (index < 0 || index >= static_cast<int>(Language::AvailableLanguagesList.size())) {
        return;
    }
    // The switcher tells its first item as the panel opens: the language in use is not applied, relaid and saved
    // again.
    LocalizationManager* localization = LocalizationManager::Instance();
    const ELanguage language = static_cast<ELanguage>(index);
    // The manager reports the current language by name, so the enum value is turned into its name
    // for the comparison.
    if (localization != nullptr && localization->CurrentLanguage() != Language::Name(language)) {
        localization->ChangeLanguage(language);
    }
}

void UISettingsPanel::HandleQualityChanged(int index) {
    // The index is a position in the quality keys given to the switcher in OnStart, so it is
    // already the level and needs no conversion.
    OrvelApp::Instance().GetQualitySettingsManager().SetQualityLevel(index, true);
}

void UISettingsPanel::HandleClearAllPressed() {
    UIManager* manager = UIManager::Instance();
    UISimplePopup* popup = manager != nullptr ? manager->GetSimplePopupPanel() : nullptr;
    // One question at a time: a second press while it is open would add HandleEraseAnswer again,
    // and a single answer would then be handled twice.
    if (popup == nullptr || m_AskingToErase) {
        return;
    }
    // From here until the answer arrives, the back key no longer closes the settings.
    m_AskingToErase = true;
    // The layer ranks the settings above the shared popup; their own questions show in front of them.
    manager->ShowInFrontOf(PanelID::SimplePopup, PanelID::Settings);
    popup->Initialize(EPopupMode::YesNo, ERASE_TITLE_KEY, ERASE_QUESTION_KEY, true, true);
    popup->OnPopupResult.AddListener(
        ZarnTools::Callback<ESimplePopupResult>(this, &UISettingsPanel::HandleEraseAnswer));
}

void UISettingsPanel::HandleEraseAnswer(ESimplePopupResult result) {
    // Lowered before anything can return early, so whatever the answer, the back key and the erase
    // button work again.
    m_AskingToErase = false;
    UIManager* manager = UIManager::Instance();
    if (manager == nullptr) {
        return;
    }
    // The question is closed before the result is looked at, so No closes it as well. It must also
    // come before the final message, which uses the same panel id and would otherwise be closed in
    // its place.
    manager->ClosePanel(PanelID::SimplePopup);
    // Only an explicit Yes erases; every other result leaves the data alone.
    if (result != ESimplePopupResult::Yes) {
        return;
    }
    ClearAllSavedData();
    // Asked for again rather than kept from the question, since that popup has just been closed.
    if (UISimplePopup* done = manager->GetSimplePopupPanel()) {
        manager->ShowInFrontOf(PanelID::SimplePopup, PanelID::Settings);
        done->Initialize(EPopupMode::Ok, ERASE_DONE_TITLE_KEY, ERASE_DONE_KEY, true, true);
        // The callback belongs to the popup and holds only this handle, not the settings panel, so
        // the message can still be dismissed after the settings are gone. m_AskingToErase stays
        // down for it, which means OnDestroy does not close it either.
        Engine::Handle<UISimplePopup> handle(done);
        done->OnPopupResult.AddListener(
            ZarnTools::Callback<ESimplePopupResult>::Lambda(done, [handle](ESimplePopupResult) {
                if (UISimplePopup* open = handle.Get()) {
                    open->Close();
                }
            }));
    }
}

// Erases at once and asks nothing; the confirmation lies in HandleEraseAnswer, so a new caller
// would need its own. The profile, inventory, calendar and game progress are each told to clear
// their own data, while no call goes to the settings or quality managers. A new store of player
// data has to be added here to be part of the erase.
void UISettingsPanel::ClearAllSavedData() {
    OrvelApp& app = OrvelApp::Instance();
    app.GetPlayerProfile().ClearAllSavedData();
    app.GetInventory().ClearAllSavedData();
    app.GetCalendarManager().ClearAllSavedData();
    app.GetGameProgressManager().ClearAllSavedData(true);
}

} // namespace Orvel
