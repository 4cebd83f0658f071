/*
 * Holds the two scene events in one lazily built object. The static reset removes their listeners
 * but keeps the events themselves, so references handed out earlier stay valid.
 */
#include "shell/flow/GlobalEventsManager.h"

#include "toolkit/core/Statics.h"

namespace Orvel {
namespace GlobalEventsState {

struct Events {
    ZarnTools::Event<GameSceneManager&> sceneLoaded;
    ZarnTools::Event<OrvelGameController&> controllerCreated;
};

Events& Get() {
    static Events events;
    // The comma expression turns the registration into a static's initializer, so it runs once, on
    // the first call.
    static const bool registered = (ZarnTools::RegisterStaticReset([] {
                                        Get().sceneLoaded.RemoveAllListeners();
                                        Get().controllerCreated.RemoveAllListeners();
                                    }),
                                    true);
    (void)registered;
    return events;
}

} // namespace GlobalEventsState

ZarnTools::Event<GameSceneManager&>& GlobalEventsManager::OnGameSceneLoaded() {
    return GlobalEventsState::Get().sceneLoaded;
}

ZarnTools::Event<OrvelGameController&>& GlobalEventsManager::OnGameControllerCreated() {
    return GlobalEventsState::Get().controllerCreated;
}

} // namespace Orvel
