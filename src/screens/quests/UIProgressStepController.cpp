/*
 * Turns a task's target text into whole counts and places one labelled mark on the progress bar
 * for each. InitializeBarSteps clears the old marks, takes the counts from StepValues and stores
 * m_Target, by which InstantiateBarStep then positions each mark.
 */
#include "screens/quests/UIProgressStepController.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "engine/data/DataLoader.h"
#include "engine/ui/RectTransform.h"
#include "ui/controls/UILabel.h"

namespace Orvel {

void UIProgressStepController::DescribeFields(Engine::Fields& fields) {
    fields.Required("RootProggresSteps", m_RootProggresSteps);
    fields.Required("BarStep", m_BarStep);
}

std::vector<int> UIProgressStepController::StepValues(std::string_view targetValue) {
    std::vector<int> values;
    float target = 0.0F;
    const char* end = targetValue.data() + targetValue.size();
    const auto [stop, error] = std::from_chars(targetValue.data(), end, target);
    // The whole text must be a number, so "12a" is refused. Parsing also accepts "inf" and "nan",
    // hence the finite check, and 0 would pass the division test below with every divisor.
    if (error != std::errc() || stop != end || !std::isfinite(target) || target == 0.0F) {
        return values;
    }
    int divisor = 0;
    // The largest divisor wins: 8 gives 4, 9 gives 3, 10 gives 2, and 7 gives none and so no
    // marks.
    for (int n = MAX_BAR_STEP; n >= MIN_BAR_STEP; --n) {
        if (std::fmod(target, static_cast<float>(n)) == 0.0F) {
            divisor = n;
            break;
        }
    }
    if (divisor == 0) {
        return values;
    }
    constexpr float TENTH = 0.1F;
    const int step = MAX_FILL_AMOUNT_BAR / divisor;
    for (int k = 1; k <= divisor; ++k) {
        const float share = static_cast<float>(k * step) * TENTH * target * TENTH;
        if (share == std::floor(share)) {
            values.push_back(static_cast<int>(share));
        }
    }
    return values;
}

void UIProgressStepController::InitializeBarSteps(std::string_view targetValue) {
    ClearSteps();
    const std::vector<int> values = StepValues(targetValue);
    // Reset first because a failed parse leaves the variable untouched and would keep the previous
    // target. It must be set before the marks are made.
    m_Target = 0.0F;
    std::from_chars(targetValue.data(), targetValue.data() + targetValue.size(), m_Target);
    for (const int value : values) {
        InstantiateBarStep(value);
    }
}

void UIProgressStepController::InstantiateBarStep(int value) {
    Engine::Object* root = m_RootProggresSteps.Get();
    Engine::DataLoader* loader = GetRuntime().GetService<Engine::DataLoader>();
    if (root == nullptr || loader == nullptr || m_BarStep.IsEmpty()) {
        return;
    }
    Engine::Object* mark = loader->Instantiate(m_BarStep.value, root);
    if (mark == nullptr) {
        return;
    }
    if (UILabel* label = mark->GetComponentInChildren<UILabel>()) {
        label->SetRawText(std::to_string(value));
    }
    // A mark stands where the bar's fill reaches its count.
    if (auto* rect = mark->GetComponent<Engine::RectTransform>(); rect != nullptr && m_Target > 0.0F) {
        const float share = std::clamp(static_cast<float>(value) / m_Target, 0.0F, 1.0F);
        // Both horizontal anchors get the same share, so the mark keeps its place when the bar is
        // resized: a value of 5 with a target of 20 stands at 0.25.
        rect->SetAnchors({share, 0.0F}, {share, 1.0F});
        rect->SetAnchoredPosition({0.0F, 0.0F});
    }
}

void UIProgressStepController::ClearSteps() {
    Engine::Object* root = m_RootProggresSteps.Get();
    if (root == nullptr) {
        return;
    }
    // Going from the last child down keeps the remaining indices valid even if a child leaves the
    // list when destroyed.
    for (std::size_t i = root->ChildCount(); i-- > 0;) {
        root->Child(i).SetActive(false);
        root->Child(i).Destroy();
    }
}

} // namespace Orvel
