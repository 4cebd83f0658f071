#pragma once

#include <string_view>

#include "engine/core/Handle.h"
#include "screens/gameover/UIGameOverChallengePanel.h"

namespace Orvel {

/// The tap challenge's result scroll, with the taps the level took.
class UIGameOverTapChallenge final : public UIGameOverChallengePanel {
public:
    static constexpr std::string_view MOVES_FORMAT = "{0} / {1}";

    void DescribeFields(Engine::Fields& fields) override;

protected:
    void Initialize() override;

private:
    Engine::Handle<UILabel> m_PlayerMovesLabel;
    Engine::Handle<UILabel> m_PlayerMovesNumber;
};

/// The time challenge's result scroll, with the seconds the level took.
class UIGameOverTimeChallenge final : public UIGameOverChallengePanel {
public:
    static constexpr std::string_view TIME_FORMAT = "{0} s";

    void DescribeFields(Engine::Fields& fields) override;

    /// The whole seconds shown for a level of `maxTime` seconds finished with `timeLeft` left: rounded up, at most
    /// the limit.
    static int SecondsUsed(float maxTime, float timeLeft);

protected:
    void Initialize() override;

private:
    Engine::Handle<UILabel> m_CompletionTimeLabel;
    Engine::Handle<UILabel> m_CompletionTime;
};

} // namespace Orvel
