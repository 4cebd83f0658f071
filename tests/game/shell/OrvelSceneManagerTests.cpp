/*
 * Drives OrvelSceneManager through additive loads, unloads and switches, on a runtime whose scenes
 * come from a test source that is given their names. Loading a scene, or unloading a loaded one,
 * takes later frames, so the tests make a request, check what is logged or flagged at once, then
 * step frames and check the events, the manager's record and the runtime's scenes.
 */
#include <gtest/gtest.h>

#include "platform/log/Log.h"
#include "shell/flow/OrvelSceneManager.h"
#include "toolkit/support/TestSceneSource.h"
#include "toolkit/support/ToolkitFixture.h"

namespace ToolkitTests {

// Enough steps for a load, a switch or two overlapping unloads to finish. The tests do not depend
// on the exact frame in which that happens.
constexpr int ENOUGH_FRAMES = 4;

class OrvelSceneManagerTest : public ToolkitFixture {
protected:
    OrvelSceneManagerTest() : scenes(*runtime) {
        scenes.Add("Game_Zentrik_Hard");
        scenes.Add("Game_Zentrik_Standard");
        manager = &runtime->CreateObject("SceneManager").AddComponent<Orvel::OrvelSceneManager>();
        manager->OnSceneLoadingFinished.AddListener(
            ZarnTools::Callback<std::string>::Lambda(this, [this](const std::string& name) {
                loaded.push_back(name);
                loadedWhileHeard = manager->HasSceneLoadedAdditive(name);
            }));
    }

