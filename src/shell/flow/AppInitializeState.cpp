/*
 * Does its start-up work in one pass and keeps nothing for later. The global layer, the game
 * instances from saved progress and the recorded starting version are all in place before the
 * transition, because the intro's entry may already create a panel and read the progress.
 */
#include "shell/flow/AppInitializeState.h"

#include "progression/rate/PatchNotesManager.h"
#include "shell/app/OrvelApp.h"
#include "ui/layers/UILayer.h"
#include "ui/panels/UIManager.h"

namespace Orvel {

void AppInitializeState::OnEnterState(int prevState) {
    if (UIManager* ui = UIManager::Instance()) {
        ui->SetLayer(std::make_unique<UIGlobalLayer>());
    }
    OrvelApp& app = OrvelApp::Instance();
    app.GetGameInstancesManager().SpawnInstancesFromProgress();
    SetPlayerStartGameVersion();
    // The menu tutorial's flowchart starts here, while the tutorial achievement has no entry, once flowcharts exist.
    BaseApplicationState::OnEnterState(prevState);
    TransitionParent(ApplicationStateId::Intro);
    app.GetAnalytics().LogApplicationStateEntered(ApplicationStateName(StateNumber(ApplicationStateId::Intro)));
}

void AppInitializeState::SetPlayerStartGameVersion() {
    OrvelApp& app = OrvelApp::Instance();
    // True when the achievement has already been completed, so a profile that has not earned it
    // yet passes false.
    const bool firstEntrance = app.GetAchievementManager().HasAchievementCompleted(EAchivement::FirstEnterance, 0);
    app.GetSettings().ValidateInitGameVersion(firstEntrance, ORVEL_APPLICATION_VERSION);
}

void AppInitializeState::PushPatchNotes() {
    PatchNotesManager::Instance().PushPatchNote(
        {.TitleKey = "patch_notes_title", .DescriptionKey = "patch_notes_description"});
}

} // namespace Orvel
