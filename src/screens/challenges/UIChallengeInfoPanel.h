#pragma once

#include "engine/core/Handle.h"
#include "engine/data/Fields.h"
#include "shell/menus/MenuScreens.h"
#include "ui/panels/UIPanel.h"

namespace Orvel {

class PopupAnimation;
class RVButtonView;
class UIButton;
class UILabel;

/// The popup a challenge menu shows for a chosen level before it starts: the challenge's name and rules, what
/// each star asks, a play control (free for the first levels, paid by a rewarded advert after them) and a close
/// control. The menu keeps it hidden between two choices.
class UIChallengeInfoPanel : public UIPanel {
public:
    static constexpr std::string_view LEVEL_KEY = "challenge_info_level";

    void DescribeFields(Engine::Fields& fields) override;

    void Show() override;
    virtual void BindEvents();
    virtual void UnBindEvents();

    /// Arranges the play control for a level, replacing the arrangement of the level shown before.
    void ArrangePlay(int level);
    int FreeLevels() const { return m_FreeLevels; }
    bool NeedsAdvert(int level) const { return level > m_FreeLevels; }

protected:
    void OnCreate() override;
    void OnDestroy() override;
    /// Names the challenge and its rules on the labels.
    void SetTexts(std::string_view nameKey, std::string_view descriptionKey);
    /// The play control has been answered: the level is to be played.
    virtual void Play() = 0;
    /// The star label of one, two or three stars.
    UILabel* StarLabel(int stars) const;

private:
    void HandleClosePressed(UIButton& button);
    void HandleCloseEnded();
    void HandlePlayAnswered();

    Engine::Handle<UILabel> m_ChallengeName;
    Engine::Handle<UILabel> m_ChallengeDescription;
    Engine::Handle<UIButton> m_CloseButton;
    Engine::Handle<RVButtonView> m_PlayButton;
    Engine::Handle<PopupAnimation> m_PopupAnimation;
    Engine::Handle<Engine::Object> m_AdvertIcon;
    Engine::Handle<UILabel> m_LevelLabel;
    Engine::Handle<UILabel> m_OneStarTapRequirementLabel;
    Engine::Handle<UILabel> m_TwoStarTapRequirementLabel;
    Engine::Handle<UILabel> m_ThreeStarTapRequirementLabel;
    int m_FreeLevels = 2;
    bool m_Bound = false;
};

/// The time challenge's popup: the least time that must be left for one, two and three stars.
class UITimeChallengeInfoPanel final : public UIChallengeInfoPanel, public TimeChallengeInfoView {
public:
    void SetLevelIndex(int level) { m_Level = level; }
    static constexpr std::string_view TIME_FORMAT = "{0}:{1}";
    static constexpr int SECONDS = 60;
    /// Shares of the time limit that must be left for one, two and three stars.
    static constexpr float STAR_SHARES[3] = {0.3f, 0.5f, 0.81f};

    void SetRvState(int level) override { ArrangePlay(level); }
    void PrepareRequiredTimeForStars() override;

    /// Whole seconds as minutes and two-digit seconds: 75 reads "1:15", 5 reads "0:05".
    static std::string TimeText(int seconds);

protected:
    void OnStart() override;
    void Play() override;
};

/// The tap challenge's popup: the most taps that one, two and three stars allow.
class UITapChallengeInfoPanel final : public UIChallengeInfoPanel, public TapChallengeInfoView {
public:
    void SetLevelIndex(int level) { m_Level = level; }
    /// Multiples of the fewest taps allowed for one, two and three stars.
    static constexpr float STAR_FACTORS[3] = {1.7f, 1.5f, 1.19f};

    void SetRvState(int level) override { ArrangePlay(level); }
    void PrepareRequiredTaps() override;

protected:
    void OnStart() override;
    void Play() override;
};

} // namespace Orvel
