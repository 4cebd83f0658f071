#pragma once

#include <filesystem>
#include <memory>

#include "engine/data/DataLoader.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "game/services/ServicesTestSupport.h"
#include "platform/remote/RemoteValues.h"
#include "services/ads/AdsManager.h"
#include "services/ads/PlaceholderAdMediation.h"
#include "services/ads/UIAdvertCard.h"
#include "services/remote/RemoteConfig.h"
#include "shell/app/ComponentTypes.h"
#include "shell/app/OrvelApp.h"
#include "toolkit/core/ToolkitServices.h"
#include "ui/controls/UIButton.h"
#include "ui/layers/UICanvas.h"
#include "ui/panels/UIManager.h"

namespace RewardsTests {

/// The shipped reward layouts on a portrait canvas, the desktop's placeholder adverts and the app's inventory, on
/// a store that outlives a restart of the app.
class RewardsWorld : public ServicesTests::ServicesFixture {
protected:
    RewardsWorld() {
        Orvel::RegisterAllComponentTypes(registry);
        paths.AddRoot(std::filesystem::path(ORVEL_TEST_DATA) / ".." / ".." / "assets");
        loader = std::make_unique<Engine::DataLoader>(*runtime, registry, paths);
        runtime->SetService<Engine::DataLoader>(loader.get());
        toolkit.Paths = &paths;
        toolkit.Loader = loader.get();
        runtime->AddSystem(toolkit);
        Engine::Object& canvas = runtime->CreateObject("Canvas");
        canvas.AddComponent<Engine::RectTransform>();
        canvas.AddComponent<Engine::Canvas>();
        canvas.AddComponent<Orvel::UICanvas>();
        runtime->GetScreen().height = 1920;
        ads().SetRemoteConfig(std::make_shared<Orvel::RemoteConfig>(&values));
        ads().Initialize();
        manager = Orvel::UIManager::Instance();
        Frames(1);
    }

    Orvel::AdsManager& ads() { return Orvel::AdsManager::Instance(); }
    Orvel::UIAdvertCard* Card() { return static_cast<Orvel::PlaceholderAdMediation*>(ads().Mediation())->Card(); }
    Orvel::Inventory& inventory() { return Orvel::OrvelApp::Instance().GetInventory(); }
    long long Gold() { return inventory().GetCurrencyAmount(Orvel::ECurrencyType::Gold).ToInt32Saturated(); }
    void SetGold(int amount) {
        Orvel::Inventory& inv = inventory();
        inv.ConsumeCurrency(Orvel::ECurrencyType::Gold, inv.GetCurrencyAmount(Orvel::ECurrencyType::Gold));
        inv.AddCurrency(Orvel::ECurrencyType::Gold, Engine::BigInt(amount));
    }
    /// Lets the advert card run to its end, or closes it at once as a skip.
    void WatchAdvert(bool toTheEnd) {
        ASSERT_NE(Card(), nullptr) << "an advert card is up";
        if (toTheEnd) {
            Frames(200);
        } else {
            Card()->GetObject().Find("Close")->GetComponent<Engine::Button>()->Click();
            Frames(1);
        }
    }
    static void Press(Orvel::UIButton* button) {
        ASSERT_NE(button, nullptr);
        button->Click();
    }
    /// The gold a game started again now would find in the store: only what was written survives a restart.
    long long StoredGold() {
        Orvel::Inventory reopened;
        reopened.LoadLocal();
        return reopened.GetCurrencyAmount(Orvel::ECurrencyType::Gold).ToInt32Saturated();
    }

    Engine::ComponentRegistry registry;
    Engine::AssetPaths paths;
    ZarnTools::ToolkitServices toolkit;
    std::unique_ptr<Engine::DataLoader> loader;
    Platform::RemoteValues values;
    Orvel::UIManager* manager = nullptr;
};

} // namespace RewardsTests
