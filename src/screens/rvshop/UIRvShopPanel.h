#pragma once

#include <string>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Routine.h"
#include "engine/data/Fields.h"
#include "progression/rvshop/RvShopData.h"
#include "shell/menus/MenuScreens.h"
#include "toolkit/events/Event.h"
#include "ui/carousel/UICarouselMenuItem.h"

namespace Engine {
class Object;
class ScrollRect;
} // namespace Engine

namespace Orvel {

class UIRvShopItem;
class UITrackerItem;

/// The hub's shop page outside the premium tier: rows of goods earned by watching rewarded videos, unlocked one
/// after another; the first two rows are free. Counts are kept per item in the store.
class UIRvShopPanel : public UICarouselMenuItem, public RvShopPageView {
public:
    /// Never raised.
    ZarnTools::Event<> OnClosePressed;

    void DescribeFields(Engine::Fields& fields) override;

    void Initialize() override;
    void GenerateItems();
    void CheckDataState();
    static RvShopData* GetActiveItem(const RvShopList& list);
    void HandleDataStateChanged(RvShopData& data);
    void ResetShopView();
    void StopScrollToTop();

    const RvShopList& GoldDatas() const { return m_RvGoldDatas; }
    const RvShopList& LeftSectionDatas() const { return m_LeftSectionDatas; }
    const std::vector<Engine::Handle<UITrackerItem>>& Trackers() const { return m_ProgressTrackers; }

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    void LoadCatalogue();
    void Listen(bool listen);
    Engine::Routine ScrollToTop();
    /// Brings the row that can be watched now into view.
    void ScrollToActiveRow();
    template <class T> T* Spawn(const Engine::TemplateName& name, Engine::Object* root);

    Engine::Handle<Engine::Object> m_GoldItemsRoot;
    Engine::Handle<Engine::Object> m_NoAdsItemsRoot;
    Engine::Handle<Engine::Object> m_ProgressTrackerRoot;
    std::string m_Catalogue = std::string(RvShopCatalogue::PATH);
    RvShopList m_RvGoldDatas;
    RvShopList m_LeftSectionDatas;
    Engine::TemplateName m_RvItemTemplate;
    Engine::TemplateName m_TrackerItemTemplate;
    Engine::TemplateName m_EmptyObject;
    Engine::Handle<Engine::ScrollRect> m_ScrollRect;
    std::vector<Engine::Handle<UITrackerItem>> m_ProgressTrackers;
    std::vector<Engine::Handle<UIRvShopItem>> m_ShopItems;
    std::vector<Engine::Handle<Engine::Object>> m_Placeholders;
    Engine::RoutineHandle m_ScrollToTopRoutine;
    bool m_ViewsBuilt = false;
    bool m_Listening = false;
};

} // namespace Orvel
