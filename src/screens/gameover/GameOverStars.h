#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "toolkit/audio/AudioEventSources.h"

namespace Engine {
class Image;
class Tween;
} // namespace Engine

namespace Orvel {

/// One star of a game-over panel: its gold fill grows over the empty star and the phone buzzes as it begins. Its
/// fill's start and end are the events a star's sound listens to.
class UIFilledStar : public Engine::Component, public IFilledStarEvents {
public:
    void DescribeFields(Engine::Fields& fields) override;

    void PlayStarFillAnimation(float delay);
    /// Clamped to 0..1.
    void SetFillValue(float value);
    float FillValue() const;

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    void Vibrate();

    Engine::Handle<Engine::Image> m_StarFill;
    float m_FillTime = 0.4f;
    Engine::Handle<Engine::Tween> m_FillIn;
};

/// The row of stars: fills the earned ones one after another and tells once the last has filled.
class GameOverStarController : public Engine::Component {
public:
    ZarnTools::Event<> OnStarFillAnimationCompleted;

    void DescribeFields(Engine::Fields& fields) override;

    void PlayStarsFillAnimations(int starsToFill);
    std::size_t StarCount() const { return m_FilledStars.size(); }

protected:
    void OnCreate() override;
    void OnUpdate() override;

private:
    void ClearFills();
    void HandleLastStarFilled() { m_StarsAnimationCompleted = true; }

    std::vector<Engine::Handle<UIFilledStar>> m_FilledStars;
    float m_ShowStarsDelay = 0.75f;
    float m_InitShowStarsDelay = 0.45f;
    bool m_StarsAnimationCompleted = false;
};

} // namespace Orvel
