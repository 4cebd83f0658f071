/*
 * Switches the contents of level buttons on or off by whether they lie in the viewport. Initialize
 * stores the buttons and schedules one delayed check; after that, scroll events received while the
 * component is enabled lead to CheckVisibility through HandleScrolled.
 */
#include "ui/widgets/SimpleVirtualListController.h"

#include "engine/core/Object.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "screens/common/LevelButtonBase.h"
#include "toolkit/core/CoroutineExtensions.h"

namespace Orvel {
namespace VirtualListDetail {
constexpr float HALF = 0.5f;
} // namespace VirtualListDetail

void SimpleVirtualListController::DescribeFields(Engine::Fields& fields) {
    fields.Required("ViewportRoot", m_ViewportRoot);
    fields.Required("ScrollRect", m_ScrollRect);
    fields.Optional("SensivityThereshold", m_SensivityThereshold);
    fields.Optional("ViewportYOffset", m_ViewportYOffset);
}

void SimpleVirtualListController::Initialize(std::vector<Engine::Handle<LevelButtonBase>> contents) {
    m_LevelButtons = std::move(contents);
    // A second call within the delay drops the pending check, so just one runs, against the new
    // buttons.
    CoroutineExtensions::KillCoroutine(*this, m_FirstCheck);
    m_FirstCheck = StartRoutine(DelayedCheck());
}

Engine::Routine SimpleVirtualListController::DelayedCheck() {
    co_await Engine::Wait::Seconds(FIRST_CHECK_DELAY);
    CheckVisibility();
}

void SimpleVirtualListController::OnEnable() {
    // The zero id means not connected, so a repeated enable can't subscribe twice.
    if (Engine::ScrollRect* scroll = m_ScrollRect.Get(); scroll != nullptr && m_ScrollListener == 0) {
        m_ScrollListener = scroll->OnValueChanged.Connect(*this, [this](Engine::Vec2 p) { HandleScrolled(p); });
    }
}

void SimpleVirtualListController::OnDisable() {
    if (Engine::ScrollRect* scroll = m_ScrollRect.Get(); scroll != nullptr && m_ScrollListener != 0) {
        scroll->OnValueChanged.Disconnect(m_ScrollListener);
    }
    // Cleared even when the scroll view is gone, so the next OnEnable connects afresh and the call
    // from OnDestroy after a disable does nothing.
    m_ScrollListener = 0;
}

void SimpleVirtualListController::OnDestroy() {
    OnDisable();
}

void SimpleVirtualListController::HandleScrolled(Engine::Vec2 position) {
    // Only an exact repeat of the last position is skipped; the smallest movement still checks.
    if (position.x == m_CheckedPosition.x && position.y == m_CheckedPosition.y) {
        return;
    }
    m_CheckedPosition = position;
    CheckVisibility();
}

void SimpleVirtualListController::CheckVisibility() {
    const Engine::RectTransform* viewport = m_ViewportRoot.Get();
    if (viewport == nullptr) {
        return;
    }
    const Engine::Vec2 size = viewport->Size();
    const Engine::Vec3 at = viewport->GetObject().WorldPosition();
    // The viewport's position counts as the middle of its width but the base of its height. At
    // (500, 0) with size 400 × 800 and offset 128, the window is x from 300 up to 700 and y from
    // 128 up to 928, upper ends excluded.
    const float left = at.x - size.x * VirtualListDetail::HALF;
    const float bottom = at.y + m_ViewportYOffset;
    const auto inside = [&](float x, float y) {
        return x >= left && x < left + size.x && y >= bottom && y < bottom + size.y;
    };
    for (const auto& handle : m_LevelButtons) {
        LevelButtonBase* button = handle.Get();
        Engine::RectTransform* rect = button != nullptr ? button->RectTransform() : nullptr;
        if (rect == nullptr) {
            continue;
        }
        const Engine::Vec3 position = rect->GetObject().WorldPosition();
        const Engine::Vec2 buttonSize = rect->Size();
        // Tests the button's position and the point half its width right and its full height up,
        // so one crossing the lower edge still shows. In the window above, a 100 × 50 button at
        // (400, 100) fails the first test but passes the second with (450, 150).
        const bool visible = inside(position.x, position.y) ||
                             inside(position.x + buttonSize.x * VirtualListDetail::HALF, position.y + buttonSize.y);
        button->SetContentsActive(visible);
    }
}

} // namespace Orvel
