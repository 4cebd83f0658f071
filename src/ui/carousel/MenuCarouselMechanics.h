#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/data/Fields.h"
#include "engine/math/Math.h"
#include "engine/tween/Tween.h"
#include "engine/ui/PointerEvents.h"
#include "ui/carousel/EMainHubSelection.h"

namespace Engine {
class RectTransform;
class ScrollRect;
} // namespace Engine

namespace Orvel {

class UICarouselMenuItem;
class UICarouselMenuPanel;

/// Turns drags on the hub's carousel into page changes and slides the strip of pages to the page in view. It sits
/// before the scroll view on the same object, takes the drags and hands them on to the scroll view.
class MenuCarouselMechanics : public Engine::Component, public Engine::IDragHandler {
public:
    static constexpr float DEFAULT_WIDTH = 1080;
    static constexpr float SCROLL_DELTA_MAGNITUDE = 250;
    static constexpr int PANELS_COUNT = 5;
    static constexpr float SWIPE_SLIDE_TIME = 0.5f;
    /// The settle after a drag that was stopped past the strip's end.
    static constexpr float OVERDRAG_SLIDE_TIME = 0.05f;

    void DescribeFields(Engine::Fields& fields) override;

    void Initialize(std::vector<Engine::Handle<UICarouselMenuItem>> items);
    /// Where a page of a section lies on the strip: (section - 2) pages from the centre.
    static Engine::Vec2 GetPositionOnScroll(EMainHubSelection selection);
    /// The strip's x that brings the page at `index` into view.
    static float GetItemTargetPositionX(int index);
    /// The position of the first page of the section; 0 when there is none.
    int GetIndexBySelection(EMainHubSelection selection) const;
    void SetCurrentElement(int element);
    int CurrentIndex() const { return m_CurrentIndex; }

    void ShowAllPanels();
    void InitializeSelected(int selected);
    void HideNotSelectedPanels(int selectedIndex);
    void TweenToPanel(EMainHubSelection selection, float tweenTime);
    void TweenTo(float targetPositionX, float tweenTime);
    void Next();
    void Back();

    void OnDragPossible(const Engine::PointerEvent& event) override;
    bool AcceptsDrag(Engine::Vec2 worldDelta) const override;
    void OnBeginDrag(const Engine::PointerEvent& event) override;
    void OnDrag(const Engine::PointerEvent& event) override;
    void OnEndDrag(const Engine::PointerEvent& event) override;

protected:
    void OnDestroy() override;

private:
    /// Free while the player may change section, clamped while a tutorial holds the hub on its page.
    void SetMovementType();
    bool IsClamped() const;
    Engine::ScrollRect* ActiveScroll() const;

    std::vector<Engine::Handle<UICarouselMenuItem>> m_Items;
    Engine::Handle<Engine::RectTransform> m_CarouselSection;
    Engine::Handle<Engine::ScrollRect> m_ScrollRect;
    int m_CurrentIndex = static_cast<int>(EMainHubSelection::Game);
    Engine::Vec2 m_StartScrollPosition;
    Engine::Vec2 m_EndScrollPosition;
    Engine::Handle<Engine::Tween> m_MoveToPanelTween;
    Engine::Handle<UICarouselMenuPanel> m_CarouselMenu;
};

} // namespace Orvel
