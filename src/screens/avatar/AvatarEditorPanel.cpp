/*
 * Chains three lists so that a choice in one rebuilds those after it: the bookmark gives the part,
 * the part gives the swatches, and part and swatch together give the outfits. The controllers'
 * callbacks store the current bookmark or colour, and the panel's own two events then trigger the
 * rebuild. Initialize has to fetch the catalogue and bind before it creates the bookmarks, because
 * selecting the first one already sets the chain going.
 */
#include "screens/avatar/AvatarEditorPanel.h"

#include <algorithm>

#include "engine/data/Fields.h"
#include "progression/avatar/AvatarManager.h"
#include "screens/avatar/AvatarBookmarks.h"
#include "screens/avatar/AvatarSwatches.h"
#include "screens/avatar/UIAvatarOutfitListController.h"
#include "shell/app/OrvelApp.h"

namespace Orvel {

void AvatarEditorPanel::DescribeFields(Engine::Fields& fields) {
    UIPanel::DescribeFields(fields);
    fields.Optional("UIEditorColor", m_UIEditorColor);
    fields.Optional("UIEditorOutfitList", m_UIEditorOutfitList);
    fields.Optional("UIEditorBookmarks", m_UIEditorBookmarks);
}

void AvatarEditorPanel::OnStart() {
    UIPanel::OnStart();
    Initialize();
}

void AvatarEditorPanel::OnDestroy() {
    UnInitialize();
    UIPanel::OnDestroy();
}

void AvatarEditorPanel::Initialize() {
    GetEditorDiagram();
    BindAction();
    CreateBookmarks();
}

void AvatarEditorPanel::UnInitialize() {
    // Unbinding comes first, so that a selection change during the teardown can't start building
    // lists again.
    UnBindAction();
    DestoryBookmarks();
    DestroyItemsColor();
}

void AvatarEditorPanel::GetEditorDiagram() {
    // Without an app instance the catalogue is null; CreateBookmarks then makes no bookmarks and
    // TryCreateItemColors returns early.
    m_EditorAvatarDriagrams =
        OrvelApp::HasInstance() ? OrvelApp::Instance().GetAvatarManager().EditorAvatarDiagramsData() : nullptr;
}

void AvatarEditorPanel::BindAction() {
    // Removing first keeps each handler registered once, however often this is called.
    UnBindAction();
    if (UIAvatarColorController* colours = m_UIEditorColor.Get()) {
        colours->OnCurrentSelectedItemCallback.AddListener(
            ZarnTools::Callback<UISelectItem*>(this, &AvatarEditorPanel::ItemColorSelected));
    }
    if (UIAvatarItemFilterController* bookmarks = m_UIEditorBookmarks.Get()) {
        bookmarks->OnCurrentSelectedItemCallback.AddListener(
            ZarnTools::Callback<UISelectItem*>(this, &AvatarEditorPanel::ItemBookmarksSelected));
    }
    OnUpdateBookmarksDisplayItems.AddListener(ZarnTools::Callback<>(this, &AvatarEditorPanel::TryCreateItemColors));
    OnUpdateColorDisplayItems.AddListener(ZarnTools::Callback<>(this, &AvatarEditorPanel::TryChangeColorItem));
}

void AvatarEditorPanel::UnBindAction() {
    if (UIAvatarColorController* colours = m_UIEditorColor.Get()) {
        colours->OnCurrentSelectedItemCallback.RemoveListener(
            ZarnTools::Callback<UISelectItem*>(this, &AvatarEditorPanel::ItemColorSelected));
    }
    if (UIAvatarItemFilterController* bookmarks = m_UIEditorBookmarks.Get()) {
        bookmarks->OnCurrentSelectedItemCallback.RemoveListener(
            ZarnTools::Callback<UISelectItem*>(this, &AvatarEditorPanel::ItemBookmarksSelected));
    }
    OnUpdateBookmarksDisplayItems.RemoveListener(ZarnTools::Callback<>(this, &AvatarEditorPanel::TryCreateItemColors));
    OnUpdateColorDisplayItems.RemoveListener(ZarnTools::Callback<>(this, &AvatarEditorPanel::TryChangeColorItem));
}

void AvatarEditorPanel::CreateBookmarks() {
    if (UIAvatarItemFilterController* bookmarks = m_UIEditorBookmarks.Get()) {
        bookmarks->CreateBookmarks(m_EditorAvatarDriagrams);
        bookmarks->Initialize();
    }
}

void AvatarEditorPanel::DestoryBookmarks() {
    if (UIAvatarItemFilterController* bookmarks = m_UIEditorBookmarks.Get()) {
        bookmarks->UnInitialize();
    }
}

// Clears the bookmark selection and the swatches but, unlike UnInitialize, keeps the event
// bindings, so CreateLookEditor can follow without another BindAction.
void AvatarEditorPanel::DestroyLookEditor() {
    DestoryBookmarks();
    DestroyItemsColor();
}

void AvatarEditorPanel::ItemBookmarksSelected(UISelectItem* item) {
    auto* bookmark = dynamic_cast<UIAvatarFilterItem*>(item);
    // A null item or one of another type is ignored, and the earlier bookmark stays current.
    if (bookmark == nullptr) {
        return;
    }
    m_CurrentAvatarFilterItem = bookmark;
    OnUpdateBookmarksDisplayItems.Invoke();
}

void AvatarEditorPanel::TryCreateItemColors() {
    UIAvatarFilterItem* bookmark = m_CurrentAvatarFilterItem.Get();
    if (m_EditorAvatarDriagrams == nullptr || bookmark == nullptr) {
        return;
    }
    const auto& filters = m_EditorAvatarDriagrams->AvatarItemFilter;
    // The first filter with the bookmark's part wins. When none matches, the swatches and outfits
    // already shown stay as they are.
    const auto filter = std::find_if(filters.begin(), filters.end(),
                                     [&](const AvatarItemFilter& f) { return f.PartType == bookmark->Part(); });
    if (filter == filters.end()) {
        return;
    }
    if (filter->HasColorVariants) {
        CreateItemColors(bookmark);
        // CreateItemColors has just selected the first swatch, so m_CurrentColorItem is read only
        // after it; read earlier, it would still name a swatch of the previous part.
        CreateItemOutfit(bookmark, m_CurrentColorItem.Get());
    } else {
        DestroyItemsColor();
        // Cleared so that CurrentColor() doesn't go on reporting a swatch of the part that was
        // left.
        m_CurrentColorItem = nullptr;
        CreateItemOutfit(bookmark, nullptr);
    }
}

void AvatarEditorPanel::CreateItemColors(UIAvatarFilterItem* bookmark) {
    UIAvatarColorController* colours = m_UIEditorColor.Get();
    if (colours == nullptr) {
        return;
    }
    // Must come before the new swatches are made: DestroyItemColor destroys all children of the
    // controller, so running it afterwards would take the new ones too.
    DestroyItemsColor();
    colours->CreateItemColors(m_EditorAvatarDriagrams, bookmark);
    // Selects the first swatch, which becomes the current colour.
    colours->Initialize();
}

void AvatarEditorPanel::ItemColorSelected(UISelectItem* item) {
    auto* colour = dynamic_cast<UIAvatarItemColor*>(item);
    if (colour == nullptr) {
        return;
    }
    m_CurrentColorItem = colour;
    OnUpdateColorDisplayItems.Invoke();
}

void AvatarEditorPanel::TryChangeColorItem() {
    CreateItemOutfit(m_CurrentAvatarFilterItem.Get(), m_CurrentColorItem.Get());
}

void AvatarEditorPanel::DestroyItemsColor() {
    if (UIAvatarColorController* colours = m_UIEditorColor.Get()) {
        // The select box lets go of its items before their objects are destroyed.
        colours->UnInitializeSelect();
        colours->DestroyItemColor();
    }
}

void AvatarEditorPanel::CreateItemOutfit(UIAvatarFilterItem* bookmark, UIAvatarItemColor* itemColor) {
    UIAvatarOutfitListController* list = m_UIEditorOutfitList.Get();
    if (list == nullptr) {
        return;
    }
    // Clearing first keeps outfits from piling up. A part with colours can come here twice for one
    // bookmark, once through the swatch's callback and once directly from TryCreateItemColors, and
    // the second pass replaces the first.
    DestoryItemsOutfit();
    list->PrepareCreateItemOutfits(m_EditorAvatarDriagrams, bookmark, itemColor);
    list->InitlaizeSelect();
    list->BindAction();
    list->PrepareSortItem();
    list->SiblingIndexFillRaycaster(0);
}

// Works from the outside in: listeners go first, then the list of selectable items, and the
// objects last, so the select box is not left holding items whose objects are gone.
void AvatarEditorPanel::DestoryItemsOutfit() {
    if (UIAvatarOutfitListController* list = m_UIEditorOutfitList.Get()) {
        list->UnBindAction();
        list->UnBindActionSelect();
        list->ClearSelectItems();
        list->DestroyItemsOutfit();
    }
}

} // namespace Orvel
