#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/data/Fields.h"
#include "toolkit/events/Event.h"

namespace Engine {
class Image;
}

namespace ZarnTools {
class Timer;
}

namespace Orvel {

/// A radial cooldown: a filled image that empties over a time and tells when it is over.
class ImageFillCounter : public Engine::Component {
public:
    static constexpr float DEFAULT_MAX_TIME = 1;

    ZarnTools::Event<ImageFillCounter&> OnTimerComplete;

    void DescribeFields(Engine::Fields& fields) override;

    /// Starts full, less `startTime` seconds already passed, and shows the image.
    void StartTimer(float startTime);
    void SetCounterMaxTime(float time) { m_MaxTime = time; }
    void Hide();
    /// Mirrors a toolkit timer instead of counting by itself.
    void SetExternalTimer(std::shared_ptr<ZarnTools::Timer> timer);
    bool IsTimerComplete() const { return m_IsTimerComplete; }

protected:
    void OnCreate() override;
    void OnUpdate() override;
    void OnDestroy() override;

private:
    Engine::Image* TargetImage();
    void HandleExternalTimerComplete();
    void UpdateOwnTimer();
    void UpdateExternalTimer();

    Engine::Handle<Engine::Image> m_TargetImage;
    float m_MaxTime = DEFAULT_MAX_TIME;
    std::shared_ptr<ZarnTools::Timer> m_ExternalTimer;
    bool m_IsUsingExternalTimer = false;
    float m_Timer = 0;
    bool m_IsTimerComplete = true;
};

} // namespace Orvel
