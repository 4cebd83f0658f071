/*
 * Checks how skins are unlocked, previewed, applied, restored and cleared. Two managers, `app` and
 * `core`, share one store, and several tests act through one and look through the other. Listeners
 * collect the events of both in vectors, so a test can tell which events came and also that none
 * did. Tests load a manager's database, through `Initialize` or `LoadDatabase`, before they use
 * it.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/data/AssetPaths.h"
#include "game/progression/ProgressionTesting.h"
#include "platform/log/Log.h"
#include "progression/skins/SkinsManager.h"

namespace Orvel {
namespace {

class SkinsTest : public ProgressionTesting::StoreTest {
protected:
    // The loop variable is captured by value, so each state change records which manager raised
    // it. The bought and applied lists hold the skin id alone.
    SkinsTest() {
        assets.AddRoot(root / "assets");
        for (SkinsManager* manager : {&app, &core}) {
            manager->OnSkinStateChanged.AddListener(
                ZarnTools::Callback<>::Lambda(manager, [this, manager] { stateChanges.push_back(manager); }));
            manager->OnSkinBoughtReport.AddListener(
                ZarnTools::Callback<int>::Lambda(manager, [this](int id) { bought.push_back(id); }));
            manager->OnSkinAppliedReport.AddListener(
                ZarnTools::Callback<int>::Lambda(manager, [this](int id) { applied.push_back(id); }));
        }
    }

    // Declaration order matters here: the managers take the address of `assets`, so it has to be
    // built before them and destroyed after them.
    const std::filesystem::path root = std::filesystem::path(ORVEL_TEST_DATA) / ".." / "..";
    Engine::AssetPaths assets;
    SkinsManager app{&assets};
    SkinsManager core{&assets};
    std::vector<const SkinsManager*> stateChanges;
    std::vector<int> bought;
    std::vector<int> applied;
};

TEST_F(SkinsTest, FreshPlayerHasTheOwnedDefaultsWhoseSpritesExist) {
    app.Initialize();
    ASSERT_NE(app.GetCurrentPipeSkin(), nullptr);
    EXPECT_EQ(app.GetCurrentPipeSkin()->Id, 0);
    EXPECT_EQ(app.GetCurrentBackground()->Id, -1);
    EXPECT_EQ(app.GetCurrentHeaderSkin()->Id, -2);
    // Ids up to 0 are the defaults owned from the start, while positive ones start locked. A
    // pipe-ending skin needs three sprites, one for each kind of piece; the other kinds need one.
    for (SkinItemData* skin : app.GetDatabase()->GetSkins()) {
        SCOPED_TRACE(skin->Id);
        EXPECT_EQ(skin->Id <= 0, skin->IsOwned());
        EXPECT_EQ(skin->Sprites.size(), skin->SkinType == ESkinType::PipeEnding ? 3u : 1u);
        for (const std::string& sprite : skin->Sprites) {
            EXPECT_TRUE(std::filesystem::exists(root / "art" / "sprites" / (sprite + ".svg"))) << sprite;
        }
    }
}

TEST_F(SkinsTest, AdvertsUnlockASkinOnTheThirdOne) {
    app.Initialize();
    core.Initialize();
    SkinItemData* copper = core.GetDatabase()->GetSkinById(1);
    ASSERT_NE(copper, nullptr);
    copper->PerformAdWatched(core);
    copper->PerformAdWatched(core);
    // The fallback of -1 separates a stored 0 from a missing key. Two adverts leave the skin
    // locked and raise no event.
    EXPECT_EQ(store.GetInt("skin_1_owned", -1), 0);
    EXPECT_TRUE(stateChanges.empty());
    copper->PerformAdWatched(core);
    EXPECT_EQ(store.GetInt("skin_1_owned", -1), 1);
    EXPECT_EQ(Stored("skin_1_ads_watched"), "3");
    // Only the manager passed to `PerformAdWatched` reports the change, although `app` has loaded
    // the same skin.
    EXPECT_EQ(stateChanges, std::vector<const SkinsManager*>{&core});
    EXPECT_EQ(bought, std::vector<int>{1});
}

TEST_F(SkinsTest, PreviewsAreSharedAndApplyingSavesOnlyChanges) {
    app.Initialize();
    core.Initialize();
    // Unlocks skin 1 by its advert count after both databases were loaded. The later apply
    // succeeds, so ownership is not frozen at loading.
    store.SetString("skin_1_ads_watched", "3");
    // Skin 0 is current already, so nothing is saved or reported.
    app.ApplyPipeSkin(0);
    EXPECT_TRUE(applied.empty());
    EXPECT_EQ(Stored("current_pipe_skin"), "<absent>");

    // A preview set through one manager shows in the other. Applying then writes the kind that
    // changed and leaves the background key absent.
    app.SetActivePipeSkin(app.GetDatabase()->GetSkinById(1));
    EXPECT_EQ(core.GetActivePipeSkin()->Id, 1);
    app.ApplyAllChanges();
    EXPECT_EQ(Stored("current_pipe_skin"), "1");
    EXPECT_EQ(Stored("current_background_skin"), "<absent>");
    EXPECT_EQ(applied, std::vector<int>{1});
    EXPECT_EQ(core.GetCurrentPipeSkin()->Id, 1);
    EXPECT_EQ(SkinsUtils::GetCurrentSkin(core, ESkinType::PipeEnding)->Id, 1);
}

TEST_F(SkinsTest, SkinsThatAreNotOwnedOrOfAnotherKindAreNotApplied) {
    app.Initialize();
    Log::Capture log;
    // Skin 1 is a locked pipe-ending skin, so the first call fails on ownership and the second
    // asks for the wrong kind. Each refused call logs one warning and leaves the current skin
    // alone.
    app.ApplyPipeSkin(1);
    app.ApplyBackgroundSkin(1);
    app.ApplyPipeSkin(42);
    EXPECT_EQ(log.Count(Log::Level::Warning), 3);
    EXPECT_TRUE(applied.empty());
    EXPECT_EQ(app.GetCurrentPipeSkin()->Id, 0);
}

TEST_F(SkinsTest, DamagedSavedIdsGiveTheDefaults) {
    // An id that reads well but names a skin of another kind counts as damaged too, like the
    // background's -1 under the pipe key. `1.0` is not taken for 1.
    const std::pair<const char*, const char*> cases[] = {
        {"current_background_skin", "0"}, // a pipe-ending skin
        {"current_background_skin", "abc"}, {"current_pipe_skin", "99999999999999999999"},
        {"current_pipe_skin", "1.0"},       {"current_header_skin", "{\"id\":1}"},
        {"current_pipe_skin", "-1"},
    };
    for (const auto& [key, text] : cases) {
        SCOPED_TRACE(text);
        store.SetString(key, text);
        // An unrelated key must survive, so recovery may not wipe the store.
        store.SetString("hints_amount", "4");
        // A new manager for each row, so that no skin remembered from an earlier row can hide a
        // failure.
        SkinsManager skins(&assets);
        skins.Initialize();
        EXPECT_EQ(skins.GetCurrentPipeSkin()->Id, 0);
        EXPECT_EQ(skins.GetCurrentBackground()->Id, -1);
        EXPECT_EQ(skins.GetCurrentHeaderSkin()->Id, -2);
        EXPECT_EQ(Stored("hints_amount"), "4");
        store.DeleteKey(key);
    }
    // Text that is no number and a negative count leave the skin locked. A count too large for an
    // integer still exceeds the three adverts needed, so it unlocks the skin.
    for (const char* watched : {"x", "-5", "99999999999999999999", ""}) {
        store.SetString("skin_1_ads_watched", watched);
        core.LoadDatabase();
        SkinItemData* copper = core.GetDatabase()->GetSkinById(1);
        EXPECT_EQ(copper->IsOwned(), std::string(watched) == "99999999999999999999") << watched;
    }
}

TEST_F(SkinsTest, ActiveBackgroundFallsBackToTheCachedCurrentOne) {
    app.LoadDatabase();
    store.SetString("skin_1_ads_watched", "3");
    // Called for its side effect of caching the current background. The header is not asked for,
    // which is why it comes back null below.
    app.GetCurrentBackground();
    app.SetActivePipeSkin(app.GetDatabase()->GetSkinById(1));
    EXPECT_EQ(app.GetActiveBackground()->Id, -1);
    EXPECT_EQ(app.GetActiveHeader(), nullptr);
}

TEST_F(SkinsTest, PipeSpritesByPieceKind) {
    const std::vector<std::string> sprites{"s", "c", "v"};
    EXPECT_EQ(SkinsUtils::GetSpriteByPipeType(SkinsUtils::VALVE_PIPE, sprites), "v");
    EXPECT_EQ(SkinsUtils::GetSpriteByPipeType(SkinsUtils::STRAIGHT_PIPE, sprites), "s");
    EXPECT_EQ(SkinsUtils::GetSpriteByPipeType(SkinsUtils::CURVED_PIPE, sprites), "c");
    EXPECT_EQ(SkinsUtils::GetSpriteByPipeType(static_cast<EPipeType>(3), sprites), std::nullopt);
    Log::Capture log;
    // The first sprite is still returned from a list that is too short, but each of the two
    // missing places logs an error, the first for index 1, counted from 0.
    EXPECT_EQ(SkinsUtils::GetSpriteByPipeType(SkinsUtils::STRAIGHT_PIPE, {"s"}), "s");
    EXPECT_TRUE(log.Contains("Sprite 1 in list is not valid. Check skins database."));
    EXPECT_EQ(log.Count(Log::Level::Error), 2);
}

TEST_F(SkinsTest, ClearingForgetsAdvertsAndAppliedSkins) {
    app.Initialize();
    store.SetString("skin_1_ads_watched", "3");
    app.ApplyPipeSkin(1);
    app.ClearSavedData();
    // Clearing leaves empty strings and does not remove the keys, which would read as `<absent>`.
    // Ownership is written anew: skin 1 is locked again, while the default 0 stays owned.
    EXPECT_EQ(Stored("current_pipe_skin"), "");
    EXPECT_EQ(Stored("skin_1_ads_watched"), "");
    EXPECT_EQ(store.GetInt("skin_1_owned", -1), 0);
    EXPECT_EQ(store.GetInt("skin_0_owned", -1), 1);
    EXPECT_EQ(app.GetCurrentPipeSkin()->Id, 0);
}

} // namespace
} // namespace Orvel
