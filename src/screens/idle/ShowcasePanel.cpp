/*
 * Hooks up two reactions when the panel is created. A press of the ask button opens a yes/no
 * popup, and the creation of a page-animation panel starts a routine that gives that panel the
 * page camera one frame later. Panels needed after the current call are kept as handles and looked
 * up again before use.
 */
#include "screens/idle/ShowcasePanel.h"

#include "engine/data/Fields.h"
#include "screens/loading/UICurlingPagePanel.h"
#include "ui/panels/UIManager.h"
#include "ui/popups/UISimplePopup.h"

namespace Orvel {

void ShowcasePanel::DescribeFields(Engine::Fields& fields) {
    UIPanel::DescribeFields(fields);
    fields.Required("AskButton", m_AskButton);
    fields.Optional("PageCamera", m_PageCamera);
}

void ShowcasePanel::OnCreate() {
    UIPanel::OnCreate();
    if (Engine::Button* ask = m_AskButton.Get()) {
        ask->OnClick.Connect(*this, [this] { HandleAskPressed(); });
    }
    if (UIManager* manager = UIManager::Instance()) {
        manager->OnPanelCreated.AddListener(
            ZarnTools::Callback<UIPanel&>::Lambda(this, [this](UIPanel& panel) { HandlePanelCreated(panel); }));
    }
}

void ShowcasePanel::HandlePanelCreated(UIPanel& panel) {
    // The manager reports other panels here too, so the ID picks out the page-turn panel.
    if (panel.GetPanelID() == PanelID::PageAnimationPanel) {
        StartRoutine(TurnPageAway(Engine::Handle<UIPanel>(&panel)));
    }
}

Engine::Routine ShowcasePanel::TurnPageAway(Engine::Handle<UIPanel> panel) {
    // Whoever opened the panel may still show it in this frame; the capture hides it again first.
    co_await Engine::Wait::NextFrame();
    // If the panel went away during the wait, the handle gives null, the cast of null stays null
    // and nothing is initialized.
    if (auto* page = dynamic_cast<UICurlingPagePanel*>(panel.Get())) {
        page->Initialize(m_PageCamera.Get());
    }
}

void ShowcasePanel::HandleAskPressed() {
    UIManager* manager = UIManager::Instance();
    UISimplePopup* popup = manager != nullptr ? manager->GetSimplePopupPanel() : nullptr;
    if (popup == nullptr) {
        return;
    }
    popup->Initialize(EPopupMode::YesNo, "quit_title", "quit_description", true, true);
    Engine::Handle<UISimplePopup> handle(popup);
    // The answer itself is not read: yes and no both just close the popup.
    popup->OnPopupResult.AddListener(
        ZarnTools::Callback<ESimplePopupResult>::Lambda(popup, [handle](ESimplePopupResult) {
            if (UISimplePopup* open = handle.Get()) {
                open->Close();
            }
        }));
}

} // namespace Orvel
