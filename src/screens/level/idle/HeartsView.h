#pragma once

#include <string_view>
#include <vector>

#include "engine/core/Handle.h"
#include "ui/panels/UIBehaviour.h"

namespace Engine {
class Animator;
class Object;
} // namespace Engine

namespace Orvel {

/// A row of hearts for the lives of a level: a lost life fades the next heart, a refill brings hearts back.
class HeartsView : public UIBehaviour {
public:
    static constexpr std::string_view HEART_FADE_TRIGGER = "Fade";
    static constexpr std::string_view HEART_IDLE_TRIGGER = "Idle";

    void DescribeFields(Engine::Fields& fields) override;

    /// Fades the heart at the index and moves the index on while it is inside the row.
    void DecreaseHearts();
    void HandleLivesChanged(int previous, int current);

    int HeartsIterator() const { return m_HeartsIterator; }

protected:
    void OnCreate() override;
    void OnStart() override;

private:
    void FireTrigger(std::size_t heart, std::string_view trigger);

    std::vector<Engine::Handle<Engine::Object>> m_Hearts;
    std::vector<Engine::Handle<Engine::Animator>> m_HeartAnimators;
    int m_HeartsIterator = 0;
};

} // namespace Orvel
