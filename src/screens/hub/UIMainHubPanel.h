#pragma once

#include <string_view>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Signal.h"
#include "engine/data/Fields.h"
#include "engine/math/Math.h"
#include "toolkit/events/Event.h"
#include "ui/carousel/EMainHubSelection.h"
#include "ui/panels/UIPanel.h"

namespace Engine {
class Image;
class RectTransform;
} // namespace Engine

namespace Orvel {

class Fade;
class UIButton;
class UICarouselMenuPanel;
class UICurrencyView;
class UINavigationMenuButtonView;
class UINumberLabel;
enum class EPlayerActionType;

/// The hub's frame: the bottom bar of five section buttons with the highlight under the selected one, laid over
/// the carousel of pages. It gates each section by a player action, tells the hub which section was chosen, and
/// keeps the carousel on the selected page.
class UIMainHubPanel : public UIPanel {
public:
    ZarnTools::Event<EMainHubSelection> OnSelectionChanged;
    ZarnTools::Event<> OnChallengeSelectionPressed;
    /// Nothing raises it.
    ZarnTools::Event<> OnAdventCalendarPressed;
    ZarnTools::Event<> OnShopPressed;
    ZarnTools::Event<> OnGameSectionPressed;
    ZarnTools::Event<> OnProfileSectionPressed;
    ZarnTools::Event<> OnQuestsSectionPressed;

    void DescribeFields(Engine::Fields& fields) override;

    void Initialize();
    /// Selects a section without gates or section events.
    void SetSelection(EMainHubSelection selection);
    /// A swipe ended on a page: the section's button handler runs.
    void SetMenuState(EMainHubSelection selection);
    /// The hub entered its main menu: the section's button animates and the section is selected.
    void SetHandleMenuState(EMainHubSelection selection);
    void ShowButtons();
    void HideButtons();
    void SetButtonsInteractable(bool interactable);
    void SetButtonsTrigger(std::string_view trigger);
    EMainHubSelection GetCurrentSelection() const { return currentMainHubSelection; }
    const std::vector<Engine::Handle<UICurrencyView>>& GetUICurrencyViews() const { return m_CurrencyViews; }
    Engine::Vec3 GoldPosition() const;
    void CloseSubPanels();

    /// The highlight's local x under a section's button.
    float HighlightPositionX(EMainHubSelection selection) const;

protected:
    void OnStart() override;
    void OnDestroy() override;

private:
    void HandleShopPressed();
    void HandleChallengePressed();
    void HandleGamePressed();
    void HandleQuestsPressed();
    void HandleProfilePressed();
    void BindButton(const Engine::Handle<UIButton>& button, void (UIMainHubPanel::*handler)());
    void UnbindButtons();
    void LookUpCarousel();
    /// Sets the section asked for and returns the one under the highlight before, or nothing when the section's
    /// action is locked.
    bool BeginSectionPress(EMainHubSelection section, EPlayerActionType gate, EMainHubSelection& previous);
    void Notify(EPlayerActionType action);
    void SetButtonsInteractableTo(bool interactable);

    Engine::Handle<UINumberLabel> m_CoinAmountLabel;
    Engine::Handle<UIButton> m_ShopButton;
    Engine::Handle<Engine::Image> m_ShopFreeIcon;
    Engine::Handle<UIButton> m_ChallengeModeButton;
    Engine::Handle<UIButton> m_GameSectionButton;
    Engine::Handle<UIButton> m_QuestsSectionButton;
    Engine::Handle<UIButton> m_ProfileSectionButton;
    Engine::Handle<Fade> m_BottomBar;
    std::vector<Engine::Handle<UICurrencyView>> m_CurrencyViews;
    Engine::Handle<UINavigationMenuButtonView> m_NavigationMenuButtonView;
    Engine::Handle<Engine::RectTransform> m_HighlightTransform;
    float highlightMoveDuration = 0.4f;
    float firstButtonPos = -432;
    float highlightWidth = 216;
    EMainHubSelection mainHubSelection = EMainHubSelection::Game;
    EMainHubSelection currentMainHubSelection = EMainHubSelection::Game;
    Engine::Handle<UICarouselMenuPanel> m_CarouselPanel;

    struct ButtonListener {
        Engine::Handle<UIButton> button;
        Engine::Signal<>::ConnectionId id = 0;
    };
    std::vector<ButtonListener> m_ButtonListeners;
    bool m_ListensToCarousel = false;
};

} // namespace Orvel
