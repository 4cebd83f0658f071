/*
 * Fills and wires the hub page of the two challenges. Initialize drops old listeners, writes the
 * texts from the saved progress, enables both challenge buttons and connects the clicks and the
 * back action. A click disables its own button and passes on as one of the page's events. Unbind
 * undoes the connections and also runs on disabling and destruction, so after either the page
 * reacts to nothing until Initialize runs again.
 */
#include "screens/hub/UIChallengeSelectionPanel.h"

#include "engine/values/CompositeFormat.h"
#include "screens/common/ScreenTexts.h"
#include "shell/app/OrvelApp.h"
#include "toolkit/input/InputManager.h"
#include "ui/controls/UIButton.h"
#include "ui/controls/UILabel.h"

namespace Orvel {
namespace {

constexpr int ChallengeTimeGameId = 2;
constexpr int ChallengeTapGameId = 3;
constexpr int ChallengeStarsPerLevel = 3;

void ChallengeLabelKey(const Engine::Handle<UIButton>& button, std::string_view key) {
    if (UIButton* live = button.Get()) {
        if (UILabel* label = live->Label()) {
            label->SetLocalizationKey(key);
        }
    }
}

void ChallengeLabelKey(const Engine::Handle<UILabel>& label, std::string_view key) {
    if (UILabel* live = label.Get()) {
        live->SetLocalizationKey(key);
    }
}

void ChallengeSetInteractable(const Engine::Handle<UIButton>& button, bool interactable) {
    if (UIButton* live = button.Get()) {
        live->SetInteractable(interactable);
    }
}

} // namespace

void UIChallengeSelectionPanel::DescribeFields(Engine::Fields& fields) {
    UICarouselMenuItem::DescribeFields(fields);
    fields.Optional("CloseButton", m_CloseButton);
    fields.Required("TimeChallengeButton", m_TimeChallengeButton);
    fields.Required("TimeChallengeLatestLevel", m_TimeChallengeLatestLevel);
    fields.Required("TimeChallengeCollectedStars", m_TimeChallengeCollectedStars);
    fields.Required("TapChallengeButton", m_TapChallengeButton);
    fields.Required("TapLatestLevel", m_TapLatestLevel);
    fields.Required("TapCollectedStars", m_TapCollectedStars);
    fields.Optional("CommingSoonDragDropChall", m_CommingSoonDragDropChall);
    fields.Optional("CommingSoonTimeChall", m_CommingSoonTimeChall);
}

void UIChallengeSelectionPanel::OnCreate() {
    Initialize();
}

void UIChallengeSelectionPanel::Initialize() {
    // Without this a second Initialize would leave two connections per button, and one press would
    // raise its event twice.
    Unbind();
    // FillChallenge reads this pointer unchecked, so it has to be set first.
    m_GameProgressManager = &OrvelApp::Instance().GetGameProgressManager();
    ChallengeLabelKey(m_TapChallengeButton, "challenge_selection_tap_challenge");
    ChallengeLabelKey(m_TimeChallengeButton, "challenge_selection_time_challenge");
    ChallengeLabelKey(m_CommingSoonDragDropChall, "challenge_selection_coming_soon");
    ChallengeLabelKey(m_CommingSoonTimeChall, "challenge_selection_coming_soon");
    FillChallenge(ChallengeTapGameId, m_TapLatestLevel, m_TapCollectedStars);
    FillChallenge(ChallengeTimeGameId, m_TimeChallengeLatestLevel, m_TimeChallengeCollectedStars);
    ChallengeSetInteractable(m_TimeChallengeButton, true);
    ChallengeSetInteractable(m_TapChallengeButton, true);
    if (UIButton* time = m_TimeChallengeButton.Get()) {
        m_TimeListener = time->OnClick.Connect(*this, [this] { HandleTimePressed(); });
    }
    if (UIButton* tap = m_TapChallengeButton.Get()) {
        m_TapListener = tap->OnClick.Connect(*this, [this] { HandleTapPressed(); });
    }
    ZarnTools::InputManager::Instance().OnBackAction.AddListener(
        ZarnTools::Callback<>(this, &UIChallengeSelectionPanel::HandleBackKey));
    m_ListensToBackKey = true;
}

// Both texts come from one progress record. Stars are summed over its levels and set against three
// per recorded level: levels with 3, 2 and 1 stars give 6/9. The level text is one above Progress,
// so Progress 4 reads as 5. With no record the page shows level 1 and 0/0.
void UIChallengeSelectionPanel::FillChallenge(int gameId, const Engine::Handle<UILabel>& level,
                                              const Engine::Handle<UILabel>& stars) {
    const GameProgressData* progress = m_GameProgressManager->GetGameProgressData(gameId);
    int collected = 0;
    int levels = 0;
    if (progress != nullptr) {
        for (const LevelProgressData& entry : progress->LevelsProgress) {
            collected += entry.Stars;
        }
        levels = static_cast<int>(progress->LevelsProgress.size());
    }
    if (UILabel* label = level.Get()) {
        label->SetRawText(ScreenTexts::LocalizedNumber("mainhub_play_game_button",
                                                       (progress != nullptr ? progress->Progress : 0) + 1));
    }
    if (UILabel* label = stars.Get()) {
        label->SetRawText(Engine::FormatText(STARS_FORMAT, collected, ChallengeStarsPerLevel * levels));
    }
}

// The button goes off before the event is raised, so a listener that calls Initialize leaves it
// on; the other order would disable it again.
void UIChallengeSelectionPanel::HandleTimePressed() {
    ChallengeSetInteractable(m_TimeChallengeButton, false);
    OnTimeChallengePressed.Invoke();
}

void UIChallengeSelectionPanel::HandleTapPressed() {
    ChallengeSetInteractable(m_TapChallengeButton, false);
    OnTapChallengePressed.Invoke();
}

// Runs on the back action. The close button is an optional field, and the event is raised with or
// without it.
void UIChallengeSelectionPanel::HandleBackKey() {
    ChallengeSetInteractable(m_CloseButton, false);
    OnClosePressed.Invoke();
}

// May be called repeatedly: the flag and the zero ids mark what is not connected. A button that no
// longer exists is skipped and its id dropped.
void UIChallengeSelectionPanel::Unbind() {
    if (m_ListensToBackKey) {
        // The callback is built anew from the same object and method as in Initialize, because the
        // added one was not kept; the two have to name the same pair to match.
        ZarnTools::InputManager::Instance().OnBackAction.RemoveListener(
            ZarnTools::Callback<>(this, &UIChallengeSelectionPanel::HandleBackKey));
    }
    m_ListensToBackKey = false;
    if (UIButton* time = m_TimeChallengeButton.Get(); time != nullptr && m_TimeListener != 0) {
        time->OnClick.Disconnect(m_TimeListener);
    }
    if (UIButton* tap = m_TapChallengeButton.Get(); tap != nullptr && m_TapListener != 0) {
        tap->OnClick.Disconnect(m_TapListener);
    }
    m_TimeListener = 0;
    m_TapListener = 0;
}

void UIChallengeSelectionPanel::OnDisable() {
    Unbind();
}

// Unbind finds nothing left to do here if OnDisable has already run.
void UIChallengeSelectionPanel::OnDestroy() {
    Unbind();
}

} // namespace Orvel
