/*
 * Watches for a new pointer press on each update and passes it to the board. The press goes from
 * screen to world space through a camera, the 2D colliders over that point are collected, and the
 * board element on each collider's object then gets either a tap or a failed tap. A press that
 * comes while there is no camera is dropped.
 */
#include "puzzle/input/OrvelPuzzleInput.h"

#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "engine/physics/Physics2D.h"
#include "puzzle/board/OrvelGameBoardElement.h"
#include "puzzle/controllers/OrvelGameController.h"

namespace Orvel {

void OrvelPuzzleInput::DescribeFields(Engine::Fields& fields) {
    fields.Optional("MainCamera", m_MainCamera);
}

void OrvelPuzzleInput::OnUpdate() {
    const Engine::Input& input = GetRuntime().GetInput();
    // A touch that the interface takes does not reach the board.
    if (input.PointerWentDown() && !input.IsPointerTaken()) {
        OnTap(input.PointerDownPosition());
    }
}

Engine::Camera* OrvelPuzzleInput::MainCamera() const {
    if (Engine::Camera* camera = m_MainCamera.Get()) {
        return camera;
    }
    const OrvelGameController* controller = ActiveGameController(GetRuntime());
    return controller != nullptr ? controller->RenderCamera() : nullptr;
}

void OrvelPuzzleInput::OnTap(Engine::Vec2 tapPosition) {
    const Engine::Camera* camera = MainCamera();
    if (camera == nullptr) {
        return;
    }
    const Engine::Vec2 world = camera->ScreenToWorld(tapPosition);
    m_Hits.clear();
    Engine::Physics2D::OverlapPointAll(GetRuntime(), world, m_Hits);
    // Handles are kept instead of raw pointers because each tap runs element code before the next
    // one is reached; the loop below tests every handle first and skips one that has become empty.
    std::vector<Engine::Handle<OrvelGameBoardElement>> elements;
    for (const Engine::Collider2D* hit : m_Hits) {
        if (OrvelGameBoardElement* element = hit->GetObject().GetComponent<OrvelGameBoardElement>()) {
            elements.emplace_back(element);
        }
    }
    // Every element under the point is handled: the parts of one piece all take the tap.
    for (const auto& element : elements) {
        if (!element) {
            continue;
        }
        if (element->IsTappable()) {
            element->OnTap();
        } else {
            element->OnTapFail();
        }
    }
}

} // namespace Orvel
