/*
 * Builds levels on a LevelStage, from hand-made records and from the shipped stages, and checks
 * the result in play: placement, teleporter pairs, pool stock, relayed fills, hints and skips. A
 * test passes a LevelDefiniton to Build and then reads the holders, level, pooler or hints of that
 * same stage. StartFlows sets the fluid going, and turns and skips carry on over later frames, so
 * the order of calls decides what a check sees. Clear ends a level before the stage is built
 * again.
 */
#include <gtest/gtest.h>

#include "engine/core/Object.h"
#include "game/puzzle/LevelStage.h"
#include "puzzle/hints/HintRules.h"
#include "puzzle/levels/LevelDataAssets.h"
#include "puzzle/levels/OrvelLevelLoader.h"
#include "puzzle/pieces/PipePoolHolder.h"
#include "puzzle/pieces/TeleporterNumberView.h"
#include "puzzle/solver/PieceShapes.h"
#include "shell/app/OrvelApp.h"

namespace Orvel::PuzzleTesting {
namespace {

// Writes a record in stored units: the piece's position becomes the centre of its cell, while the
// teleporter partner stays a plain cell coordinate. The angle is in degrees and runs against the
// clockwise turns of TurnedParts, so 90 means three turns and 270 means one.
PipeInfo PieceAt(EPipeType type, Vec2Int cell, float angle = 0, FluidType fluid = FluidType::NONE,
                 Vec2Int partner = {0, 0}) {
    PipeInfo info;
    info.PipeType = type;
    info.AcceptedFluid = fluid;
    info.PipeXPosition = CellCentre(cell.x);
    info.PipeYPosition = CellCentre(cell.y);
    info.PipeZRotation = angle;
    info.ConnectedTeleporterXPosition = partner.x;
    info.ConnectedTeleporterYPosition = partner.y;
    return info;
}

/// The connections of a kind's parts, each turned clockwise `turns` times, part by part.
std::vector<std::vector<FlowConnection>> TurnedParts(EPipeType kind, int turns) {
    std::vector<std::vector<FlowConnection>> parts = PartConnections(kind);
    for (auto& part : parts) {
        for (FlowConnection& connection : part) {
            connection = HintRules::Turned(connection, turns);
        }
    }
    return parts;
}

// Gives one entry per board element in the holder's order, the shape TurnedParts returns. Casting
// to a reference throws std::bad_cast for an element that is not an IFillable, so a wrong element
// cannot slip by unnoticed.
std::vector<std::vector<FlowConnection>> ElementConnections(PipePoolHolder& holder) {
    std::vector<std::vector<FlowConnection>> parts;
    for (const auto& element : holder.BoardElements()) {
        parts.push_back(dynamic_cast<IFillable&>(*element).DefaultFlowDirections());
    }
    return parts;
}

// Meant for teleporter pieces: the view found below the holder is dereferenced at once, so there
// must be one.
int NumberOf(PipePoolHolder* holder) {
    return holder->GetObject().GetComponentInChildren<TeleporterNumberView>(true)->CurrentNumber();
}

TEST(LevelAssembly, PiecesArePlacedTurnedAndTeleportersPairedInRecordOrder) {
    LevelStage stage;
    LevelDefiniton record;
    // The None record sits at index 8, before the exit. Holders 0 to 7 therefore share their index
    // with the records, and the exit becomes holder 8 because the None record makes no piece.
    record.PipeInfos = {
        PieceAt(EPipeType::TPipe, {0, 0}, 90),
        PieceAt(EPipeType::Straight, {1, 0}, 90),
        PieceAt(EPipeType::DoubleCurved, {2, 0}, 0),
        PieceAt(EPipeType::Teleporter, {0, 5}, 0, FluidType::NONE, {7, 5}),
        PieceAt(EPipeType::Teleporter, {0, 6}, 0, FluidType::NONE, {1, 0}), // names a pipe tile: no pair
        PieceAt(EPipeType::Teleporter, {3, 3}, 0, FluidType::NONE, {4, 4}),
        PieceAt(EPipeType::Teleporter, {7, 5}, 0, FluidType::NONE, {0, 5}),
        PieceAt(EPipeType::Teleporter, {4, 4}, 0, FluidType::NONE, {3, 3}),
        PieceAt(EPipeType::None, {5, 5}),
        PieceAt(EPipeType::Exit, {7, 11}, 180, FluidType::TYPE_B),
    };
    record.Solutions.assign(BOARD_CELLS, -2);
    stage.Build(record);
    const std::vector<PipePoolHolder*> holders = stage.Holders();
    ASSERT_EQ(holders.size(), record.PipeInfos.size() - 1) << "a record of no kind gives no piece";

    EXPECT_EQ(holders[0]->GetObject().LocalRotation(), 90);
    EXPECT_EQ(ElementConnections(*holders[0]), TurnedParts(EPipeType::TPipe, 3)) << "parts turned as they are placed";
    EXPECT_EQ(ElementConnections(*holders[1]), TurnedParts(EPipeType::Straight, 3)) << "turned as it registers";
    EXPECT_EQ(ElementConnections(*holders[2]), TurnedParts(EPipeType::DoubleCurved, 0));
    EXPECT_EQ(stage.Level().GetPipeOnPosition(Vec2Int{7, 11})->GetObject().WorldPosition().x, CellCentre(7));
    EXPECT_EQ(stage.Level().LevelSolutions(), record.Solutions);

    // Pairs are numbered from 1 in the order their first record appears: records 3 and 6 name each
    // other and get 1, records 5 and 7 get 2. Record 4 shows -1 and uses up no number, or the
    // second pair would show 3.
    EXPECT_EQ(NumberOf(holders[3]), 1);
    EXPECT_EQ(NumberOf(holders[6]), 1);
    EXPECT_EQ(NumberOf(holders[4]), -1);
    EXPECT_EQ(NumberOf(holders[5]), 2);
    EXPECT_EQ(NumberOf(holders[7]), 2);
    auto* first = dynamic_cast<BoardElement_Teleporter*>(holders[3]->BoardElements().front().Get());
    auto* partner = dynamic_cast<BoardElement_Teleporter*>(holders[6]->BoardElements().front().Get());
    EXPECT_EQ(first->ConnectedTeleporter(), partner);
    EXPECT_EQ(partner->ConnectedTeleporter(), first);

    // Registered at their cells, the parts of a piece count once in the extent of the level.
    const OrvelManager& level = stage.Level();
    // The pieces stand in columns 0, 1, 2, 3, 4 and 7 and in rows 0, 3, 4, 5, 6 and 11: six
    // distinct values each, against a span of 8 by 12. A piece for the None record would have
    // added column 5. The corners below are in cells, not positions.
    EXPECT_EQ(level.BoardResolution(), (Vec2Int{6, 6}));
    EXPECT_EQ(level.BottomLeftPos(), (Engine::Vec3{0, 0, 0}));
    EXPECT_EQ(level.TopRightPos(), (Engine::Vec3{7, 11, 0}));
    EXPECT_EQ(level.Valves().size(), 0u);
    EXPECT_EQ(level.GetPipeOnPosition(Vec2Int{0, 0}), holders[0]->BoardElements().front().Get());
}

TEST(LevelAssembly, APoolThatRunsDryMakesNewPiecesAndIsRestockedAFewAFrame) {
    LevelStage stage;
    ZarnTools::GenericPool<PipePoolHolder>* pool = stage.Pooler().GetPoolForPipeType(EPipeType::Curved);
    ASSERT_NE(pool, nullptr);
    EXPECT_EQ(pool->FreeCount(), static_cast<size_t>(PipePooler::MAX_PIPE_COUNT));
    EXPECT_EQ(stage.Pooler().GetPoolForPipeType(EPipeType::None), nullptr);
    LevelDefiniton record;
    for (int i = 0; i < PipePooler::MAX_PIPE_COUNT + 1; ++i) {
        record.PipeInfos.push_back(PieceAt(EPipeType::Curved, CellOfIndex(i)));
    }
    stage.Build(record);
    EXPECT_EQ(stage.Holders().size(), record.PipeInfos.size());
    EXPECT_EQ(pool->FreeCount(), 0u);
    EXPECT_EQ(pool->UsedInstances, PipePooler::MAX_PIPE_COUNT + 1);

    // Only the emptied pool is short; it fills again in steps of the budget and stops at its size.
    int made = 0;
    int steps = 0;
    // Restock returns how many pieces it made; 0 means no pool is short and ends the loop.
    while (const int step = stage.Pooler().Restock(PipePooler::RESTOCK_PER_FRAME)) {
        EXPECT_LE(step, PipePooler::RESTOCK_PER_FRAME);
        made += step;
        ++steps;
    }
    EXPECT_EQ(made, PipePooler::MAX_PIPE_COUNT);
    // Division rounded up: 10 missing pieces at 3 a call, for instance, would take (10 + 2) / 3 =
    // 4 steps.
    EXPECT_EQ(steps, (PipePooler::MAX_PIPE_COUNT + PipePooler::RESTOCK_PER_FRAME - 1) / PipePooler::RESTOCK_PER_FRAME);
    EXPECT_EQ(pool->FreeCount(), static_cast<size_t>(PipePooler::MAX_PIPE_COUNT));
    EXPECT_EQ(stage.Holders().size(), record.PipeInfos.size()) << "the level keeps its own pieces";
}

TEST(LevelAssembly, PoolsStartWithOnePieceOfEachKindAndAFirstLevelMakesWhatTheyLack) {
    LevelStage stage(false);
    const EPipeType kinds[] = {
        EPipeType::Valve,         EPipeType::Straight,          EPipeType::Curved,       EPipeType::TPipe,
        EPipeType::Exit,          EPipeType::Teleporter,        EPipeType::DoubleCurved, EPipeType::Crossed,
        EPipeType::StraightFixed, EPipeType::DoubleCurvedFixed, EPipeType::CurvedFixed,  EPipeType::TPipeFixed,
        EPipeType::CrossedFixed};
    for (const EPipeType kind : kinds) {
        const ZarnTools::GenericPool<PipePoolHolder>* pool = stage.Pooler().GetPoolForPipeType(kind);
        ASSERT_NE(pool, nullptr) << static_cast<int>(kind);
        EXPECT_EQ(pool->FreeCount(), static_cast<std::size_t>(PipePooler::FIRST_STOCK)) << static_cast<int>(kind);
    }
    LevelDefiniton record;
    // The level must use at least FIRST_STOCK curves, because the sum of missing pieces below
    // counts the curved pool as emptied.
    for (int i = 0; i < 3; ++i) {
        record.PipeInfos.push_back(PieceAt(EPipeType::Curved, CellOfIndex(i)));
    }
    stage.Build(record);
    ASSERT_EQ(stage.Holders().size(), record.PipeInfos.size());
    for (const PipePoolHolder* holder : stage.Holders()) {
        EXPECT_EQ(holder->PipeTypeHolder(), EPipeType::Curved);
        EXPECT_TRUE(holder->GetObject().IsActiveInHierarchy());
    }

    // The frames after fill every pool to its size, a few pieces each.
    int frames = 0;
    while (stage.Pooler().Restock(PipePooler::RESTOCK_PER_FRAME) > 0) {
        ++frames;
    }
    // Thirteen pools lack the difference between full size and first stock, and the curved pool
    // also lacks the stock the level took. A size of 10 and a first stock of 1 would give 13 * 9 +
    // 1 = 118. Rounding up the total, not each pool's share, also demands that a call which fills
    // one pool spends its remaining budget on another.
    const int missing = static_cast<int>(std::size(kinds)) * (PipePooler::MAX_PIPE_COUNT - PipePooler::FIRST_STOCK) +
                        PipePooler::FIRST_STOCK;
    EXPECT_EQ(frames, (missing + PipePooler::RESTOCK_PER_FRAME - 1) / PipePooler::RESTOCK_PER_FRAME);
    for (const EPipeType kind : kinds) {
        EXPECT_EQ(stage.Pooler().GetPoolForPipeType(kind)->FreeCount(),
                  static_cast<std::size_t>(PipePooler::MAX_PIPE_COUNT));
    }
}

TEST(LevelRegistry, RelaysFillsAndCountsTapsOnCurvedTiles) {
    LevelStage stage;
    LevelDefiniton record;
    // A valve, a straight tile and an exit in a row, in place; a curve and a straight tile elsewhere.
    record.PipeInfos = {PieceAt(EPipeType::Valve, {0, 1}, 270, FluidType::TYPE_A),
                        PieceAt(EPipeType::Straight, {1, 1}, 270),
                        PieceAt(EPipeType::Exit, {2, 1}, 90, FluidType::TYPE_A), PieceAt(EPipeType::Curved, {5, 5}),
                        PieceAt(EPipeType::Straight, {6, 5})};
    stage.Build(record);
    // The statistic belongs to the app's profile, not to this stage, so the checks compare with a
    // first reading instead of 0.
    const auto tapsOn = [&] {
        return OrvelApp::Instance()
            .GetPlayerProfile()
            .PlayerStatistics.GetStatistic(EPlayerStatisticType::TapCurvedOrvel)
            .Value;
    };
    const Engine::BigInt before = tapsOn();
    stage.Level().GetPipeOnPosition(Vec2Int{6, 5})->OnTap();
    EXPECT_EQ(tapsOn(), before) << "a straight tile counts nothing";
    stage.Level().GetPipeOnPosition(Vec2Int{5, 5})->OnTap();
    EXPECT_EQ(tapsOn(), before + Engine::BigInt(1));
    std::vector<EPipeType> filled;
    stage.Level().OnPipeFilled.AddListener(
        ZarnTools::Callback<EPipeType>::Lambda(&filled, [&filled](EPipeType type) { filled.push_back(type); }));
    stage.StartFlows();
    EXPECT_TRUE(stage.RunUntilWon(3));
    EXPECT_NE(std::ranges::find(filled, EPipeType::Exit), filled.end());
    stage.Level().UnBindPipeEvents();
    // Emptied after unbinding, so that a fill found after the transfer by hand can only have been
    // relayed since then.
    filled.clear();
    stage.Board().TransferFlow({1, 1}, FlowDirEnum::EAST, FluidType::TYPE_A, 1);
    EXPECT_TRUE(filled.empty()) << "unbound";

    const size_t listed = stage.Level().OrvelInLevel().size();
    // The registry hands out an element, so the search goes up to the holder to destroy the whole
    // piece. One frame then passes before the registry is asked again.
    stage.Level()
        .GetPipeOnPosition(Vec2Int{5, 5})
        ->GetObject()
        .GetComponentInParent<PipePoolHolder>()
        ->GetObject()
        .Destroy();
    stage.Pieces().Frames(1);
    EXPECT_EQ(stage.Level().GetPipeOnPosition(Vec2Int{5, 5}), nullptr) << "a piece destroyed under the registry";
    EXPECT_EQ(stage.Level().OrvelInLevel().size(), listed - 1);
    stage.Clear();
    EXPECT_TRUE(stage.Level().OrvelInLevel().empty());
    EXPECT_EQ(stage.Level().OnPipeFilled.ListenerCount(), 0u);
}

// Every committed stage, built from pooled pieces as a level starts: the hints count the stored fewest taps,
// hints given one after another leave nothing to turn and the fluid then fills every exit, and a skip wins it.
TEST(LevelHints, HintsAndSkipsWinEveryShippedStageOnTheBoard) {
    LevelStage stage;
    Engine::AssetPaths assets;
    assets.AddRoot(ORVEL_TEST_DATA "/../../assets");
    const char* lists[] = {
        OrvelLevelLoader::STANDARD_LEVELS_LIST.data(), "GameData/JSONLevels/Standard/SetB/Levels.json",
        OrvelLevelLoader::TIME_CHALLENGE_LEVELS_LIST.data(), OrvelLevelLoader::TAP_CHALLENGE_LEVELS_LIST.data()};
    constexpr float LONGEST_RUN_SECONDS = 60;
    int stages = 0;
    for (const char* list : lists) {
        // Compares pointers, so it holds for the fourth entry alone. A tap level's stored minimum
        // is checked against each stage, while in the other lists it is the sum over the level's
        // stages.
        const bool tapList = list == lists[3];
        for (const LevelData& level : LevelDataAssets::LoadList(assets, list)) {
            int levelMoves = 0;
            for (int stageNumber = 0; stageNumber < static_cast<int>(level.jsonLevelData.size()); ++stageNumber) {
                ++stages;
                const std::string& name = level.jsonLevelData[static_cast<size_t>(stageNumber)];
                const LevelDefiniton record = OrvelLevelLoader::GetLevelDefinition(assets, &level, 0, stageNumber);

                stage.Build(record);
                const int moves = stage.Hints().GetMovesRequiredToCompleteLevel(stage.Level(), stage.Board());
                levelMoves += moves;
                if (tapList) {
                    EXPECT_EQ(moves, level.minMovesRequired) << name;
                }
                stage.StartFlows();
                // No frames pass between these hints; the count still reaches 0 because a turn
                // under way counts as made.
                for (int hint = 0; hint < moves; ++hint) {
                    stage.Hints().SetSingleProperPipe();
                }
                EXPECT_EQ(stage.Hints().GetMovesRequiredToCompleteLevel(stage.Level(), stage.Board()), 0) << name;
                EXPECT_TRUE(stage.RunUntilWon(LONGEST_RUN_SECONDS)) << name << " by hints";
                stage.Clear();

                // Built afresh, since the hints have already solved the first board and would
                // leave the skip nothing to turn.
                stage.Build(record);
                stage.StartFlows();
                stage.Hints().SetAllOrvelCorrectPositions();
                EXPECT_TRUE(stage.RunUntilWon(LONGEST_RUN_SECONDS)) << name << " by a skip";
                stage.Clear();
            }
            if (!tapList) {
                EXPECT_EQ(levelMoves, level.minMovesRequired) << level.name;
            }
        }
    }
    // 347 stages in all. Without this total, a list that loaded empty would pass with nothing
    // checked.
    EXPECT_EQ(stages, 130 + 130 + 39 + 48);
}

} // namespace
} // namespace Orvel::PuzzleTesting

