/*
 * Turns a continuous slider into a yes/no answer by comparing the knob with the middle. A drag or
 * a value change marks the press as a movement, and the release uses that mark to decide whether
 * to flip the knob. Drags and releases both end in ReadSliderValue, which keeps the answer, the
 * tint and the change report in step.
 */
#include "services/consent/ConsentSlider.h"

#include "engine/ui/Image.h"
#include "services/analytics/AnalyticsReporter.h"
#include "services/core/ServiceLinks.h"

namespace Orvel {
namespace ConsentSwitch {
// The comparison is strict, so a knob at exactly 0.5 reads as off.
constexpr float MIDDLE = 0.5f;
}

void ConsentSlider::DescribeFields(Engine::Fields& fields) {
    Slider::DescribeFields(fields);
    fields.Optional("handleImage", handleImage);
    fields.Optional("handleColorOn", handleColorOn);
    fields.Optional("handleColorOff", handleColorOff);
}

void ConsentSlider::OnCreate() {
    Slider::OnCreate();
    OnValueChanged.Connect(*this, [this](float) { sliderMoved = true; });
    // The answer starts as the knob stands, so what the player sees is what is granted.
    m_IsEnabled = NormalizedValue() > ConsentSwitch::MIDDLE;
    // Starting equal to the answer keeps the first read from reporting a change the player did not
    // make.
    prevEnabledState = m_IsEnabled;
    ShowHandleColor();
}

void ConsentSlider::OnBeginDrag(const Engine::PointerEvent& event) {
    Slider::OnBeginDrag(event);
    sliderMoved = true;
}

void ConsentSlider::OnDrag(const Engine::PointerEvent& event) {
    Slider::OnDrag(event);
    ReadSliderValue();
}

void ConsentSlider::OnPointerUp(const Engine::PointerEvent& event) {
    Slider::OnPointerUp(event);
    if (!sliderMoved) {
        // An unmoved press is a tap and goes to the far end: 0.8 becomes 0, 0.3 becomes 1.
        SetNormalizedValue(NormalizedValue() > ConsentSwitch::MIDDLE ? 0.0f : 1.0f);
    }
    // Cleared after the flip, since setting the value can raise OnValueChanged and set the mark
    // again; left set, it would make the next tap look like a drag.
    sliderMoved = false;
    ReadSliderValue();
}

void ConsentSlider::ReadSliderValue() {
    m_IsEnabled = NormalizedValue() > ConsentSwitch::MIDDLE;
    ShowHandleColor();
    // Only crossing the middle is reported: a drag through 0.4, 0.6 and 0.7 logs one change.
    if (m_IsEnabled != prevEnabledState) {
        if (AnalyticsReporter* analytics = ServiceLinks::Get().analytics) {
            analytics->LogConsentChanged(GetObject().Name());
        }
    }
    prevEnabledState = m_IsEnabled;
}

void ConsentSlider::ShowHandleColor() {
    if (Engine::Image* handle = handleImage.Get()) {
        handle->SetColor(m_IsEnabled ? handleColorOn : handleColorOff);
    }
}

} // namespace Orvel
