/*
 * Sends the game-over coins along a spline panel that the caller holds through a handle. `Fly`
 * fills that handle when it is empty, sets both ends of the path and then raises the event for the
 * star count; `Release` undoes this and empties the handle. The functions keep no state
 * themselves, so the same handle must go to both.
 */
#include "screens/gameover/GameOverCoins.h"

#include "platform/log/Log.h"
#include "screens/level/CoinTargetView.h"
#include "screens/rewards/UISplinePanel.h"
#include "ui/panels/UIManager.h"

namespace Orvel {

std::optional<SplineVFXType> GameOverCoins::TypeForStars(int stars) {
    switch (stars) {
    case 1:
        return SplineVFXType::OneStarCoin;
    case 2:
        return SplineVFXType::TwoStarCoin;
    case 3:
        return SplineVFXType::ThreeStarCoin;
    default:
        return std::nullopt;
    }
}

void GameOverCoins::Fly(Engine::Handle<UISplinePanel>& spline, PanelID hud, Engine::Vec3 start, int stars) {
    UIManager* manager = UIManager::Existing();
    if (manager != nullptr && !spline) {
        auto* panel = manager->GetPanel<UISplinePanel>(PanelID::VFXSplinePanel);
        if (panel == nullptr) {
            panel = manager->CreatePanel<UISplinePanel>(PanelID::VFXSplinePanel);
        }
        if (panel != nullptr) {
            // This runs for a panel that was already open as well as for a new one, and `Release`
            // pairs it with `UnInitialize`.
            panel->Initialize();
            spline = Engine::Handle<UISplinePanel>(panel);
        }
    }
    // The cast gives null both when the panel is not open and when it is open but has no coin
    // target.
    const auto* level = manager != nullptr ? dynamic_cast<const CoinTargetView*>(manager->GetPanel(hud)) : nullptr;
    UISplinePanel* flight = spline.Get();
    if (level == nullptr || flight == nullptr) {
        Log::Error("Couldn't spawn spline panel. This should never happen.");
        return;
    }
    // Both ends are set before the event is raised, so its listeners find the path ready. With 0
    // stars the path is set but no event follows.
    flight->SetSplineStartingPoint(start);
    flight->SetSplineEndingPoint(level->CoinImagePosition());
    if (const std::optional<SplineVFXType> type = TypeForStars(stars)) {
        flight->OnCurrencyGained.Invoke(*type, start);
    }
}

void GameOverCoins::Release(Engine::Handle<UISplinePanel>& spline) {
    UISplinePanel* flight = spline.Get();
    if (flight == nullptr) {
        return;
    }
    flight->UnInitialize();
    // With the handle emptied, a second release returns early and a later `Fly` looks for a panel
    // again.
    spline = {};
    if (UIManager* manager = UIManager::Existing(); manager != nullptr && manager->GetPanel(PanelID::VFXSplinePanel)) {
        manager->ClosePanel(PanelID::VFXSplinePanel);
    }
}

} // namespace Orvel
