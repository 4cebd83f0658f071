/*
 * Holds the state that links the three lists of the part editor: the catalogue, the current
 * bookmark and the current colour. A selection handler updates its handle and then raises the
 * matching event, and the method bound to that event rebuilds the lists that depend on it.
 */
#pragma once

#include "engine/core/Handle.h"
#include "progression/avatar/AvatarCatalogue.h"
#include "toolkit/events/Event.h"
#include "ui/panels/UIPanel.h"

namespace Orvel {

class UIAvatarColorController;
class UIAvatarFilterItem;
class UIAvatarItemColor;
class UIAvatarItemFilterController;
class UIAvatarOutfitListController;
class UISelectItem;

/// The part editor inside the avatar editor: the bookmarks choose a part, the swatches its colour, and the outfit
/// list shows what there is of both.
class AvatarEditorPanel : public UIPanel {
public:
    // Raised after m_CurrentColorItem is set, so a listener can read the new choice from
    // CurrentColor(); the event below does the same for CurrentBookmark().
    ZarnTools::Event<> OnUpdateColorDisplayItems;
    ZarnTools::Event<> OnUpdateBookmarksDisplayItems;

    void DescribeFields(Engine::Fields& fields) override;

    void Initialize();
    void UnInitialize();
    // Returns nothing; it refreshes m_EditorAvatarDriagrams from the avatar manager.
    void GetEditorDiagram();
    void BindAction();
    void UnBindAction();
    void CreateBookmarks();
    void DestoryBookmarks();
    void ItemBookmarksSelected(UISelectItem* item);
    void ItemColorSelected(UISelectItem* item);
    void TryCreateItemColors();
    void CreateItemColors(UIAvatarFilterItem* bookmark);
    void DestroyItemsColor();
    void TryChangeColorItem();
    void CreateItemOutfit(UIAvatarFilterItem* bookmark, UIAvatarItemColor* itemColor);
    void DestoryItemsOutfit();
    void CreateLookEditor() { CreateBookmarks(); }
    void DestroyLookEditor();

    UIAvatarFilterItem* CurrentBookmark() const { return m_CurrentAvatarFilterItem.Get(); }
    UIAvatarItemColor* CurrentColor() const { return m_CurrentColorItem.Get(); }

protected:
    void OnStart() override;
    void OnDestroy() override;

private:
    Engine::Handle<UIAvatarColorController> m_UIEditorColor;
    Engine::Handle<UIAvatarOutfitListController> m_UIEditorOutfitList;
    Engine::Handle<UIAvatarItemFilterController> m_UIEditorBookmarks;
    // Not owned, and null when there is no app instance.
    const EditorAvatarDiagrams* m_EditorAvatarDriagrams = nullptr;
    // Null while the current part has no colour variants.
    Engine::Handle<UIAvatarItemColor> m_CurrentColorItem;
    Engine::Handle<UIAvatarFilterItem> m_CurrentAvatarFilterItem;
};

} // namespace Orvel
