/*
 * Spawns the pieces of a level record first and only then lets the loaded level fetch and place
 * them, so that the fetch comes when the whole stage exists.
 */
#include "puzzle/assembly/LevelAssembly.h"

#include "puzzle/assembly/PipePooler.h"
#include "puzzle/pieces/PipePoolHolder.h"
#include "puzzle/registry/OrvelManager.h"

namespace Orvel {

std::vector<PipePoolHolder*> LevelAssembly::AssembleStage(PipePooler& pooler, OrvelManager& loadedLevel,
                                                          const LevelDefiniton& record) {
    std::vector<PipePoolHolder*> holders;
    for (const PipeInfo& info : record.PipeInfos) {
        if (PipePoolHolder* holder = pooler.SpawnPipe(info, loadedLevel.GetObject())) {
            holders.push_back(holder);
        }
    }
    loadedLevel.FetchAllOrvel();
    loadedLevel.GenerateAutomaticPositionForAllOrvel();
    loadedLevel.SetLevelSolutions(record.Solutions);
    int number = 1;
    for (PipePoolHolder* holder : holders) {
        // A holder that answers false leaves its number to the next: answers true, false, true are
        // offered 1, 2 and 2.
        if (holder->SetTeleporters(loadedLevel, number)) {
            ++number;
        }
    }
    return holders;
}

} // namespace Orvel
