#pragma once

#include <vector>

#include "puzzle/levels/LevelDefiniton.h"

namespace Orvel {

class OrvelManager;
class PipePooler;
class PipePoolHolder;

/// Builds one level stage from pooled pieces, as the puzzle controller sets a level up: a piece per record under
/// the loaded level's registry, the registry's elements and their cells, its solution, and the teleporter pairs
/// numbered from 1 in the order in which the record lists their first teleporter.
class LevelAssembly {
public:
    /// The pieces in record order; a record of no kind that a template makes gives no piece.
    static std::vector<PipePoolHolder*> AssembleStage(PipePooler& pooler, OrvelManager& loadedLevel,
                                                      const LevelDefiniton& record);
};

} // namespace Orvel
