#pragma once

#include "shell/games/OrvelGame.h"

namespace Orvel {

/// The standard game: levels of one stage, the level panel and the hint arrows.
class OrvelGame_Standard final : public OrvelGame {
public:
    using OrvelGame::OrvelGame;
    std::string_view GameSceneName() const override { return "Game_Zentrik_Standard"; }
};

/// The hard game: the standard levels with the fluid hidden while it flows.
class OrvelGame_Hard final : public OrvelGame {
public:
    using OrvelGame::OrvelGame;
    int GameType() const override { return 4; }
    std::string_view GameSceneName() const override { return "Game_Zentrik_Hard"; }
};

/// A challenge game: its own level panel alone, whose back button returns to the hub; past the last level it shows
/// the standard game's closing message.
class OrvelGameChallengeBase : public OrvelGame {
public:
    using OrvelGame::OrvelGame;

    void LoadUI() override;
    void UnloadUI() override;
    void BindEvents() override;
    void UnbindEvents() override;

protected:
    virtual PanelID LevelPanelId() const = 0;

private:
    ScreenView<LevelPanelView> m_ChallengePanel;
};

/// The time challenge.
class OrvelGame_Challenge final : public OrvelGameChallengeBase {
public:
    using OrvelGameChallengeBase::OrvelGameChallengeBase;
    int GameType() const override { return 2; }
    std::string_view GameSceneName() const override { return "Game_Zentrik_TimeChallenge"; }

protected:
    PanelID LevelPanelId() const override { return PanelID::OrvelGameTimeChallengePanel; }
};

/// The tap challenge.
class OrvelGame_TapChallenge final : public OrvelGameChallengeBase {
public:
    using OrvelGameChallengeBase::OrvelGameChallengeBase;
    int GameType() const override { return 3; }
    std::string_view GameSceneName() const override { return "Game_Zentrik_TapChallenge"; }

protected:
    PanelID LevelPanelId() const override { return PanelID::OrvelGameTapChallengePanel; }
};

} // namespace Orvel
