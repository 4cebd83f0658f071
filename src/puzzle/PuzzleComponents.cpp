/*
 * Ties each puzzle component type to a text name, so that data can ask for a component by that
 * name. Every type is registered under its own class name, without the namespace. The compiler
 * checks the type but not the text, so a mistyped name, or one left behind when a class is
 * renamed, is not caught when the code is built.
 */
#include "puzzle/PuzzleComponents.h"

#include "engine/data/ComponentRegistry.h"
#include "puzzle/assembly/PipePooler.h"
#include "puzzle/camera/LevelAnimationFlowController.h"
#include "puzzle/camera/idle/CauldronAnimationController.h"
#include "puzzle/camera/idle/CauldronFluidPipe.h"
#include "puzzle/controllers/OrvelGameController_Challenge.h"
#include "puzzle/controllers/OrvelGameController_Hard.h"
#include "puzzle/controllers/OrvelGameController_Standard.h"
#include "puzzle/controllers/OrvelGameController_TapChallenge.h"
#include "puzzle/effects/OrvelVibration.h"
#include "puzzle/effects/SplineVFXItem.h"
#include "puzzle/effects/UIVFXController.h"
#include "puzzle/effects/VFXController.h"
#include "puzzle/effects/idle/BatchedParticles.h"
#include "puzzle/input/OrvelPuzzleInput.h"
#include "puzzle/levels/OrvelLevelLoader.h"
#include "puzzle/pieces/BoardElement_Pipe.h"
#include "puzzle/pieces/BoardElement_PipeExit.h"
#include "puzzle/pieces/BoardElement_Teleporter.h"
#include "puzzle/pieces/BoardElement_Valve.h"
#include "puzzle/pieces/MoveableFluidSpriteMask.h"
#include "puzzle/pieces/PipePoolHolder.h"
#include "puzzle/pieces/TeleporterNumberView.h"
#include "puzzle/registry/OrvelManager.h"
#include "puzzle/solver/idle/PipeTreeBuilder.h"
#include "puzzle/view/BackgroundAdjuster.h"
#include "puzzle/view/BoardViewController.h"
#include "puzzle/view/LevelBoardFrame.h"

namespace Orvel {

// A new component needs the header that declares it among the includes above and a line here.
void RegisterPuzzleComponents(Engine::ComponentRegistry& registry) {
    // Levels
    registry.Register<OrvelLevelLoader>("OrvelLevelLoader");
    // Its data gives the piece templates and the pool root that PipePooler::DescribeFields reads.
    registry.Register<PipePooler>("PipePooler");
    // LevelAssembly spawns the pieces under this component's object, then has it fetch them and
    // take the solutions.
    registry.Register<OrvelManager>("OrvelManager");

    // The level controllers
    registry.Register<OrvelGameController_Standard>("OrvelGameController_Standard");

    // The challenges' level controllers
    registry.Register<OrvelGameController_Challenge>("OrvelGameController_Challenge");
    registry.Register<OrvelGameController_TapChallenge>("OrvelGameController_TapChallenge");

    // The hard mode
    registry.Register<OrvelGameController_Hard>("OrvelGameController_Hard");

    // Effects and the camera
    registry.Register<OrvelVibration>("OrvelVibration");
    registry.Register<VFXController>("VFXController");
    // No include above bears the name VFXItem; the declaration comes in through one of the other
    // headers.
    registry.Register<VFXItem>("VFXItem");
    registry.Register<UIVFXController>("UIVFXController");
    registry.Register<SplineVFXItem>("SplineVFXItem");
    registry.Register<LevelAnimationFlowController>("LevelAnimationFlowController");
    // The cauldron chain, which the camera runs only when switched on
    registry.Register<CauldronAnimationController>("CauldronAnimationController");
    registry.Register<CauldronFluidPipe>("CauldronFluidPipe");
    // The type lives in the Halvorn namespace, but its registered name leaves the namespace out.
    registry.Register<Halvorn::BatchedParticleSystem>("BatchedParticleSystem");
    registry.Register<BatchedParticleEmitter>("BatchedParticleEmitter");
    registry.Register<ParticleSystemEmittersManager>("ParticleSystemEmittersManager");

    // The pieces of the board and the touch that turns them
    registry.Register<PipePoolHolder>("PipePoolHolder");
    registry.Register<BoardElement_Pipe>("BoardElement_Pipe");
    registry.Register<BoardElement_Valve>("BoardElement_Valve");
    // OrvelGameBoard::CheckVictoryCondition reads the fill of the registered exits and wants at
    // least 100 from each.
    registry.Register<BoardElement_PipeExit>("BoardElement_PipeExit");
    // LevelAssembly numbers the pairs of these from 1, through the holders of the pieces.
    registry.Register<BoardElement_Teleporter>("BoardElement_Teleporter");
    registry.Register<TeleporterNumberView>("TeleporterNumberView");
    registry.Register<MoveableFluidSpriteMask>("MoveableFluidSpriteMask");
    registry.Register<OrvelPuzzleInput>("OrvelPuzzleInput");

    // Board view helpers
    registry.Register<BackgroundAdjuster>("BackgroundAdjuster");
    registry.Register<BoardViewController>("BoardViewController");
    // Like VFXItem, this type is declared by a header with another name.
    registry.Register<OrvelViewController>("OrvelViewController");
    registry.Register<LevelBoardFrame>("LevelBoardFrame");

    // Solver prototypes that nothing creates
    registry.Register<PipeTreeBuilder>("PipeTreeBuilder");
}

} // namespace Orvel