namespace Orvel::PuzzleTesting {
namespace {

/// Three straight tiles in a row, unturned (north-south), whose solution lays them east-west; an exit that
/// nothing reaches keeps the board from counting as won.
LevelDefiniton ThreeStraights(int solution) {
    LevelDefiniton record;
    record.Solutions.assign(BOARD_CELLS, -2);
    record.PipeInfos.push_back(PieceAt(EPipeType::Exit, {7, 11}, 0, FluidType::TYPE_A));
    for (int x = 2; x <= 4; ++x) {
        record.PipeInfos.push_back(PieceAt(EPipeType::Straight, {x, 0}));
        record.Solutions[static_cast<size_t>(CellIndex({x, 0}))] = solution;
    }
    return record;
}

TEST(LevelHints, AHintCountsATurnStillUnderWayAsMade) {
    LevelStage stage;
    stage.Build(ThreeStraights(1));
    EXPECT_EQ(stage.Hints().GetMovesRequiredToCompleteLevel(stage.Level(), stage.Board()), 3);
    stage.Level().GetPipeOnPosition(Vec2Int{2, 0})->OnTap();
    stage.Pieces().Frames(5); // part of the quarter-second turn
    EXPECT_EQ(stage.Hints().GetMovesRequiredToCompleteLevel(stage.Level(), stage.Board()), 2);
    // Had the hint picked the tile at (2, 0) again, the count would have stayed at 2.
    stage.Hints().SetSingleProperPipe();
    EXPECT_EQ(stage.Hints().GetMovesRequiredToCompleteLevel(stage.Level(), stage.Board()), 1)
        << "the hint turned the next wrong tile, not the one already turning";
}

TEST(LevelHints, ASkipEndsWithItsLevel) {
    LevelStage stage;
    stage.Build(ThreeStraights(1));
    stage.Hints().SetAllOrvelCorrectPositions();
    EXPECT_EQ(stage.Hints().GetMovesRequiredToCompleteLevel(stage.Level(), stage.Board()), 2) << "one cell at once";
    stage.Clear();
    stage.Build(ThreeStraights(1));
    // The same layout is built again, so a skip left over from the first level would find its two
    // remaining cells occupied. The second that passes gives it time to turn them and be noticed.
    stage.Pieces().Seconds(1);
    for (int x = 2; x <= 4; ++x) {
        auto& pipe = dynamic_cast<BoardElement_Pipe&>(*stage.Level().GetPipeOnPosition(Vec2Int{x, 0}));
        EXPECT_EQ(pipe.DefaultFlowDirections(), TurnedParts(EPipeType::Straight, 0).front())
            << x << ": the next level is the player's to solve";
    }
}

} // namespace
} // namespace Orvel::PuzzleTesting
