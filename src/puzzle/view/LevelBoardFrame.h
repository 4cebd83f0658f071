#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/render/SpriteRenderer.h"

namespace Orvel {

/// The wooden frame round a level: on a level root, it fits its sliced sprite round the pieces under that root and
/// hides while the root holds none.
class LevelBoardFrame final : public Engine::Component {
public:
    /// World units between the outer cells' edges and the frame's opening.
    static constexpr float OPENING_MARGIN = 6;
    /// World units of frame outside its opening.
    static constexpr float FRAME_WIDTH = 28;

    void DescribeFields(Engine::Fields& fields) override;

protected:
    void OnLateUpdate() override;

private:
    Engine::Handle<Engine::Object> m_LevelRoot;
    Engine::Handle<Engine::SpriteRenderer> m_Frame;
    std::size_t m_FittedPieces = 0;
};

} // namespace Orvel
