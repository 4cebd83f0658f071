/*
 * Declares the panel that shows the advert ladder, whose public events let the rows and the chest
 * box move it on and refresh it.
 */
#pragma once

#include <vector>

#include "engine/core/Handle.h"
#include "engine/data/Fields.h"
#include "toolkit/events/Event.h"
#include "ui/panels/UIPanel.h"

namespace Orvel {

class UIAdvertisingItem;
class UIButton;

/// The advert ladder: four rows, each paid by one rewarded advert and claimable in order.
class UIAdvertisingPanel : public UIPanel {
public:
    // Makes the rows take their state from the saved index again; raised after a claim, when an
    // advert-free period starts or ends and when the box's countdown ends.
    ZarnTools::Event<> ReloadItems;
    ZarnTools::Event<> UpdateIndexItems;
    /// Nothing raises it.
    ZarnTools::Event<> RestartIndexItems;

    void DescribeFields(Engine::Fields& fields) override;

    void Initialize();
    void UnInitialize();
    void ShowItemAdvertising();
    void ReloadStatusItem();
    void SetStatusItems();
    void UpdateIndexItemsData();
    void RestetIndex();
    void ExitAdvertising();

    int IndexItems() const { return m_IndexItems; }
    const std::vector<Engine::Handle<UIAdvertisingItem>>& Items() const { return m_UIAdvertisingItems; }

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    void HandleExitPressed(UIButton& button);

    // The index as of the last SetStatusItems; the saved value may already be ahead of it.
    int m_IndexItems = 0;
    Engine::Handle<UIButton> m_ExitBtn;
    Engine::TemplateName m_AdvertisingItem;
    Engine::Handle<Engine::Object> m_AdvertisingItemList;
    std::vector<Engine::Handle<UIAdvertisingItem>> m_UIAdvertisingItems;
    bool m_Bound = false;
};

} // namespace Orvel
