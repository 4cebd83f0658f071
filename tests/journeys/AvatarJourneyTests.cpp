#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <nlohmann/json.hpp>

#include "journeys/Journey.h"

namespace Orvel {
namespace {

/// A player past the hub's tutorial dresses the avatar in the avatar editor, by taps and typing alone.
class AvatarJourney : public Journey {
protected:
    /// The bookmarks in the editor's order.
    enum class EAvatarPartIndex { SkinTone, Hair, Brow, Eye, Lips, StarBgc, Accessories };

    /// From an empty profile to the hub: the tutorial counts as done, the consent notice is accepted.
    void StartNewPlayer() {
        ASSERT_TRUE(OpenToHub({.prepare = {PAST_TUTORIAL}}));
        Wait(1);
    }

    /// A later run, on the hub.
    void StartAgain() {
        ASSERT_TRUE(Open());
        ASSERT_TRUE(WaitForState("MainHub", 20));
        Wait(1);
    }

    /// The hub's profile button turns to the profile page, whose editor button opens the editor.
    void OpenEditor() {
        ASSERT_TRUE(Press("MainHub", "m_ProfileSectionButton", 6));
        Wait(0.5);
        ASSERT_TRUE(Press("*", "m_EditorAvatarBtn", 6));
        Wait(1.5);
        ASSERT_EQ(Shown("AvatarEditor", "Bookmark").size(), 7u) << "one bookmark per part";
    }

    /// The buttons of that name in the panel ("*": in any), left to right, row by row.
    std::vector<nlohmann::json> Shown(const std::string& panel, const std::string& name) {
        return InReadingOrder(Buttons(Look(), panel, name));
    }

    /// Taps a button and gives the screen half a second to answer.
    void Choose(const nlohmann::json& button) {
        Tap(button);
        Wait(0.5);
    }

    void TapBookmark(EAvatarPartIndex part) {
        Choose(Shown("AvatarEditor", "Bookmark").at(static_cast<std::size_t>(part)));
    }

    /// A stored JSON document, or null.
    nlohmann::json StoredJson(const std::string& key) {
        const std::string text = Pref(key);
        return text == "(none)" ? nlohmann::json() : nlohmann::json::parse(text);
    }
};

// Hair for gold and an accessory for a video, both tried on, a name typed, confirmed: after a restart both are worn
// and owned, the gold is spent and the name is kept as typed.
TEST_F(AvatarJourney, BoughtAndUnlockedOutfitsAreWornAfterARestart) {
    StartNewPlayer();
    OpenEditor();
    const nlohmann::json kit = StoredJson("editor_avatar_wearing_key");
    EXPECT_TRUE(kit.is_null()) << "the kit is stored at the first save point";

    TapBookmark(EAvatarPartIndex::Hair);
    const auto gold = Shown("AvatarEditor", "Gold");
    ASSERT_FALSE(gold.empty());
    Choose(gold.front());
    EXPECT_EQ(Look()["gold"], "25") << "the cheapest hair costs 100 of the 125 a new player has";
    EXPECT_TRUE(Shown("AvatarEditor", "Gold").size() < gold.size()) << "the bought hair is no longer for sale";

    TapBookmark(EAvatarPartIndex::Accessories);
    // Video outfits come last: the list scrolls to them.
    for (int drag = 0; drag < 4 && Shown("AvatarEditor", "Advert").empty(); ++drag) {
        Execute("drag 540 1500 540 1000 0.4");
        Wait(1);
    }
    const auto adverts = Shown("AvatarEditor", "Advert");
    ASSERT_FALSE(adverts.empty());
    Choose(adverts.front());
    EXPECT_EQ(Look()["advert"], "rewarded");
    Wait(3.5);
    EXPECT_TRUE(Look()["advert"].is_null());
    EXPECT_EQ(Shown("AvatarEditor", "Advert").size(), adverts.size() - 1);

    Choose(Shown("AvatarEditor", "m_InputUsername").front());
    Execute("type <b>Nyx</b> {0}");
    Choose(Shown("AvatarEditor", "m_ClaimChangesButton").front());
    Wait(1);
    const auto ok = Shown("SimplePopup", "m_ConfirmButton");
    ASSERT_EQ(ok.size(), 1u) << "one popup tells the name and the look are saved";
    Choose(ok.front());
    Wait(1);
    const nlohmann::json look = Look();
    EXPECT_EQ(std::count(look["panels"].begin(), look["panels"].end(), "SimplePopup"), 0);
    EXPECT_EQ(std::count(look["panels"].begin(), look["panels"].end(), "AvatarEditor"), 0);
    Quit();

    StartAgain();
    const nlohmann::json worn = StoredJson("editor_avatar_wearing_key");
    const nlohmann::json owned = StoredJson("editor_avatar_staff_key");
    ASSERT_TRUE(worn.is_object());
    EXPECT_NE(worn["Hair"]["SpriteItemID"], 50) << "the kit's hair";
    EXPECT_NE(worn["Accessories"]["SpriteItemID"], 68) << "the kit's goggles";
    EXPECT_EQ(worn["Eye"]["SpriteItemID"], 15) << "untouched parts stay";
    for (const char* part : {"Hair", "Accessories"}) {
        EXPECT_NE(std::find(owned.begin(), owned.end(), worn[part]), owned.end()) << part;
    }
    EXPECT_EQ(Look()["gold"], "25");
    EXPECT_EQ(Pref("username"), "<b>Nyx</b> {0}");

    // The editor shows the stored name exactly as typed.
    OpenEditor();
    const nlohmann::json labels = Look()["labels"];
    EXPECT_NE(std::find_if(labels.begin(), labels.end(),
                           [](const auto& label) { return label["text"] == "<b>Nyx</b> {0}" && label["fits"]; }),
              labels.end());
}

// Outfits tried on and then left by the close button are not worn, now or after a restart.
TEST_F(AvatarJourney, LeavingWithoutConfirmingChangesNothing) {
    StartNewPlayer();
    Execute("pause");
    Execute("resume");
    const nlohmann::json before = StoredJson("editor_avatar_wearing_key");
    ASSERT_TRUE(before.is_object());

    OpenEditor();
    TapBookmark(EAvatarPartIndex::Hair);
    const auto choices = Shown("AvatarEditor", "Use");
    ASSERT_FALSE(choices.empty()) << "the free hair besides the worn one";
    Choose(choices.front());
    TapBookmark(EAvatarPartIndex::SkinTone);
    Choose(Shown("AvatarEditor", "Use").back());
    Choose(Shown("AvatarEditor", "m_ExitButton").front());
    Wait(1);
    const nlohmann::json look = Look();
    EXPECT_EQ(std::count(look["panels"].begin(), look["panels"].end(), "AvatarEditor"), 0);
    EXPECT_EQ(std::count(look["panels"].begin(), look["panels"].end(), "SimplePopup"), 0);
    Quit();

    StartAgain();
    EXPECT_EQ(StoredJson("editor_avatar_wearing_key"), before);
}

} // namespace
} // namespace Orvel
