/*
 * Runs a queue of texts through one label, shrinking each to nothing before showing the next.
 * Creation fills the queue, and `StartCountingDown` takes one entry and is called again by the end
 * of that entry's tween. An empty queue leads to `Kill`, which raises the completion event and
 * closes the panel. A return to the main hub takes the same way out, so the owner hears of an
 * interrupted count just as it does of a finished one.
 */
#include "screens/countdown/UITimeChallengeCountdown.h"

#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "engine/tween/Tween.h"
#include "screens/common/ActiveGameLinks.h"
#include "toolkit/localization/LocalizationManager.h"
#include "ui/controls/UILabel.h"

namespace Orvel {

void UITimeChallengeCountdown::DescribeFields(Engine::Fields& fields) {
    UIPanel::DescribeFields(fields);
    fields.Required("CountdownText", m_CountdownText);
}

void UITimeChallengeCountdown::OnCreate() {
    UIPanel::OnCreate();
    if (LocalizationManager* localization = LocalizationManager::Instance()) {
        m_Localization = Engine::Handle<LocalizationManager>(localization);
        localization->OnLanguageChanged.AddListener(
            ZarnTools::Callback<>(this, &UITimeChallengeCountdown::HandleLanguageChanged));
    }
    // The start word has to be fetched before the queue is filled, because the queue stores its
    // own copy. Without a localization manager the default "Go!" stays.
    HandleLanguageChanged();
    countdownStrings = {};
    for (const char* step : {"3", "2", "1"}) {
        countdownStrings.emplace(step);
    }
    countdownStrings.push(m_StartLocalizedText);
    if (const ActiveGameLinks& game = ActiveGameLinks::Get(); game.addBackToMainHubListener) {
        game.addBackToMainHubListener(InterruptListener());
    }
}

void UITimeChallengeCountdown::OnDestroy() {
    // The handle kept at creation is used here, so the listener is taken off the same manager it
    // was added to, if that one still exists.
    if (LocalizationManager* localization = m_Localization.Get()) {
        localization->OnLanguageChanged.RemoveListener(
            ZarnTools::Callback<>(this, &UITimeChallengeCountdown::HandleLanguageChanged));
    }
    if (const ActiveGameLinks& game = ActiveGameLinks::Get(); game.removeBackToMainHubListener) {
        // `InterruptListener` builds a new callback on each call, so removal relies on callbacks
        // matching by object and method.
        game.removeBackToMainHubListener(InterruptListener());
    }
    UIPanel::OnDestroy();
}

void UITimeChallengeCountdown::HandleLanguageChanged() {
    if (const LocalizationManager* localization = LocalizationManager::Instance()) {
        m_StartLocalizedText = localization->GetLocalizedText(START_MESSAGE_KEY);
    }
}

void UITimeChallengeCountdown::HandleCountdownInterrupted() {
    Kill();
}

void UITimeChallengeCountdown::StartCountingDown() {
    // Reached after the last entry has shrunk: the fifth call finds the four entries used up and
    // ends the count.
    if (countdownStrings.empty()) {
        Kill();
        return;
    }
    UILabel* label = m_CountdownText.Get();
    const std::string step = countdownStrings.front();
    countdownStrings.pop();
    if (label == nullptr) {
        return;
    }
    label->SetText(step);
    Engine::Object& object = label->GetObject();
    const Engine::Handle<Engine::Object> target(object);
    const Engine::Handle<UITimeChallengeCountdown> self(this);
    // Each step scales the label from its current size to zero. Four steps of 1.4 seconds make a
    // count of about 5.6 seconds.
    GetRuntime()
        .Tweens()
        .To<Engine::Vec3>([target] { return target->LocalScale(); },
                          [target](const Engine::Vec3& scale) { target->SetLocalScale(scale); }, Engine::Vec3{0, 0, 0},
                          m_CountdownDuration)
        .SetTarget(object)
        .OnComplete([self, target] {
            // Full size must be back before the next step, since its tween starts from the current
            // scale; left at zero, the next text would never be seen.
            if (Engine::Object* shrunk = target.Get()) {
                shrunk->SetLocalScale({1, 1, 1});
            }
            if (UITimeChallengeCountdown* countdown = self.Get()) {
                countdown->StartCountingDown();
            }
        });
}

void UITimeChallengeCountdown::Kill() {
    OnCountdownCompleted.Invoke();
    // Dropping the listeners after the call means a second `Kill` does not tell them again.
    OnCountdownCompleted.RemoveAllListeners();
    // A second kill (the owner's unbinding after the count ended) finds the panel already closing.
    if (m_Closed) {
        return;
    }
    m_Closed = true;
    Close();
}

} // namespace Orvel
