/*
 * Builds a shop of rows, each with a gold item, an optional left-section item and a progress
 * tracker, and keeps them in step with their data. OnCreate loads the catalogue and Initialize
 * builds the views once, checks the rows and starts listening for data changes. The first gold
 * item not yet done marks the active row, and both items of a row share that state. When an item
 * changes, HandleDataStateChanged moves the active state, redraws everything and scrolls to the
 * active row. A half-finished row clears all progress and rebuilds the views through
 * ResetShopView.
 */
#include "screens/rvshop/UIRvShopPanel.h"

#include <algorithm>

#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "engine/data/AssetPaths.h"
#include "engine/data/DataLoader.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "platform/log/Log.h"
#include "screens/rvshop/UIRvShopItem.h"
#include "screens/rvshop/UITrackerItem.h"
#include "shell/app/OrvelApp.h"
#include "toolkit/core/ToolkitServices.h"

namespace Orvel {

void UIRvShopPanel::DescribeFields(Engine::Fields& fields) {
    UICarouselMenuItem::DescribeFields(fields);
    fields.Required("GoldItemsRoot", m_GoldItemsRoot);
    fields.Required("NoAdsItemsRoot", m_NoAdsItemsRoot);
    fields.Required("ProgressTrackerRoot", m_ProgressTrackerRoot);
    fields.Optional("Catalogue", m_Catalogue);
    fields.Required("RvItemTemplate", m_RvItemTemplate);
    fields.Required("TrackerItemTemplate", m_TrackerItemTemplate);
    fields.Required("EmptyObject", m_EmptyObject);
    fields.Optional("ScrollRect", m_ScrollRect);
}

void UIRvShopPanel::OnCreate() {
    // Must come first, because Initialize builds its views from the lists loaded here.
    LoadCatalogue();
    Initialize();
}

void UIRvShopPanel::LoadCatalogue() {
    const ZarnTools::ToolkitServices* services = ZarnTools::ToolkitServices::FindCurrent();
    const Engine::AssetPaths* assets = services != nullptr ? services->Paths : nullptr;
    std::optional<RvShopCatalogue> catalogue =
        assets != nullptr ? RvShopCatalogue::Load(*assets, m_Catalogue) : std::nullopt;
    // Without a catalogue both lists stay empty, and the panel then simply builds no rows.
    if (!catalogue) {
        return;
    }
    m_RvGoldDatas = std::move(catalogue->GoldItems);
    m_LeftSectionDatas = std::move(catalogue->LeftSectionItems);
}

void UIRvShopPanel::Initialize() {
    if (m_ScrollToTopRoutine) {
        StopRoutine(m_ScrollToTopRoutine);
    } else {
        m_ScrollToTopRoutine = StartRoutine(ScrollToTop());
    }
    // Later calls reuse the views. The check follows the build because it reads the rows from the
    // trackers.
    if (!m_ViewsBuilt) {
        GenerateItems();
        CheckDataState();
    }
    // Starts only after building, so updates made while the views are generated do not reach the
    // handler on a first build. After a reset the nested Initialize is already listening, and this
    // call does nothing.
    Listen(true);
    OrvelApp::Instance().GetAchievementManager().TryUpdateAchievement(EAchivement::EnterShop, 1);
}

// List order decides: with items done, done, open, open, the third is active. Null means that all
// are done. The list still owns the result.
RvShopData* UIRvShopPanel::GetActiveItem(const RvShopList& list) {
    for (const std::shared_ptr<RvShopData>& item : list) {
        if (item && !item->Done()) {
            return item.get();
        }
    }
    return nullptr;
}

// Gives null when the loader, root, object or component is missing, so callers must test the
// result. Only an object without the wanted component is logged.
template <class T> T* UIRvShopPanel::Spawn(const Engine::TemplateName& name, Engine::Object* root) {
    Engine::DataLoader* loader = GetRuntime().GetService<Engine::DataLoader>();
    Engine::Object* object = loader != nullptr && root != nullptr ? loader->Instantiate(name.value, root) : nullptr;
    T* component = object != nullptr ? object->GetComponent<T>() : nullptr;
    if (object != nullptr && component == nullptr) {
        Log::Error("The shop template " + name.value + " lacks its view");
    }
    return component;
}

void UIRvShopPanel::GenerateItems() {
    m_ViewsBuilt = true;
    for (const std::shared_ptr<RvShopData>& gold : m_RvGoldDatas) {
        gold->UpdateData();
        // Items further down are not updated yet, but they cannot affect the comparison: this item
        // is active only if all before it are done and it is not.
        const RvShopData* active = GetActiveItem(m_RvGoldDatas);
        gold->SetActiveState(active == gold.get());
        // The gold item always comes first in a row and the left item second; CheckDataState and
        // HandleDataStateChanged rely on that order.
        RvShopList row{gold};
        if (auto* view = Spawn<UIRvShopItem>(m_RvItemTemplate, m_GoldItemsRoot.Get())) {
            view->SetupView(*gold);
            m_ShopItems.emplace_back(view);
        }
        RvShopData* left = RvUtils::GetDataByRowId(gold->RowId, m_LeftSectionDatas);
        if (left != nullptr) {
            left->UpdateData();
            // The lookup gives a bare pointer, so the list is searched for the matching shared
            // pointer, which lets the row share ownership.
            for (const std::shared_ptr<RvShopData>& item : m_LeftSectionDatas) {
                if (item.get() == left) {
                    row.push_back(item);
                }
            }
            // The left item follows its gold partner instead of its own section's order, so a row
            // unlocks as a whole.
            left->SetActiveState(gold->IsActive());
            if (auto* view = Spawn<UIRvShopItem>(m_RvItemTemplate, m_NoAdsItemsRoot.Get())) {
                view->SetupView(*left);
                m_ShopItems.emplace_back(view);
            }
        } else if (Engine::DataLoader* loader = GetRuntime().GetService<Engine::DataLoader>();
                   loader != nullptr && m_NoAdsItemsRoot) {
            // Fills the left column for a row without a left item, and is remembered so that
            // ResetShopView can remove it.
            if (Engine::Object* empty = loader->Instantiate(m_EmptyObject.value, m_NoAdsItemsRoot.Get())) {
                m_Placeholders.emplace_back(empty);
            }
        }
        if (auto* tracker = Spawn<UITrackerItem>(m_TrackerItemTemplate, m_ProgressTrackerRoot.Get())) {
            tracker->Initialize(row);
            m_ProgressTrackers.emplace_back(tracker);
        }
    }
}

void UIRvShopPanel::CheckDataState() {
    for (const Engine::Handle<UITrackerItem>& tracker : m_ProgressTrackers) {
        const UITrackerItem* live = tracker.Get();
        if (live == nullptr || live->Data().size() < 2) {
            continue;
        }
        // Gold done with its left item open, or the reverse, counts as half done. Rows with a
        // single item were skipped above.
        if (live->Data()[0]->Done() != live->Data()[1]->Done()) {
            Log::Warning("A row of the video shop was half done; its progress starts again");
            RvUtils::ClearAllData(m_RvGoldDatas);
            RvUtils::ClearAllData(m_LeftSectionDatas);
            ResetShopView();
            // Must leave at once, because ResetShopView has cleared and refilled the list this
            // loop walks over.
            return;
        }
    }
}

void UIRvShopPanel::Listen(bool listen) {
    // Makes repeated calls harmless: each item has the callback at most once, and it is removed
    // only if it was added.
    if (listen == m_Listening) {
        return;
    }
    for (const RvShopList* list : {&m_RvGoldDatas, &m_LeftSectionDatas}) {
        for (const std::shared_ptr<RvShopData>& item : *list) {
            const ZarnTools::Callback<RvShopData&> callback(this, &UIRvShopPanel::HandleDataStateChanged);
            if (listen) {
                item->OnRvDataStateChanged.AddListener(callback);
            } else {
                item->OnRvDataStateChanged.RemoveListener(callback);
            }
        }
    }
    m_Listening = listen;
}

void UIRvShopPanel::HandleDataStateChanged(RvShopData& /*data*/) {
    const RvShopData* active = GetActiveItem(m_RvGoldDatas);
    for (const Engine::Handle<UITrackerItem>& tracker : m_ProgressTrackers) {
        if (UITrackerItem* live = tracker.Get(); live != nullptr && !live->Data().empty()) {
            // With everything done `active` is null, matches no row, and so every row turns
            // inactive.
            const bool rowActive = live->Data().front().get() == active;
            for (const std::shared_ptr<RvShopData>& item : live->Data()) {
                item->SetActiveState(rowActive);
            }
        }
    }
    // Views are redrawn only after all active flags are set, since SetupView reads them for the
    // lock shade.
    for (const Engine::Handle<UIRvShopItem>& view : m_ShopItems) {
        if (UIRvShopItem* live = view.Get(); live != nullptr && live->Data() != nullptr) {
            live->SetupView(*live->Data());
        }
    }
    for (const Engine::Handle<UITrackerItem>& tracker : m_ProgressTrackers) {
        if (UITrackerItem* live = tracker.Get()) {
            live->Initialize(live->Data());
        }
    }
    ScrollToActiveRow();
}

void UIRvShopPanel::ResetShopView() {
    // The old views are about to go, so changes must not reach the handler until Initialize
    // listens again.
    Listen(false);
    for (const Engine::Handle<UIRvShopItem>& view : m_ShopItems) {
        if (UIRvShopItem* live = view.Get()) {
            live->GetObject().Destroy();
        }
    }
    for (const Engine::Handle<UITrackerItem>& tracker : m_ProgressTrackers) {
        if (UITrackerItem* live = tracker.Get()) {
            live->UniInitialize();
            live->GetObject().Destroy();
        }
    }
    for (const Engine::Handle<Engine::Object>& empty : m_Placeholders) {
        if (Engine::Object* live = empty.Get()) {
            live->Destroy();
        }
    }
    m_ShopItems.clear();
    m_ProgressTrackers.clear();
    m_Placeholders.clear();
    // Without this, Initialize would take the views as built and leave the shop empty.
    m_ViewsBuilt = false;
    Initialize();
}

Engine::Routine UIRvShopPanel::ScrollToTop() {
    Engine::ScrollRect* scroll = m_ScrollRect.Get();
    if (scroll == nullptr) {
        co_return;
    }
    // Inertia is off while the position is held, so leftover speed cannot carry the list away from
    // the top.
    scroll->SetInertia(false);
    scroll->SetVerticalNormalizedPosition(1);
    co_await Engine::Wait::NextFrame();
    // The scroll view may have gone during the wait, so the handle is read again after each one.
    if ((scroll = m_ScrollRect.Get()) == nullptr) {
        co_return;
    }
    scroll->SetVerticalNormalizedPosition(1);
    co_await Engine::Wait::NextFrame();
    if ((scroll = m_ScrollRect.Get()) != nullptr) {
        scroll->SetVerticalNormalizedPosition(1);
        scroll->SetInertia(true);
    }
}

void UIRvShopPanel::StopScrollToTop() {
    StopRoutine(m_ScrollToTopRoutine);
}

void UIRvShopPanel::ScrollToActiveRow() {
    Engine::ScrollRect* scroll = m_ScrollRect.Get();
    const RvShopData* active = GetActiveItem(m_RvGoldDatas);
    if (scroll == nullptr || scroll->Content() == nullptr || scroll->Viewport() == nullptr || active == nullptr) {
        return;
    }
    for (const Engine::Handle<UITrackerItem>& tracker : m_ProgressTrackers) {
        UITrackerItem* live = tracker.Get();
        if (live == nullptr || live->Data().empty() || live->Data().front().get() != active) {
            continue;
        }
        const auto* row = live->GetObject().GetComponent<Engine::RectTransform>();
        if (row == nullptr) {
            return;
        }
        const Engine::Rect content = scroll->Content()->WorldRect();
        const Engine::Rect view = scroll->Viewport()->WorldRect();
        const Engine::Rect place = row->WorldRect();
        const float scrollable = content.height - view.height;
        // The content fits in the view, so there is nothing to scroll; this also keeps the
        // division below from dividing by zero.
        if (scrollable <= 0) {
            return;
        }
        // The row's distance below the content's top, less what centres it in the view.
        const float wanted = (content.YMax() - place.YMax()) - (view.height - place.height) / 2;
        // Position 1 is the top and 0 the bottom. With content 2000 high, a view of 800 and a 200
        // high row 900 below the top, wanted is 900 - 300 = 600 of 1200, giving 0.5. The first row
        // gives -300, which is clamped to 0 and so to position 1.
        scroll->SetVerticalNormalizedPosition(1 - std::clamp(wanted / scrollable, 0.0f, 1.0f));
        return;
    }
}

void UIRvShopPanel::OnDestroy() {
    // The items are shared and may outlive the panel, so they must not keep callbacks to it.
    Listen(false);
}

} // namespace Orvel
