/*
 * Holds the two target heights and the duration, which data can override, and sends both
 * directions through one slide method.
 */
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/data/Fields.h"
#include "engine/tween/Tween.h"

namespace Orvel {

/// Slides a dropdown's panel between its hidden and its shown height.
class DropdownAnimation : public Engine::Component {
public:
    // These are anchored y positions, not sizes: by default the panel travels 708 - 528 = 180
    // units in 1.4 seconds.
    static constexpr float HIDDEN_HEIGHT = 708;
    static constexpr float SHOWN_HEIGHT = 528;
    static constexpr float SLIDE_SECONDS = 1.4f;

    void DescribeFields(Engine::Fields& fields) override;

    void Show() { SlideTo(m_ShownHeight); }
    void Hide() { SlideTo(m_HiddenHeight); }

private:
    void SlideTo(float height);

    float m_HiddenHeight = HIDDEN_HEIGHT;
    float m_ShownHeight = SHOWN_HEIGHT;
    float m_Duration = SLIDE_SECONDS;
    Engine::Handle<Engine::Tween> m_Tween;
};

} // namespace Orvel
