/*
 * Shows a pair's number by picking the sprite at that index, and cancels the angle the view has in
 * the world.
 */
#include "puzzle/pieces/TeleporterNumberView.h"

#include <cmath>

#include "engine/core/Object.h"

namespace Orvel {

void TeleporterNumberView::DescribeFields(Engine::Fields& fields) {
    fields.Required("NumberList", m_NumberList);
    fields.Required("NumberSR", m_NumberSR);
}

void TeleporterNumberView::SetTeleporterNumber(int number) {
    // The list may be shorter than MAX_NUMBER allows: with five sprites, 7 is refused although it
    // is below 9.
    if (number < 0 || number > MAX_NUMBER || number >= static_cast<int>(m_NumberList.size())) {
        return;
    }
    if (Engine::SpriteRenderer* renderer = m_NumberSR.Get()) {
        renderer->SetSprite(m_NumberList[static_cast<std::size_t>(number)].value);
    }
    m_CurrentNumber = number;
}

void TeleporterNumberView::SetTeleporterNumberRotation() {
    constexpr float FULL_TURN = 360;
    // fmod keeps the sign, so -90 is lifted to 270. With the view's own local angle at zero under
    // a piece at 270, the local angle becomes -270 and the two add up to zero.
    float z = std::fmod(GetObject().WorldRotation(), FULL_TURN);
    if (z < 0) {
        z += FULL_TURN;
    }
    GetObject().SetLocalRotation(-z);
}

} // namespace Orvel
