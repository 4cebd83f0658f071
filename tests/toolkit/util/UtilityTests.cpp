/*
 * Checks the toolkit's small helpers one by one: rounding, logging, integer maths, shuffling,
 * compression, a thread wrapper and component registration. The arithmetic tests compare tables of
 * inputs with exact results, while the random helpers are checked only for what holds on every
 * run. The logging and component tests need a live runtime with a scene, which they take from the
 * shared fixture.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <zlib.h>

#include "engine/data/ComponentRegistry.h"
#include "platform/log/Log.h"
#include "toolkit/ToolkitComponents.h"
#include "toolkit/log/LogUtil.h"
#include "toolkit/support/ToolkitFixture.h"
#include "toolkit/util/VectorExtensions.h"
#include "toolkit/util/idle/BigIntegerExtensions.h"
#include "toolkit/util/idle/EditorCheatConsole.h"
#include "toolkit/util/idle/GZipUtils.h"
#include "toolkit/util/idle/GlobalUtils.h"
#include "toolkit/util/idle/ThreadedBehaviour.h"

namespace ToolkitTests {

TEST(VectorExtensions, RoundsHalvesToEven) {
    struct Case {
        Engine::Vec3 position;
        Engine::Vec2Int cell;
    };
    // A half goes to its even neighbour, so 2.5 gives 2 and 1.5 also gives 2; rounding away from
    // zero would give 3 for the first. The z of 7 has no part in the cell.
    const std::vector<Case> cases{
        {{2.5f, -3.5f, 7}, {2, -4}},
        {{2.49f, 0.51f, 0}, {2, 1}},
        {{0.5f, 1.5f, 0}, {0, 2}},
        {{-2.5f, -0.5f, 0}, {-2, 0}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Orvel::VectorExtensions::WorldToVector2IntPos(c.position), c.cell)
            << c.position.x << ", " << c.position.y;
    }
}

using LogUtilTest = ToolkitFixture;

TEST_F(LogUtilTest, OneLoggerWithASwitchPerLevel) {
    Orvel::LogUtil* logger = Orvel::LogUtil::Get();
    ASSERT_NE(logger, nullptr);
    EXPECT_EQ(Orvel::LogUtil::Get(), logger);
    EXPECT_EQ(logger->GetObject().Name(), "Log Utility");
    // Two calls of Get leave one root object in the scene, so the second call did not make another
    // logger.
    EXPECT_EQ(runtime->ActiveScene().RootCount(), 1u);
    logger->WarningLogEnabled = false;
    Log::Capture capture;
    logger->LogWarning("dropped");
    logger->LogWarning("dropped", logger->GetObject());
    logger->Log("kept", logger->GetObject());
    EXPECT_EQ(capture.Count(Log::Level::Warning), 0);
    // The object passed along shows up as its name in brackets after the text.
    EXPECT_TRUE(capture.Contains("kept (Log Utility)"));
}

TEST(BigIntegerExtensions, IntegerSquareRoots) {
    struct Case {
        long long n;
        long long root;
    };
    // Roots are rounded down: 31622 squared is 999,950,884 and 31623 squared is 1,000,014,129, so
    // 1,000,000,007 gives 31622. The last case lies one below the square of 1,000,000 and must not
    // round up to it.
    const std::vector<Case> cases{{0, 0},
                                  {1, 1},
                                  {3, 1},
                                  {4, 2},
                                  {8, 2},
                                  {15, 3},
                                  {16, 4},
                                  {1'000'000'007LL, 31622},
                                  {999'999'999'999LL, 999'999}};
    for (const Case& c : cases) {
        EXPECT_EQ(Orvel::BigIntegerExtensions::Sqrt(c.n), c.root) << c.n;
    }
    EXPECT_THROW(Orvel::BigIntegerExtensions::Sqrt(-1LL), Orvel::BigIntegerExtensions::ArithmeticError);
}

TEST(GlobalUtils, FibonacciAndShuffle) {
    // Counting starts at element 1, and elements at or below zero give 0 instead of failing.
    const std::vector<std::pair<int, long long>> fibonacci{{-1, 0}, {0, 0}, {1, 1}, {2, 1}, {3, 2}, {10, 55}};
    for (const auto& [element, value] : fibonacci) {
        EXPECT_EQ(Orvel::GlobalUtils::GetFibonacciNElement(element), value) << element;
    }
    std::vector<int> list{1, 2, 3, 4, 5, 6, 7, 8};
    Orvel::GlobalUtils::ShuffleList(list);
    // The shuffled order is random and may even equal the original, so only the contents are
    // compared, after sorting a copy.
    std::vector<int> sorted = list;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(sorted, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8}));
    const int sign = Orvel::GlobalUtils::RandomSign();
    EXPECT_TRUE(sign == 1 || sign == -1);
}

TEST(GZipUtils, ZipsTextThatInflatesBackAndSavesTwice) {
    const std::string text = "Potions glow in the night, potions glow in the night.";
    auto zipped = Orvel::GZipUtils::Zip(text);
    ASSERT_GT(zipped.size(), 2u);
    EXPECT_EQ(zipped[0], 0x1f) << "gzip magic";
    z_stream stream{};
    // Window bits of 15 are zlib's largest window, and adding 16 makes it accept only the gzip
    // wrapper.
    ASSERT_EQ(inflateInit2(&stream, 15 + 16), Z_OK);
    // Z_FINISH expects all the output to fit in one call, so the buffer has room to spare; the
    // resize to total_out then cuts off the unused zeros before the comparison.
    std::string inflated(text.size() * 2, '\0');
    stream.next_in = zipped.data();
    stream.avail_in = static_cast<uInt>(zipped.size());
    stream.next_out = reinterpret_cast<Bytef*>(inflated.data());
    stream.avail_out = static_cast<uInt>(inflated.size());
    EXPECT_EQ(inflate(&stream, Z_FINISH), Z_STREAM_END);
    inflated.resize(stream.total_out);
    inflateEnd(&stream);
    EXPECT_EQ(inflated, text);

    const auto file = std::filesystem::temp_directory_path() / "orvel_gzip_save_test.txt";
    // One call writes the text twice, so "ab" must read back as "abab".
    Orvel::GZipUtils::TestSaveToFile(file, "ab");
    std::ifstream in(file);
    std::ostringstream saved;
    saved << in.rdbuf();
    in.close();
    std::filesystem::remove(file);
    EXPECT_EQ(saved.str(), "abab");
}

TEST(ThreadedBehaviour, StartsAndStopsItsThread) {
    Orvel::ThreadedBehaviour behaviour;
    behaviour.Start();
    // The check follows with no wait, so the thread must count as stopped by the time OnDisable
    // returns.
    behaviour.OnDisable();
    EXPECT_FALSE(behaviour.IsThreadRunning());
}

using ToolkitComponentsTest = ToolkitFixture;

TEST_F(ToolkitComponentsTest, RegistersEveryComponentAndTheCheatConsoleRemovesItself) {
    Engine::ComponentRegistry registry;
    ZarnTools::RegisterToolkitComponents(registry);
    for (const char* name :
         {"GenericInstanceSpawner", "TimeManagement_Updater", "LocalizationManager", "LogUtil", "EditorCheatConsole"}) {
        EXPECT_TRUE(registry.Has(name)) << name;
    }
    Engine::Object& console = runtime->CreateObject("Cheats");
    console.AddComponent<Orvel::EditorCheatConsole>();
    // Adding the console marks its whole object for destruction at once, with no frame run in
    // between; the object can still be asked about it here.
    EXPECT_TRUE(console.IsDestroying());
}

} // namespace ToolkitTests
