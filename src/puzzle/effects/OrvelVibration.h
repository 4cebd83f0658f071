#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace Orvel {

class BoardElement_PipeExit;

/// On an exit tile's object: a haptic pulse each time the exit's fill animation ends.
class OrvelVibration final : public Engine::Component {
public:
    void Vibrate();

protected:
    void OnStart() override;
    void OnDestroy() override;

private:
    Engine::Handle<BoardElement_PipeExit> m_Exit;
};

} // namespace Orvel
