#pragma once

#include <memory>

#include "engine/core/Handle.h"
#include "shell/menus/MenuScreens.h"
#include "shell/menus/MenuStateId.h"
#include "shell/menus/ScreenView.h"
#include "toolkit/fsm/FiniteStateMachine.h"
#include "ui/carousel/UICarouselMenuItem.h"

namespace Orvel {

class UICarouselMenuPanel;

/// Base of the hub's menu states: it makes sure the hub's carousel exists, logs entering and leaving, and runs a
/// sub-machine of its own (which stays empty).
class BaseMenuState : public ZarnTools::IBaseState {
public:
    /// Raised with the new state's id when this state is left.
    ZarnTools::Event<int> OnStateChanged;

    explicit BaseMenuState(MenuStateId stateId);

    int GetStateId() const override { return m_StateId; }
    void SetStateId(int stateId) override { m_StateId = stateId; }
    bool IsActive() const override { return m_IsActiveState; }
    ZarnTools::FiniteStateMachine* GetParent() const override { return m_Parent; }
    void SetParent(ZarnTools::FiniteStateMachine* parent) override { m_Parent = parent; }
    ZarnTools::FiniteStateMachine* GetSubStateMachine() const override { return m_SubStateMachine; }
    void SetSubStateMachine(ZarnTools::FiniteStateMachine* machine) override { m_SubStateMachine = machine; }

    void OnEnterState(int prevState) override;
    void OnLeaveState(int newState) override;
    void OnUpdate() override;
    /// Takes the hub's carousel, building it when there is none.
    virtual void LoadUI();

    UICarouselMenuPanel* MenuCarousel() const { return m_MenuCarousel.Get(); }

protected:
    /// The carousel's page of a section, or null.
    UICarouselMenuItem* CarouselItem(EMainHubSelection section) const;
    /// The carousel's page of a section when it is of the page class `Page`.
    template <class Page> Engine::Handle<Page> CarouselPage(EMainHubSelection section) const {
        return Engine::Handle<Page>(dynamic_cast<Page*>(CarouselItem(section)));
    }
    /// The carousel's page of a section when it offers the view, for the pages still to come.
    template <class View> PageView<View> CarouselPageView(EMainHubSelection section) const {
        return PageView<View>(CarouselItem(section));
    }
    /// Moves the menu machine and reports the new menu state.
    void TransitionParentReported(MenuStateId next);

private:
    int m_StateId;
    bool m_IsActiveState = false;
    ZarnTools::FiniteStateMachine* m_Parent = nullptr;
    std::unique_ptr<ZarnTools::FiniteStateMachine> m_OwnSubStateMachine;
    ZarnTools::FiniteStateMachine* m_SubStateMachine = nullptr;
    Engine::Handle<UICarouselMenuPanel> m_MenuCarousel;
};

/// Reports a menu state entered ("menu_state_entered_{0}").
void ReportMenuStateEntered(MenuStateId state);

} // namespace Orvel
