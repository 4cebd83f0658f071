/*
 * Passes drags on to a scroll view and, when a drag ends, picks a page and slides the strip to it.
 * A drag or slide first shows all pages, the release settles m_CurrentIndex, and the end of the
 * slide hides every page but that one. Sections and list positions are used as the same number, so
 * the list given to Initialize has to follow the order of EMainHubSelection. Initialize comes
 * before the first drag or slide, since it supplies the pages.
 */
#include "ui/carousel/MenuCarouselMechanics.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "shell/app/OrvelApp.h"
#include "ui/carousel/UICarouselMenuItem.h"
#include "ui/carousel/UICarouselMenuPanel.h"
#include "ui/panels/UIManager.h"

namespace Orvel {
namespace {

// Game is 2, which puts it at x 0 with two pages on either side.
constexpr int CarouselCentreIndex = static_cast<int>(EMainHubSelection::Game);
/// How far the strip may be dragged before the drag stops: the outermost page's position.
constexpr float CarouselMaxDragX =
    (MenuCarouselMechanics::PANELS_COUNT - 1 - CarouselCentreIndex) * MenuCarouselMechanics::DEFAULT_WIDTH;

// A single permission, the one for the Challenges action, decides for swiping as a whole,
// whichever section the swipe would reach.
bool CarouselMaySwipe() {
    return OrvelApp::Instance().GetGlobalGameplayCore().PlayerActionsManager().CanPerformAction(
        EPlayerActionType::Challenges);
}

} // namespace

void MenuCarouselMechanics::DescribeFields(Engine::Fields& fields) {
    fields.Required("CarouselSection", m_CarouselSection);
    fields.Required("ScrollRect", m_ScrollRect);
}

// Without a UIManager the panel handle stays empty: swipes still change the page, but OnScrolled
// is not raised.
void MenuCarouselMechanics::Initialize(std::vector<Engine::Handle<UICarouselMenuItem>> items) {
    m_Items = std::move(items);
    if (UIManager* manager = UIManager::Existing()) {
        m_CarouselMenu =
            Engine::Handle<UICarouselMenuPanel>(manager->GetPanel<UICarouselMenuPanel>(PanelID::CarouselMainMenu));
    }
}

// Pages run from left to right: Shop lies at (0 - 2) * 1080 = -2160 and Quests at (3 - 2) * 1080 =
// 1080.
Engine::Vec2 MenuCarouselMechanics::GetPositionOnScroll(EMainHubSelection selection) {
    if (selection == EMainHubSelection::Game) {
        return {0, 0};
    }
    const int index = std::clamp(static_cast<int>(selection), 0, PANELS_COUNT - 1);
    return {static_cast<float>(index - CarouselCentreIndex) * DEFAULT_WIDTH, 0};
}

// The strip moves against the page's own offset: Quests, index 3, lies at 1080, so the strip goes
// to (3 - 2) * -1080 = -1080. An index out of range gets the position of the nearest end page.
float MenuCarouselMechanics::GetItemTargetPositionX(int index) {
    return static_cast<float>(std::clamp(index, 0, PANELS_COUNT - 1) - CarouselCentreIndex) * -DEFAULT_WIDTH;
}

int MenuCarouselMechanics::GetIndexBySelection(EMainHubSelection selection) const {
    for (std::size_t i = 0; i < m_Items.size(); ++i) {
        const UICarouselMenuItem* item = m_Items[i].Get();
        if (item != nullptr && item->Section() == selection) {
            return static_cast<int>(i);
        }
    }
    return 0;
}

void MenuCarouselMechanics::SetCurrentElement(int element) {
    // With no pages the upper bound is max(0, -1) = 0, which keeps the clamp's bounds in order and
    // gives index 0.
    m_CurrentIndex = std::clamp(element, 0, std::max(0, static_cast<int>(m_Items.size()) - 1));
}

void MenuCarouselMechanics::ShowAllPanels() {
    for (const auto& item : m_Items) {
        if (UICarouselMenuItem* page = item.Get()) {
            page->Show();
        }
    }
}

void MenuCarouselMechanics::InitializeSelected(int selected) {
    for (std::size_t i = 0; i < m_Items.size(); ++i) {
        UICarouselMenuItem* page = m_Items[i].Get();
        if (page == nullptr) {
            continue;
        }
        if (static_cast<int>(i) == selected) {
            page->Initialize();
        } else {
            page->UnInitialize();
        }
    }
}

void MenuCarouselMechanics::HideNotSelectedPanels(int selectedIndex) {
    for (std::size_t i = 0; i < m_Items.size(); ++i) {
        UICarouselMenuItem* page = m_Items[i].Get();
        if (page == nullptr) {
            continue;
        }
        if (static_cast<int>(i) == selectedIndex) {
            page->Show();
        } else {
            page->Hide();
        }
    }
}

void MenuCarouselMechanics::TweenToPanel(EMainHubSelection selection, float tweenTime) {
    // Every page is switched on first, so those the strip passes on the way can be seen.
    ShowAllPanels();
    const int index = GetIndexBySelection(selection);
    InitializeSelected(index);
    const float targetX = GetItemTargetPositionX(index);
    // Set before the slide starts, because the completion callback reads it to decide which page
    // stays shown.
    m_CurrentIndex = static_cast<int>(selection);
    TweenTo(targetX, tweenTime);
}

void MenuCarouselMechanics::TweenTo(float targetPositionX, float tweenTime) {
    // An earlier slide is stopped first; otherwise two tweens would both write the strip's x.
    if (Engine::Tween* running = m_MoveToPanelTween.Get()) {
        running->Kill(false);
    }
    m_MoveToPanelTween.Reset();
    Engine::RectTransform* strip = m_CarouselSection.Get();
    if (strip == nullptr) {
        return;
    }
    // The callbacks run on later frames, so they hold handles and check them, in case the strip or
    // this component is gone by then.
    Engine::Handle<Engine::RectTransform> stripHandle(strip);
    Engine::Tween& tween =
        GetRuntime()
            .Tweens()
            .To<float>([stripHandle] { return stripHandle ? stripHandle->AnchoredPosition().x : 0.0f; },
                       [stripHandle](const float& x) {
                           if (Engine::RectTransform* rect = stripHandle.Get()) {
                               // Only x is driven, rounded to whole units; y keeps its present
                               // value.
                               rect->SetAnchoredPosition({std::round(x), rect->AnchoredPosition().y});
                           }
                       },
                       targetPositionX, tweenTime)
            .SetTarget(*this);
    Engine::Handle<MenuCarouselMechanics> self(this);
    tween.OnComplete([self] {
        if (MenuCarouselMechanics* mechanics = self.Get()) {
            mechanics->m_MoveToPanelTween.Reset();
            mechanics->HideNotSelectedPanels(mechanics->m_CurrentIndex);
        }
    });
    m_MoveToPanelTween = Engine::Handle<Engine::Tween>(tween);
}

void MenuCarouselMechanics::Next() {
    SetCurrentElement(m_CurrentIndex + 1);
}

void MenuCarouselMechanics::Back() {
    SetCurrentElement(m_CurrentIndex - 1);
}

// Null while the scroll view is switched off, which keeps further drag events from it after a stop
// past the end.
Engine::ScrollRect* MenuCarouselMechanics::ActiveScroll() const {
    Engine::ScrollRect* scroll = m_ScrollRect.Get();
    return scroll != nullptr && scroll->IsEnabled() ? scroll : nullptr;
}

void MenuCarouselMechanics::SetMovementType() {
    if (Engine::ScrollRect* scroll = m_ScrollRect.Get()) {
        scroll->SetMovement(CarouselMaySwipe() ? Engine::ScrollMovement::Unrestricted
                                               : Engine::ScrollMovement::Clamped);
    }
}

bool MenuCarouselMechanics::IsClamped() const {
    const Engine::ScrollRect* scroll = m_ScrollRect.Get();
    return scroll != nullptr && scroll->Movement() == Engine::ScrollMovement::Clamped;
}

void MenuCarouselMechanics::OnDragPossible(const Engine::PointerEvent& event) {
    if (Engine::ScrollRect* scroll = ActiveScroll()) {
        scroll->OnDragPossible(event);
    }
}

bool MenuCarouselMechanics::AcceptsDrag(Engine::Vec2 worldDelta) const {
    const Engine::ScrollRect* scroll = m_ScrollRect.Get();
    return scroll == nullptr || scroll->AcceptsDrag(worldDelta);
}

void MenuCarouselMechanics::OnBeginDrag(const Engine::PointerEvent& event) {
    SetMovementType();
    ShowAllPanels();
    m_StartScrollPosition = event.screenPosition;
    if (Engine::ScrollRect* scroll = ActiveScroll()) {
        scroll->OnBeginDrag(event);
    }
}

void MenuCarouselMechanics::OnDrag(const Engine::PointerEvent& event) {
    Engine::ScrollRect* scroll = ActiveScroll();
    if (scroll == nullptr) {
        return;
    }
    scroll->OnDrag(event);
    const Engine::RectTransform* strip = m_CarouselSection.Get();
    // The limit is (5 - 1 - 2) * 1080 = 2160, where an end page is in view. Past it the scroll
    // view gets its end of drag early and is switched off. Later steps of the same drag return at
    // the top, and the disabled state tells OnEndDrag what happened.
    if (strip != nullptr && std::abs(strip->AnchoredPosition().x) > CarouselMaxDragX) {
        scroll->OnEndDrag(event);
        scroll->SetEnabled(false);
    }
}

void MenuCarouselMechanics::OnEndDrag(const Engine::PointerEvent& event) {
    SetMovementType();
    m_EndScrollPosition = event.screenPosition;
    Engine::ScrollRect* scroll = m_ScrollRect.Get();
    const bool stoppedPastEnd = scroll != nullptr && !scroll->IsEnabled();
    if (!stoppedPastEnd && scroll != nullptr) {
        scroll->OnEndDrag(event);
        scroll->StopMovement();
    }
    // While clamped, a release neither changes the page nor starts a slide.
    if (IsClamped()) {
        return;
    }
    const Engine::Vec2 travel = m_EndScrollPosition - m_StartScrollPosition;
    if (std::hypot(travel.x, travel.y) > SCROLL_DELTA_MAGNITUDE) {
        // Dragging right brings in the page on the left. From x 800 to 400 the travel is -400,
        // longer than 250, so Game (2) becomes Quests (3). On the last page the clamp keeps 4, and
        // listeners are still told the section.
        SetCurrentElement(travel.x > 0 ? m_CurrentIndex - 1 : m_CurrentIndex + 1);
        if (UICarouselMenuPanel* panel = m_CarouselMenu.Get()) {
            panel->OnScrolled.Invoke(static_cast<EMainHubSelection>(m_CurrentIndex));
        }
    }
    float slideTime = SWIPE_SLIDE_TIME;
    if (stoppedPastEnd) {
        // The flag is set only when the scroll view exists, so no null check is needed here.
        scroll->SetEnabled(true);
        slideTime = OVERDRAG_SLIDE_TIME;
    }
    // This also follows a drag too short to change the page, and then slides the strip back to
    // where it belongs.
    TweenToPanel(static_cast<EMainHubSelection>(m_CurrentIndex), slideTime);
}

void MenuCarouselMechanics::OnDestroy() {
    if (Engine::Tween* running = m_MoveToPanelTween.Get()) {
        running->Kill(false);
    }
}

} // namespace Orvel
