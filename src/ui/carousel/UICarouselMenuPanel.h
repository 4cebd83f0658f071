#pragma once

#include <optional>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/data/Fields.h"
#include "toolkit/events/Event.h"
#include "ui/carousel/EMainHubSelection.h"
#include "ui/panels/UIPanel.h"

namespace Engine {
class ScrollRect;
}

namespace Orvel {

class MenuCarouselMechanics;
class UICarouselMenuItem;
class UIMainHubGameSectionPanel;

/// The hub's five sections as pages side by side on one strip: it builds the pages from their templates, in
/// section order, and slides the strip to the page asked for.
class UICarouselMenuPanel : public UIPanel {
public:
    static constexpr float MOVE_TO_PANEL_TIME = 0.5f;

    /// Raised when a swipe ends on another page, before the strip slides there.
    ZarnTools::Event<EMainHubSelection> OnScrolled;

    void DescribeFields(Engine::Fields& fields) override;

    /// Builds the pages once and hands them to the mechanics.
    void Initialize();
    void GenerateComponents();
    /// The first page of a section, or null.
    UICarouselMenuItem* GetItem(EMainHubSelection selection) const;
    UIMainHubGameSectionPanel* GetGamePanel() const;
    void MoveToSelectedPanel(EMainHubSelection selection);
    MenuCarouselMechanics* Carousel() const { return m_Carousel.Get(); }

private:
    /// Builds one page under the strip at its section's place; a section whose page is not made yet keeps its
    /// position in the list empty, so that positions stay equal to sections.
    void CreateCarouselItem(const Engine::TemplateName& pageTemplate);
    static bool IsPremiumCountry();

    Engine::Handle<MenuCarouselMechanics> m_Carousel;
    Engine::TemplateName m_PlayerProfile;
    Engine::TemplateName m_QuestsPanel;
    Engine::TemplateName m_Game;
    Engine::TemplateName m_RvShopPanel;
    Engine::TemplateName m_ShopPanel;
    Engine::TemplateName m_Challenge;
    Engine::Handle<Engine::ScrollRect> m_CarouselScroll;
    std::optional<std::vector<Engine::Handle<UICarouselMenuItem>>> m_Items;
};

} // namespace Orvel
