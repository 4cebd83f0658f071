#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "toolkit/audio/AudioEventSources.h"

namespace Orvel {

/// Beside the puzzle controller: a sound when a level starts and one when it is complete.
class OrvelGameFlowAudio final : public Engine::Component {
public:
    static constexpr const char* LEVEL_START = "Lvl_Start";
    static constexpr const char* LEVEL_COMPLETE = "Lvl_Complete";

    void DescribeFields(Engine::Fields& fields) override;

    void HandleOnLevelStart();
    void HandleOnLevelComplete(int level);

protected:
    void OnStart() override;
    void OnDestroy() override;

private:
    std::string m_LevelStartAudio = LEVEL_START;
    std::string m_LevelCompleteAudio = LEVEL_COMPLETE;
    IGameLevelEventsHolder* m_GameController = nullptr;
    /// The controller as a component, to know whether it is still there.
    Engine::Handle<Engine::Component> m_GameControllerOwner;
    IGameLevelEvents* m_BoundEvents = nullptr;
};

} // namespace Orvel
