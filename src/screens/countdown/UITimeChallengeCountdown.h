#pragma once

#include <queue>
#include <string>
#include <string_view>

#include "engine/core/Handle.h"
#include "toolkit/events/Event.h"
#include "ui/panels/UIPanel.h"

namespace Orvel {

class UILabel;
class LocalizationManager;

/// Counts "3", "2", "1" and the start word before a challenge level (or an extra attempt) begins, each step
/// shrinking away, then tells its owner and closes.
class UITimeChallengeCountdown : public UIPanel {
public:
    static constexpr std::string_view START_MESSAGE_KEY = "game_mode_time_challenge_countdown_start_message";
    static constexpr float STEP_SECONDS = 1.4f;

    /// Raised once, when the count has run out or was cut short.
    ZarnTools::Event<> OnCountdownCompleted;

    void DescribeFields(Engine::Fields& fields) override;

    /// Shows the next step; the owner calls it once to begin.
    void StartCountingDown();
    /// Ends the count at once: tells the listeners, forgets them and closes the panel.
    void Kill();

    const std::string& StartLocalizedText() const { return m_StartLocalizedText; }

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    void HandleLanguageChanged();
    void HandleCountdownInterrupted();
    ZarnTools::Callback<> InterruptListener() {
        return ZarnTools::Callback<>(this, &UITimeChallengeCountdown::HandleCountdownInterrupted);
    }

    Engine::Handle<UILabel> m_CountdownText;
    Engine::Handle<LocalizationManager> m_Localization;
    float m_CountdownDuration = STEP_SECONDS;
    std::string m_StartLocalizedText = "Go!";
    std::queue<std::string> countdownStrings;
    bool m_Closed = false;
};

} // namespace Orvel
