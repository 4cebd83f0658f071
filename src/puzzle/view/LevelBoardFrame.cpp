/*
 * Fits a frame sprite round the active pieces directly under the level root. Each late update
 * finds the bounding box of their local positions and counts them; the frame is shown or hidden by
 * that count, and moved and resized when the count differs from the last one fitted.
 */
#include "puzzle/view/LevelBoardFrame.h"

#include <algorithm>
#include <limits>

#include "engine/core/Object.h"
#include "engine/data/Fields.h"
#include "puzzle/board/PuzzleTypes.h"
#include "puzzle/pieces/PipePoolHolder.h"

namespace Orvel {

void LevelBoardFrame::DescribeFields(Engine::Fields& fields) {
    fields.Required("LevelRoot", m_LevelRoot);
    fields.Required("Frame", m_Frame);
}

void LevelBoardFrame::OnLateUpdate() {
    Engine::Object* root = m_LevelRoot.Get();
    Engine::SpriteRenderer* frame = m_Frame.Get();
    if (root == nullptr || frame == nullptr) {
        return;
    }
    // The limits start inverted, so the first piece found sets all four; they mean nothing while
    // the count is zero.
    float minX = std::numeric_limits<float>::max();
    float minY = std::numeric_limits<float>::max();
    float maxX = std::numeric_limits<float>::lowest();
    float maxY = std::numeric_limits<float>::lowest();
    std::size_t pieces = 0;
    for (std::size_t i = 0; i < root->ChildCount(); ++i) {
        const Engine::Object& child = root->Child(i);
        // Other children and inactive pieces neither stretch the frame nor count.
        if (child.GetComponent<PipePoolHolder>() == nullptr || !child.IsActiveSelf()) {
            continue;
        }
        const Engine::Vec3 at = child.LocalPosition();
        minX = std::min(minX, at.x);
        minY = std::min(minY, at.y);
        maxX = std::max(maxX, at.x);
        maxY = std::max(maxY, at.y);
        ++pieces;
    }
    frame->SetEnabled(pieces > 0);
    if (pieces == 0) {
        // Forgetting the last fit makes the next set of pieces get a fresh one, even if it has as
        // many pieces as the set before.
        m_FittedPieces = 0;
        return;
    }
    if (pieces == m_FittedPieces) {
        return;
    }
    m_FittedPieces = pieces;
    // The sprite is drawn at half scale, so its border stays slim beside the cells.
    const float scale = GetObject().LocalScale().x > 0 ? GetObject().LocalScale().x : 1;
    // Positions are piece centres, so half a piece is added to reach the outer edge, then 6 units
    // of margin and 28 of frame.
    const float inset = PIPE_SIZE * 0.5f + OPENING_MARGIN + FRAME_WIDTH;
    GetObject().SetLocalPosition({(minX + maxX) * 0.5f, (minY + maxY) * 0.5f, 1});
    // Dividing by the object's scale cancels it on screen. For centres 200 apart at scale 0.5, the
    // width is (200 + PIPE_SIZE + 68) / 0.5 = 536 + 2 * PIPE_SIZE.
    frame->SetSize({(maxX - minX + 2 * inset) / scale, (maxY - minY + 2 * inset) / scale});
}

} // namespace Orvel
