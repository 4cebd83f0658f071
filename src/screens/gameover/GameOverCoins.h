#pragma once

#include <optional>

#include "engine/core/Handle.h"
#include "engine/math/Math.h"
#include "puzzle/effects/EVFXType.h"
#include "ui/panels/PanelID.h"

namespace Orvel {

class UISplinePanel;

/// The coin flight of the game-over panels, from the level's total to the gold icon of a level panel.
struct GameOverCoins {
    /// The coins for the stars earned: one, two or three; none for any other count.
    static std::optional<SplineVFXType> TypeForStars(int stars);
    /// Takes the open flight panel or creates one (kept in `spline`), aims it at the gold icon of `hud` and sends
    /// the coins of `stars`. A missing level panel or flight panel is logged and sends nothing.
    static void Fly(Engine::Handle<UISplinePanel>& spline, PanelID hud, Engine::Vec3 start, int stars);
    /// Lets the flight panel go when its user is destroyed.
    static void Release(Engine::Handle<UISplinePanel>& spline);
};

} // namespace Orvel
