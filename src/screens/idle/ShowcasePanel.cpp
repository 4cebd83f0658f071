#include "screens/idle/ShowcasePanel.h"

#include "engine/data/Fields.h"
#include "ui/panels/UIManager.h"
#include "ui/popups/UISimplePopup.h"

namespace Orvel {

void ShowcasePanel::DescribeFields(Engine::Fields& fields) {
    UIPanel::DescribeFields(fields);
    fields.Required("AskButton", m_AskButton);
}

void ShowcasePanel::OnCreate() {
    UIPanel::OnCreate();
    if (Engine::Button* ask = m_AskButton.Get()) {
        ask->OnClick.Connect(*this, [this] { HandleAskPressed(); });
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
    popup->OnPopupResult.AddListener(
        ZarnTools::Callback<ESimplePopupResult>::Lambda(popup, [handle](ESimplePopupResult) {
            if (UISimplePopup* open = handle.Get()) {
                open->Close();
            }
        }));
}

} // namespace Orvel
