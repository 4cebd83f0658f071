/*
 * Builds the hub's pages from templates, places each on the strip by its section and hands the
 * list to MenuCarouselMechanics, which does the sliding. Initialize has to run before pages are
 * looked up, since m_Items is empty until then. Later lookups go by section, not by list position.
 */
#include "ui/carousel/UICarouselMenuPanel.h"

#include "engine/core/Object.h"
#include "engine/data/DataLoader.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "platform/log/Log.h"
#include "screens/hub/UIMainHubGameSectionPanel.h"
#include "shell/app/OrvelApp.h"
#include "ui/carousel/MenuCarouselMechanics.h"
#include "ui/carousel/UICarouselMenuItem.h"

namespace Orvel {

void UICarouselMenuPanel::DescribeFields(Engine::Fields& fields) {
    UIPanel::DescribeFields(fields);
    fields.Required("Carousel", m_Carousel);
    fields.Optional("PlayerProfile", m_PlayerProfile);
    fields.Optional("QuestsPanel", m_QuestsPanel);
    fields.Optional("Game", m_Game);
    fields.Optional("RvShopPanel", m_RvShopPanel);
    fields.Optional("ShopPanel", m_ShopPanel);
    fields.Optional("Challenge", m_Challenge);
}

void UICarouselMenuPanel::Initialize() {
    MenuCarouselMechanics* carousel = m_Carousel.Get();
    if (carousel == nullptr) {
        return;
    }
    // Fetched before the pages are made, because CreateCarouselItem puts them under this scroll
    // view's content.
    m_CarouselScroll = Engine::Handle<Engine::ScrollRect>(carousel->GetObject().GetComponent<Engine::ScrollRect>());
    GenerateComponents();
    carousel->Initialize(*m_Items);
}

// An unknown country counts as not premium, which selects m_RvShopPanel as the shop page.
bool UICarouselMenuPanel::IsPremiumCountry() {
    const CountryData* country = OrvelApp::Instance().GetCountriesIdentifier().GetCountryData();
    return country != nullptr && country->Tier == static_cast<int>(ETierType::Premium);
}

void UICarouselMenuPanel::GenerateComponents() {
    // The pages are created once; a repeated Initialize hands the same list to the carousel again.
    if (m_Items) {
        return;
    }
    m_Items.emplace();
    // The calls follow the order of EMainHubSelection, Shop to Profile, because the carousel uses
    // a section's number as its list position.
    CreateCarouselItem(IsPremiumCountry() ? m_ShopPanel : m_RvShopPanel);
    CreateCarouselItem(m_Challenge);
    CreateCarouselItem(m_Game);
    CreateCarouselItem(m_QuestsPanel);
    CreateCarouselItem(m_PlayerProfile);
}

void UICarouselMenuPanel::CreateCarouselItem(const Engine::TemplateName& pageTemplate) {
    Engine::Handle<UICarouselMenuItem> page;
    Engine::ScrollRect* scroll = m_CarouselScroll.Get();
    Engine::DataLoader* loader = GetRuntime().GetService<Engine::DataLoader>();
    if (!pageTemplate.IsEmpty() && scroll != nullptr && scroll->Content() != nullptr && loader != nullptr) {
        Engine::Object* object = loader->Instantiate(pageTemplate.value, &scroll->Content()->GetObject());
        UICarouselMenuItem* item = object != nullptr ? object->GetComponent<UICarouselMenuItem>() : nullptr;
        if (item != nullptr) {
            if (auto* rect = object->GetComponent<Engine::RectTransform>()) {
                rect->SetAnchoredPosition(MenuCarouselMechanics::GetPositionOnScroll(item->Section()));
            }
            page = Engine::Handle<UICarouselMenuItem>(item);
        } else {
            Log::Error("Carousel page " + pageTemplate.value + " has no page component");
        }
    }
    // An empty handle is stored even when no page was made, so the pages after it keep their
    // positions: without a Challenge page, Game is still at 2.
    m_Items->push_back(page);
}

UICarouselMenuItem* UICarouselMenuPanel::GetItem(EMainHubSelection selection) const {
    if (!m_Items) {
        return nullptr;
    }
    // Empty entries are skipped, and a section without a page gives null.
    for (const auto& item : *m_Items) {
        if (UICarouselMenuItem* page = item.Get(); page != nullptr && page->Section() == selection) {
            return page;
        }
    }
    return nullptr;
}

UIMainHubGameSectionPanel* UICarouselMenuPanel::GetGamePanel() const {
    // Gives null both when there is no Game page and when that page is of another class.
    return dynamic_cast<UIMainHubGameSectionPanel*>(GetItem(EMainHubSelection::Game));
}

void UICarouselMenuPanel::MoveToSelectedPanel(EMainHubSelection selection) {
    if (MenuCarouselMechanics* carousel = m_Carousel.Get()) {
        carousel->TweenToPanel(selection, MOVE_TO_PANEL_TIME);
    }
}

} // namespace Orvel
