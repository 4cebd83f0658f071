#pragma once

#include "engine/core/Signal.h"
#include "engine/ui/Selectable.h"

namespace Engine {

class RectTransform;

enum class SliderDirection { LeftToRight, RightToLeft, BottomToTop, TopToBottom };
template <> struct EnumNames<SliderDirection> {
    static constexpr std::array<std::pair<std::string_view, SliderDirection>, 4> Names{{
        {"LeftToRight", SliderDirection::LeftToRight},
        {"RightToLeft", SliderDirection::RightToLeft},
        {"BottomToTop", SliderDirection::BottomToTop},
        {"TopToBottom", SliderDirection::TopToBottom},
    }};
};

/// A value between a minimum and a maximum, set by tapping or dragging along a track. The fill rectangle
/// stretches from the start to the value and the handle sits at the value; the track is the handle's parent
/// rectangle (or the fill's, or the slider's own).
class Slider : public Selectable, public IDragHandler {
public:
    void DescribeFields(Fields& fields) override;

    float Min() const { return m_Min; }
    float Max() const { return m_Max; }
    void SetRange(float min, float max);
    bool WholeNumbers() const { return m_WholeNumbers; }
    void SetWholeNumbers(bool whole);
    float Value() const { return m_Value; }
    void SetValue(float value) { Set(value, true); }
    void SetValueWithoutNotify(float value) { Set(value, false); }
    /// The value as 0 at the minimum and 1 at the maximum.
    float NormalizedValue() const;
    void SetNormalizedValue(float t) { SetValue(Lerp(m_Min, m_Max, Clamp01(t))); }
    SliderDirection Direction() const { return m_Direction; }
    void SetDirection(SliderDirection direction);
    void SetFillRect(RectTransform* fill);
    void SetHandleRect(RectTransform* handle);

    /// Raised with the new value whenever it changes (not by `SetValueWithoutNotify`).
    Signal<float> OnValueChanged;

    void OnPointerDown(const PointerEvent& event) override;
    bool AcceptsDrag(Vec2 worldDelta) const override;
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;

protected:
    void OnCreate() override;

private:
    bool IsHorizontal() const;
    bool IsReversed() const;
    RectTransform* TrackRect() const;
    /// The pointer's place along the track, in the track's local units.
    float AlongTrack(Vec2 world) const;
    void SetFromPointer(Vec2 world);
    void Set(float value, bool notify);
    void UpdateVisuals();

    float m_Min = 0;
    float m_Max = 1;
    float m_Value = 0;
    bool m_WholeNumbers = false;
    SliderDirection m_Direction = SliderDirection::LeftToRight;
    Handle<RectTransform> m_FillRect;
    Handle<RectTransform> m_HandleRect;
    /// Where on the handle the finger took it, so that the handle does not jump to the finger.
    float m_GrabOffset = 0;
};

} // namespace Engine
