#pragma once

#include "engine/core/Handle.h"
#include "engine/core/Signal.h"
#include "engine/data/Fields.h"
#include "toolkit/events/Event.h"
#include "ui/carousel/UICarouselMenuItem.h"

namespace Orvel {

class UIButton;
class UILabel;
class GameProgressManager;

/// The hub's challenge page: the tap and the time challenge with the next level and the stars collected in each.
/// A pressed challenge stays pressed until the page is initialised again.
class UIChallengeSelectionPanel : public UICarouselMenuItem {
public:
    static constexpr std::string_view STARS_FORMAT = "{0}/{1}";

    /// Nobody listens.
    ZarnTools::Event<> OnClosePressed;
    ZarnTools::Event<> OnTimeChallengePressed;
    ZarnTools::Event<> OnTapChallengePressed;

    void DescribeFields(Engine::Fields& fields) override;

    void Initialize() override;

protected:
    void OnCreate() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void FillChallenge(int gameId, const Engine::Handle<UILabel>& level, const Engine::Handle<UILabel>& stars);
    void HandleTimePressed();
    void HandleTapPressed();
    void HandleBackKey();
    void Unbind();

    Engine::Handle<UIButton> m_CloseButton;
    Engine::Handle<UIButton> m_TimeChallengeButton;
    Engine::Handle<UILabel> m_TimeChallengeLatestLevel;
    Engine::Handle<UILabel> m_TimeChallengeCollectedStars;
    Engine::Handle<UIButton> m_TapChallengeButton;
    Engine::Handle<UILabel> m_TapLatestLevel;
    Engine::Handle<UILabel> m_TapCollectedStars;
    Engine::Handle<UILabel> m_CommingSoonDragDropChall;
    Engine::Handle<UILabel> m_CommingSoonTimeChall;
    GameProgressManager* m_GameProgressManager = nullptr;

    Engine::Signal<>::ConnectionId m_TimeListener = 0;
    Engine::Signal<>::ConnectionId m_TapListener = 0;
    bool m_ListensToBackKey = false;
};

} // namespace Orvel
