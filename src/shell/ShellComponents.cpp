/*
 * Binds the shell's component types to names in the engine's component registry. The public
 * function registers the flow and scene managers itself, then passes the same registry to a local
 * helper for the tutorial flowchart types. The registry is borrowed for the length of the call,
 * and no state is kept here.
 */
#include "shell/ShellComponents.h"

#include "engine/data/ComponentRegistry.h"
#include "shell/flow/ApplicationFlowController.h"
#include "shell/flow/GameSceneManager.h"
#include "shell/flow/OrvelSceneManager.h"
#include "shell/flow/idle/StateMachineController.h"
#include "shell/tutorials/ActionCommands.h"
#include "shell/tutorials/Flowchart.h"
#include "shell/tutorials/FlowchartsManager.h"
#include "shell/tutorials/WaitCommands.h"

namespace Orvel {

namespace {

// Each name is a string literal separate from the type argument, so renaming a class leaves its
// registered name as it was. The two match exactly at present, unusual spellings such as
// WaitForxitMenuSelectionCommand included; correcting one of these strings would change the name
// under which the type is registered. A new tutorial command needs its own line here to be
// registered with the others.
void RegisterTutorialComponents(Engine::ComponentRegistry& registry) {
    registry.Register<FlowchartsManager>("FlowchartsManager");
    registry.Register<Flowchart>("Flowchart");
    registry.Register<Block>("Block");
    registry.Register<CallBlockCommand>("CallBlockCommand");
    registry.Register<IfCommand>("IfCommand");
    registry.Register<ClosePanelCommand>("ClosePanelCommand");
    registry.Register<CreatePanelCommand>("CreatePanelCommand");
    registry.Register<CreateCalendarPopupCommand>("CreateCalendarPopupCommand");
    registry.Register<ShowTutorialDialogCommand>("ShowTutorialDialogCommand");
    registry.Register<HideTutorialDialogCommand>("HideTutorialDialogCommand");
    registry.Register<ShowTutorialArrowCommand>("ShowTutorialArrowCommand");
    registry.Register<ShowVFXI>("ShowVFXI");
    registry.Register<LockActionCommand>("LockActionCommand");
    registry.Register<UnLockActionCommand>("UnLockActionCommand");
    registry.Register<MarkAccomplishment>("MarkAccomplishment");
    registry.Register<SetGamePauseCommand>("SetGamePauseCommand");
    registry.Register<ShowBannerAdCommand>("ShowBannerAdCommand");
    registry.Register<WaitForActionCommand>("WaitForActionCommand");
    registry.Register<WaitForAppStateCommand>("WaitForAppStateCommand");
    registry.Register<WaitForMenuStateCommand>("WaitForMenuStateCommand");
    registry.Register<WaitForMenuSelectionCommand>("WaitForMenuSelectionCommand");
    registry.Register<WaitForxitMenuSelectionCommand>("WaitForxitMenuSelectionCommand");
    registry.Register<WaitForLevelLoadCommand>("WaitForLevelLoadCommand");
    registry.Register<WaitForPanelClosedCommand>("WaitForPanelClosedCommand");
    registry.Register<WaitForResourceCommand>("WaitForResourceCommand");
    registry.Register<WaitForTutorialContinueCommand>("WaitForTutorialContinueCommand");
    registry.Register<ForceBackToMenuCommand>("ForceBackToMenuCommand");
    registry.Register<CleanStartCondition>("CleanStartCondition");
}

} // namespace

// Call it before anything looks up a shell component in this registry by name. The tutorial types
// are registered through this function alone, as their helper is local to this source file.
void RegisterShellComponents(Engine::ComponentRegistry& registry) {
    registry.Register<ApplicationFlowController>("ApplicationFlowController");
    registry.Register<StateMachineController>("StateMachineController");
    registry.Register<GameSceneManager>("GameSceneManager");
    registry.Register<OrvelSceneManager>("OrvelSceneManager");
    RegisterTutorialComponents(registry);
}

} // namespace Orvel
