/*
 * Gives level pieces their shared behaviour: joining and leaving a board cell, finding the
 * controller and fluid colours, and matching the logical openings to the placed angle. The
 * position has to be set or computed first, because Register and Deregister both pick the cell by
 * m_MyPos. The board is held weakly and looked up at each use, so calls made after it has gone
 * skip the board work. Derived classes do the actual turning in RotateClockwise.
 */
#include "puzzle/board/OrvelGameBoardElement.h"

#include <cmath>

#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "puzzle/board/PuzzleTypeNames.h"
#include "puzzle/controllers/OrvelGameController.h"
#include "puzzle/pieces/FluidDefinitions.h"
#include "toolkit/audio/AudioManager.h"
#include "toolkit/core/ToolkitServices.h"
#include "toolkit/util/VectorExtensions.h"

namespace Orvel {

namespace BoardElementDetail {
constexpr float FULL_TURN = 360;
constexpr float QUARTER_TURN = 90;

/// An angle in degrees from 0 to less than 360.
float PositiveAngle(float degrees) {
    // fmod keeps the sign of its input: -90 stays -90 and then becomes 270, while 450 becomes 90.
    float angle = std::fmod(degrees, FULL_TURN);
    return angle < 0 ? angle + FULL_TURN : angle;
}
} // namespace BoardElementDetail

void OrvelGameBoardElement::DescribeFields(Engine::Fields& fields) {
    fields.Optional("FluidDefinitions", m_FluidDefinitionsFile);
    fields.Optional("Root", m_Root);
    fields.Optional("IsTappable", m_IsTappable);
    fields.Optional("SpriteMaskPipeType", m_SpriteMaskPipeType);
    fields.Optional("PipeType", m_PipeType);
}

void OrvelGameBoardElement::OnCreate() {
    // Definitions handed over through SetFluidDefinitions win over the file, and nothing is loaded
    // for an element that names no file.
    if (m_FluidDefinitions || m_FluidDefinitionsFile.IsEmpty()) {
        return;
    }
    if (const ZarnTools::ToolkitServices* services = ZarnTools::ToolkitServices::Find(GetRuntime());
        services != nullptr && services->Paths != nullptr) {
        m_FluidDefinitions = FluidDefinitions::Load(*services->Paths, m_FluidDefinitionsFile.value);
    }
}

void OrvelGameBoardElement::OnStart() {
    m_GameController = ActiveGameController(GetRuntime());
}

void OrvelGameBoardElement::SetFluidDefinitions(std::shared_ptr<const FluidDefinitions> definitions) {
    m_FluidDefinitions = std::move(definitions);
}

Engine::Color OrvelGameBoardElement::FluidColorOf(FluidType type) const {
    const FluidDefinitions::FluidDefinition* definition =
        m_FluidDefinitions ? m_FluidDefinitions->GetFluidDefinition(type) : nullptr;
    return definition != nullptr ? definition->FluidColor() : Engine::Color::White();
}

void OrvelGameBoardElement::Register() {
    if (OrvelGameBoard* board = Board()) {
        board->AddGameBoardElement(m_MyPos, *this);
    }
    // The flag is set even without a board, so it tells that Register ran, not that a cell holds
    // the element.
    m_IsRegistered = true;
}

void OrvelGameBoardElement::Deregister() {
    if (OrvelGameBoard* board = Board()) {
        board->RemoveGameBoardElement(m_MyPos, *this);
    }
    m_IsRegistered = false;
}

void OrvelGameBoardElement::OnTapFail() {
    if (AudioManager* audio = AudioManager::Instance()) {
        audio->PlaySound("Pipe_Rotation_Fail", true);
    }
}

void OrvelGameBoardElement::RefreshTargetRotation() {
    const Engine::Object* turning = m_Root ? m_Root.Get() : &GetObject();
    m_TargetRotation = turning->LocalRotation();
}

void OrvelGameBoardElement::ApplyInitRotation() {
    using namespace BoardElementDetail;
    const float z = PositiveAngle(GetObject().LocalRotation());
    float q = QUARTER_TURN * static_cast<float>(VectorExtensions::RoundHalfToEven(z / QUARTER_TURN));
    if (q > 0) {
        // Placed angles grow counterclockwise while the openings turn clockwise, so a positive
        // angle is rewritten as the negative one that ends in the same place: 90 becomes -270 and
        // gives 3 turns, 270 becomes -90 and gives 1, and 350, rounded to 360, becomes 0 and gives
        // none.
        q -= FULL_TURN;
    }
    const int turns = std::abs(VectorExtensions::RoundHalfToEven(q / QUARTER_TURN));
    for (int i = 0; i < turns; ++i) {
        // Logic only, since the object already stands at this angle; a visual turn would add to
        // it.
        RotateClockwise(true);
    }
}

void OrvelGameBoardElement::GenerateAutomaticPosition() {
    // A world x of 126 gives 84 / 84, cell 1, while 125 gives 83 / 84, still cell 0.
    const Vec2Int rounded = VectorExtensions::WorldToVector2IntPos(GetObject().WorldPosition());
    constexpr int HALF_CELL = PIPE_SIZE / 2;
    // Integer division truncates toward zero, so -41..41 all fall in cell 0.
    m_MyPos = {(rounded.x - HALF_CELL) / PIPE_SIZE, (rounded.y - HALF_CELL) / PIPE_SIZE};
}

Engine::Vec3 OrvelGameBoardElement::GetScreenPointNormalized() const {
    const OrvelGameController* controller = m_GameController.Get();
    const Engine::Camera* camera = controller != nullptr ? controller->RenderCamera() : nullptr;
    if (camera == nullptr) {
        return {0, 0, 1};
    }
    const Engine::Vec2 screen = camera->WorldToScreen(GetObject().WorldPosition().XY());
    const Engine::Screen& size = GetRuntime().GetScreen();
    return {screen.x / static_cast<float>(size.width), screen.y / static_cast<float>(size.height), 1};
}

PipeInfo OrvelGameBoardElement::MakePipeInfo(EPipeType type, FluidType fluid, Vec2Int partner) const {
    const Engine::Object& object = GetObject();
    const Engine::Vec3 position = object.WorldPosition();
    PipeInfo info;
    info.PipeType = type;
    info.AcceptedFluid = fluid;
    info.PipeXPosition = position.x;
    info.PipeYPosition = position.y;
    info.PipeZRotation = BoardElementDetail::PositiveAngle(object.WorldRotation());
    info.ConnectedTeleporterXPosition = partner.x;
    info.ConnectedTeleporterYPosition = partner.y;
    info.IsFixed = !m_IsTappable;
    return info;
}

void OrvelGameBoardElement::SettleBoardSoon() {
    // Several requests before the next frame share one settling pass.
    if (m_SettleRoutine.IsRunning()) {
        return;
    }
    // The element is passed as a parameter because a coroutine keeps its parameters in its own
    // frame, whereas captures would vanish with this temporary lambda before the routine resumes.
    m_SettleRoutine = StartRoutine([](OrvelGameBoardElement& element) -> Engine::Routine {
        co_await Engine::Wait::NextFrame();
        if (OrvelGameBoard* board = element.Board()) {
            board->SettleFluid();
        }
    }(*this));
}

} // namespace Orvel
