#pragma once

#include <array>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Signal.h"
#include "engine/data/Fields.h"
#include "shell/menus/MenuScreens.h"
#include "ui/carousel/UICarouselMenuItem.h"

namespace Engine {
class Image;
class Object;
} // namespace Engine

namespace Orvel {

class UIButton;

/// The hub's profile page: three emblems switch between the profile box (name, avatar, board), the achievements
/// box and the quests box, each over its own background picture. Below the boxes sit the buttons to the full
/// profile popup and to the highscore list.
class UIPlayerProfile : public UICarouselMenuItem, public ProfilePageView {
public:
    /// One section's emblem, highlighted and plain, and the box it shows.
    struct EmblemProperties {
        Engine::Handle<Engine::Object> EmblemActive;
        Engine::Handle<Engine::Object> EmblemInactive;
        Engine::Handle<Engine::Object> EmbleContent;

        void StatusContentBox(bool isActive);
    };
    enum EmblemIndex { ProfileEmblem = 0, AchievementEmblem = 1, QuestEmblem = 2, EmblemCount = 3 };

    void DescribeFields(Engine::Fields& fields) override;

    void Initialize() override;
    void UnInitialize() override;

    void HandleProfile();
    void HandleAchievement();
    void HandleQuest();
    void FirstLook();

    const std::vector<EmblemProperties>& Emblems() const { return m_EmblemProperties; }

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    void Select(EmblemIndex active, const Engine::SpriteName& background);
    void HandleProfilePanelPressed();
    void HandleHighscoresPressed();

    std::vector<Engine::Handle<Engine::Object>> m_EmblemActive;
    std::vector<Engine::Handle<Engine::Object>> m_EmblemInactive;
    std::vector<Engine::Handle<Engine::Object>> m_EmbleContent;
    std::vector<EmblemProperties> m_EmblemProperties;
    Engine::Handle<UIButton> m_UIEmblemRootProfileBtn;
    Engine::Handle<UIButton> m_UIEmblemRootQuestBtn;
    Engine::Handle<UIButton> m_UIEmblemRootAchievementBtn;
    Engine::Handle<Engine::Image> m_ImageBackgroundContent;
    Engine::SpriteName m_SpriteProfileBgc;
    Engine::SpriteName m_SpriteQuestBgc;
    Engine::SpriteName m_SpriteAchievementBgc;
    Engine::Handle<UIButton> m_ProfilePanelButton;
    Engine::Handle<UIButton> m_HighscoresButton;
    std::array<Engine::Signal<>::ConnectionId, EmblemCount> m_EmblemListeners{};
};

} // namespace Orvel
