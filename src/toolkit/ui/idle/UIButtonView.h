#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"

namespace ZarnTools {

/// A view on the button of its object, found once and kept.
class UIButtonView : public Engine::Component {
public:
    Engine::Button* Button() {
        if (m_Button.IsEmpty()) {
            m_Button = Engine::Handle<Engine::Button>(GetObject().GetComponent<Engine::Button>());
        }
        return m_Button.Get();
    }

private:
    Engine::Handle<Engine::Button> m_Button;
};

} // namespace ZarnTools
