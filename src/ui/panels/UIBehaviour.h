#pragma once

#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace Orvel {

class Fade;

/// Base of interface components that can fade: it finds the `Fade` of its object on first use.
class UIBehaviour : public Engine::Component {
public:
    using DoneCallback = std::function<void()>;

    virtual void FadeIn(DoneCallback onDone, bool instant);
    virtual void FadeOut(DoneCallback onDone, bool instant);

    /// The fader on the same object, or null.
    Orvel::Fade* GetFade();

private:
    Engine::Handle<Orvel::Fade> m_Fade;
};

} // namespace Orvel
