#pragma once

#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/data/Fields.h"

namespace Engine {
class Image;
class Object;
class Tween;
} // namespace Engine

namespace Orvel {

struct AchievementProfileDiagram;
class UILabel;

/// One achievement of the hub on the profile page: its title and scroll, tinted while still open, and a check
/// mark that pops in once it is done.
class UIAchievementProfileItem : public Engine::Component {
public:
    static constexpr float DEFAULT_CHECKMARK_SCALE_UP_DURATION = 0.9f;
    static constexpr float CHECKMARK_SHRINK_DURATION = 0.1f;
    static constexpr float CHECKMARK_GROW_DELAY = 0.4f;
    static constexpr float CHECKMARK_SCALE = 0.9f;

    void DescribeFields(Engine::Fields& fields) override;

    void SetAchievementProperties(const AchievementProfileDiagram& diagram);
    void SetAchievementPropertiesDone(const AchievementProfileDiagram& diagram);
    void SetScaleCheckMark();

private:
    void SetTitleAndIcon(const AchievementProfileDiagram& diagram);

    Engine::Handle<UILabel> m_Title;
    Engine::Handle<Engine::Image> m_TitleImage;
    Engine::Handle<Engine::Image> m_Scroll;
    Engine::Handle<Engine::Image> m_Background;
    Engine::Handle<Engine::Image> m_CheckMark;
    float checkmarkScaleUpDuration = DEFAULT_CHECKMARK_SCALE_UP_DURATION;
};

/// The profile page's list of the hub's achievements, built each time it shows and emptied when it hides.
class UIAchievementsView : public Engine::Component {
public:
    static constexpr std::string_view PLAYER_PROFILE_ACHIEVEMENTS_TITLE = "player_profile_achievements_title";

    void DescribeFields(Engine::Fields& fields) override;

    void CreateItemAchievement(const std::vector<const AchievementProfileDiagram*>& diagrams);
    void DestroyItemAchievement();

protected:
    void OnStart() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    Engine::Handle<UILabel> m_Title;
    Engine::Handle<Engine::Object> m_List;
    Engine::TemplateName m_AchievementProfileItem;
};

} // namespace Orvel
