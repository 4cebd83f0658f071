/*
 * Builds the outfit entries for one part, orders them by cost group and keeps the player's try-ons
 * until the editor claims them. Entries have to be created before Initialize, which binds the
 * events and then groups and sorts what exists. A selection travels through ItemOutfitSelected and
 * AddTemporaryItem to the avatar look, without changing what the manager records as worn. After a
 * purchase the entry raises the clear, add and sort events to change its group. UnInitialize
 * destroys the entries but keeps the try-ons, so the next set of entries can still show them.
 */
#include "screens/avatar/UIAvatarOutfitListController.h"

#include <algorithm>

#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "engine/data/DataLoader.h"
#include "screens/avatar/AvatarBookmarks.h"
#include "screens/avatar/AvatarSwatches.h"
#include "screens/avatar/UIAvatarEditor.h"
#include "screens/avatar/UIAvatarLook.h"
#include "screens/avatar/UIItemOutfit.h"
#include "shell/app/OrvelApp.h"
#include "ui/controls/UIButton.h"
#include "ui/panels/UIManager.h"
#include "ui/popups/SimplePopupMessages.h"
#include "ui/popups/UISimplePopup.h"

namespace Orvel {
namespace OutfitListDetail {
constexpr std::string_view SAVED_TITLE_KEY = "saving_avatar_wearing_done_title";
constexpr std::string_view SAVED_DESCRIPTION_KEY = "saving_avatar_wearing_done_description";
/// The order of the cost groups on screen.
constexpr EAvatarItemCost GROUP_ORDER[] = {EAvatarItemCost::None, EAvatarItemCost::Gold,
                                           EAvatarItemCost::Advertisement};
} // namespace OutfitListDetail

// Of the fields added here, only the entry template is required; the code checks the editor, look
// and fill handles before each use.
void UIAvatarOutfitListController::DescribeFields(Engine::Fields& fields) {
    UISelectBoxController::DescribeFields(fields);
    fields.Required("ItemOutfit", m_ItemOutfit);
    fields.Optional("UIAvatarEditor", m_UIAvatarEditor);
    fields.Optional("UIAvatarLook", m_UIAvatarLook);
    fields.Optional("FillRaycaster", m_FillRaycaster);
}

// Takes the first filter whose part matches the bookmark and creates an entry per definition. With
// sets of 3 and 4 outfits, the second set's swatch gives 4 entries and no swatch gives 7.
void UIAvatarOutfitListController::PrepareCreateItemOutfits(const EditorAvatarDiagrams* catalogue,
                                                            const UIAvatarFilterItem* bookmark,
                                                            const UIAvatarItemColor* itemColor) {
    if (catalogue == nullptr || bookmark == nullptr) {
        return;
    }
    const auto filter = std::find_if(catalogue->AvatarItemFilter.begin(), catalogue->AvatarItemFilter.end(),
                                     [&](const AvatarItemFilter& f) { return f.PartType == bookmark->Part(); });
    if (filter == catalogue->AvatarItemFilter.end()) {
        return;
    }
    const std::vector<AvatarPartDefinitionSet>& sets = filter->Items.ItemStaff;
    if (itemColor != nullptr) {
        // The swatch's own set: the same object of the catalogue, not merely an equal colour.
        const auto set = std::find_if(sets.begin(), sets.end(),
                                      [&](const AvatarPartDefinitionSet& s) { return &s == itemColor->ItemStaff(); });
        // A swatch whose set is not in this filter creates no entries; it does not fall back to
        // showing all sets.
        if (set != sets.end()) {
            for (const AvatarPartDefiniton& definition : set->ItemsProperties) {
                CreateItemOutfits(filter->PartType, definition);
            }
        }
        return;
    }
    for (const AvatarPartDefinitionSet& set : sets) {
        for (const AvatarPartDefiniton& definition : set.ItemsProperties) {
            CreateItemOutfits(filter->PartType, definition);
        }
    }
}

void UIAvatarOutfitListController::CreateItemOutfits(EAvatarPart part, const AvatarPartDefiniton& definition) {
    Engine::DataLoader* loader = GetRuntime().GetService<Engine::DataLoader>();
    Engine::Object* object = loader != nullptr ? loader->Instantiate(m_ItemOutfit.value, &GetObject()) : nullptr;
    UIItemOutfit* outfit = object != nullptr ? object->GetComponent<UIItemOutfit>() : nullptr;
    if (outfit == nullptr) {
        return;
    }
    // Definition and part are set before any view, because SetupAvailableItemView reports both to
    // the manager through EQClaim. The entry keeps this pointer, so the definition has to be the
    // catalogue's own element and stay in place as long as the entry lives.
    outfit->DefaultDisplayItem(&definition);
    outfit->AvatarPart = part;
    outfit->SetOwningList(*this);
    AddSelectItem(*outfit);
    const AvatarManager& avatar = OrvelApp::Instance().GetAvatarManager();
    // An outfit the manager holds no data for is still to be paid for, so it gets its catalogue
    // cost and can't be shown as worn.
    if (avatar.GetAvatarItemData(part, definition.ItemSpriteID) == nullptr) {
        outfit->SetItemCost(definition.CostType, definition.CostValue);
        return;
    }
    // An outfit the player already has counts as free whatever the catalogue says: one priced at
    // 500 gold is then grouped under None, ahead of the gold group.
    outfit->ItemCost = EAvatarItemCost::None;
    outfit->SetupAvailableItemView();
    // A try-on for the part takes precedence over what is saved as worn. With hair 3 worn and hair
    // 5 tried on, only the entry for 5 is clicked; without a hair try-on it is the entry for 3.
    const bool triedOn = std::any_of(AvatarTemporaryItemWearing.begin(), AvatarTemporaryItemWearing.end(),
                                     [&](const auto& entry) { return entry.first == part; });
    const bool shown = triedOn ? GetAvatarItemTemporaryWearingData(part, definition.ItemSpriteID) != nullptr
                               : avatar.GetAvatarItemWearingData(part, definition.ItemSpriteID) != nullptr;
    if (shown) {
        if (UIButton* use = outfit->GetItemClaimBtn()) {
            use->Click();
        }
    }
}

void UIAvatarOutfitListController::BindAction() {
    // Unbinding first keeps a repeated call from leaving the same listener registered twice.
    UnBindAction();
    OnCurrentSelectedItemCallback.AddListener(
        ZarnTools::Callback<UISelectItem*>(this, &UIAvatarOutfitListController::ItemOutfitSelected));
    OnUpdateOutfitDisplayItems.AddListener(
        ZarnTools::Callback<>(this, &UIAvatarOutfitListController::AddTemporaryItem));
    if (UIAvatarEditor* editor = m_UIAvatarEditor.Get()) {
        editor->OnClaimChanges.AddListener(
            ZarnTools::Callback<>(this, &UIAvatarOutfitListController::SavingTemporaryItem));
    }
    // These three events are raised by an entry in PaymentSuccessful, so a bought outfit changes
    // group without the list being rebuilt.
    OnClearSortItems.AddListener(
        ZarnTools::Callback<UIItemOutfit*>(this, &UIAvatarOutfitListController::ClearOldDataFromDictionary));
    OnAddSortOutfitItems.AddListener(
        ZarnTools::Callback<UIItemOutfit*>(this, &UIAvatarOutfitListController::AddOutfitItem));
    OnSortOutfitItems.AddListener(ZarnTools::Callback<>(this, &UIAvatarOutfitListController::SortItems));
}

// Runs from BindAction, UnInitialize and OnDestroy, so it has to work when nothing is bound.
void UIAvatarOutfitListController::UnBindAction() {
    OnCurrentSelectedItemCallback.RemoveListener(
        ZarnTools::Callback<UISelectItem*>(this, &UIAvatarOutfitListController::ItemOutfitSelected));
    OnUpdateOutfitDisplayItems.RemoveListener(
        ZarnTools::Callback<>(this, &UIAvatarOutfitListController::AddTemporaryItem));
    if (UIAvatarEditor* editor = m_UIAvatarEditor.Get()) {
        editor->OnClaimChanges.RemoveListener(
            ZarnTools::Callback<>(this, &UIAvatarOutfitListController::SavingTemporaryItem));
    }
    OnClearSortItems.RemoveListener(
        ZarnTools::Callback<UIItemOutfit*>(this, &UIAvatarOutfitListController::ClearOldDataFromDictionary));
    OnAddSortOutfitItems.RemoveListener(
        ZarnTools::Callback<UIItemOutfit*>(this, &UIAvatarOutfitListController::AddOutfitItem));
    OnSortOutfitItems.RemoveListener(ZarnTools::Callback<>(this, &UIAvatarOutfitListController::SortItems));
}

// Expects empty groups, as DestroyItemsOutfit leaves them; running it twice without that would put
// every entry in its group twice. Handles that are empty or hold another kind of item become null
// in the cast and are dropped by AddOutfitItem.
void UIAvatarOutfitListController::PrepareSortItem() {
    for (const auto& handle : m_ListSelectItems) {
        AddOutfitItem(dynamic_cast<UIItemOutfit*>(handle.Get()));
    }
    // Sorting happens only through the listener, so BindAction must have run before this.
    OnSortOutfitItems.Invoke();
}

void UIAvatarOutfitListController::AddOutfitItem(UIItemOutfit* outfit) {
    if (outfit != nullptr) {
        m_TemporaryItemsSort[outfit->ItemCost].emplace_back(outfit);
    }
}

// The group is found by the outfit's current cost, so this must run before the cost changes. A
// gold outfit already switched to None would be looked up under None, and its handle would stay in
// the gold group and be listed twice.
void UIAvatarOutfitListController::ClearOldDataFromDictionary(UIItemOutfit* outfit) {
    const auto group = m_TemporaryItemsSort.find(outfit != nullptr ? outfit->ItemCost : EAvatarItemCost::None);
    if (outfit == nullptr || group == m_TemporaryItemsSort.end()) {
        return;
    }
    std::erase_if(group->second, [&](const Engine::Handle<UIItemOutfit>& each) { return each.Get() == outfit; });
}

// Rebuilds the display order from the groups, which makes it repeatable after each change. Entries
// in the None and Advertisement groups keep the order in which they were added.
void UIAvatarOutfitListController::SortItems() {
    m_SortItems.clear();
    for (const EAvatarItemCost kind : OutfitListDetail::GROUP_ORDER) {
        const auto group = m_TemporaryItemsSort.find(kind);
        if (group == m_TemporaryItemsSort.end()) {
            continue;
        }
        std::vector<Engine::Handle<UIItemOutfit>> items = group->second;
        if (kind == EAvatarItemCost::Gold) {
            const auto price = [](const Engine::Handle<UIItemOutfit>& outfit) {
                const UIItemOutfit* live = outfit.Get();
                // An entry that is gone or has no definition counts as price 0 and so sorts to the
                // front of the gold group.
                return live != nullptr && live->Definition() != nullptr ? live->Definition()->CostValue : 0;
            };
            // The stable sort keeps equal prices in their existing order: A at 300, B at 100 and C
            // at 300 become B, A, C.
            std::stable_sort(items.begin(), items.end(),
                             [&](const auto& a, const auto& b) { return price(a) < price(b); });
            group->second = items;
        }
        m_SortItems.insert(m_SortItems.end(), items.begin(), items.end());
    }
    // The index advances only for live entries, so handles that have gone empty leave no gaps.
    int index = 0;
    for (const auto& handle : m_SortItems) {
        if (UIItemOutfit* outfit = handle.Get()) {
            outfit->GetObject().SetSiblingIndex(index++);
        }
    }
    // Moved after the entries have taken their places from 0 upwards; if the fill object shares
    // their parent, moving it earlier would let them push it back from the front.
    SiblingIndexFillRaycaster(0);
}

// Reflects the last SortItems run; an entry added to a group since then is not included yet.
std::vector<UIItemOutfit*> UIAvatarOutfitListController::SortedItems() const {
    std::vector<UIItemOutfit*> items;
    for (const auto& handle : m_SortItems) {
        if (UIItemOutfit* outfit = handle.Get()) {
            items.push_back(outfit);
        }
    }
    return items;
}

void UIAvatarOutfitListController::ItemOutfitSelected(UISelectItem* item) {
    auto* outfit = dynamic_cast<UIItemOutfit*>(item);
    if (outfit == nullptr) {
        return;
    }
    // Must be stored before the event is raised, because AddTemporaryItem takes no argument and
    // reads the outfit from here.
    m_CurrentOutfitItem = outfit;
    OnUpdateOutfitDisplayItems.Invoke();
}

void UIAvatarOutfitListController::AddTemporaryItem() {
    UIItemOutfit* outfit = m_CurrentOutfitItem.Get();
    if (outfit == nullptr || outfit->Definition() == nullptr) {
        return;
    }
    const AvatarPartDefiniton& definition = *outfit->Definition();
    const AvatarManager::AvatarItemsData entry{outfit->AvatarPart, definition.ItemSpriteID};
    const auto same = std::find_if(AvatarTemporaryItemWearing.begin(), AvatarTemporaryItemWearing.end(),
                                   [&](const auto& each) { return each.first == outfit->AvatarPart; });
    // A second try-on for a part overwrites the first in place: hair 3, eye 7, then hair 5 leaves
    // hair 5, eye 7.
    if (same != AvatarTemporaryItemWearing.end()) {
        same->second = entry;
    } else {
        AvatarTemporaryItemWearing.emplace_back(outfit->AvatarPart, entry);
    }
    UIAvatarLook* look = m_UIAvatarLook.Get();
    const EditorAvatarDiagrams* catalogue = OrvelApp::Instance().GetAvatarManager().EditorAvatarDiagramsData();
    // The try-on is already recorded here, so it can still be saved when there is no look to draw
    // it on.
    if (look == nullptr || catalogue == nullptr) {
        return;
    }
    // Draws straight on the look instead of going through the manager, so the saved outfit stays
    // unchanged until SavingTemporaryItem.
    look->ChangeOutfitAvatar(outfit->AvatarPart,
                             catalogue->ItemsSpriteList.GetSprite(definition.ItemSpriteID).value_or(std::string()));
    look->ChangePostionOutfitAvatar(outfit->AvatarPart, &definition);
}

// Both part and sprite must match. The pointer leads into the try-on list, so use it before that
// list changes again.
const AvatarManager::AvatarItemsData*
UIAvatarOutfitListController::GetAvatarItemTemporaryWearingData(EAvatarPart part, int spriteID) const {
    for (const auto& [each, item] : AvatarTemporaryItemWearing) {
        if (each == part && item.SpriteItemID == spriteID) {
            return &item;
        }
    }
    return nullptr;
}

// Hands each try-on to the manager as worn. The entries stay in the list afterwards, and with no
// try-ons there is no popup and so no closing of the editor from here.
void UIAvatarOutfitListController::SavingTemporaryItem() {
    AvatarManager& avatar = OrvelApp::Instance().GetAvatarManager();
    for (const auto& [part, item] : AvatarTemporaryItemWearing) {
        avatar.UpdateDataItemsWearing(part, &item);
    }
    if (!AvatarTemporaryItemWearing.empty()) {
        ShowSavingDonePopup();
    }
}

void UIAvatarOutfitListController::ShowSavingDonePopup() {
    // The popup closes itself on its answer, also when the editor and this list are gone by then.
    ShowOkPopup(OutfitListDetail::SAVED_TITLE_KEY, OutfitListDetail::SAVED_DESCRIPTION_KEY);
    UIManager* manager = UIManager::Existing();
    if (UISimplePopup* popup = manager != nullptr ? manager->GetPanel<UISimplePopup>(PanelID::SimplePopup) : nullptr) {
        const ZarnTools::Callback<ESimplePopupResult> close(this,
                                                            &UIAvatarOutfitListController::HandleAcceptChangesEditor);
        // Removing the callback before adding it means that saving twice still leaves one
        // registration on the popup.
        popup->OnPopupResult.RemoveListener(close);
        popup->OnPopupResult.AddListener(close);
    }
}

// Any answer closes the editor, since the outfits were saved before the popup appeared.
void UIAvatarOutfitListController::HandleAcceptChangesEditor(ESimplePopupResult /*result*/) {
    if (UIAvatarEditor* editor = m_UIAvatarEditor.Get()) {
        editor->CloseEditor();
    }
}

// Works from the display order, so it reaches the entries that SortItems has placed.
// AvatarTemporaryItemWearing is left alone, which lets CreateItemOutfits mark the try-ons again in
// the next set of entries.
void UIAvatarOutfitListController::DestroyItemsOutfit() {
    for (const auto& handle : m_SortItems) {
        if (UIItemOutfit* outfit = handle.Get()) {
            // Hiding the entry first takes it off the screen whenever Destroy takes effect.
            outfit->GetObject().SetActive(false);
            outfit->GetObject().Destroy();
        }
    }
    m_TemporaryItemsSort.clear();
    m_SortItems.clear();
}

void UIAvatarOutfitListController::SiblingIndexFillRaycaster(int index) {
    if (Engine::Object* fill = m_FillRaycaster.Get()) {
        fill->SetSiblingIndex(index);
    }
}

// The sort event needs its listener, so BindAction has to come before PrepareSortItem.
void UIAvatarOutfitListController::Initialize() {
    InitlaizeSelect();
    BindAction();
    PrepareSortItem();
}

// Listeners and selection are released while the entries still exist, and the entries are
// destroyed last.
void UIAvatarOutfitListController::UnInitialize() {
    UnBindAction();
    UnInitializeSelect();
    DestroyItemsOutfit();
}

} // namespace Orvel
