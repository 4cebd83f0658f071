#pragma once

#include <memory>

#include "game/ui/support/UiFrameworkStage.h"
#include "platform/store/MemoryPreferenceStore.h"
#include "progression/ProgressionComponents.h"
#include "screens/ScreensComponents.h"
#include "services/ads/AdsManager.h"
#include "services/remote/RemoteConfig.h"
#include "shell/app/OrvelApp.h"
#include "toolkit/save/SaveManager.h"
#include "ui/panels/UIManager.h"

namespace ScreensTests {

/// One run of the game's interface: the screens' components and the app object, started on a store that holds
/// what an earlier run saved. A world built on another's `Quit` is a restart.
class ScreensWorld {
public:
    explicit ScreensWorld(Platform::PreferenceValues saved = {}) : m_Stage(std::move(saved)) {
        Orvel::RegisterProgressionComponents(m_Stage.Registry());
        Orvel::RegisterScreensComponents(m_Stage.Registry());
        Orvel::OrvelApp& app = Orvel::OrvelApp::Instance();
        app.GetSettings().EnabledGames = {Orvel::GameType::OrvelStandard};
        Orvel::AdsManager::Instance().SetRemoteConfig(std::make_shared<Orvel::RemoteConfig>());
        app.InitializeSubSystems();
    }

    template <class T> T& Open(Orvel::PanelID id) {
        T* panel = m_Stage.Manager().CreatePanel<T>(id);
        EXPECT_NE(panel, nullptr) << Orvel::PanelIdName(id);
        panel->Show();
        m_Stage.Seconds(0.5f);
        return *panel;
    }
    /// Quits as the game does and gives what reached the disk.
    Platform::PreferenceValues Quit() {
        App().UninitializeSubSystems();
        return m_Stage.Store().Saved();
    }
    bool IsOpen(Orvel::PanelID id) { return m_Stage.Manager().GetPanel(id) != nullptr; }

    UiFrameworkTests::Stage& Stage() { return m_Stage; }
    Orvel::OrvelApp& App() { return Orvel::OrvelApp::Instance(); }

private:
    UiFrameworkTests::Stage m_Stage;
};

/// The first component of a type on the object at a path under a panel.
template <class T, class P> T& At(P& panel, const char* path) {
    Engine::Object* object = panel.GetObject().Find(path);
    EXPECT_NE(object, nullptr) << path;
    return *object->template GetComponent<T>();
}

} // namespace ScreensTests
