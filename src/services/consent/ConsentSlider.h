#pragma once

#include "engine/ui/Slider.h"

namespace Engine {
class Image;
}

namespace Orvel {

/// The on/off switch of the consent canvas: a slider from 0 to 1 whose knob a tap flips and a drag moves. Its
/// answer is the side its knob stands on, from the start.
class ConsentSlider final : public Engine::Slider {
public:
    void DescribeFields(Engine::Fields& fields) override;

    bool IsEnabled() const { return m_IsEnabled; }

    void OnBeginDrag(const Engine::PointerEvent& event) override;
    void OnDrag(const Engine::PointerEvent& event) override;
    void OnPointerUp(const Engine::PointerEvent& event) override;

    /// Reads the answer from the knob's side, tints the knob and reports a change.
    void ReadSliderValue();

protected:
    void OnCreate() override;

private:
    void ShowHandleColor();

    Engine::Handle<Engine::Image> handleImage;
    Engine::Color handleColorOn = Engine::Color::White();
    Engine::Color handleColorOff = Engine::Color::White();
    bool sliderMoved = false;
    bool prevEnabledState = true;
    bool m_IsEnabled = true;
};

} // namespace Orvel