    TestSceneSource scenes;
    Orvel::OrvelSceneManager* manager = nullptr;
    std::vector<std::string> loaded;
    // Starts as true, so a false can only come from the listener having run and found the scene
    // not yet recorded.
    bool loadedWhileHeard = true;
};

TEST_F(OrvelSceneManagerTest, SecondLoadInTheSameFrameIsDropped) {
    EXPECT_EQ(Orvel::OrvelSceneManager::Instance(), manager);
    Log::Capture capture;
    manager->LoadSceneAdditive("Game_Zentrik_Hard");
    // No frame has passed, so the first load is still pending and the scene is not recorded. That
    // is why the same name is refused here as a load in progress, and further down, once recorded,
    // as already loaded.
    manager->LoadSceneAdditive("Game_Zentrik_Hard");
    EXPECT_TRUE(capture.Contains("Trying to additive load scene : Game_Zentrik_Hard : Another scene is already "
                                 "being loaded ! Queueing not supported !"));
    Frames(ENOUGH_FRAMES);
    EXPECT_EQ(loaded, (std::vector<std::string>{"Game_Zentrik_Hard"}));
    EXPECT_FALSE(loadedWhileHeard) << "the scene is recorded after the event";
    EXPECT_TRUE(manager->HasSceneLoadedAdditive("Game_Zentrik_Hard"));
    EXPECT_NE(runtime->FindScene("Game_Zentrik_Hard"), nullptr);
    manager->LoadSceneAdditive("Game_Zentrik_Hard");
    EXPECT_TRUE(capture.Contains("Trying to additive load already loaded scene : Game_Zentrik_Hard"));
}

TEST_F(OrvelSceneManagerTest, UnloadRemovesTheSceneBeforeItsCallbackAndAllowsALaterLoad) {
    manager->LoadSceneAdditive("Game_Zentrik_Standard");
    Frames(ENOUGH_FRAMES);
    int done = 0;
    bool sceneGoneAtDone = false;
    int unloadedEvents = 0;
    manager->OnSceneUnLoadingFinished.AddListener(
        ZarnTools::Callback<std::string>::Lambda(this, [&](const std::string&) { ++unloadedEvents; }));
    manager->UnloadScene("Game_Zentrik_Standard", [&] {
        ++done;
        sceneGoneAtDone = runtime->FindScene("Game_Zentrik_Standard") == nullptr;
    });
    EXPECT_TRUE(manager->IsUnloading());
    Frames(ENOUGH_FRAMES);
    EXPECT_EQ(done, 1);
    EXPECT_TRUE(sceneGoneAtDone);
    // A plain unload reports through its callback alone; the unload event stays silent here, while
    // SwitchScene does raise it for the scene it replaces.
    EXPECT_EQ(unloadedEvents, 0);
    EXPECT_FALSE(manager->HasSceneLoadedAdditive("Game_Zentrik_Standard"));
    EXPECT_FALSE(manager->IsUnloading());
    manager->LoadSceneAdditive("Game_Zentrik_Standard");
    Frames(ENOUGH_FRAMES);
    // One entry per load. Had the unload left the scene in the record, the second load would have
    // been refused as already loaded.
    EXPECT_EQ(loaded.size(), 2u);
}

TEST_F(OrvelSceneManagerTest, UnloadOfNothingStillCallsBack) {
    int done = 0;
    manager->UnloadScene("", [&done] { ++done; });
    // No frame is stepped in this test: with an empty or unknown name the callback runs before
    // UnloadScene returns, so a caller must be ready for it by then.
    EXPECT_EQ(done, 1);
    EXPECT_FALSE(manager->IsUnloading());
    manager->UnloadScene("NeverLoaded", [&done] { ++done; });
    EXPECT_EQ(done, 2);
}

TEST_F(OrvelSceneManagerTest, OverlappingUnloadsBothFinishAndTheLatestOwnsTheHandle) {
    manager->LoadSceneAdditive("Game_Zentrik_Hard");
    // The frames between the two loads are needed, as a second load in the same frame would be
    // dropped.
    Frames(ENOUGH_FRAMES);
    manager->LoadSceneAdditive("Game_Zentrik_Standard");
    Frames(ENOUGH_FRAMES);
    int done = 0;
    manager->UnloadScene("Game_Zentrik_Hard", [&done] { ++done; });
    Log::Capture capture;
    // The first unload is still running. Unlike a second load, a second unload is only warned
    // about and still goes ahead, so both callbacks count and done reaches 2.
    manager->UnloadScene("Game_Zentrik_Standard", [&done] { ++done; });
    EXPECT_TRUE(capture.Contains("Trying to unload scene : Game_Zentrik_Standard : Another scene is already being "
                                 "unloaded !"));
    Frames(ENOUGH_FRAMES);
    EXPECT_EQ(done, 2);
    EXPECT_TRUE(manager->LoadedScenesAdditive().empty());
    EXPECT_FALSE(manager->IsUnloading());
}

TEST_F(OrvelSceneManagerTest, UnknownSceneIsReportedAndNotRecorded) {
    Log::Capture capture;
    manager->LoadSceneAdditive("Game_Zentrik_Missing");
    Frames(ENOUGH_FRAMES);
    EXPECT_TRUE(capture.Contains("Couldn't find scene : Game_Zentrik_Missing"));
    EXPECT_TRUE(loaded.empty());
    EXPECT_FALSE(manager->HasSceneLoadedAdditive("Game_Zentrik_Missing"));
    // A failed load has to clear this flag too, or the retry below would be refused as a second
    // load in progress.
    EXPECT_FALSE(manager->IsLoading());
    scenes.Add("Game_Zentrik_Missing");
    manager->LoadSceneAdditive("Game_Zentrik_Missing");
    Frames(ENOUGH_FRAMES);
    EXPECT_EQ(loaded, (std::vector<std::string>{"Game_Zentrik_Missing"})) << "a later load tries again";
}

TEST_F(OrvelSceneManagerTest, SwitchReplacesThePreviousSceneAndMakesTheNewOneActive) {
    scenes.Add("Game");
    scenes.Add("Game_Zentrik");
    std::vector<std::string> unloaded;
    manager->OnSceneUnLoadingFinished.AddListener(ZarnTools::Callback<std::string>::Lambda(
        this, [&unloaded](const std::string& name) { unloaded.push_back(name); }));
    // Switches by index here and by name below; index 0 leads to "Game", as the list of loaded
    // names shows.
    manager->SwitchScene(0);
    Frames(ENOUGH_FRAMES);
    manager->SwitchScene("Game_Zentrik");
    Frames(ENOUGH_FRAMES);
    EXPECT_EQ(loaded, (std::vector<std::string>{"Game", "Game_Zentrik"}));
    // One entry for two switches: the first reports no unloaded scene, the second reports the
    // scene that the first had loaded.
    EXPECT_EQ(unloaded, (std::vector<std::string>{"Game"}));
    EXPECT_EQ(runtime->ActiveScene().Name(), "Game_Zentrik");
    EXPECT_EQ(runtime->FindScene("Game"), nullptr);
    Log::Capture capture;
    manager->SwitchScene("Elsewhere");
    EXPECT_TRUE(capture.Contains("Couldn't find scene to load : Elsewhere"));
}

} // namespace ToolkitTests
