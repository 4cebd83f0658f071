#pragma once

#include <memory>

#include "engine/core/Handle.h"
#include "engine/core/Routine.h"
#include "engine/data/Fields.h"
#include "engine/values/BigInt.h"
#include "progression/currency/ECurrencyType.h"
#include "progression/progress/GameType.h"
#include "shell/core/PlayerActionType.h"
#include "shell/flow/ApplicationStateId.h"
#include "shell/menus/MenuStateId.h"
#include "shell/tutorials/Flowchart.h"
#include "ui/carousel/EMainHubSelection.h"
#include "ui/panels/PanelID.h"

namespace ZarnTools {
class FiniteStateMachine;
}

namespace Orvel {

class OrvelGame;
class UIMainHubPanel;
class UIPanel;
class UITutorialDialog;

/// The pink of the commands that wait.
inline constexpr Engine::Color WAIT_COMMAND_COLOR{235 / 255.0f, 191 / 255.0f, 217 / 255.0f, 1};

/// Waits for the player to perform an action reported after its entry.
class WaitForActionCommand : public Command {
public:
    void DescribeFields(Engine::Fields& fields) override;
    std::string GetSummary() const override;
    Engine::Color GetButtonColor() const override { return WAIT_COMMAND_COLOR; }

protected:
    void OnEnter() override;
    void OnDestroy() override;

private:
    void HandleActionPefrormed(EPlayerActionType action);
    void StopListening();
    EPlayerActionType Action = EPlayerActionType::None;
    bool m_Listening = false;
};

/// Waits until the application state machine is in, or enters, a state.
class WaitForAppStateCommand : public Command {
public:
    void DescribeFields(Engine::Fields& fields) override;
    std::string GetSummary() const override;
    Engine::Color GetButtonColor() const override { return WAIT_COMMAND_COLOR; }

protected:
    void OnEnter() override;
    void OnDestroy() override;

private:
    void HandleStateChanged(int state);
    void StopListening();
    ApplicationStateId ApplicationState = ApplicationStateId::Invalid;
    bool m_Listening = false;
};

/// Waits until the hub shows a menu state: the hub's menu machine is in it while the application is in the hub.
class WaitForMenuStateCommand : public Command {
public:
    void DescribeFields(Engine::Fields& fields) override;
    std::string GetSummary() const override;
    Engine::Color GetButtonColor() const override { return WAIT_COMMAND_COLOR; }

protected:
    void OnEnter() override;
    void OnDestroy() override;

private:
    bool IsShown() const;
    void HandleStateChanged(int state);
    void StopListening();
    MenuStateId MenuState = MenuStateId::Invalid;
    ZarnTools::FiniteStateMachine* m_MenuMachine = nullptr;
    bool m_Listening = false;
};

/// Waits for the hub's section selection to become one section (or, `WaitForxit...`, to leave it). Without the hub
/// panel open it continues at once.
class WaitForMenuSelectionCommand : public Command {
public:
    void DescribeFields(Engine::Fields& fields) override;

protected:
    void OnEnter() override;
    void OnDestroy() override;
    virtual bool Awaited(EMainHubSelection selection) const { return selection == m_Selection; }
    EMainHubSelection m_Selection = EMainHubSelection::Game;

private:
    void HandleSelectionChanged(EMainHubSelection selection);
    void StopListening();
    Engine::Handle<UIMainHubPanel> m_MainHubPanel;
};

class WaitForxitMenuSelectionCommand : public WaitForMenuSelectionCommand {
protected:
    bool Awaited(EMainHubSelection selection) const override { return selection != m_Selection; }
};

/// Waits until a game has loaded a level at least `LevelNum`, in any mode, following the active game instance as it
/// is replaced.
class WaitForLevelLoadCommand : public Command {
public:
    void DescribeFields(Engine::Fields& fields) override;
    std::string GetSummary() const override;
    Engine::Color GetButtonColor() const override { return WAIT_COMMAND_COLOR; }

protected:
    void OnEnter() override;
    void OnDestroy() override;

private:
    void CheckForLevelLoaded();
    void HandleLevelLoaded(int level);
    void HandleActiveGameChanged(OrvelGame& game);
    void StopListening();
    int LevelNum = 1;
    GameType GameMode = GameType::OrvelStandard;
    std::weak_ptr<OrvelGame> m_WatchedGame;
    bool m_ListeningToGame = false;
    bool m_ListeningToManager = false;
};

/// Waits for a panel (or its other variant) to close, or for some seconds, whichever comes first.
class WaitForPanelClosedCommand : public Command {
public:
    void DescribeFields(Engine::Fields& fields) override;
    std::string GetSummary() const override;
    Engine::Color GetButtonColor() const override { return WAIT_COMMAND_COLOR; }

protected:
    void OnEnter() override;
    void OnDestroy() override;

private:
    void HandlePanelClosed(PanelID id);
    Engine::Routine WaitSeconds();
    void StopListening();
    PanelID Panel = PanelID::Invalid;
    bool OrWaitForSeconds = false;
    float Seconds = 0;
    bool PanelHasTwoVariants = false;
    PanelID PanelVariant = PanelID::Invalid;
    Engine::Handle<UIPanel> m_First;
    Engine::Handle<UIPanel> m_Second;
};

/// Waits until the player holds at least an amount of a currency.
class WaitForResourceCommand : public Command {
public:
    void DescribeFields(Engine::Fields& fields) override;
    std::string GetSummary() const override;
    Engine::Color GetButtonColor() const override { return WAIT_COMMAND_COLOR; }

protected:
    void OnEnter() override;
    void OnDestroy() override;

private:
    void HandleCurrencyChanged(ECurrencyType currency, const Engine::BigInt& previous, const Engine::BigInt& current);
    void StopListening();
    ECurrencyType CurrencyType = ECurrencyType::Gold;
    int Amount = 0;
    bool m_Listening = false;
};

/// Shows the tutorial dialog's continue button and waits for its press; without the dialog it continues at once.
class WaitForTutorialContinueCommand : public Command {
public:
    Engine::Color GetButtonColor() const override { return WAIT_COMMAND_COLOR; }

protected:
    void OnEnter() override;
    void OnDestroy() override;

private:
    void HandleContinuePressed();
    void StopListening();
    Engine::Handle<UITutorialDialog> m_TutorialDialog;
};

/// Moves the application to a state unless it is there already.
class ForceBackToMenuCommand : public Command {
public:
    void DescribeFields(Engine::Fields& fields) override;
    Engine::Color GetButtonColor() const override { return WAIT_COMMAND_COLOR; }

protected:
    void OnEnter() override;

private:
    void HandleEnterState(ApplicationStateId state);
    ApplicationStateId StateToEnter = ApplicationStateId::MainHub;
};

/// Holds when the flow controller was told to start clean.
class CleanStartCondition : public Condition {
public:
    static constexpr Engine::Color CONDITION_COLOR{253 / 255.0f, 253 / 255.0f, 150 / 255.0f, 1};

    bool Evaluate() const override;
    Engine::Color GetButtonColor() const override { return CONDITION_COLOR; }
};

} // namespace Orvel
