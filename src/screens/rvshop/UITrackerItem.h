#pragma once

#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/data/Fields.h"
#include "progression/rvshop/RvShopData.h"

namespace Engine {
class Image;
}

namespace Orvel {

class RVButtonView;
class UIButton;

/// The watch control of one row of the rewarded-video shop: it counts a watch towards every item of the row,
/// pays each item that becomes done, and opens the gold reward for the row.
class UITrackerItem : public Engine::Component {
public:
    static constexpr std::string_view REWARD_FORMAT = "{0}";
    static constexpr std::string_view WATCH_KEY = "calendar_reward_claim_button";

    void DescribeFields(Engine::Fields& fields) override;

    void Initialize(const RvShopList& data);
    void SetupView(RvShopData& data);
    void UpdateView();
    void ApplyReward(RvShopData& item);
    void DisplayFeedbackPanel(const RvShopList& data);
    void UniInitialize();

    const RvShopList& Data() const { return m_Data; }
    bool IsForFree() const { return m_IsForFree; }
    RVButtonView* WatchButton() const { return m_WatchButton.Get(); }

protected:
    void OnDestroy() override;

private:
    void Refresh();

    Engine::Handle<UIButton> m_TrackerButton;
    Engine::Handle<RVButtonView> m_WatchButton;
    Engine::Handle<Engine::Image> m_AdIcon;
    RvShopList m_Data;
    bool m_GoldClaimed = false;
    bool m_NoAdsClaimed = false;
    bool m_MysteryClaimed = false;
    bool m_HintsClaimed = false;
    bool m_IsForFree = false;
    bool m_Bound = false;
};

} // namespace Orvel
