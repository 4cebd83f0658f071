/*
 * Builds a menu with one button per level from the game's progress record and passes choices on as
 * events. Initialize creates and connects the buttons but leaves them unpressable;
 * ShowLevelButtons must follow to open them. The back button and the back key share HandleBack,
 * and whether the button is interactable decides for both. Derived menus settle which levels count
 * as locked, and OnDestroy takes the listeners off again.
 */
#include "screens/levels/UILevelMenuBase.h"

#include "engine/core/Object.h"
#include "engine/data/DataLoader.h"
#include "engine/ui/RectTransform.h"
#include "platform/log/Log.h"
#include "screens/common/LevelButtonBase.h"
#include "screens/common/ScreenTexts.h"
#include "screens/levels/LevelButtons.h"
#include "shell/app/OrvelApp.h"
#include "toolkit/input/InputManager.h"
#include "ui/controls/UIButton.h"
#include "ui/controls/UILabel.h"
#include "ui/widgets/SimpleVirtualListController.h"

namespace Orvel {

void UILevelMenuBase::DescribeFields(Engine::Fields& fields) {
    UIPanel::DescribeFields(fields);
    fields.Required("LevelStars", m_LevelStars);
    fields.Required("BackButton", m_BackButton);
    fields.Required("LevelButton", m_LevelButtonTemplate);
    fields.Required("ButtonsContentRoot", m_ButtonsContentRoot);
    fields.Optional("SimpleVirtualListController", m_SimpleVirtualListController);
}

void UILevelMenuBase::OnStart() {
    UIPanel::OnStart();
    if (UILabel* title = TitleLabel()) {
        title->SetLocalizationKey(TitleKey());
    }
    // HandleBack checks the same state, so this holds off the back key as well, until
    // ShowLevelButtons.
    if (HoldsBackUntilShown()) {
        if (UIButton* back = m_BackButton.Get()) {
            back->SetInteractable(false);
        }
    }
}

void UILevelMenuBase::Initialize() {
    // A second call would build every button again and connect each listener twice.
    if (m_Initialized) {
        return;
    }
    m_Initialized = true;
    // Faded out before the progress is read. BuildButtons fades it in once it has the totals, so
    // without a record it is not brought back.
    if (LevelStars* stars = m_LevelStars.Get()) {
        stars->FadeOut(nullptr, true);
    }
    m_GameProgressManager = &OrvelApp::Instance().GetGameProgressManager();
    // A game without a record shows an empty menu whose back button still works.
    if (const GameProgressData* progress = m_GameProgressManager->GetGameProgressData(GameId())) {
        BuildButtons(*progress);
    } else {
        Log::Warning("Could not find GameProgressData for : 0");
    }
    // Has to come after BuildButtons, which fills the list handed over here.
    if (SimpleVirtualListController* culling = m_SimpleVirtualListController.Get()) {
        culling->Initialize(m_LevelButtons);
    }
    if (UIButton* back = m_BackButton.Get()) {
        m_BackListener = back->OnClick.Connect(*this, [this] { HandleBack(); });
    }
    ZarnTools::InputManager::Instance().OnBackAction.AddListener(
        ZarnTools::Callback<>(this, &UILevelMenuBase::HandleBack));
    // Remembered so that Unbind leaves the input manager alone when the menu was never
    // initialized.
    m_ListensToBackKey = true;
    for (const auto& handle : m_LevelButtons) {
        if (LevelButtonBase* button = handle.Get()) {
            button->OnClick.AddListener(ZarnTools::Callback<int>(this, &UILevelMenuBase::HandleLevelSelected));
            button->Show(false);
        }
    }
}

void UILevelMenuBase::BuildButtons(const GameProgressData& progress) {
    if (UILabel* latest = LatestLevelLabel()) {
        // Progress counts finished levels, so the next one to play is one higher: a progress of 4
        // shows 5 here, and below marks the entry whose Level is 5 as the active one.
        latest->SetRawText(ScreenTexts::LocalizedNumber("mainhub_play_game_button", progress.Progress + 1));
    }
    Engine::DataLoader* loader = GetRuntime().GetService<Engine::DataLoader>();
    Engine::RectTransform* root = m_ButtonsContentRoot.Get();
    int total = 0;
    for (std::size_t i = 0; i < progress.LevelsProgress.size(); ++i) {
        const LevelProgressData& entry = progress.LevelsProgress[i];
        // A missing loader or content root gives no object, which ends the loop below at its first
        // entry.
        Engine::Object* object = loader != nullptr && root != nullptr
                                     ? loader->Instantiate(m_LevelButtonTemplate.value, &root->GetObject())
                                     : nullptr;
        LevelButtonBase* button = object != nullptr ? object->GetComponent<LevelButtonBase>() : nullptr;
        // Stops at the first entry that yields no button; those already built stay in the menu.
        if (button == nullptr) {
            break;
        }
        button->Initialize(IsLocked(entry), progress.Progress + 1 == entry.Level, entry.Level, entry.Stars);
        // The delay grows with the position in the list, not the level number: the first button
        // waits 0 and the third twice BUTTON_SHOW_STEP, so they appear one after another.
        button->SetShowDelay(static_cast<float>(i) * BUTTON_SHOW_STEP);
        // Keeps a level from being chosen while the buttons are still appearing; ShowLevelButtons
        // lifts this.
        button->SetInteractable(false);
        m_LevelButtons.emplace_back(button);
        total += entry.Stars;
    }
    if (LevelStars* stars = m_LevelStars.Get()) {
        stars->Setup(total, STARS_PER_LEVEL * static_cast<int>(progress.LevelsProgress.size()));
        stars->FadeIn(nullptr, false);
    }
}

void UILevelMenuBase::ShowLevelButtons() {
    for (const auto& handle : m_LevelButtons) {
        if (LevelButtonBase* button = handle.Get()) {
            button->Show(false);
            button->SetInteractable(true);
        }
    }
    if (UIButton* back = m_BackButton.Get()) {
        back->SetInteractable(true);
    }
}

// Raises the same event as a press on level 1, and needs no button to exist.
void UILevelMenuBase::RunFirstLevel() {
    OnLevelSelected.Invoke(1);
}

void UILevelMenuBase::HandleBack() {
    UIButton* back = m_BackButton.Get();
    if (back == nullptr || !back->IsInteractable()) {
        return;
    }
    // Switched off before the event goes out, so a second press or the back key cannot raise it
    // again until ShowLevelButtons turns the button back on.
    back->SetInteractable(false);
    OnBackPressed.Invoke();
}

void UILevelMenuBase::HandleLevelSelected(int level) {
    OnLevelSelected.Invoke(level);
}

void UILevelMenuBase::Unbind() {
    // Zero stands for no connection, as in a menu destroyed before Initialize. Resetting the value
    // and the back key flag lets Unbind run twice without harm.
    if (UIButton* back = m_BackButton.Get(); back != nullptr && m_BackListener != 0) {
        back->OnClick.Disconnect(m_BackListener);
    }
    m_BackListener = 0;
    for (const auto& handle : m_LevelButtons) {
        if (LevelButtonBase* button = handle.Get()) {
            button->OnClick.RemoveListener(ZarnTools::Callback<int>(this, &UILevelMenuBase::HandleLevelSelected));
        }
    }
    if (m_ListensToBackKey) {
        ZarnTools::InputManager::Instance().OnBackAction.RemoveListener(
            ZarnTools::Callback<>(this, &UILevelMenuBase::HandleBack));
    }
    m_ListensToBackKey = false;
}

void UILevelMenuBase::OnDestroy() {
    Unbind();
    UIPanel::OnDestroy();
}

void UILevelMenu::DescribeFields(Engine::Fields& fields) {
    UILevelMenuBase::DescribeFields(fields);
    fields.Required("SelectLevelText", m_SelectLevelText);
}

// m_EditorModeUnlockAll opens every level whatever the record says; with it off, the record's
// Unlocked flag decides.
bool UILevelMenu::IsLocked(const LevelProgressData& level) const {
    return !m_EditorModeUnlockAll && !level.Unlocked;
}

void UIChallengeGameLevelMenu::DescribeFields(Engine::Fields& fields) {
    UILevelMenuBase::DescribeFields(fields);
    fields.Required("ChallengeName", m_ChallengeName);
    fields.Optional("LatestLevel", m_LatestLevel);
}

// Goes by the record alone, with no switch to open all levels.
bool UIChallengeGameLevelMenu::IsLocked(const LevelProgressData& level) const {
    return !level.Unlocked;
}

} // namespace Orvel
