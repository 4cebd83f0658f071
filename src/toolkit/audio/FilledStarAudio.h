#pragma once

#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "toolkit/audio/AudioEventSources.h"

namespace Orvel {

/// Beside a result star: a shimmer loops while the star fills, and a strike sounds when it is full.
class FilledStarAudio final : public Engine::Component {
public:
    static constexpr const char* STAR_FILL_END = "Star_Fill_End_01";
    static constexpr const char* STAR_FILL_LOOP = "Star_Fill_Loop";

    void DescribeFields(Engine::Fields& fields) override;

    void HandleAnimationStart();
    void HandleAnimationComplete();

protected:
    void OnStart() override;
    void OnDestroy() override;

private:
    std::string m_StarFillEndAudioClip = STAR_FILL_END;
    std::string m_StarFillLoop = STAR_FILL_LOOP;
    Engine::Handle<Engine::AudioSource> m_FillLoopSource;
    IFilledStarEvents* m_FilledStarComponent = nullptr;
    /// The star as a component, to know whether it is still there.
    Engine::Handle<Engine::Component> m_FilledStarOwner;
};

} // namespace Orvel
