/*
 * Builds whole levels on top of a PieceStage, runs them and takes them down again. The constructor
 * prepares the pooler, the registry and the hints once. Build then takes pieces from the pooler,
 * fills the registry from a record and places the registered elements on a fresh board, which
 * StartFlows and RunUntilWon then work on. Clear needs the registry as Build left it.
 */
#include "game/puzzle/LevelStage.h"

#include "engine/core/Object.h"
#include "puzzle/assembly/LevelAssembly.h"
#include "puzzle/pieces/PipePoolHolder.h"

namespace Orvel::PuzzleTesting {

LevelStage::LevelStage(bool stocked) {
    Engine::Runtime& runtime = m_Pieces.Runtime();
    Engine::Object& poolerObject = runtime.CreateObject("PipePooler");
    m_Pooler = &poolerObject.AddComponent<PipePooler>();
    std::vector<Engine::TemplateName> prefabs;
    for (const char* kind : {"Valve", "Straight", "Curved", "TPipe", "Exit", "Teleporter", "DoubleCurved", "Crossed",
                             "StraightFixed", "DoubleCurvedFixed", "CurvedFixed", "TPipeFixed", "CrossedFixed"}) {
        prefabs.push_back({std::string("Prefabs/Pieces/") + kind});
    }
    m_Pooler->SetPipePrefabs(std::move(prefabs));
    m_Pooler->Initialize();
    // Restocking repeats until a call returns zero; when stocked is false the short circuit skips
    // it altogether.
    while (stocked && m_Pooler->Restock(PipePooler::MAX_PIPE_COUNT) > 0) {
    }
    m_Level = &runtime.CreateObject("LoadedLevel").AddComponent<OrvelManager>();
    m_Level->SetHintSystem(&m_Hints);
    m_Hints.SetOrvelManager(m_Level);
}

std::vector<PipePoolHolder*> LevelStage::Holders() const {
    std::vector<PipePoolHolder*> live;
    for (const auto& holder : m_Holders) {
        // A handle whose piece is gone yields null and is skipped, so the result can be shorter
        // than the level.
        if (PipePoolHolder* alive = holder.Get()) {
            live.push_back(alive);
        }
    }
    return live;
}

void LevelStage::Build(const LevelDefiniton& record) {
    const std::vector<PipePoolHolder*> holders = LevelAssembly::AssembleStage(*m_Pooler, *m_Level, record);
    m_Holders.assign(holders.begin(), holders.end());
    OrvelGameBoard& board = Board();
    board.InitBoard({BOARD_COLUMNS, BOARD_ROWS}, false);
    for (OrvelGameBoardElement* element : m_Level->OrvelInLevel()) {
        m_Pieces.Place(*element);
    }
    m_Level->SetBoardResolutionInfo();
    m_Level->BindPipeEvents();
}

void LevelStage::StartFlows() {
    for (BoardElement_Valve* valve : m_Level->Valves()) {
        valve->InitFlow();
    }
}

bool LevelStage::RunUntilWon(float seconds) {
    for (float passed = 0; passed < seconds; passed += LONG_FRAME) {
        // A board without exits counts as won, so the exit count is tested first.
        if (Board().ExitCount() > 0 && Board().CheckVictoryCondition()) {
            return true;
        }
        m_Pieces.Runtime().Step(LONG_FRAME);
    }
    return false;
}

void LevelStage::Clear() {
    m_Level->UnBindPipeEvents();
    for (OrvelGameBoardElement* element : m_Level->OrvelInLevel()) {
        element->Deregister();
    }
    // The loop above walks the registry's list, so the registry is emptied only after it.
    m_Level->ClearPipeManager();
    for (PipePoolHolder* holder : Holders()) {
        holder->GetObject().Destroy();
    }
    m_Holders.clear();
    m_Pieces.Runtime().Step(LONG_FRAME);
}

} // namespace Orvel::PuzzleTesting
