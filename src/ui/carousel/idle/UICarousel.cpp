/*
 * Moves a strip of content so that the current element settles in the middle slot of the viewport.
 * Initialize supplies the elements and must run first, since until then the update does nothing
 * and an index can only clamp to 0. Buttons and SetCurrentElement change just the index; the
 * update then eases the content towards the position derived from it. While dragging the flow
 * reverses, and the content's position decides the index.
 */
#include "ui/carousel/idle/UICarousel.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Runtime.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "ui/carousel/UICarouselItem.h"
#include "ui/controls/UIButton.h"

namespace Orvel {
namespace {

/// Critically damped easing of `current` towards `target`, with its speed capped.
float CarouselSmoothDamp(float current, float target, float& velocity, float smoothTime, float maxSpeed,
                         float deltaTime) {
    smoothTime = std::max(0.0001f, smoothTime);
    const float omega = 2.0f / smoothTime;
    // The polynomial below approximates e^x, so decay stays between 0 and 1 however long the frame
    // is.
    const float x = omega * deltaTime;
    const float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    // Capping the distance caps the speed: with the defaults 1000 * 0.2 = 200, so a strip 500 away
    // eases as if it were 200 away.
    const float maxChange = maxSpeed * smoothTime;
    const float change = std::clamp(current - target, -maxChange, maxChange);
    const float clampedTarget = current - change;
    const float temp = (velocity + omega * change) * deltaTime;
    velocity = (velocity - omega * temp) * decay;
    float result = clampedTarget + (change + temp) * decay;
    // Never overshoot the target.
    if ((target - current > 0) == (result > target)) {
        result = target;
        velocity = 0;
    }
    return result;
}

} // namespace

void UICarousel::DescribeFields(Engine::Fields& fields) {
    fields.Optional("RightButton", m_RightButton);
    fields.Optional("LeftButton", m_LeftButton);
    fields.Required("ScrollRect", m_ScrollRect);
    fields.Required("Content", m_Content);
    fields.Optional("ElementsOnScroll", m_ElementsOnScroll);
    fields.Optional("SmoothTime", m_SmoothTime);
    fields.Optional("MaxSpeed", m_MaxSpeed);
}

void UICarousel::Initialize(std::vector<Engine::Handle<UICarouselItem>> elements) {
    m_Elements = std::move(elements);
    m_Initialized = true;
    // The stored index is clamped again because the list has just changed: the default 1 becomes 0
    // when there is a single element.
    SetCurrentElement(m_CurrentElement);
    BindButtons(true);
}

void UICarousel::SetCurrentElement(int element) {
    // The inner max keeps the upper bound at 0 for an empty list; std::clamp is undefined when its
    // upper bound is below its lower one.
    m_CurrentElement = std::clamp(element, 0, std::max(0, static_cast<int>(m_Elements.size()) - 1));
}

float UICarousel::ElementWidth() const {
    const Engine::ScrollRect* scroll = m_ScrollRect.Get();
    const Engine::RectTransform* view = scroll != nullptr ? scroll->Viewport() : nullptr;
    return view != nullptr ? view->Size().x / static_cast<float>(std::max(1, m_ElementsOnScroll)) : 0.0f;
}

float UICarousel::TargetPositionX(int element) const {
    // With 3 in view and a 900 wide viewport each element is 300 wide: element 2 has element 1 as
    // its leftmost neighbour, giving x = -300, while element 0 gives +300.
    const int firstInView = element - (std::max(1, m_ElementsOnScroll) - 1) / 2;
    return -static_cast<float>(firstInView) * ElementWidth();
}

int UICarousel::NearestElement(float positionX) const {
    const float width = ElementWidth();
    // Without a viewport, or before it has a size, there is nothing to divide by, so the index
    // stays as it is.
    if (width <= 0) {
        return m_CurrentElement;
    }
    // Inverse of TargetPositionX: at 300 per element, x = -310 rounds to 1 and the middle slot
    // adds 1, giving element 2. The result may lie outside the list; SetCurrentElement clamps it.
    const int firstInView = static_cast<int>(std::lround(-positionX / width));
    return firstInView + (std::max(1, m_ElementsOnScroll) - 1) / 2;
}

void UICarousel::OnUpdate() {
    Engine::RectTransform* content = m_Content.Get();
    if (!m_Initialized || content == nullptr) {
        return;
    }
    const Engine::Vec2 position = content->AnchoredPosition();
    if (m_Mode == ECarouselMode::Dragging) {
        SetCurrentElement(NearestElement(position.x));
        return;
    }
    // Braking lasts one update: it fixes the index, then falls through so that easing starts in
    // the same frame.
    if (m_Mode == ECarouselMode::Braking) {
        SetCurrentElement(NearestElement(position.x));
        m_Mode = ECarouselMode::SnapToIndex;
    }
    const float x = CarouselSmoothDamp(position.x, TargetPositionX(m_CurrentElement), m_SmoothVelocity, m_SmoothTime,
                                       m_MaxSpeed, GetRuntime().GetTime().UnscaledDeltaTime());
    content->SetAnchoredPosition({x, position.y});
}

void UICarousel::HandleRightPressed(UIButton& /*button*/) {
    Next();
}

void UICarousel::HandleLeftPressed(UIButton& /*button*/) {
    Back();
}

void UICarousel::BindButtons(bool bind) {
    const ZarnTools::Callback<UIButton&> right(this, &UICarousel::HandleRightPressed);
    const ZarnTools::Callback<UIButton&> left(this, &UICarousel::HandleLeftPressed);
    if (UIButton* button = m_RightButton.Get()) {
        // Removing before adding keeps a single subscription if Initialize is called again, so one
        // press still moves one step.
        button->OnPressed.RemoveListener(right);
        if (bind) {
            button->OnPressed.AddListener(right);
        }
    }
    if (UIButton* button = m_LeftButton.Get()) {
        button->OnPressed.RemoveListener(left);
        if (bind) {
            button->OnPressed.AddListener(left);
        }
    }
}

void UICarousel::OnDestroy() {
    BindButtons(false);
}

} // namespace Orvel
