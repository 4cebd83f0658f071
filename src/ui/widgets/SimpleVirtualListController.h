#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"
#include "engine/core/Signal.h"
#include "engine/data/Fields.h"
#include "engine/math/Math.h"

namespace Engine {
class RectTransform;
class ScrollRect;
} // namespace Engine

namespace Orvel {

class LevelButtonBase;

/// Hides the contents of level buttons scrolled out of view, so that a long list draws only what is seen.
class SimpleVirtualListController : public Engine::Component {
public:
    static constexpr float DEFAULT_SENSITIVITY = 0.1f;
    static constexpr float DEFAULT_VIEWPORT_Y_OFFSET = 128;
    static constexpr float FIRST_CHECK_DELAY = 0.75f;

    void DescribeFields(Engine::Fields& fields) override;

    /// Takes the buttons and checks them once, a moment later (when their list has been laid out).
    void Initialize(std::vector<Engine::Handle<LevelButtonBase>> contents);
    /// Shows the contents of the buttons inside the viewport and hides the others.
    void CheckVisibility();

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void HandleScrolled(Engine::Vec2 position);
    Engine::Routine DelayedCheck();

    Engine::Handle<Engine::RectTransform> m_ViewportRoot;
    Engine::Handle<Engine::ScrollRect> m_ScrollRect;
    /// Layouts give it; every movement checks, since a floor on the position left the list's far end unchecked.
    float m_SensivityThereshold = DEFAULT_SENSITIVITY;
    float m_ViewportYOffset = DEFAULT_VIEWPORT_Y_OFFSET;
    std::vector<Engine::Handle<LevelButtonBase>> m_LevelButtons;
    Engine::Signal<Engine::Vec2>::ConnectionId m_ScrollListener = 0;
    Engine::RoutineHandle m_FirstCheck;
    Engine::Vec2 m_CheckedPosition{-1, -1};
};

} // namespace Orvel
