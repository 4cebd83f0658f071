/*
 * Checks the shipped piece templates against the rules the game and the solver rely on. One test
 * loads each kind and compares its parts with the solver's passages, one sends taps through a
 * camera and the input component, and one follows the fluid mask while a curve fills. All of them
 * work on a PieceStage, where time passes only when frames are stepped.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/core/Object.h"
#include "engine/render/Camera.h"
#include "game/puzzle/PieceStage.h"
#include "platform/log/Log.h"
#include "puzzle/board/PuzzleTypeNames.h"
#include "puzzle/input/OrvelPuzzleInput.h"
#include "puzzle/pieces/PipePoolHolder.h"
#include "puzzle/solver/PieceShapes.h"

namespace Orvel::PuzzleTesting {
namespace {

// Gathers the elements on the piece and its children. The tests compare the resulting order with
// the order of the solver's parts.
std::vector<OrvelGameBoardElement*> ElementsOf(Engine::Object& piece) {
    std::vector<OrvelGameBoardElement*> elements;
    piece.GetComponentsInChildren(elements);
    return elements;
}

// Each kind's template loads without a fault, naming only sprites that exist, and its parts have the passages the
// solver reasons with; a piece a tap turns has exactly one part that animates it and counts the tap.
TEST(PieceTemplates, EveryKindLoadsWithTheSolversPassagesAndOneCountingPart) {
    PieceStage stage;
    stage.CheckAssets();
    // The enum's name table drives the loop and its names double as template names, so a kind
    // added to it is tested without a change here.
    for (const auto& [name, kind] : Engine::EnumNames<EPipeType>::Names) {
        if (kind == EPipeType::None) {
            continue;
        }
        // The capture lives for one pass, so an error is counted against the kind that caused it.
        Log::Capture log;
        Engine::Object* piece = stage.Loader().Instantiate("Prefabs/Pieces/" + std::string(name));
        ASSERT_NE(piece, nullptr) << name;
        EXPECT_EQ(log.Count(Log::Level::Error), 0) << name << "\n" << log.Text();
        EXPECT_EQ(piece->GetComponent<PipePoolHolder>()->PipeTypeHolder(), kind) << name;

        std::vector<std::vector<FlowConnection>> parts;
        int counting = 0;
        for (OrvelGameBoardElement* element : ElementsOf(*piece)) {
            parts.push_back(dynamic_cast<IFillable*>(element)->DefaultFlowDirections());
            EXPECT_EQ(element->IsTappable(), IsTappableKind(kind)) << name;
            EXPECT_EQ(element->PipeType(), kind) << name;
            EXPECT_NE(element->GetObject().GetComponent<Engine::Collider2D>(), nullptr) << name;
            if (auto* pipe = dynamic_cast<BoardElement_Pipe*>(element)) {
                counting += pipe->CountsTowardsTapCount() ? 1 : 0;
                // Just the counting part holds the visual root. If several parts held it, one tap
                // would turn the picture more than once.
                EXPECT_EQ(pipe->Root() != nullptr, IsTappableKind(kind) && pipe->CountsTowardsTapCount()) << name;
                EXPECT_NE(pipe->FluidRenderer(), nullptr) << name;
                for (const auto& pair : pipe->FilledFlowPairs()) {
                    EXPECT_NE(pair.spriteMask.Get(), nullptr) << name;
                }
            }
        }
        // The nested vectors are compared as they stand, so the order of parts and of the
        // connections within them must match too.
        EXPECT_EQ(parts, PartConnections(kind)) << name;
        if (IsTappableKind(kind)) {
            EXPECT_EQ(counting, 1) << name;
        }
        piece->Destroy();
        stage.Frames(1);
    }
}

TEST(PieceTemplates, ATapReachesEveryPartOfAPieceAndCountsOnce) {
    PieceStage stage;
    Engine::Object& cameraObject = stage.Runtime().CreateObject("Camera");
    // The camera looks at the middle of the board, so the cells tapped below convert to screen
    // points and back.
    cameraObject.SetLocalPosition({BOARD_COLUMNS * PIPE_SIZE / 2.0f, BOARD_ROWS * PIPE_SIZE / 2.0f, 0});
    auto& camera = cameraObject.AddComponent<Engine::Camera>();
    camera.SetOrthographicSize(600);
    stage.Controller().SetRenderCamera(&camera);
    auto& input = stage.Runtime().CreateObject("Input").AddComponent<OrvelPuzzleInput>();

    // Placed at 90 degrees: the whole piece turns, and its parts' logic three quarter turns clockwise.
    Engine::Object& t = stage.Piece("TPipe", {3, 4}, 90);
    Engine::Object& fixed = stage.Piece("CrossedFixed", {5, 4});
    // This exit stays empty. A board with no exit counts as won, and a won board ignores taps.
    stage.Piece("Exit", {7, 0});
    EXPECT_FLOAT_EQ(t.LocalRotation(), 90);
    // Turns the solver's unrotated passages clockwise by the given quarter turns. An angle of 90
    // runs counterclockwise, which equals three clockwise turns; the tap adds a fourth, and four
    // turns are the same as none, hence expected(0) after it.
    const auto expected = [](int turns) {
        std::vector<std::vector<FlowConnection>> turned = PartConnections(EPipeType::TPipe);
        for (auto& part : turned) {
            for (FlowConnection& c : part) {
                c = {FlowDirection::RotateClockwise(c.flowEntranceDir, turns),
                     FlowDirection::RotateClockwise(c.flowExitDir, turns)};
            }
        }
        return turned;
    };
    const auto connections = [](Engine::Object& piece) {
        std::vector<std::vector<FlowConnection>> parts;
        for (OrvelGameBoardElement* element : ElementsOf(piece)) {
            parts.push_back(dynamic_cast<IFillable*>(element)->DefaultFlowDirections());
        }
        return parts;
    };
    EXPECT_EQ(connections(t), expected(3));
    EXPECT_EQ(stage.Board().GetAttachedBoardElements({3, 4})->size(), 3u) << "the three parts share the cell";

    stage.Frames(1);
    // The tap lands 20 right of and 30 below the centre, so it also shows that a cell reacts away
    // from its middle.
    input.OnTap(camera.WorldToScreen({CellCentre(3) + 20, CellCentre(4) - 30}));
    EXPECT_EQ(connections(t), expected(0)) << "every part turned once";
    EXPECT_EQ(stage.Controller().PipeTapCounter, 1) << "one part counts the tap";
    stage.Seconds(0.3f);
    // The visual's angle is relative to the piece, which stands at 90, so -90 brings the picture
    // back to 0, in line with the passages.
    EXPECT_FLOAT_EQ(t.Find("Visual")->LocalRotation(), -90) << "the visual turned a quarter clockwise";

    const auto before = connections(fixed);
    input.OnTap(camera.WorldToScreen({CellCentre(5), CellCentre(4)}));
    EXPECT_EQ(connections(fixed), before) << "a fixed piece does not turn";
    EXPECT_EQ(stage.Controller().PipeTapCounter, 1);
}

TEST(PieceTemplates, FluidRunsInBehindTheMaskOfTheSideItEntersAndShowsWholeWhenFull) {
    PieceStage stage;
    // At 270 degrees the valve pours east, into the west side of the curve in the next cell.
    Engine::Object& valve = stage.Piece("Valve", {1, 1}, 270, FluidType::TYPE_A);
    Engine::Object& curve = stage.Piece("Curved", {2, 1}, 90);
    auto& pipe = *curve.GetComponent<BoardElement_Pipe>();
    stage.Frames(1);
    valve.GetComponent<BoardElement_Valve>()->InitFlow();
    ASSERT_TRUE(pipe.IsFilling()) << "the curve at 90 degrees opens west and north";
    const BoardElement_Pipe::FlowPair* pair = pipe.FilledFlowPair();
    ASSERT_NE(pair, nullptr);
    EXPECT_EQ(pair->flowEntranceDir, FlowDirEnum::WEST);
    EXPECT_EQ(pipe.FluidRenderer()->MaskInteraction(), Engine::SpriteMaskInteraction::VisibleInsideMask);
    EXPECT_TRUE(pair->spriteMask->GetObject().IsActiveSelf());
    EXPECT_EQ(pipe.FluidRenderer()->GetColor(), stage.Fluids()->GetFluidDefinition(FluidType::TYPE_A)->FluidColor());
    stage.Seconds(0.125f);
    // The mask's height follows the fill: at 50 percent it is 0.5 * 1.6 = 0.8. Half of the quarter
    // second a tile needs has passed here, so the fill is near the middle.
    EXPECT_NEAR(pair->spriteMask->GetObject().LocalScale().y, pipe.FillPercentage() / 100 * 1.6f, 1e-4f);
    EXPECT_GT(pipe.FillPercentage(), 40);
    // This brings the run to about 0.325 seconds, past the quarter second of the fill.
    stage.Seconds(0.2f);
    EXPECT_TRUE(pipe.IsFilled());
    EXPECT_EQ(pipe.FluidRenderer()->MaskInteraction(), Engine::SpriteMaskInteraction::None) << "whole when full";
    EXPECT_FALSE(pair->spriteMask->GetObject().IsActiveSelf());
}

} // namespace
} // namespace Orvel::PuzzleTesting
