/*
 * Ties the hub's menu states to the carousel pages and the highscore panel they work with.
 * Entering runs the base's step, then LoadUI fetches the page as a weak view, and the states that
 * listen to their screen add their listeners. Leaving goes the other way: listeners come off while
 * the view can still reach the screen, and the base's step runs last. Button handlers do no UI
 * work themselves but ask the parent state machine for a transition. Each use of a view checks
 * Get() first, because the page may be absent, destroyed or of another type.
 */
#include "shell/menus/PageMenuStates.h"

#include "services/network/NetworkManager.h"
#include "shell/app/OrvelApp.h"
#include "ui/panels/UIManager.h"

namespace Orvel {

void ShopMenuState::OnEnterState(int prevState) {
    BaseMenuState::OnEnterState(prevState);
    LoadUI();
}

void ShopMenuState::LoadUI() {
    BaseMenuState::LoadUI();
    m_ShopPanel = CarouselPageView<ShopPageView>(EMainHubSelection::Shop);
}

void ShopMenuState::OnLeaveState(int newState) {
    UnloadUI();
    BaseMenuState::OnLeaveState(newState);
}

// UnInitialize has to come before Reset, which drops the only pointer to the page. A second call
// finds the view empty and does nothing.
void ShopMenuState::UnloadUI() {
    if (ShopPageView* page = m_ShopPanel.Get()) {
        page->UnInitialize();
    }
    m_ShopPanel.Reset();
}

void RvShopMenuState::OnEnterState(int prevState) {
    BaseMenuState::OnEnterState(prevState);
    LoadUI();
}

void RvShopMenuState::LoadUI() {
    BaseMenuState::LoadUI();
    m_ShopPanel = CarouselPageView<RvShopPageView>(EMainHubSelection::Shop);
}

void RvShopMenuState::OnLeaveState(int newState) {
    UnloadUI();
    BaseMenuState::OnLeaveState(newState);
}

// Only the reference is dropped; the page itself gets no call.
void RvShopMenuState::UnloadUI() {
    m_ShopPanel.Reset();
}

// Covers a state destroyed without being left, whose page would otherwise keep a listener to a
// dead object. After a normal leave the view is already empty and this does nothing.
ProfileMenuState::~ProfileMenuState() {
    UnloadUI();
}

void ProfileMenuState::OnEnterState(int prevState) {
    BaseMenuState::OnEnterState(prevState);
    LoadUI();
}

void ProfileMenuState::LoadUI() {
    BaseMenuState::LoadUI();
    m_UIPlayerProfile = CarouselPageView<ProfilePageView>(EMainHubSelection::Profile);
    if (ProfilePageView* page = m_UIPlayerProfile.Get()) {
        page->OnHighscoresPressed.AddListener({this, &ProfileMenuState::HandleHighscoresPressed});
    }
}

void ProfileMenuState::OnLeaveState(int newState) {
    UnloadUI();
    BaseMenuState::OnLeaveState(newState);
}

// The listener must go before Reset, since afterwards the page can no longer be reached through
// the view.
void ProfileMenuState::UnloadUI() {
    if (ProfilePageView* page = m_UIPlayerProfile.Get()) {
        page->OnHighscoresPressed.RemoveListener({this, &ProfileMenuState::HandleHighscoresPressed});
    }
    m_UIPlayerProfile.Reset();
}

void ProfileMenuState::HandleHighscoresPressed() {
    TransitionParentReported(MenuStateId::HighscoresMenu);
}

void ProfileMenuState::HandleBackPressed() {
    TransitionParentReported(MenuStateId::MainMenu);
}

QuestsMenuState::~QuestsMenuState() {
    UnbindEvents();
}

void QuestsMenuState::OnEnterState(int prevState) {
    BaseMenuState::OnEnterState(prevState);
    LoadUI();
    BindEvents();
}

void QuestsMenuState::LoadUI() {
    BaseMenuState::LoadUI();
    m_QuestPanel = CarouselPageView<QuestsPageView>(EMainHubSelection::Quests);
}

// Relies on LoadUI having filled the view; with no page there is nothing to bind and the state is
// entered without a back control.
void QuestsMenuState::BindEvents() {
    if (QuestsPageView* page = m_QuestPanel.Get()) {
        page->OnBackPressed.AddListener({this, &QuestsMenuState::HandleBackPressed});
    }
}

void QuestsMenuState::UnbindEvents() {
    if (QuestsPageView* page = m_QuestPanel.Get()) {
        page->OnBackPressed.RemoveListener({this, &QuestsMenuState::HandleBackPressed});
    }
}

void QuestsMenuState::HandleBackPressed() {
    // Listeners hear of the back press before the transition is requested.
    OnBackToMainMenu.Invoke();
    TransitionParentReported(MenuStateId::MainMenu);
}

// The view is kept on leaving; the next LoadUI overwrites it.
void QuestsMenuState::OnLeaveState(int newState) {
    UnbindEvents();
    BaseMenuState::OnLeaveState(newState);
}

void QuestsMenuState::UnloadUI() {
    UnbindEvents();
}

HighscoresMenuState::~HighscoresMenuState() {
    UnbindEvents();
}

void HighscoresMenuState::OnEnterState(int prevState) {
    BaseMenuState::OnEnterState(prevState);
    LoadUI();
    BindEvents();
}

void HighscoresMenuState::LoadUI() {
    BaseMenuState::LoadUI();
    UIManager* ui = UIManager::Instance();
    // Without a UI manager the view is built from null and stays empty, so the list is neither
    // shown nor requested.
    m_HighscoresPanel = ScreenView<HighscoreView>(ui != nullptr ? ui->CreatePanel(PanelID::HighscorePanel) : nullptr);
    if (HighscoreView* panel = m_HighscoresPanel.Get()) {
        // The panel is initialised with the section it already holds, and the same section picks
        // the scores to fetch.
        panel->Initialize(panel->m_CurrentGamePageSection);
        m_HighscoresPanel.GetScreen()->Show();
        RequestFirstPage(panel->m_CurrentGamePageSection);
    }
}

// Asks for 21 rows starting at position 0, the size of one page of the list.
void HighscoresMenuState::RequestFirstPage(GameType section) {
    constexpr int firstPosition = 0;
    OrvelApp::Instance().GetNetworkManager().GetScores(GameId(section), firstPosition, HighscoreView::PAGE_ITEM_COUNT);
}

void HighscoresMenuState::BindEvents() {
    if (HighscoreView* panel = m_HighscoresPanel.Get()) {
        panel->OnClosePressed.AddListener({this, &HighscoresMenuState::HandleBackPressed});
    }
}

void HighscoresMenuState::UnbindEvents() {
    if (HighscoreView* panel = m_HighscoresPanel.Get()) {
        panel->OnClosePressed.RemoveListener({this, &HighscoresMenuState::HandleBackPressed});
    }
}

void HighscoresMenuState::HandleBackPressed() {
    TransitionParentReported(MenuStateId::MainMenu);
}

void HighscoresMenuState::OnLeaveState(int newState) {
    // Unbinding comes before UnloadUI, which empties the view. It also keeps anything the panel
    // raises while closing from reaching HandleBackPressed.
    UnbindEvents();
    UnloadUI();
    BaseMenuState::OnLeaveState(newState);
}

void HighscoresMenuState::UnloadUI() {
    if (UIPanel* panel = m_HighscoresPanel.GetScreen()) {
        panel->Close();
    }
    m_HighscoresPanel.Reset();
}

} // namespace Orvel
