/*
 * Drives the avatar editor as a player would, by clicking its bookmarks, outfit buttons and
 * confirm or close button, and then compares what the panel draws with what AvatarManager,
 * Inventory and SaveManager hold. The tests keep three states apart: owned, tried on (the ring in
 * the list) and worn (the manager's equipped parts). A try-on reaches the worn state only through
 * confirming, while a purchase is owned at once. Clicks are followed by a few stage frames or a
 * stretch of time before the outcome is read. The first test leaves the editor closed and checks
 * the shipped catalogue that the others draw their outfits from.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>

#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "game/screens/ScreensWorld.h"
#include "progression/avatar/AvatarManager.h"
#include "progression/inventory/Inventory.h"
#include "screens/avatar/AvatarBookmarks.h"
#include "screens/avatar/AvatarSwatches.h"
#include "screens/avatar/UIAvatarEditor.h"
#include "screens/avatar/UIAvatarLook.h"
#include "screens/avatar/UIAvatarOutfitListController.h"
#include "screens/avatar/UIItemOutfit.h"
#include "ui/controls/UIButton.h"

namespace ScreensTests {
namespace {

using Orvel::EAvatarItemCost;
using Orvel::EAvatarPart;
using Orvel::PanelID;
using Orvel::UIAvatarEditor;
using Orvel::UIItemOutfit;

// Path from the editor's root to the object that carries the list controller and also parents the
// outfit items.
constexpr const char* OUTFITS = "Frame/Window/Outfits/Content";

/// The editor open on a new player's profile.
struct EditorWorld {
    // Must stay declared before the editor, since members are initialised in order and the
    // editor's initialiser opens the panel in this world.
    ScreensWorld world;
    // Bound once to the panel opened here. A test that closes the editor and opens it again has to
    // use the reference from the new Open call, because the helpers below keep reading this one.
    UIAvatarEditor& editor = world.Open<UIAvatarEditor>(PanelID::AvatarEditor);

    Orvel::AvatarManager& Avatar() { return world.App().GetAvatarManager(); }
    Orvel::UIAvatarOutfitListController& List() { return At<Orvel::UIAvatarOutfitListController>(editor, OUTFITS); }

    // Gathers the components of one type under a path, which must exist because the result of Find
    // is used directly.
    template <class T> std::vector<T*> All(const char* path) {
        std::vector<T*> found;
        editor.GetObject().Find(path)->GetComponentsInChildren(found);
        // Objects marked for destruction can still be in the tree, and items of the previous
        // bookmark would be counted with the current ones.
        std::erase_if(found, [](T* each) { return each->GetObject().IsDestroying(); });
        return found;
    }
    // Clicks the bookmark of the part and runs two frames so that the list is up to date when it
    // is read. A part without a bookmark clicks nothing and leaves the earlier list showing.
    void OpenPart(EAvatarPart part) {
        for (Orvel::UIAvatarFilterItem* bookmark : All<Orvel::UIAvatarFilterItem>("Frame/Window/Bookmarks")) {
            if (bookmark->Part() == part) {
                bookmark->GetItemClaimBtn()->Click();
            }
        }
        world.Stage().Frames(2);
    }
    // Gives the items in the controller's sorted order, which the grouping and price checks rely
    // on. The vector is a snapshot: its order stays as it was, but its pointers show later changes
    // to the items.
    std::vector<UIItemOutfit*> Outfits() { return List().SortedItems(); }
    UIItemOutfit* OutfitOf(int sprite) {
        for (UIItemOutfit* outfit : Outfits()) {
            if (outfit->Definition()->ItemSpriteID == sprite) {
                return outfit;
            }
        }
        return nullptr;
    }
    /// The outfits drawn selected: their ring is up.
    std::vector<int> Ringed() {
        std::vector<int> sprites;
        for (UIItemOutfit* outfit : Outfits()) {
            // Asks for activity in the hierarchy, so a ring under a hidden parent does not count
            // as drawn. Comparing the result with a one-element list therefore also proves that no
            // second outfit is ringed.
            if (outfit->GetObject().Find("Tile/Ring")->IsActiveInHierarchy()) {
                sprites.push_back(outfit->Definition()->ItemSpriteID);
            }
        }
        return sprites;
    }
    // The button is named by its path below the item: "Use" tries on an available outfit, "Gold"
    // buys one.
    void Press(UIItemOutfit& outfit, const char* button) {
        At<Orvel::UIButton>(outfit, button).Click();
        world.Stage().Frames(2);
    }
    // Reads the manager and not the panel, so it still works after the editor has closed. It gives
    // -1 when nothing is equipped for the part.
    int Worn(EAvatarPart part) {
        for (const auto& [each, item] : Avatar().EquippedAvatarParts()) {
            if (each == part) {
                return item.SpriteItemID;
            }
        }
        return -1;
    }
    void SetGold(std::int64_t gold) {
        Orvel::Inventory& inventory = world.App().GetInventory();
        // Spending the whole balance first makes the result exactly the given amount, whatever a
        // new player starts with.
        inventory.ConsumeCurrency(Orvel::ECurrencyType::Gold, inventory.GetCurrencyAmount(Orvel::ECurrencyType::Gold));
        inventory.AddCurrency(Orvel::ECurrencyType::Gold, gold);
    }
};

// The shipped catalogue: the starter kit's sprites belong to the parts that the kit gives them, every sprite is one
// item of one part, hair and eyes come in colours, and each part has free, gold and video items.
TEST(AvatarCatalogue, StarterKitAndCostsFitTheShippedItems) {
    ScreensWorld world;
    const Orvel::EditorAvatarDiagrams* catalogue = world.App().GetAvatarManager().EditorAvatarDiagramsData();
    ASSERT_NE(catalogue, nullptr);
    std::map<int, EAvatarPart> partOf;
    std::map<EAvatarPart, std::set<EAvatarItemCost>> costs;
    for (const Orvel::AvatarItemFilter& filter : catalogue->AvatarItemFilter) {
        EXPECT_EQ(filter.HasColorVariants, filter.PartType == EAvatarPart::Hair || filter.PartType == EAvatarPart::Eye);
        // Parts with colours need at least four sets, the others at least one.
        EXPECT_GT(filter.Items.ItemStaff.size(), filter.HasColorVariants ? 3u : 0u);
        for (const Orvel::AvatarPartDefinitionSet& set : filter.Items.ItemStaff) {
            for (const Orvel::AvatarPartDefiniton& item : set.ItemsProperties) {
                // emplace reports false for an id already in the map, so a sprite listed twice
                // fails whether the second item is in the same part or another.
                EXPECT_TRUE(partOf.emplace(item.ItemSpriteID, filter.PartType).second) << item.ItemSpriteID;
                // Holds both ways: a gold item must have a price above zero, and an item of
                // another cost must not have one.
                EXPECT_EQ(item.CostValue > 0, item.CostType == EAvatarItemCost::Gold) << item.ItemSpriteID;
                costs[filter.PartType].insert(item.CostType);
            }
        }
    }
    EXPECT_EQ(partOf.size(), catalogue->ItemsSpriteList.ItemsSprite.size());
    // A part enters this map only through an item, so a part whose list is empty would lower the
    // count.
    EXPECT_EQ(costs.size(), 7u);
    for (const auto& [part, kinds] : costs) {
        EXPECT_TRUE(kinds.contains(EAvatarItemCost::None)) << static_cast<int>(part);
    }
    EXPECT_EQ(costs[EAvatarPart::Hair].size(), 3u);
    for (const auto& [part, item] : world.App().GetAvatarManager().EquippedAvatarParts()) {
        // at() throws for a sprite missing from the catalogue, which fails the test as well.
        EXPECT_EQ(partOf.at(item.SpriteItemID), part) << item.SpriteItemID;
    }
    for (const auto& item : world.App().GetAvatarManager().AvatarItems) {
        EXPECT_EQ(partOf.at(item.SpriteItemID), item.Part) << item.SpriteItemID;
    }
}

// Opening selects the first bookmark; a part lists available outfits, then gold ones by price, then video ones, with
// the worn one drawn selected. Free outfits become owned as soon as they are listed.
TEST(AvatarEditor, OutfitsAreGroupedAndTheWornOneIsSelected) {
    EditorWorld w;
    EXPECT_FALSE(w.Outfits().empty()) << "the first bookmark's outfits";
    // StarBgc has to come last, because the colour check after the loop looks at whichever part is
    // still open.
    for (EAvatarPart part : {EAvatarPart::Hair, EAvatarPart::Accessories, EAvatarPart::StarBgc}) {
        SCOPED_TRACE(static_cast<int>(part));
        w.OpenPart(part);
        const std::vector<UIItemOutfit*> outfits = w.Outfits();
        ASSERT_FALSE(outfits.empty());
        // The groups are compared by enumerator value, so the order of EAvatarItemCost is part of
        // what is tested. Price counts only between two gold outfits; within the other groups any
        // order passes.
        EXPECT_TRUE(std::is_sorted(outfits.begin(), outfits.end(), [](const UIItemOutfit* a, const UIItemOutfit* b) {
            if (a->ItemCost != b->ItemCost) {
                return a->ItemCost < b->ItemCost;
            }
            return a->ItemCost == EAvatarItemCost::Gold && a->Definition()->CostValue < b->Definition()->CostValue;
        }));
        EXPECT_EQ(w.Ringed(), std::vector<int>{w.Worn(part)});
        for (UIItemOutfit* outfit : outfits) {
            // ItemCost is the item's present group and not its catalogue cost: it turns to None
            // once the outfit is owned.
            const bool owned = w.Avatar().GetAvatarItemData(part, outfit->Definition()->ItemSpriteID) != nullptr;
            EXPECT_EQ(owned, outfit->ItemCost == EAvatarItemCost::None);
        }
        // The content's first child is not an outfit, so sibling indices of outfits start at 1.
        EXPECT_EQ(w.editor.GetObject().Find(OUTFITS)->Child(0).Name(), "Fill") << "the fill stays first";
    }
    EXPECT_EQ(w.All<Orvel::UIAvatarItemColor>("Frame/Window/Colours").size(), 0u) << "backgrounds have no colours";
}

// Gold: exactly the price buys the outfit, which joins the end of the available group and is tried on; a coin less
// shows the failure popup and changes nothing.
TEST(AvatarEditor, GoldBuysAtThePriceAndNotACoinBelow) {
    for (const bool enough : {true, false}) {
        SCOPED_TRACE(enough);
        // A new world for each pass, so the purchase of the first pass cannot leave the outfit
        // owned in the second.
        EditorWorld w;
        w.OpenPart(EAvatarPart::Hair);
        const auto outfits = w.Outfits();
        // Gold outfits are sorted by price, so the first one found is the cheapest.
        const auto gold = std::find_if(outfits.begin(), outfits.end(),
                                       [](const UIItemOutfit* o) { return o->ItemCost == EAvatarItemCost::Gold; });
        ASSERT_NE(gold, outfits.end());
        UIItemOutfit& outfit = **gold;
        const int sprite = outfit.Definition()->ItemSpriteID;
        const std::int64_t price = outfit.Definition()->CostValue;
        w.SetGold(enough ? price : price - 1);
        // The button's colour follows the balance after a frame. Grey does not mean dead: the
        // press below must still bring up the failure popup.
        w.world.Stage().Frames(1);
        EXPECT_EQ(At<Engine::Image>(outfit, "Gold").SpriteNameValue(), enough ? "ui/button_orange" : "ui/button_grey");
        w.Press(outfit, "Gold");

        const auto balance = w.world.App().GetInventory().GetCurrencyAmount(Orvel::ECurrencyType::Gold);
        EXPECT_EQ(balance, Engine::BigInt(enough ? 0 : price - 1));
        EXPECT_EQ(w.Avatar().GetAvatarItemData(EAvatarPart::Hair, sprite) != nullptr, enough);
        EXPECT_EQ(w.world.IsOpen(PanelID::SimplePopup), !enough);
        if (enough) {
            const auto after = w.Outfits();
            const auto firstPaid = std::find_if(
                after.begin(), after.end(), [](const UIItemOutfit* o) { return o->ItemCost != EAvatarItemCost::None; });
            // The step back is valid because the bought outfit itself now stands before the first
            // paid one. Comparing addresses also shows that the item was moved within the list and
            // not created anew.
            EXPECT_EQ(*(firstPaid - 1), &outfit) << "last of the available outfits";
            EXPECT_EQ(w.Ringed(), std::vector<int>{sprite}) << "tried on";
            EXPECT_EQ(w.Worn(EAvatarPart::Hair), 50) << "not worn before confirming";
        }
    }
}

// Try-ons of several parts survive switching bookmarks (drawn selected again) and the last per part wins: confirm
// wears them and one OK closes the popup; exit wears nothing, though a bought outfit stays owned.
TEST(AvatarEditor, ConfirmWearsTheLastTryOnPerPartAndExitDropsThem) {
    for (const bool confirm : {true, false}) {
        SCOPED_TRACE(confirm);
        EditorWorld w;
        w.OpenPart(EAvatarPart::Hair);
        std::vector<UIItemOutfit*> free;
        for (UIItemOutfit* outfit : w.Outfits()) {
            // 50 is the hair a new player wears; leaving it out makes the try-on differ from the
            // worn hair, so the checks below can tell them apart.
            if (outfit->ItemCost == EAvatarItemCost::None && outfit->Definition()->ItemSpriteID != 50) {
                free.push_back(outfit);
            }
        }
        ASSERT_FALSE(free.empty());
        const int hair = free.back()->Definition()->ItemSpriteID;
        w.Press(*free.back(), "Use");
        w.OpenPart(EAvatarPart::Lips);
        const auto lipsList = w.Outfits();
        // Searching from the end finds the dearest gold lips, so the 1000 gold given below must
        // cover the highest lips price in the catalogue.
        const auto forSale = std::find_if(lipsList.rbegin(), lipsList.rend(),
                                          [](const UIItemOutfit* o) { return o->ItemCost == EAvatarItemCost::Gold; });
        ASSERT_NE(forSale, lipsList.rend());
        const int boughtLips = (*forSale)->Definition()->ItemSpriteID;
        w.SetGold(1000);
        w.Press(**forSale, "Gold");
        const auto other = std::find_if(lipsList.begin(), lipsList.end(), [&](const UIItemOutfit* o) {
            const int id = o->Definition()->ItemSpriteID;
            // The list was taken before the purchase, but ItemCost is read now and the bought lips
            // count as None too. They are excluded by id, as are the worn lips, 51, so that three
            // different lips are in play.
            return o->ItemCost == EAvatarItemCost::None && id != 51 && id != boughtLips;
        });
        ASSERT_NE(other, lipsList.end());
        const int lastLips = (*other)->Definition()->ItemSpriteID;
        // Replaces the bought lips as the try-on for this part, so confirming must wear these and
        // not the purchase.
        w.Press(**other, "Use");
        w.OpenPart(EAvatarPart::Hair);
        EXPECT_EQ(w.Ringed(), std::vector<int>{hair}) << "the try-on, not the worn hair";

        At<Orvel::UIButton>(w.editor, confirm ? "Frame/Window/Confirm" : "Frame/Window/CloseButton").Click();
        w.world.Stage().Seconds(0.5f);
        EXPECT_FALSE(w.world.IsOpen(PanelID::AvatarEditor));
        EXPECT_EQ(w.Worn(EAvatarPart::Hair), confirm ? hair : 50);
        EXPECT_EQ(w.Worn(EAvatarPart::Lips), confirm ? lastLips : 51);
        // Checked on both passes, since buying takes effect at once and does not wait for
        // confirmation.
        EXPECT_NE(w.Avatar().GetAvatarItemData(EAvatarPart::Lips, boughtLips), nullptr);
        EXPECT_EQ(w.world.IsOpen(PanelID::SimplePopup), confirm);
        if (confirm) {
            auto* popup = w.world.Stage().Manager().GetPanel(PanelID::SimplePopup);
            At<Orvel::UIButton>(*popup, "Frame/Window/Buttons/Confirm").Click();
            w.world.Stage().Seconds(1.0f);
            EXPECT_FALSE(w.world.IsOpen(PanelID::SimplePopup));
        }
    }
}

// An empty name keeps the stored one and shows no popup; a name is stored exactly as typed, markup and all.
TEST(AvatarEditor, NamesAreStoredAsTypedAndEmptyOnesAreIgnored) {
    EditorWorld w;
    w.editor.HandleChangesConfirmed();
    w.world.Stage().Frames(2);
    // The store is reached through a global accessor, so this check needs it to start without a
    // saved name.
    EXPECT_FALSE(ZarnTools::SaveManager::Get().IsKeyExist(UIAvatarEditor::USERNAME));
    EXPECT_FALSE(w.world.IsOpen(PanelID::SimplePopup));
    EXPECT_FALSE(w.world.IsOpen(PanelID::AvatarEditor));

    auto& again = w.world.Open<UIAvatarEditor>(PanelID::AvatarEditor);
    // The text mixes a rich text tag, a format placeholder and a percent sign, so any formatting
    // or escaping on the way to the store or back would change it.
    At<Engine::InputField>(again, "Frame/Window/Header/Name/Field").SetText("<b>{0}</b> %");
    again.HandleChangesConfirmed();
    w.world.Stage().Frames(2);
    EXPECT_EQ(ZarnTools::SaveManager::Get().LoadString(UIAvatarEditor::USERNAME), "<b>{0}</b> %");
    EXPECT_TRUE(w.world.IsOpen(PanelID::SimplePopup)) << "the name popup";
    w.world.Stage().Seconds(0.5f);

    auto& reopened = w.world.Open<UIAvatarEditor>(PanelID::AvatarEditor);
    auto& shown = At<Engine::Label>(reopened, "Frame/Window/Header/Name/Field/Text");
    EXPECT_EQ(shown.Text(), "<b>{0}</b> %");
    // With rich text on, the label would treat the tag as styling and the player would not see the
    // name as typed.
    EXPECT_FALSE(shown.RichTextEnabled());
    w.world.Stage().Seconds(0.5f);

    // A stored name longer than the field allows (from an older version or another device) is cut to the field.
    reopened.CloseEditor();
    // Written straight to the store, past the input field and its length limit. W is among the
    // widest letters, which makes the fit check below a hard case: 64 letters come back as 14, and
    // those must still fit the label.
    ZarnTools::SaveManager::Get().SaveString(UIAvatarEditor::USERNAME, std::string(64, 'W'));
    w.world.Stage().Frames(2);
    auto& longName = w.world.Open<UIAvatarEditor>(PanelID::AvatarEditor);
    auto& cut = At<Engine::Label>(longName, "Frame/Window/Header/Name/Field/Text");
    EXPECT_EQ(cut.Text(), std::string(14, 'W'));
    EXPECT_TRUE(cut.Fits());
}

} // namespace
} // namespace ScreensTests
