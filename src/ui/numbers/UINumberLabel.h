#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"
#include "engine/data/Fields.h"
#include "engine/tween/Ease.h"
#include "engine/values/BigInt.h"
#include "toolkit/events/Event.h"
#include "ui/numbers/UnitFormatter.h"

namespace Engine {
class Label;
}

namespace Orvel {

/// Shows an amount: small changes count up or down along a curve over a second, large amounts show at once in the
/// player's style. The style is passed in by the caller (the player profile's choice).
class UINumberLabel : public Engine::Component {
public:
    static constexpr int MAX_VALUE_HANDELED = 999999;
    static constexpr float CHANGE_ANIMATION_DURATION = 1;

    ZarnTools::Event<> OnAnimationComplete;

    void DescribeFields(Engine::Fields& fields) override;

    void SetValue(int value);
    /// Amounts that fit the count-up go to `SetValue(int)`; larger ones, and negative ones beyond 32 bits, show at
    /// once, formatted in `format`.
    void SetValue(const Engine::BigInt& value, EUnitFormat format);
    void ChangeValue(int prevValue, int newValue);
    /// Counts when both amounts fit the count-up; otherwise shows the new one at once (no completion event).
    void ChangeValue(const Engine::BigInt& prevValue, const Engine::BigInt& newValue, EUnitFormat format);
    void ChangeValueTo(int newValue);
    /// Writes the text through the label's format when one is set.
    void SetText(std::string_view text);
    void SetTextDirect(std::string_view text);
    void SetTextFormatting(std::optional<std::string> format) { m_TextFormatting = std::move(format); }
    /// Stops a running count-up where it stands.
    void StopCountUp();

    int CurrentValue() const { return m_CurrentValue; }
    bool IsCounting() const { return m_NumChangeRoutine.IsRunning(); }
    /// The rich-text field on the label's own object.
    Engine::Label* Text();

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    /// Whether an amount fits the integer paths (below the largest counted value and within 32 bits).
    static bool FitsCount(const Engine::BigInt& value);
    Engine::Routine CountRoutine(int from, int to);

    float m_ChangeAnimationDuration = CHANGE_ANIMATION_DURATION;
    /// Keys of the curve as "time value tangent"; a quadratic ease-out when none are given.
    std::vector<Engine::Vec3> m_CurveKeys;
    Engine::Curve m_AnimationCurve;
    Engine::Handle<Engine::Label> m_Text;
    std::optional<std::string> m_TextFormatting;
    float m_AnimatedTime = 0;
    Engine::RoutineHandle m_NumChangeRoutine;
    int m_CurrentValue = 0;
};

} // namespace Orvel
