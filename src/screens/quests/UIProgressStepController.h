#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/data/Fields.h"

namespace Orvel {

/// The marks along a quest's progress bar: up to four evenly spaced counts toward the task's target, shown only
/// where the count is a whole number.
class UIProgressStepController : public Engine::Component {
public:
    static constexpr int MAX_FILL_AMOUNT_BAR = 60;
    static constexpr int MAX_BAR_STEP = 4;
    static constexpr int MIN_BAR_STEP = 2;

    void DescribeFields(Engine::Fields& fields) override;

    /// Replaces the marks of an earlier call with those of `targetValue`.
    void InitializeBarSteps(std::string_view targetValue);
    void InstantiateBarStep(int value);

    /// The counts the marks of a target show, in order; none for a target that is no number, is 0 or has no
    /// divisor among 4, 3 and 2.
    static std::vector<int> StepValues(std::string_view targetValue);

private:
    void ClearSteps();

    Engine::Handle<Engine::Object> m_RootProggresSteps;
    Engine::TemplateName m_BarStep;
    /// The target of the marks shown, which places them along the bar.
    float m_Target = 0.0F;
};

} // namespace Orvel
