/*
 * Runs the hub chest that opens the advert ladder and keeps the clock that restarts the ladder. A
 * press shows the ladder panel and stores a handle to it; a claimed row raises
 * InitialShowCountDownBox, which saves a deadline and starts a countdown on the chest label. The
 * deadline is kept in the save under CaseAdvertisingAddData, so the countdown can be rebuilt from
 * it on create and on enable. When the time is up, the routine sets the ladder index back to 0 and
 * asks a live panel to redraw its rows.
 */
#include "screens/adverts/UIAdvertisingBox.h"

#include "progression/adverts/AdvertisingLadder.h"
#include "screens/adverts/UIAdvertisingPanel.h"
#include "shell/app/OrvelApp.h"
#include "toolkit/save/SaveManager.h"
#include "ui/controls/UIButton.h"
#include "ui/controls/UILabel.h"
#include "ui/panels/UIManager.h"

namespace Orvel {
namespace {

constexpr double AdvertBoxTickSeconds = 1;

} // namespace

void UIAdvertisingBox::DescribeFields(Engine::Fields& fields) {
    fields.Required("ChestButton", m_ChestButton);
    fields.Optional("ChestLabel", m_ChestLabel);
}

void UIAdvertisingBox::OnCreate() {
    m_RewardTime = GameClock().LocalNow();
    Initialize();
}

void UIAdvertisingBox::Initialize() {
    Bind();
    ShowCountDown();
}

void UIAdvertisingBox::UnInitialize() {
    Unbind();
}

void UIAdvertisingBox::Bind() {
    if (m_Bound) {
        return;
    }
    if (UIButton* chest = m_ChestButton.Get()) {
        chest->OnPressed.AddListener(ZarnTools::Callback<UIButton&>(this, &UIAdvertisingBox::HandleChestPressed));
    }
    InitialShowCountDownBox.AddListener(ZarnTools::Callback<>(this, &UIAdvertisingBox::InitialCountDown));
    m_Bound = true;
}

void UIAdvertisingBox::Unbind() {
    if (UIButton* chest = m_ChestButton.Get()) {
        chest->OnPressed.RemoveListener(ZarnTools::Callback<UIButton&>(this, &UIAdvertisingBox::HandleChestPressed));
    }
    InitialShowCountDownBox.RemoveListener(ZarnTools::Callback<>(this, &UIAdvertisingBox::InitialCountDown));
    m_Bound = false;
}

void UIAdvertisingBox::OnEnable() {
    ShowCountDown();
}

void UIAdvertisingBox::OnDisable() {
    StopRoutine(m_CountingDownReward);
    // The flag is cleared together with the routine: ShowCountDown starts nothing while it is set,
    // so the chest would stay without a countdown after the next OnEnable.
    m_IsCountingdown = false;
}

void UIAdvertisingBox::OnDestroy() {
    Unbind();
    StopRoutine(m_CountingDownReward);
    m_IsCountingdown = false;
    if (UIAdvertisingPanel* panel = m_UIAdvertisingPanel.Get()) {
        panel->UnInitialize();
        if (UIManager* manager = UIManager::Instance()) {
            manager->ClosePanel(PanelID::AdvertisingPanel);
        }
    }
    m_UIAdvertisingPanel = {};
}

void UIAdvertisingBox::ShowCountDown() {
    const std::optional<Engine::DateTime> saved = m_NoAdsTimerUtils.TryLoadLocalTime(CaseAdvertisingAddData);
    if (!saved || m_IsCountingdown) {
        SetChestText("");
        return;
    }
    m_RewardTime = *saved;
    m_CountingDownReward = StartRoutine(CountingDownReward());
}

Engine::Routine UIAdvertisingBox::CountingDownReward() {
    for (;;) {
        const Engine::TimeSpan left = m_NoAdsTimerUtils.GetTimeRewardCalculate(m_RewardTime);
        // A deadline that passed while no routine was running ends the loop on its first check,
        // before any wait, so the ladder restart below still happens once the box is enabled
        // again.
        if (left.Ticks() <= 0) {
            break;
        }
        m_IsCountingdown = true;
        SetChestText(NoAdsTimerUtils::FormatCountingDown(left));
        co_await Engine::Wait::Seconds(AdvertBoxTickSeconds);
    }
    m_IsCountingdown = false;
    SetChestText(NoAdsTimerUtils::FormatCountingDown(Engine::TimeSpan()));
    AdvertisingPanelProperties::SetIndexData(0);
    if (UIAdvertisingPanel* panel = m_UIAdvertisingPanel.Get()) {
        panel->ReloadItems.Invoke();
    }
}

void UIAdvertisingBox::HandleChestPressed(UIButton& /*button*/) {
    if (!OrvelApp::Instance().GetGlobalGameplayCore().PlayerActionsManager().CanPerformAction(
            EPlayerActionType::AdvertisingBoxes)) {
        return;
    }
    OnContinuePressed.Invoke();
    UIManager* manager = UIManager::Instance();
    if (manager == nullptr) {
        return;
    }
    UIAdvertisingPanel* panel = manager->GetPanel<UIAdvertisingPanel>(PanelID::AdvertisingPanel);
    if (panel == nullptr) {
        panel = manager->CreatePanel<UIAdvertisingPanel>(PanelID::AdvertisingPanel);
    }
    if (panel != nullptr) {
        panel->Show();
    }
    m_UIAdvertisingPanel = Engine::Handle<UIAdvertisingPanel>(panel);
}

void UIAdvertisingBox::InitialCountDown() {
    // Only a claim made while no countdown runs sets the deadline. After a claim at 10:00 the
    // chest counts towards 10:00 the next day; another claim at 15:00 finds m_IsCountingdown set
    // and leaves that time alone.
    if (!m_IsCountingdown) {
        m_RewardTime = m_NoAdsTimerUtils.SetNextRewardTime(AddTime());
        m_NoAdsTimerUtils.SaveLocalTime(m_RewardTime, CaseAdvertisingAddData);
    }
    ShowCountDown();
}

// Deletes the saved deadline only; a routine that is already running goes on with its own
// m_RewardTime.
void UIAdvertisingBox::ClearAllSavedData() {
    ZarnTools::SaveManager::Get().DeleteKey(CaseAdvertisingAddData);
}

void UIAdvertisingBox::SetChestText(std::string_view text) {
    if (UILabel* label = m_ChestLabel.Get()) {
        label->SetRawText(text);
    }
}

} // namespace Orvel
