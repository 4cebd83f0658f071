#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Signal.h"
#include "engine/data/Fields.h"
#include "progression/achievements/Achievement.h"

namespace Engine {
class Image;
class Object;
} // namespace Engine

namespace Orvel {

enum class EPlayerStatisticType : std::int32_t;
class ProgressBarView;
class UIButton;
class UILabel;

/// What one achievement row follows: a lifetime statistic and the tiered achievement it counts towards.
struct AchievementsItemData {
    EPlayerStatisticType Statistic{};
    EAchivement Achievement = EAchivement::Undefined;
};

/// One tiered achievement of the profile popup: its progress from the claimed tier's goal to the next one, and a
/// claim button that pays the next tier's Vellorite once the next goal is passed. A press checks the goal itself
/// and pays only a tier that the store takes as newly claimed, so a tier never pays twice.
class UIAchievementsItem : public Engine::Component {
public:
    static constexpr std::string_view ADD_VELLORITE_FORMAT =
        "<color=#8200B4>+{0} </color><sprite name=\"profile/icon_vellorite\">";
    static constexpr std::string_view PROGRESS_LABEL_FORMAT = "{0} / {1}";
    static constexpr int UPDATE_FRAME_RATE = 5;
    static constexpr int FULL_PERCENT = 100;

    void DescribeFields(Engine::Fields& fields) override;

    void Initialize(const AchievementsItemData& data);
    /// Shows the progress and enables the claim button exactly when the next tier can be claimed.
    bool CheckClaimCondition();
    void HandleClaimButtonPressed();
    void UnInitialize();

    int CurrentTier() const { return m_CurrentTier; }
    int VelloriteToClaim() const { return m_VelloriteToClaim; }
    UIButton* ClaimButton() const;

protected:
    void OnUpdate() override;
    void OnDestroy() override;

private:
    void ReadGoals();
    void ShowBonus();

    Engine::Handle<Engine::Image> m_Image;
    Engine::Handle<UILabel> m_Title;
    Engine::Handle<UILabel> m_AchievementBonus;
    Engine::Handle<ProgressBarView> m_ProgressBar;
    Engine::Handle<UIButton> m_ClaimButton;
    AchievementsItemData m_Data;
    std::int64_t m_NextThreshold = 0;
    std::int64_t m_PrevThreshold = 0;
    int m_UpdateFrame = 0;
    int m_CurrentTier = 0;
    int m_VelloriteToClaim = 0;
    Engine::Signal<>::ConnectionId m_ClaimListener = 0;
};

/// The profile popup's achievements: four tiered achievements and the total Vellorite bonus their claims gave.
class UIAchievementsTab : public Engine::Component {
public:
    static constexpr std::string_view VELLORITE_BONUS_FORMAT =
        "+<color=#8200B4>{0} </color><sprite name=\"profile/icon_vellorite\">";

    void DescribeFields(Engine::Fields& fields) override;

    void Initialize();
    void UnInitialize();
    void Show();
    void Hide();
    void SetSummaryBonus();
    void SpawnAchievmentItem(const AchievementsItemData& data);

    const std::vector<Engine::Handle<UIAchievementsItem>>& Items() const { return m_Items; }

protected:
    void OnDestroy() override;

private:
    void HandleAchievementsChanged(const Achievement& achievement);

    Engine::TemplateName m_AchievementsItem;
    Engine::Handle<Engine::Object> m_AchievementsRoot;
    Engine::Handle<UILabel> m_SummaryBonusDescription;
    Engine::Handle<UILabel> m_SummaryBonusLabel;
    Engine::Handle<UILabel> m_SummaryBonusAmount;
    std::vector<Engine::Handle<UIAchievementsItem>> m_Items;
    bool m_IsInitialized = false;
};

} // namespace Orvel
