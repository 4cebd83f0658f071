#pragma once

#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/data/Fields.h"

namespace Engine {
class Label;
class Button;
} // namespace Engine

namespace Orvel {

/// The placeholder advert: a full-screen card over everything, taking all input while the game stands still.
/// It counts down and then closes itself as watched; its close button before that is a skip.
class UIAdvertCard final : public Engine::Component {
public:
    static constexpr float COUNTDOWN_SECONDS = 3.0f;
    using ClosedCallback = std::function<void(bool watchedToEnd)>;

    void DescribeFields(Engine::Fields& fields) override;

    /// Shows the card for a rewarded video or an interstitial; `closed` is called once when it goes.
    void Open(bool rewarded, ClosedCallback closed);
    /// The close button: a skip while the countdown runs.
    void CloseEarly();
    bool IsRewarded() const { return m_Rewarded; }
    float SecondsLeft() const { return m_SecondsLeft; }

protected:
    void OnCreate() override;
    void OnUpdate() override;
    void OnDestroy() override;

private:
    void Finish(bool watchedToEnd);
    void ShowCount();

    Engine::Handle<Engine::Label> m_Kind;
    Engine::Handle<Engine::Label> m_Countdown;
    Engine::Handle<Engine::Button> m_CloseButton;
    ClosedCallback m_Closed;
    float m_SecondsLeft = 0;
    float m_SavedTimeScale = 1;
    bool m_Open = false;
    bool m_Rewarded = false;
};

/// The placeholder banner: a slim strip along the top that takes no touch, so it covers no control.
class UIAdvertBanner final : public Engine::Component {
public:
    /// Its height on the 1080-wide screen; panels that make room for the banner move down by this much.
    static constexpr float HEIGHT = 96;
};

} // namespace Orvel
