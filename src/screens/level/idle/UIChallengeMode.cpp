/*
 * Gives its owner plain setters for a challenge strip and keeps no state beyond its handles. Each
 * setter skips parts that are not there, as the fields are optional.
 */
#include "screens/level/idle/UIChallengeMode.h"

#include <algorithm>

#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "ui/controls/UILabel.h"

namespace Orvel {
namespace {

// Sets each object on or off, so a smaller count also hides marks shown before. A count of zero or
// less hides them all, and one beyond the list shows them all.
void ChallengeModeShowFirst(const std::vector<Engine::Handle<Engine::Object>>& objects, int count) {
    for (std::size_t index = 0; index < objects.size(); ++index) {
        if (Engine::Object* object = objects[index].Get()) {
            object->SetActive(static_cast<int>(index) < count);
        }
    }
}

} // namespace

void UIChallengeMode::DescribeFields(Engine::Fields& fields) {
    UIBehaviour::DescribeFields(fields);
    fields.Optional("FillImage", m_FillImage);
    fields.Optional("TimeLeftLabel", m_TimeLeftLabel);
    fields.Optional("Indicators", m_Indicators);
    fields.Optional("TickIcons", m_TickIcons);
}

void UIChallengeMode::SetVisibility(bool visible) {
    GetObject().SetActive(visible);
}

bool UIChallengeMode::IsVisible() const {
    return GetObject().IsActiveInHierarchy();
}

void UIChallengeMode::SetFill(float value) {
    if (Engine::Image* fill = m_FillImage.Get()) {
        fill->SetFillAmount(std::clamp(value, 0.0f, 1.0f));
    }
}

void UIChallengeMode::SetTimeLeft(const std::string& text) {
    if (UILabel* label = m_TimeLeftLabel.Get()) {
        label->SetRawText(text);
    }
}

// With 2 of 3 goals met, the first three indicators and the first two ticks are on, and the rest
// of both lists is off.
void UIChallengeMode::SetCompletionIndicator(int current, int max) {
    ChallengeModeShowFirst(m_Indicators, max);
    ChallengeModeShowFirst(m_TickIcons, current);
}

} // namespace Orvel
