#pragma once

#include "shell/menus/BaseMenuState.h"

namespace Orvel {

/// The shop page of the premium tier; the page is uninitialised when the state is left.
class ShopMenuState final : public BaseMenuState {
public:
    /// Never raised.
    ZarnTools::Event<> OnSettingsClosed;

    ShopMenuState() : BaseMenuState(MenuStateId::ShopMenu) {}

    void OnEnterState(int prevState) override;
    void OnLeaveState(int newState) override;
    void LoadUI() override;
    /// The leaving step without the base's; nothing calls it.
    void UnloadUI();

    bool HoldsPage() const { return static_cast<bool>(m_ShopPanel); }

private:
    PageView<ShopPageView> m_ShopPanel;
};

/// The rewarded-video shop page of the other tiers.
class RvShopMenuState final : public BaseMenuState {
public:
    /// Never raised.
    ZarnTools::Event<> OnSettingsClosed;

    RvShopMenuState() : BaseMenuState(MenuStateId::ShopMenu) {}

    void OnEnterState(int prevState) override;
    void OnLeaveState(int newState) override;
    void LoadUI() override;
    /// The leaving step without the base's; nothing calls it.
    void UnloadUI();

    bool HoldsPage() const { return static_cast<bool>(m_ShopPanel); }

private:
    PageView<RvShopPageView> m_ShopPanel;
};

/// The profile page.
class ProfileMenuState final : public BaseMenuState {
public:
    ProfileMenuState() : BaseMenuState(MenuStateId::ProfileMenu) {}
    ~ProfileMenuState() override;

    void OnEnterState(int prevState) override;
    void OnLeaveState(int newState) override;
    void LoadUI() override;
    /// The leaving step without the base's; nothing calls it.
    void UnloadUI();
    /// Back to the main menu; nothing connects it.
    void HandleBackPressed();

private:
    void HandleHighscoresPressed();

    PageView<ProfilePageView> m_UIPlayerProfile;
};

/// The quests page, whose back control returns to the main menu.
class QuestsMenuState final : public BaseMenuState {
public:
    /// Raised on back; nothing listens.
    ZarnTools::Event<> OnBackToMainMenu;

    QuestsMenuState() : BaseMenuState(MenuStateId::QuestsMenu) {}
    ~QuestsMenuState() override;

    void OnEnterState(int prevState) override;
    void OnLeaveState(int newState) override;
    void LoadUI() override;
    /// The unbinding; nothing calls it.
    void UnloadUI();

private:
    void BindEvents();
    void UnbindEvents();
    void HandleBackPressed();

    PageView<QuestsPageView> m_QuestPanel;
};

/// The highscore list, reached from the profile page; entering it asks the backend for the list's first page.
class HighscoresMenuState final : public BaseMenuState {
public:
    /// Never raised.
    ZarnTools::Event<> OnSettingsClosed;

    HighscoresMenuState() : BaseMenuState(MenuStateId::HighscoresMenu) {}
    ~HighscoresMenuState() override;

    void OnEnterState(int prevState) override;
    void OnLeaveState(int newState) override;
    void LoadUI() override;
    /// Closes and forgets the panel; nothing calls it.
    void UnloadUI();

private:
    void BindEvents();
    void UnbindEvents();
    void HandleBackPressed();
    /// Asks the backend for the first page of the list the panel shows.
    void RequestFirstPage(GameType section);

    ScreenView<HighscoreView> m_HighscoresPanel;
};

} // namespace Orvel
