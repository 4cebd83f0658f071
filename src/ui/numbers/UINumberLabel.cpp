/*
 * Writes a number to a text label, either at once or as a count that advances frame by frame. Big
 * amounts that fit go through the integer methods, and the rest reach the label as finished text
 * from UnitFormatter. Setting a value or starting a count first stops the running routine, so two
 * counts never write to the label and the current value in turn. ChangeValueTo continues from that
 * current value.
 */
#include "ui/numbers/UINumberLabel.h"

#include <cmath>
#include <limits>

#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "engine/ui/Label.h"
#include "engine/values/CompositeFormat.h"
#include "toolkit/core/CoroutineExtensions.h"

namespace Orvel {
namespace NumberLabelDetail {

/// The slope at the start of the default curve, which makes it a quadratic ease-out from 0 to 1.
constexpr float EASE_OUT_START_SLOPE = 2;

} // namespace NumberLabelDetail

void UINumberLabel::DescribeFields(Engine::Fields& fields) {
    fields.Optional("AnimationCurve", m_CurveKeys);
}

void UINumberLabel::OnCreate() {
    m_AnimationCurve.keys.clear();
    for (const Engine::Vec3& key : m_CurveKeys) {
        // The one tangent given for a key is used on both its sides.
        m_AnimationCurve.keys.push_back({key.x, key.y, key.z, key.z});
    }
    if (m_AnimationCurve.IsEmpty()) {
        // Slopes of 2 at the start and 0 at the end give 2t - t * t, so at half the time 0.75 of
        // the change is shown.
        m_AnimationCurve.keys = {{0, 0, 0, NumberLabelDetail::EASE_OUT_START_SLOPE}, {1, 1, 0, 0}};
    }
}

void UINumberLabel::OnDestroy() {
    StopCountUp();
}

Engine::Label* UINumberLabel::Text() {
    if (m_Text.IsEmpty()) {
        m_Text = Engine::Handle<Engine::Label>(GetObject().GetComponent<Engine::Label>());
    }
    return m_Text.Get();
}

bool UINumberLabel::FitsCount(const Engine::BigInt& value) {
    // The upper bound is exclusive: 999998 fits and 999999 does not. For negative amounts the
    // 32-bit check is the one that decides.
    return value < Engine::BigInt(MAX_VALUE_HANDELED) && value.FitsInt32();
}

void UINumberLabel::StopCountUp() {
    CoroutineExtensions::KillCoroutine(*this, m_NumChangeRoutine);
}

void UINumberLabel::SetValue(int value) {
    m_CurrentValue = value;
    StopCountUp();
    SetText(std::to_string(value));
}

void UINumberLabel::SetValue(const Engine::BigInt& value, EUnitFormat format) {
    if (FitsCount(value)) {
        SetValue(value.ToInt32Saturated());
        return;
    }
    StopCountUp();
    // Already formatted, so it bypasses the label's own text format.
    SetTextDirect(UnitFormatter::GetFormattedAmount(value, format));
}

void UINumberLabel::ChangeValue(int prevValue, int newValue) {
    StopCountUp();
    m_NumChangeRoutine = StartRoutine(CountRoutine(prevValue, newValue));
}

void UINumberLabel::ChangeValue(const Engine::BigInt& prevValue, const Engine::BigInt& newValue, EUnitFormat format) {
    if (FitsCount(prevValue) && FitsCount(newValue)) {
        ChangeValue(prevValue.ToInt32Saturated(), newValue.ToInt32Saturated());
    } else {
        SetValue(newValue, format);
    }
}

void UINumberLabel::ChangeValueTo(int newValue) {
    ChangeValue(m_CurrentValue, newValue);
}

void UINumberLabel::SetText(std::string_view text) {
    SetTextDirect(m_TextFormatting ? Engine::FormatText(*m_TextFormatting, text) : std::string(text));
}

void UINumberLabel::SetTextDirect(std::string_view text) {
    if (Engine::Label* label = Text()) {
        label->SetText(text);
    }
}

Engine::Routine UINumberLabel::CountRoutine(int from, int to) {
    m_AnimatedTime = 0;
    const float duration = m_ChangeAnimationDuration;
    const float lastKeyTime = m_AnimationCurve.IsEmpty() ? 1 : m_AnimationCurve.keys.back().time;
    // Taken in double because the difference of two ints can exceed the int range.
    const double span = static_cast<double>(to) - static_cast<double>(from);
    while (m_AnimatedTime < duration) {
        // Stretches the elapsed share to the time of the last key, so a curve need not end at time
        // 1.
        const double progress = m_AnimationCurve.Evaluate(m_AnimatedTime / duration * lastKeyTime);
        // Truncates toward the starting value in both directions: 100 to 50 at progress 0.75 gives
        // 100 + trunc(-37.5) = 63.
        const int shown = from + static_cast<int>(std::trunc(progress * span));
        m_AnimatedTime += GetRuntime().GetTime().DeltaTime();
        SetText(std::to_string(shown));
        m_CurrentValue = shown;
        co_await Engine::Wait::EndOfFrame();
    }
    // The loop ends without having shown progress at the full duration, so the exact target is
    // written here. A count stopped early does not get this far and raises no completion event.
    SetText(std::to_string(to));
    m_CurrentValue = to;
    OnAnimationComplete.Invoke();
}

} // namespace Orvel
