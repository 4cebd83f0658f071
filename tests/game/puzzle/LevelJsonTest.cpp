/*
 * Checks how stage and level-list texts become records and back, and how stored angles and
 * positions become turns and cells. A text is either read whole or rejected whole: damage gives an
 * empty result and one logged error, while absent members take defaults.
 */
#include <gtest/gtest.h>

#include "platform/log/Log.h"
#include "puzzle/levels/OrvelJSONConverter.h"

namespace Orvel {
namespace {

// Mixes what the reader must accept: whole and fractional spellings of a number (42 and 42.0), an
// unknown member, and a last piece with most members left out. Its four solutions do not match a 3
// by 2 board, and the reader keeps both as written.
constexpr const char* HAND_WRITTEN = R"({
  "LevelSolutions": [-2, 1, -2, -1],
  "LevelOrvelInfo": [
    {"PipeType": 0, "AcceptedFluid": 1, "PipeXPosition": 42, "PipeYPosition": 42.0, "PipeRotation": 90,
     "ConnectedTPXPos": 0, "ConnectedTPYPos": 0, "IsFixed": true},
    {"PipeType": 5, "PipeXPosition": 210, "PipeYPosition": 126, "PipeRotation": 270.0,
     "ConnectedTPXPos": 4, "ConnectedTPYPos": 7, "Unknown": "ignored"},
    {"PipeType": 1, "PipeXPosition": 126, "PipeYPosition": 42}
  ],
  "BoardXResolution": 3,
  "BoardYResolution": 2
})";

TEST(LevelJson, ReadsAHandWrittenLevel) {
    const LevelDefiniton level = OrvelJSONConverter::ConvertToLevelDefinition(HAND_WRITTEN);
    EXPECT_EQ(level.Solutions, (std::vector<int>{-2, 1, -2, -1}));
    ASSERT_EQ(level.PipeInfos.size(), 3u);
    const PipeInfo& valve = level.PipeInfos[0];
    EXPECT_EQ(valve.PipeType, EPipeType::Valve);
    EXPECT_EQ(valve.AcceptedFluid, FluidType::TYPE_A);
    EXPECT_EQ(valve.PipeZRotation, 90.0f);
    EXPECT_TRUE(valve.IsFixed);
    const PipeInfo& teleporter = level.PipeInfos[1];
    EXPECT_EQ(teleporter.PipeType, EPipeType::Teleporter);
    EXPECT_EQ(teleporter.ConnectedTeleporterXPosition, 4);
    EXPECT_EQ(teleporter.ConnectedTeleporterYPosition, 7);
    // Members a text lacks take their type's default.
    const PipeInfo& straight = level.PipeInfos[2];
    EXPECT_EQ(straight.AcceptedFluid, FluidType::NONE);
    EXPECT_EQ(straight.PipeZRotation, 0.0f);
    EXPECT_EQ(straight.ConnectedTeleporterXPosition, 0);
    EXPECT_FALSE(straight.IsFixed);
    EXPECT_EQ(level.BoardXResolution, 3);
    EXPECT_EQ(level.BoardYResolution, 2);

    // The writer's text reads back as the same record.
    EXPECT_EQ(OrvelJSONConverter::ConvertToLevelDefinition(OrvelJSONConverter::ConvertToJSON(level)), level);
}

TEST(LevelJson, DamagedTextsGiveTheEmptyRecordAndOneError) {
    // Covers broken syntax, a wrong root and wrong member types. No value is converted to fit: 1.5
    // is not cut to 1, 1 is not taken for true, and null does not count as absent.
    const char* damaged[] = {
        "",
        "{\"LevelSolutions\": [1, 2",
        "[1, 2, 3]",
        "{\"LevelSolutions\": \"none\"}",
        "{\"LevelSolutions\": [1, \"2\"]}",
        "{\"LevelSolutions\": [1.5]}",
        "{\"LevelOrvelInfo\": [{\"PipeType\": \"Valve\"}]}",
        "{\"LevelOrvelInfo\": [{\"PipeXPosition\": true}]}",
        "{\"LevelOrvelInfo\": [{\"IsFixed\": 1}]}",
        "{\"LevelOrvelInfo\": [7]}",
        "{\"BoardXResolution\": null}",
    };
    for (const char* text : damaged) {
        Log::Capture capture;
        const LevelDefiniton level = OrvelJSONConverter::ConvertToLevelDefinition(text, "Level_9.json");
        EXPECT_TRUE(level.IsEmpty()) << text;
        EXPECT_EQ(capture.Count(Log::Level::Error), 1) << text;
        EXPECT_TRUE(capture.Contains("Level_9.json")) << text;
    }
}

TEST(LevelJson, LevelListsReadBackAndRejectDamage) {
    const std::vector<LevelData> levels{{3, "Challenge_Level_3", 42.0f, 17, {"A_Stage_1.json", "A_Stage_2.json"}},
                                        {4, "Challenge_Level_4", 30.0f, 9, {"B_Stage_1.json"}}};
    EXPECT_EQ(OrvelJSONConverter::ConvertToLevelDataList(OrvelJSONConverter::ConvertLevelDataListToJSON(levels)),
              levels);
    Log::Capture capture;
    // One wrong stage name empties the whole list, not just its level.
    EXPECT_TRUE(OrvelJSONConverter::ConvertToLevelDataList("{\"Levels\": [{\"jsonLevelData\": [3]}]}").empty());
    EXPECT_EQ(capture.Count(Log::Level::Error), 1);
}

TEST(LevelJson, AnglesAndPositionsMapToTurnsAndCells) {
    // Angles run against the turns, so 90 gives 3 and 270 gives 1. Halfway angles go up to the
    // next quarter: 135 counts as 180 and gives 2, 315 counts as 360 and gives 0. Only the turns
    // survive the way back, since -90 and 270 share one count.
    const std::pair<float, int> turns[] = {{0, 0}, {90, 3}, {180, 2}, {270, 1}, {-90, 1}, {135, 2}, {315, 0}};
    for (const auto& [angle, expected] : turns) {
        EXPECT_EQ(TurnsOfAngle(angle), expected) << angle;
        EXPECT_EQ(TurnsOfAngle(AngleOfTurns(expected)), expected) << angle;
    }
    // Cell 1 begins exactly at 126. A position left of the board must give a negative cell, or it
    // would pass for column 0.
    EXPECT_EQ(CellOfPosition(125, 30).x, 0);
    EXPECT_EQ(CellOfPosition(126, 30).x, 1);
    EXPECT_EQ(CellOfPosition(30, 30).y, 0);
    EXPECT_LT(CellOfPosition(-42, 42).x, 0);
}

} // namespace
} // namespace Orvel
