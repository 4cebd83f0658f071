#pragma once

#include "shell/flow/BaseApplicationState.h"

namespace Orvel {

/// The first application state: it prepares the interface's layers and the player's records and moves on to the
/// intro at once, inside its own entry.
class AppInitializeState final : public BaseApplicationState {
public:
    AppInitializeState() : BaseApplicationState(ApplicationStateId::Initialize) {}

    void OnEnterState(int prevState) override;

    /// Queues the release note that the next game shows; nothing calls it.
    static void PushPatchNotes();

private:
    static void SetPlayerStartGameVersion();
};

} // namespace Orvel
