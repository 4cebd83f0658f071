#pragma once

#include <map>
#include <utility>
#include <vector>

#include "engine/data/Fields.h"
#include "progression/avatar/AvatarManager.h"
#include "screens/avatar/UISelection.h"

namespace Engine {
class Object;
}

namespace Orvel {

class UIAvatarEditor;
class UIAvatarFilterItem;
class UIAvatarItemColor;
class UIAvatarLook;
class UIItemOutfit;
enum class ESimplePopupResult;

/// The outfits of the chosen part and colour, available ones first, then gold ones by price, then advert ones.
/// A chosen outfit is tried on at once and kept per part until the editor confirms.
class UIAvatarOutfitListController : public UISelectBoxController {
public:
    using TemporaryWearing = std::vector<std::pair<EAvatarPart, AvatarManager::AvatarItemsData>>;

    ZarnTools::Event<> OnUpdateOutfitDisplayItems;
    ZarnTools::Event<> OnSortOutfitItems;
    ZarnTools::Event<UIItemOutfit*> OnAddSortOutfitItems;
    ZarnTools::Event<UIItemOutfit*> OnClearSortItems;

    /// What was tried on, one entry per part, in the order the parts were first tried; kept while the editor is.
    TemporaryWearing AvatarTemporaryItemWearing;

    void DescribeFields(Engine::Fields& fields) override;

    void PrepareCreateItemOutfits(const EditorAvatarDiagrams* catalogue, const UIAvatarFilterItem* bookmark,
                                  const UIAvatarItemColor* itemColor);
    void CreateItemOutfits(EAvatarPart part, const AvatarPartDefiniton& definition);
    /// Binds the entries and selects none: the worn outfit only looks selected.
    void InitlaizeSelect() override { BindActionSelect(); }
    void BindAction();
    void UnBindAction();
    void PrepareSortItem();
    void AddOutfitItem(UIItemOutfit* outfit);
    void ClearOldDataFromDictionary(UIItemOutfit* outfit);
    void SortItems();
    void ItemOutfitSelected(UISelectItem* item);
    void AddTemporaryItem();
    const AvatarManager::AvatarItemsData* GetAvatarItemTemporaryWearingData(EAvatarPart part, int spriteID) const;
    void SavingTemporaryItem();
    void ShowSavingDonePopup();
    void HandleAcceptChangesEditor(ESimplePopupResult result);
    void DestroyItemsOutfit();
    void SiblingIndexFillRaycaster(int index);
    void Initialize();
    void UnInitialize();

    /// The outfits in display order.
    std::vector<UIItemOutfit*> SortedItems() const;

protected:
    void OnDestroy() override { UnBindAction(); }

private:
    Engine::TemplateName m_ItemOutfit;
    Engine::Handle<UIAvatarEditor> m_UIAvatarEditor;
    Engine::Handle<UIAvatarLook> m_UIAvatarLook;
    Engine::Handle<Engine::Object> m_FillRaycaster;
    Engine::Handle<UIItemOutfit> m_CurrentOutfitItem;
    std::map<EAvatarItemCost, std::vector<Engine::Handle<UIItemOutfit>>> m_TemporaryItemsSort;
    std::vector<Engine::Handle<UIItemOutfit>> m_SortItems;
};

} // namespace Orvel
