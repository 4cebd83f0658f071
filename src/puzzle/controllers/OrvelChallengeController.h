#pragma once

#include "engine/core/Handle.h"
#include "puzzle/controllers/OrvelGameController.h"

namespace Orvel {

class UIAdditionalAttemptPopup;

/// What the time and the tap challenge share: levels of several stages, no tutorial, one extra attempt per visit
/// when the level's limit runs out, and a result panel of their own that lies over the board until the player
/// chooses.
class OrvelChallengeController : public OrvelGameController {
public:
    bool AreAllStagesCompleted() const override;
    void TryShowTutorial() override {}
    void CleanTutorial() override {}
    void BindEvents() override;
    void UnBindEvents() override;
    void StartNextLevel() override;
    void ShowGameOverPanel(bool gameLost) override;

    /// The level's stage count, 0 when the catalogue lacks the level.
    int MaxStage();
    bool HasShowAdditionalAttempt() const { return m_HasShowAdditionalAttempt; }
    UIAdditionalAttemptPopup* AdditionalAttemptPopup() const { return m_UIAdditionalAttemptPopup.Get(); }

protected:
    void OnStart() override;
    void OnDestroy() override;

    /// The result panel of the mode.
    virtual PanelID ResultPanelId() const = 0;
    /// Gives the level back its limit, where the board stands; runs when the extra attempt's count ends.
    virtual void RestartLimit() = 0;
    /// Called when a lost result panel opens.
    virtual void OnResultLost() {}

    /// The level's limit has run out: the first time in a visit the extra attempt is offered, afterwards the lost
    /// panel opens. Without the popup only input is blocked.
    void RunOutOfLimit();

private:
    void InitializePanelAdditional();
    void UnInitializePanelAdditional();
    void HandleAttemptDeclined(bool lost) { ShowGameOverPanel(lost); }
    void HandleAttemptCountdownEnded() { RestartLimit(); }

    Engine::Handle<UIAdditionalAttemptPopup> m_UIAdditionalAttemptPopup;
    bool m_HasShowAdditionalAttempt = false;
};

} // namespace Orvel
