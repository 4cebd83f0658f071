/*
 * Tests the rules of the board and its pieces: registration, cells and turns, filling, draining,
 * teleporters, exits and the look of the fluids. Most tests lay out a short run on a PieceStage,
 * step one frame, start the valves and then step past known times, a quarter second for each tile.
 * Several add an exit that never fills, because a won board ignores taps. Expected values
 * therefore depend on both the layout and the moment at which they are read.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Object.h"
#include "game/puzzle/PieceStage.h"
#include "platform/log/Log.h"
#include "puzzle/pieces/MoveableFluidSpriteMask.h"
#include "puzzle/pieces/TeleporterNumberView.h"

namespace Orvel::PuzzleTesting {
namespace {

using D = FlowDirEnum;
constexpr FluidType RED = FluidType::TYPE_A;
constexpr FluidType GREEN = FluidType::TYPE_B;

TEST(PuzzleBoard, CellsKeepCopiesAndOneEntryPerElementAndTheBoundsNeverShrink) {
    PieceStage stage;
    BoardElement_Pipe& pipe = stage.Pipe({2, 3}, {{D::NORTH, D::SOUTH}});
    OrvelGameBoard& board = stage.Board();
    // Pipe has already registered the tile in this cell, so this is the second entry for the same
    // element.
    board.AddGameBoardElement({2, 3}, pipe);
    auto copy = board.GetAttachedBoardElements({2, 3});
    ASSERT_TRUE(copy.has_value());
    EXPECT_EQ(copy->size(), 1u) << "adding twice keeps one entry";
    copy->clear();
    EXPECT_EQ(board.GetAttachedBoardElements({2, 3})->size(), 1u) << "the answer is a copy";
    // Column 8 is one past the last. A cell off the board gives no value at all, while an empty
    // cell on it gives an empty list, as the check after Deregister shows.
    EXPECT_FALSE(board.GetAttachedBoardElements({8, 0}).has_value());
    EXPECT_FALSE(board.GetAttachedBoardElements({0, -1}).has_value());

    EXPECT_EQ(board.BottomLeftPos(), (Engine::Vec3{CellCentre(2), CellCentre(3), 0}));
    pipe.Deregister();
    EXPECT_TRUE(board.GetAttachedBoardElements({2, 3})->empty());
    EXPECT_EQ(board.TopRightPos(), (Engine::Vec3{CellCentre(2), CellCentre(3), 0})) << "bounds stay until InitBoard";
    EXPECT_TRUE(board.CheckVictoryCondition()) << "no exit: won";

    BoardElement_PipeExit& exit = stage.Exit({4, 4}, RED, {D::WEST});
    board.RegisterExitPipe(exit);
    EXPECT_EQ(board.ExitCount(), 2u) << "an exit registered twice is listed twice";
    // Exit registered the piece once and the line above once more; disabling the object removes
    // one of the two entries, not both.
    exit.GetObject().SetActive(false);
    EXPECT_EQ(board.ExitCount(), 1u) << "disabling leaves the list once";
}

TEST(PuzzleBoard, ElementsFindTheirCellAndTurnsFromWhereTheyStand) {
    PieceStage stage;
    // The positions sit around the edges of the conversion: x 125 still gives column 0, while
    // 125.5 and 126 give column 1. Just below the first centre, 30 still gives 0, but -42 gives
    // -1.
    const struct {
        Engine::Vec3 position;
        Vec2Int cell;
    } cells[] = {{{125, 42, 0}, {0, 0}},
                 {{126, 42, 0}, {1, 0}},
                 {{30, 30, 0}, {0, 0}},
                 {{-42, 300, 0}, {-1, 3}},
                 {{125.5f, 209.5f, 0}, {1, 2}}};
    BoardElement_Pipe& pipe = stage.Pipe({0, 0}, {{D::NORTH, D::SOUTH}});
    for (const auto& c : cells) {
        pipe.GetObject().SetLocalPosition(c.position);
        pipe.GenerateAutomaticPosition();
        EXPECT_EQ(pipe.MyPos(), c.cell) << c.position.x << ", " << c.position.y;
    }
    // Angles run counterclockwise, so 90 takes north to west. Halfway angles go to a neighbouring
    // quarter turn: 135 acts as 180 and 315 as a full turn. A negative angle wraps, so -90 equals
    // 270.
    const struct {
        float angle;
        D northBecomes;
    } turns[] = {{0, D::NORTH},   {90, D::WEST},   {180, D::SOUTH}, {270, D::EAST},
                 {135, D::SOUTH}, {315, D::NORTH}, {-90, D::EAST}};
    for (const auto& t : turns) {
        // A new valve for each angle starts with an unturned side. Place has already applied its
        // angle of 0, which changes nothing, so the second call applies the tested angle alone.
        BoardElement_Valve& valve = stage.Valve({5, 5}, RED, {D::NORTH});
        valve.GetObject().SetLocalRotation(t.angle);
        valve.ApplyInitRotation();
        EXPECT_EQ(valve.DefaultFlowDirections().front().flowEntranceDir, t.northBecomes) << t.angle;
    }
}

TEST(PuzzleBoard, ValveFillsATileThenTheExitAndTheVictoryTestRuns) {
    PieceStage stage;
    BoardElement_Valve& valve = stage.Valve({0, 0}, RED, {D::EAST});
    BoardElement_Pipe& pipe = stage.Pipe({1, 0}, {{D::WEST, D::EAST}});
    BoardElement_PipeExit& exit = stage.Exit({2, 0}, RED, {D::WEST});
    int exitFills = 0;
    exit.OnFill.AddListener(ZarnTools::Callback<EPipeType>::Lambda(&exitFills, [&](EPipeType) { ++exitFills; }));
    // Fluid moves inside frames: the first step of a fill takes the frame's time.
    stage.Frames(1);
    valve.InitFlow();
    EXPECT_TRUE(pipe.IsFilling());
    // The order counts tiles from the valve, so the first tile gets 1.
    EXPECT_EQ(pipe.FlowOrderIndicator(), 1);
    EXPECT_EQ(pipe.CurrentFluidType(), RED);
    stage.Seconds(0.2f);
    EXPECT_FALSE(pipe.IsFilled()) << "a tile takes a quarter second in the standard game";
    EXPECT_EQ(exitFills, 0);
    // The run now stands at 0.3 seconds, past the quarter second, and the exit fills at once when
    // the tile pushes into it.
    stage.Seconds(0.1f);
    EXPECT_TRUE(pipe.IsFilled());
    EXPECT_EQ(exit.FillPercentage(), 100);
    EXPECT_EQ(exitFills, 1);
    EXPECT_EQ(stage.Controller().victoryTests, 1);
    EXPECT_EQ(stage.Controller().completions, 1);
    EXPECT_TRUE(stage.Board().CheckVictoryCondition());

    // The recalculation of a full tile pushes again: the full exit fills once more and tests again.
    pipe.RecalculateFlow();
    EXPECT_EQ(exitFills, 2);
    EXPECT_EQ(stage.Controller().victoryTests, 2);
}

// Follows one run of three tiles through a full fill, refused taps, a drain and a turn that is
// interrupted by another.
TEST(PuzzleBoard, ATapDrainsDownstreamOnlyAndTheFluidReturnsAfterTheTurn) {
    PieceStage stage;
    BoardElement_Valve& valve = stage.Valve({0, 0}, RED, {D::EAST});
    BoardElement_Pipe& first = stage.Pipe({1, 0}, {{D::WEST, D::EAST}});
    BoardElement_Pipe& middle = stage.Pipe({2, 0}, {{D::WEST, D::EAST}});
    BoardElement_Pipe& last = stage.Pipe({3, 0}, {{D::WEST, D::EAST}});
    BoardElement_PipeExit& exit = stage.Exit({4, 0}, RED, {D::WEST});
    stage.Frames(1);
    valve.InitFlow();
    // Three tiles at a quarter second each take 0.75 seconds, so a second is enough to reach the
    // exit.
    stage.Seconds(1);
    ASSERT_TRUE(exit.IsFilled());
    ASSERT_EQ(last.FlowOrderIndicator(), 3);

    stage.Controller().BlockInput = true;
    middle.OnTap();
    EXPECT_TRUE(middle.IsFilled()) << "blocked input: no turn";
    stage.Controller().BlockInput = false;
    EXPECT_TRUE(stage.Board().CheckVictoryCondition());
    middle.OnTap();
    EXPECT_TRUE(middle.IsFilled()) << "a won board ignores taps";

    // The exit is emptied by hand because the full board would ignore the next tap. It compares
    // the fluid alone: green with order -1 does nothing, red with order 99 empties it.
    exit.DrainFluid(GREEN, -1);
    EXPECT_TRUE(exit.IsFilled()) << "another fluid leaves the exit full";
    exit.DrainFluid(RED, 99);
    EXPECT_FALSE(exit.IsFilled()) << "its own fluid empties it, whatever the order";
    middle.OnTap();
    EXPECT_TRUE(first.IsFilled()) << "upstream stays full";
    EXPECT_FALSE(middle.IsFilling());
    EXPECT_FALSE(last.IsFilling()) << "downstream empties";
    // A clockwise quarter turn takes west to north and east to south.
    EXPECT_EQ(middle.DefaultFlowDirections().front(), (FlowConnection{D::NORTH, D::SOUTH}));
    EXPECT_EQ(stage.Controller().PipeTapCounter, 1);

    // A second tap within the turn cuts the first animation: one recalculation, a quarter second after it.
    stage.Seconds(0.1f);
    middle.OnTap();
    // The first tap's turn would have ended at 0.25 seconds, but the tap at 0.1 restarted the
    // wait, so its end is due at 0.35. At 0.3 nothing has poured yet; at 0.4 the tile is filling
    // again.
    stage.Seconds(0.2f);
    EXPECT_FALSE(middle.IsFilling()) << "the first turn's end never came";
    stage.Seconds(0.1f);
    EXPECT_TRUE(middle.IsFilling()) << "turned back, the full neighbour pushes into it";
    // Two quarter turns add up to -180 even though the first was cut short, so the second works
    // from the target angle and not from where the animation stood.
    EXPECT_FLOAT_EQ(middle.Root()->LocalRotation(), -180);
    stage.Seconds(1);
    EXPECT_TRUE(exit.IsFilled());
    EXPECT_EQ(stage.Controller().PipeTapCounter, 2);
}

TEST(PuzzleBoard, ATileTurnedAtTheBackOfAFullExitLeavesItFull) {
    PieceStage stage;
    BoardElement_Valve& valve = stage.Valve({0, 0}, RED, {D::EAST});
    stage.Pipe({1, 0}, {{D::WEST, D::EAST}, {D::EAST, D::WEST}});
    BoardElement_PipeExit& exit = stage.Exit({2, 0}, RED, {D::WEST});
    // A second red run ends at the exit's closed east side.
    BoardElement_Pipe& behind = stage.Pipe({3, 0}, {{D::EAST, D::WEST}, {D::WEST, D::EAST}});
    BoardElement_Valve& other = stage.Valve({4, 0}, RED, {D::WEST});
    stage.Exit({0, 3}, GREEN, {D::SOUTH}); // still empty, so that the board is not won and takes taps
    stage.Frames(1);
    valve.InitFlow();
    other.InitFlow();
    stage.Seconds(1);
    ASSERT_TRUE(exit.IsFilled());
    ASSERT_TRUE(behind.IsFilled());
    // The tile is fed from the east, so its drain travels west and meets the exit's east side,
    // which has no opening. The fluid matches, so the closed side alone keeps the exit full.
    behind.OnTap();
    EXPECT_FALSE(behind.IsFilling());
    EXPECT_TRUE(exit.IsFilled()) << "a drain that arrives at a closed side is ignored";
}

TEST(PuzzleBoard, FluidThatNoValveFeedsIsEmptiedOnceTheBoardIsStill) {
    PieceStage stage;
    BoardElement_Valve& valve = stage.Valve({0, 0}, RED, {D::EAST});
    BoardElement_Pipe& fed = stage.Pipe({1, 0}, {{D::WEST, D::EAST}, {D::EAST, D::WEST}});
    // Fluid that reached a run and an exit by a way that is gone: nothing leads back to a red valve.
    BoardElement_Pipe& stray = stage.Pipe({3, 3}, {{D::NORTH, D::SOUTH}, {D::SOUTH, D::NORTH}});
    BoardElement_PipeExit& strayExit = stage.Exit({3, 2}, RED, {D::NORTH});
    // No green fluid exists here, so this exit stays empty and the board is never won.
    stage.Exit({5, 5}, GREEN, {D::SOUTH});
    stage.Frames(1);
    valve.InitFlow();
    // The tile is filled by a direct call, so it holds red fluid although no run of tiles connects
    // it to the red valve.
    stray.PerformFlow(D::SOUTH, RED, 0);
    stage.Seconds(0.1f);
    EXPECT_TRUE(stray.IsFilling()) << "nothing is settled while a tile fills";
    // The wait covers the rest of the stray fill and the emptying that follows once no tile is
    // filling.
    stage.Seconds(1);
    EXPECT_TRUE(fed.IsFilled()) << "fluid that a valve feeds stays";
    EXPECT_FALSE(stray.IsFilling());
    EXPECT_FALSE(strayExit.IsFilled());
}

TEST(PuzzleBoard, DrainsStopAtTheTileThatFedAndPushesOfASecondFluidAreRefused) {
    PieceStage stage;
    // Nothing leads to this exit, so the board stays open and the tap on the feed below is
    // accepted.
    stage.Exit({7, 7}, RED, {D::NORTH});
    BoardElement_Valve& red = stage.Valve({0, 0}, RED, {D::EAST});
    BoardElement_Pipe& feed = stage.Pipe({1, 0}, {{D::WEST, D::EAST}});
    BoardElement_Pipe& shared = stage.Pipe({2, 0}, {{D::WEST, D::EAST}});
    BoardElement_Pipe& greenFeed = stage.Pipe({3, 0}, {{D::WEST, D::EAST}});
    BoardElement_Valve& green = stage.Valve({4, 0}, GREEN, {D::WEST});
    stage.Frames(1);
    red.InitFlow();
    green.InitFlow();
    // Both feeds started together and fill in a quarter second, so by now each has tried to push
    // into the shared tile between them.
    stage.Seconds(0.3f);
    EXPECT_EQ(shared.CurrentFluidType(), RED) << "the first push wins";
    EXPECT_EQ(greenFeed.CurrentFluidType(), GREEN);
    stage.Seconds(0.3f);
    ASSERT_TRUE(shared.IsFilled());
    EXPECT_EQ(greenFeed.CurrentFluidType(), GREEN) << "a push of a second fluid into a full tile is refused";
    // The shared tile is second from the red valve and has order 2. A drain of order 5 comes from
    // further down the run, so it must not empty a tile nearer the source.
    shared.DrainFluid(RED, 5);
    EXPECT_TRUE(shared.IsFilled()) << "a drain of a higher order does not reach a tile filled earlier";
    shared.DrainFluid(GREEN, -1);
    EXPECT_TRUE(shared.IsFilled());

    // The drain from its source empties it, and the board makes its neighbours push again at once.
    feed.OnTap();
    EXPECT_FALSE(feed.IsFilling());
    // The full green tile on the other side pushes as soon as the red fluid is gone, so the shared
    // tile is green again without a frame, now entered from the east.
    EXPECT_EQ(shared.CurrentFluidType(), GREEN);
    EXPECT_EQ(shared.FilledFlowPair()->flowEntranceDir, D::EAST);
}

TEST(PuzzleBoard, TeleportersPassTheFluidBothWaysAndDrainThroughThePair) {
    // Teleporter A at (2, 0) opens west, B at (5, 5) opens north; a valve feeds one of them through a tile.
    for (const bool fromA : {true, false}) {
        PieceStage stage;
        // An exit that stays empty, so that the tap on the feed is not ignored.
        stage.Exit({7, 7}, GREEN, {D::NORTH});
        auto [a, b] = stage.Teleporters({2, 0}, {D::WEST}, {5, 5}, {D::NORTH});
        BoardElement_Teleporter* entry = fromA ? a : b;
        BoardElement_Teleporter* other = fromA ? b : a;
        BoardElement_Valve& valve = fromA ? stage.Valve({0, 0}, RED, {D::EAST}) : stage.Valve({5, 7}, RED, {D::SOUTH});
        BoardElement_Pipe& feed =
            fromA ? stage.Pipe({1, 0}, {{D::WEST, D::EAST}}) : stage.Pipe({5, 6}, {{D::NORTH, D::SOUTH}});
        BoardElement_Pipe& out =
            fromA ? stage.Pipe({5, 6}, {{D::SOUTH, D::NORTH}}) : stage.Pipe({1, 0}, {{D::EAST, D::WEST}});
        int teleports = 0;
        entry->OnTeleport.AddListener(
            ZarnTools::Callback<FluidType>::Lambda(&teleports, [&](FluidType) { ++teleports; }));
        stage.Frames(1);
        valve.InitFlow();
        // The feed is full at 0.25 seconds, so at 0.3 the entry has just begun to fill and the
        // partner has not poured.
        stage.Seconds(0.3f);
        ASSERT_TRUE(entry->IsFilling());
        EXPECT_TRUE(entry->IsMainTP);
        EXPECT_FALSE(out.IsFilling());
        // Now at 0.55 seconds, the entry's own quarter second, which ended near 0.5, is over.
        stage.Seconds(0.25f);
        EXPECT_TRUE(out.IsFilling()) << "a quarter second after it enters, the partner pours";
        // The feed has order 1 and the tile beyond the pair 2, as if the two tiles touched.
        EXPECT_EQ(out.FlowOrderIndicator(), 2) << "the order passes through unchanged";
        EXPECT_EQ(teleports, 1);
        EXPECT_EQ(other->FillPercentage(), 100);

        // Turning the feed sends a drain into the entry, which has to pass it to the partner and
        // on to the tile beyond.
        feed.OnTap();
        EXPECT_EQ(entry->FillPercentage(), 0);
        EXPECT_EQ(other->FillPercentage(), 0) << "the main teleporter empties its partner";
        EXPECT_FALSE(out.IsFilling()) << "and the chain beyond it";
        EXPECT_FALSE(entry->IsMainTP);
    }
}

TEST(PuzzleBoard, TeleportersFacingEachOtherStopAfterOneRound) {
    // A pair side by side whose openings face each other would pour into each other for ever.
    PieceStage stage;
    auto [a, b] = stage.Teleporters({1, 1}, {D::EAST, D::NORTH}, {2, 1}, {D::WEST});
    BoardElement_Valve& valve = stage.Valve({1, 2}, RED, {D::SOUTH});
    BoardElement_Pipe& beyond = stage.Pipe({3, 1}, {{D::WEST, D::EAST}});
    // The second teleporter gets an east opening as well. It is the only way to the tile beyond,
    // so fluid there proves that the pair pours outward and not just into itself.
    b->SetFlowStartDirections({D::WEST, D::EAST});
    stage.Frames(1);
    valve.InitFlow();
    stage.Seconds(0.5f);
    EXPECT_EQ(b->FillPercentage(), 100);
    // These calls start the round again from either side; that they return at all is part of what
    // is tested.
    a->RecalculateFlow();
    b->RecalculateFlow();
    EXPECT_TRUE(beyond.IsFilling()) << "the pair still pours where it should";
}

TEST(PuzzleBoard, ExitFillsAlternateTheTwoSoundsAcrossExits) {
    PieceStage stage;
    BoardElement_PipeExit& one = stage.Exit({0, 0}, RED, {D::EAST});
    BoardElement_PipeExit& two = stage.Exit({3, 3}, GREEN, {D::NORTH});
    // The sound index is static and shared by all exits, so its value is read here instead of
    // being assumed.
    const int start = BoardElement_PipeExit::FluidAudioCount();
    EXPECT_FALSE(one.FillWithFluid(GREEN));
    EXPECT_EQ(BoardElement_PipeExit::FluidAudioCount(), start) << "a refused fluid plays nothing";
    one.FillWithFluid(RED);
    const int afterFirst = BoardElement_PipeExit::FluidAudioCount();
    two.FillWithFluid(GREEN);
    EXPECT_NE(afterFirst, start);
    // Two accepted fills on different exits bring the index back to where it began, so it switches
    // between two values and is not kept per exit.
    EXPECT_EQ(BoardElement_PipeExit::FluidAudioCount(), start);
}

TEST(PuzzleBoard, HardModeListsKeepEachTileOnceAtTheEndOfItsFluid) {
    PieceStage stage;
    BoardElement_Pipe& a = stage.Pipe({0, 0}, {{D::WEST, D::EAST}});
    BoardElement_Pipe& b = stage.Pipe({1, 0}, {{D::WEST, D::EAST}});
    OrvelGameBoard& board = stage.Board();
    board.AddPipeToRefilledList(a);
    EXPECT_EQ(board.GetOrvelToRefill(), nullptr) << "outside the hard mode there are no lists";
    board.InitializeOrvelLists();
    // The tiles are filled before they are added, so that each has a fluid to be listed under.
    // Both are red, hence the single list below.
    a.FillWithFluid(RED);
    b.FillWithFluid(RED);
    board.AddPipeToRefilledList(a);
    board.AddPipeToRefilledList(b);
    // Adding a tile again moves it to the end instead of repeating it: a, b, a leaves b, a.
    board.AddPipeToRefilledList(a);
    const auto& lists = *board.GetOrvelToRefill();
    ASSERT_EQ(lists.size(), 1u);
    ASSERT_EQ(lists[0].second.size(), 2u);
    EXPECT_EQ(lists[0].second[0].Get(), &b);
    EXPECT_EQ(lists[0].second[1].Get(), &a);
}

/// CIE lightness (0 black to 100 white) of an sRGB colour.
float PerceivedLightness(Engine::Color c) {
    // Undoes the sRGB curve, since the luminance weights below apply to linear light; very dark
    // values use the straight part of the curve.
    const auto linear = [](float v) {
        return v <= 0.04045f ? v / 12.92f : std::pow((v + 0.055f) / 1.055f, 2.4f);
    };
    const float luminance = 0.2126f * linear(c.r) + 0.7152f * linear(c.g) + 0.0722f * linear(c.b);
    // White has luminance 1 and gives 116 - 16 = 100. The cube root makes equal differences look
    // roughly equal, which lets one threshold serve for dark and bright fluids.
    return 116 * std::cbrt(luminance) - 16;
}

TEST(FluidLook, DefinitionsReadWithDefaultsAndTheShippedFluidsDifferInLightness) {
    // The type may be a name or a number, and 1 is the number of TYPE_A, so the second entry
    // repeats the first. The third has no colours and shows the defaults: black fluid and white
    // glass.
    const auto read = FluidDefinitions::Read(
        R"({"data": [{"fluidType": "TYPE_A", "fluidColor": "#ff0000"}, {"fluidType": 1, "fluidColor": "#00ff00"},
                     {"fluidType": "TYPE_C"}]})",
        "test");
    ASSERT_TRUE(read.has_value());
    EXPECT_EQ(read->GetFluidDefinition(FluidType::TYPE_A)->FluidColor(), (Engine::Color{1, 0, 0, 1}))
        << "the first entry wins";
    EXPECT_EQ(read->GetFluidDefinition(FluidType::TYPE_C)->FluidColor(), Engine::Color::Black());
    EXPECT_EQ(read->GetFluidDefinition(FluidType::TYPE_C)->FluidGlassColor(), Engine::Color::White());
    EXPECT_EQ(read->GetFluidDefinition(FluidType::TYPE_E), nullptr);
    {
        Log::Capture log;
        // One unknown type name fails the whole read, and so does a root that is not an object;
        // neither yields a partial set.
        EXPECT_FALSE(FluidDefinitions::Read(R"({"data": [{"fluidType": "TYPE_Z"}]})", "test").has_value());
        EXPECT_FALSE(FluidDefinitions::Read("[]", "test").has_value());
    }

    PieceStage stage;
    const FluidDefinitions& shipped = *stage.Fluids();
    std::vector<float> lightness;
    for (FluidType fluid : OrvelGameBoard::GetAllFluidKeys()) {
        const auto* definition = shipped.GetFluidDefinition(fluid);
        ASSERT_NE(definition, nullptr);
        // The symbol is looked up in the loaded atlas, so a definition that names a sprite which
        // is not there fails here.
        EXPECT_NE(stage.Sprites().Find(definition->fluidSymbol), nullptr) << definition->fluidSymbol;
        const Engine::Color c = definition->FluidColor();
        lightness.push_back(PerceivedLightness(c));
    }
    const Engine::Color red = shipped.GetFluidDefinition(FluidType::TYPE_A)->FluidColor();
    const Engine::Color green = shipped.GetFluidDefinition(FluidType::TYPE_B)->FluidColor();
    EXPECT_GT(red.r, std::max(red.g, red.b));
    EXPECT_GT(green.g, std::max(green.r, green.b)) << "the second fluid is the green one";
    // Every pair of fluids must lie more than 8 apart on the 0 to 100 scale, not just neighbours
    // in the list, so a new colour has to fit between all the others.
    for (std::size_t i = 0; i < lightness.size(); ++i) {
        for (std::size_t j = i + 1; j < lightness.size(); ++j) {
            EXPECT_GT(std::abs(lightness[i] - lightness[j]), 8) << "fluids " << i + 1 << " and " << j + 1;
        }
    }
}

TEST(FluidLook, MovingMaskKeepsItsSpriteForAnUnknownKindAndTheFirstEndingHidesIt) {
    PieceStage stage;
    stage.CheckAssets();
    Engine::Object* object = stage.Loader().Instantiate("Prefabs/Pieces/FluidBubbleMask");
    ASSERT_NE(object, nullptr);
    auto& moving = *object->GetComponent<MoveableFluidSpriteMask>();
    // A valid kind is set first, so that there is a sprite for the refused call to leave in place.
    moving.SetSprite(EPipeType::Curved);
    {
        Log::Capture log;
        moving.SetSprite(EPipeType::None);
        // None has index 13 and the array holds 13 sprites, so the last valid index is 12. The
        // text is matched word for word, so rewording the log message breaks this test.
        EXPECT_NE(log.Text().find("Array Out of Bounds : Tried to set pipe type to smaller array 13 < 13"),
                  std::string::npos)
            << log.Text();
    }
    EXPECT_EQ(moving.GetSpriteMask()->GetSprite()->name, "pieces/bubbles_curve");
    moving.EnableSpriteMaskForDuration(1);
    // Both timers run side by side. The longer one does not extend the shorter, so after 1.1
    // seconds the mask is off although the 3 second call has not ended.
    moving.EnableSpriteMaskForDuration(3);
    EXPECT_TRUE(moving.GetSpriteMask()->IsEnabled());
    stage.Seconds(1.1f);
    EXPECT_FALSE(moving.GetSpriteMask()->IsEnabled()) << "the first to end hides the mask";
}

} // namespace
} // namespace Orvel::PuzzleTesting
