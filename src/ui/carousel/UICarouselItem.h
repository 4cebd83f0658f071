#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "toolkit/events/Event.h"

namespace Orvel {

class UIButton;

/// An element of a snapping carousel: it knows the button of its object and tells when it is pressed.
class UICarouselItem : public Engine::Component {
public:
    ZarnTools::Event<UICarouselItem&> OnPressed;

    UIButton* Button() const { return m_Button.Get(); }

protected:
    void OnCreate() override;
    void OnDestroy() override;
    void HandleButtonPressed(UIButton& button);

private:
    Engine::Handle<UIButton> m_Button;
};

} // namespace Orvel
