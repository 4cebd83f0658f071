#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/data/Fields.h"
#include "engine/render/SpriteRenderer.h"

namespace Orvel {

/// Shows the number of a teleporter pair, kept upright whatever the piece's angle.
class TeleporterNumberView : public Engine::Component {
public:
    static constexpr int MAX_NUMBER = 9;

    void DescribeFields(Engine::Fields& fields) override;

    /// Shows a number from 0 to 9 that has a picture; any other number changes nothing.
    void SetTeleporterNumber(int number);
    /// Turns the view against its world angle, so that a view under a turned piece stands upright.
    void SetTeleporterNumberRotation();
    /// -1 while no number is shown.
    int CurrentNumber() const { return m_CurrentNumber; }

    void SetNumberSprites(std::vector<Engine::SpriteName> sprites, Engine::SpriteRenderer* renderer) {
        m_NumberList = std::move(sprites);
        m_NumberSR = renderer;
    }

private:
    std::vector<Engine::SpriteName> m_NumberList;
    Engine::Handle<Engine::SpriteRenderer> m_NumberSR;
    int m_CurrentNumber = -1;
};

} // namespace Orvel
