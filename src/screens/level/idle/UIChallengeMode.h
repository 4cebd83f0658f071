#pragma once

#include <string>
#include <vector>

#include "engine/core/Handle.h"
#include "ui/panels/UIBehaviour.h"

namespace Engine {
class Image;
class Object;
} // namespace Engine

namespace Orvel {

class UILabel;

/// A challenge strip for the board: a bar, the time left and a row of marks ticked as goals are met.
class UIChallengeMode : public UIBehaviour {
public:
    void DescribeFields(Engine::Fields& fields) override;

    void SetVisibility(bool visible);
    bool IsVisible() const;
    void SetFill(float value);
    void SetTimeLeft(const std::string& text);
    /// Shows one mark for each of `max` goals and ticks the first `current` of them.
    void SetCompletionIndicator(int current, int max);

private:
    Engine::Handle<Engine::Image> m_FillImage;
    Engine::Handle<UILabel> m_TimeLeftLabel;
    std::vector<Engine::Handle<Engine::Object>> m_Indicators;
    std::vector<Engine::Handle<Engine::Object>> m_TickIcons;
};

} // namespace Orvel
