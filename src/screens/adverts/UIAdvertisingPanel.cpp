/*
 * Builds the ladder's rows from the configured list and keeps their state in step with one saved
 * index. Rows below the index count as claimed, the row at the index is the current one and rows
 * above it are locked. Rows and the box do not change that state directly on the panel: they raise
 * UpdateIndexItems and ReloadItems, which the panel listens to itself. Initialize therefore binds
 * the events, creates the rows and only then raises the first reload.
 */
#include "screens/adverts/UIAdvertisingPanel.h"

#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "engine/data/DataLoader.h"
#include "platform/log/Log.h"
#include "progression/adverts/AdvertisingLadder.h"
#include "screens/adverts/UIAdvertisingItem.h"
#include "ui/controls/UIButton.h"
#include "ui/panels/UIManager.h"

namespace Orvel {

void UIAdvertisingPanel::DescribeFields(Engine::Fields& fields) {
    UIPanel::DescribeFields(fields);
    fields.Required("ExitBtn", m_ExitBtn);
    fields.Required("AdvertisingItem", m_AdvertisingItem);
    fields.Required("AdvertisingItemList", m_AdvertisingItemList);
}

void UIAdvertisingPanel::OnCreate() {
    UIPanel::OnCreate();
    Initialize();
}

void UIAdvertisingPanel::Initialize() {
    if (!m_Bound) {
        if (UIButton* exit = m_ExitBtn.Get()) {
            exit->OnPressed.AddListener(ZarnTools::Callback<UIButton&>(this, &UIAdvertisingPanel::HandleExitPressed));
        }
        ReloadItems.AddListener(ZarnTools::Callback<>(this, &UIAdvertisingPanel::ReloadStatusItem));
        UpdateIndexItems.AddListener(ZarnTools::Callback<>(this, &UIAdvertisingPanel::UpdateIndexItemsData));
        RestartIndexItems.AddListener(ZarnTools::Callback<>(this, &UIAdvertisingPanel::RestetIndex));
        m_Bound = true;
    }
    ShowItemAdvertising();
    // Has to follow both steps above: without the listener nothing would answer, and
    // ReloadStatusItem returns at once while there are no rows.
    ReloadItems.Invoke();
}

void UIAdvertisingPanel::ShowItemAdvertising() {
    // Rows are created once; a later Initialize keeps those it finds instead of adding a second
    // set to the list.
    if (!m_UIAdvertisingItems.empty()) {
        return;
    }
    Engine::DataLoader* loader = GetRuntime().GetService<Engine::DataLoader>();
    Engine::Object* list = m_AdvertisingItemList.Get();
    if (loader == nullptr || list == nullptr) {
        return;
    }
    for (const AdRewardItem& row : AdvertisingPanelProperties::AdvertisingItems()) {
        Engine::Object* object = loader->Instantiate(m_AdvertisingItem.value, list);
        UIAdvertisingItem* item = object != nullptr ? object->GetComponent<UIAdvertisingItem>() : nullptr;
        if (item == nullptr) {
            Log::Error("The advert ladder's row template has no row component");
            return;
        }
        // The position in this vector is the row's ladder index, which SetStatusItems compares
        // with the saved one, so the order must stay that of AdvertisingItems.
        m_UIAdvertisingItems.emplace_back(item);
        item->GoldCurrency = row.GoldCurrency;
        item->KindReward = row.KindAdvertisingReward;
        item->SetUIAdvertisingPanel(this);
        // Comes last because it draws the prize from KindReward and GoldCurrency and may start the
        // advert-free countdown.
        item->Initlaize();
    }
}

void UIAdvertisingPanel::ReloadStatusItem() {
    if (m_UIAdvertisingItems.empty()) {
        return;
    }
    if (AdvertisingPanelProperties::LoadIndexData() == AdvertisingPanelProperties::NO_INDEX) {
        AdvertisingPanelProperties::SetIndexData(0);
    }
    SetStatusItems();
}

void UIAdvertisingPanel::SetStatusItems() {
    m_IndexItems = AdvertisingPanelProperties::LoadIndexData();
    for (std::size_t i = 0; i < m_UIAdvertisingItems.size(); ++i) {
        if (UIAdvertisingItem* item = m_UIAdvertisingItems[i].Get()) {
            // This call sets the claimable flag that SetClaimedLook reads on the next line, so the
            // two cannot change places.
            item->SetStatusRewardButton(static_cast<int>(i) == m_IndexItems);
            item->SetClaimedLook(static_cast<int>(i) < m_IndexItems);
        }
    }
}

void UIAdvertisingPanel::UpdateIndexItemsData() {
    const int index = AdvertisingPanelProperties::LoadIndexData();
    // Moves one row on, for example from 0 to 1. From 3 the next value is 4, which matches no row
    // of a four-row ladder: all rows then count as claimed until the index returns to 0.
    AdvertisingPanelProperties::SetIndexData(index == AdvertisingPanelProperties::NO_INDEX ? 0 : index + 1);
}

// Stores the index without redrawing; the rows follow at the next ReloadItems.
void UIAdvertisingPanel::RestetIndex() {
    AdvertisingPanelProperties::SetIndexData(0);
}

void UIAdvertisingPanel::ExitAdvertising() {
    if (UIManager* manager = UIManager::Instance()) {
        manager->ClosePanel(PanelID::AdvertisingPanel);
    }
}

void UIAdvertisingPanel::HandleExitPressed(UIButton& /*button*/) {
    ExitAdvertising();
}

void UIAdvertisingPanel::UnInitialize() {
    if (UIButton* exit = m_ExitBtn.Get()) {
        exit->OnPressed.RemoveListener(ZarnTools::Callback<UIButton&>(this, &UIAdvertisingPanel::HandleExitPressed));
    }
    ReloadItems.RemoveListener(ZarnTools::Callback<>(this, &UIAdvertisingPanel::ReloadStatusItem));
    UpdateIndexItems.RemoveListener(ZarnTools::Callback<>(this, &UIAdvertisingPanel::UpdateIndexItemsData));
    RestartIndexItems.RemoveListener(ZarnTools::Callback<>(this, &UIAdvertisingPanel::RestetIndex));
    // Cleared so that a later Initialize subscribes again.
    m_Bound = false;
}

void UIAdvertisingPanel::OnDestroy() {
    UnInitialize();
    m_UIAdvertisingItems.clear();
}

} // namespace Orvel
