#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/data/Fields.h"
#include "ui/carousel/idle/ECarouselMode.h"

namespace Engine {
class RectTransform;
class ScrollRect;
} // namespace Engine

namespace Orvel {

class UIButton;
class UICarouselItem;

/// A strip of equal elements, a few in view at once, that snaps to one element; the arrow buttons step through them.
/// It stays still until it is given its elements.
class UICarousel : public Engine::Component {
public:
    static constexpr int DEFAULT_ELEMENTS_ON_SCROLL = 3;
    static constexpr float DEFAULT_SMOOTH_TIME = 0.2f;
    static constexpr float DEFAULT_MAX_SPEED = 1000;

    void DescribeFields(Engine::Fields& fields) override;

    void Initialize(std::vector<Engine::Handle<UICarouselItem>> elements);
    bool IsInitialized() const { return m_Initialized; }

    int CurrentElement() const { return m_CurrentElement; }
    void SetCurrentElement(int element);
    ECarouselMode Mode() const { return m_Mode; }
    void SetMode(ECarouselMode mode) { m_Mode = mode; }
    void Next() { SetCurrentElement(m_CurrentElement + 1); }
    void Back() { SetCurrentElement(m_CurrentElement - 1); }

    /// The content's x that puts `element` in the middle slot of the view.
    float TargetPositionX(int element) const;
    /// The element nearest to the middle slot at content x `positionX`.
    int NearestElement(float positionX) const;

protected:
    void OnUpdate() override;
    void OnDestroy() override;

private:
    float ElementWidth() const;
    void HandleRightPressed(UIButton& button);
    void HandleLeftPressed(UIButton& button);
    void BindButtons(bool bind);

    Engine::Handle<UIButton> m_RightButton;
    Engine::Handle<UIButton> m_LeftButton;
    Engine::Handle<Engine::ScrollRect> m_ScrollRect;
    Engine::Handle<Engine::RectTransform> m_Content;
    int m_ElementsOnScroll = DEFAULT_ELEMENTS_ON_SCROLL;
    std::vector<Engine::Handle<UICarouselItem>> m_Elements;
    float m_SmoothTime = DEFAULT_SMOOTH_TIME;
    float m_MaxSpeed = DEFAULT_MAX_SPEED;
    float m_SmoothVelocity = 0;
    int m_CurrentElement = 1;
    ECarouselMode m_Mode = ECarouselMode::SnapToIndex;
    bool m_Initialized = false;
};

} // namespace Orvel
