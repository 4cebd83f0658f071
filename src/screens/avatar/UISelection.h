#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "toolkit/events/Event.h"

namespace Orvel {

class UIButton;

/// An entry of a single-selection list: a tap on its claim button draws it selected and tells the list.
class UISelectItem : public Engine::Component {
public:
    ZarnTools::Event<> OnInitializeFirstLookItem;
    ZarnTools::Event<> OnSelectedItem;
    ZarnTools::Event<> OnNotSelectedItem;
    ZarnTools::Event<UISelectItem*> OnSelected;

    void DescribeFields(Engine::Fields& fields) override;

    void BindActionSelect();
    void UnBindActionSelect();
    void HandleClaimButtonPressed();
    void ActionCallbackSelectItem() { OnSelected.Invoke(this); }
    void NotSelectedChane() { OnNotSelectedItem.Invoke(); }
    UIButton* GetItemClaimBtn() const { return m_ItemClaimBtn.Get(); }
    void InitializeSelectItem() { BindActionSelect(); }
    void UnInitializeSelectItem() { UnBindActionSelect(); }

protected:
    Engine::Handle<UIButton> m_ItemClaimBtn;

private:
    void HandleClaimPressed(UIButton& button);
};

/// A list that keeps one of its entries selected and reports each choice, also a repeated one.
class UISelectBoxController : public Engine::Component {
public:
    ZarnTools::Event<UISelectItem*> OnCurrentSelectedItemCallback;

    void DescribeFields(Engine::Fields& fields) override;

    /// Listens to every entry, then selects the first-look entry.
    virtual void InitlaizeSelect();
    virtual void UnInitializeSelect();
    /// Taps the claim button of the entry at the first-look index, as a player would.
    virtual void FirstLookSelect();
    void BindActionSelect();
    void UnBindActionSelect();
    void ClearSelectItems() { m_ListSelectItems.clear(); }
    void HandleItemSelected(UISelectItem* item);
    void ChangeItemsToInactive(const UISelectItem* item);

    void AddSelectItem(UISelectItem& item) { m_ListSelectItems.emplace_back(item); }
    const std::vector<Engine::Handle<UISelectItem>>& SelectItems() const { return m_ListSelectItems; }

protected:
    std::vector<Engine::Handle<UISelectItem>> m_ListSelectItems;
    int m_IndexFirstLookSelect = 0;
};

} // namespace Orvel
