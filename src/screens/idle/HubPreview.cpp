/*
 * Brings the hub up in a fixed order: a remote config and the list of enabled games are put in
 * place, the app's subsystems start, and only then are panels built through the UI manager. The
 * background is created first, then the hub and the carousel, and last the level menu named by
 * `m_Menu`, if there is one.
 */
#include "screens/idle/HubPreview.h"

#include <memory>

#include "screens/hub/UIMainHubPanel.h"
#include "screens/levels/UILevelMenuBase.h"
#include "services/ads/AdsManager.h"
#include "services/remote/RemoteConfig.h"
#include "shell/app/OrvelApp.h"
#include "ui/carousel/UICarouselMenuPanel.h"
#include "ui/layers/UILayer.h"
#include "ui/panels/UIManager.h"

namespace Orvel {

void HubPreview::DescribeFields(Engine::Fields& fields) {
    fields.Optional("Menu", m_Menu);
}

void HubPreview::OnStart() {
    // A config that is already set is kept; a default one fills the gap before
    // InitializeSubSystems runs.
    if (AdsManager::Instance().GetRemoteConfig() == nullptr) {
        AdsManager::Instance().SetRemoteConfig(std::make_shared<RemoteConfig>());
    }
    OrvelApp& app = OrvelApp::Instance();
    // The game's scene names the games it plays; the preview plays them all.
    app.GetSettings().EnabledGames = {GameType::OrvelStandard, GameType::OrvelTimeChallenge,
                                      GameType::OrvelTapChallenge, GameType::Hard};
    app.InitializeSubSystems();
    UIManager* manager = UIManager::Instance();
    manager->SetLayer(std::make_unique<UIGlobalLayer>());
    if (UIPanel* background = manager->CreatePanel(PanelID::BackgroundPanel)) {
        background->Show();
    }
    auto* hub = manager->CreatePanel<UIMainHubPanel>(PanelID::MainHub);
    if (hub == nullptr) {
        return;
    }
    hub->Initialize();
    hub->Show();
    if (auto* carousel = manager->CreatePanel<UICarouselMenuPanel>(PanelID::CarouselMainMenu)) {
        carousel->Initialize();
    }
    hub->SetHandleMenuState(EMainHubSelection::Game);
    if (m_Menu.empty()) {
        return;
    }
    if (auto* menu = manager->CreatePanel<UILevelMenuBase>(PanelIdFromName(m_Menu))) {
        menu->Show();
        menu->Initialize();
        // The fade ends after OnStart has returned, and the menu may be gone by then. The callback
        // therefore holds a handle and checks it, not the raw pointer.
        Engine::Handle<UILevelMenuBase> handle(menu);
        menu->FadeIn(
            [handle] {
                if (UILevelMenuBase* open = handle.Get()) {
                    open->ShowLevelButtons();
                }
            },
            false);
    }
}

} // namespace Orvel
