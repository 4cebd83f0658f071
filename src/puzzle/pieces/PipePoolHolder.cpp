/*
 * Places a pooled piece on the board and passes orders on to the board elements found on and below
 * its object. OnCreate collects the elements as handles, and the other methods reach them through
 * BoardElements, skipping those that are gone. Initialize stores the level record and applies
 * position, parent, angle, part logic and fluid in that order. SetTeleporters reads the partner
 * cell from that stored record, so it has to come after Initialize, once the registry can find
 * both pieces.
 */
#include "puzzle/pieces/PipePoolHolder.h"

#include <string>

#include "engine/core/Object.h"
#include "engine/data/Fields.h"
#include "platform/log/Log.h"
#include "puzzle/board/OrvelGameBoardElement.h"
#include "puzzle/board/PuzzleTypeNames.h"
#include "puzzle/pieces/BoardElement_Pipe.h"
#include "puzzle/pieces/BoardElement_Teleporter.h"
#include "puzzle/registry/OrvelManager.h"
#include "puzzle/solver/LevelTester.h"

namespace Orvel {

void PipePoolHolder::DescribeFields(Engine::Fields& fields) {
    fields.Required("EPipeType", m_EPipeType);
}

void PipePoolHolder::OnCreate() {
    FindBoardElements();
}

// Replaces the whole list, so handles from an earlier search do not linger.
void PipePoolHolder::FindBoardElements() {
    std::vector<OrvelGameBoardElement*> found;
    GetObject().GetComponentsInChildren(found);
    m_BoardElements.assign(found.begin(), found.end());
}

// An empty list triggers a new search, which serves calls made before OnCreate. A list with
// entries is returned as it is, even when some of its handles no longer lead to an element.
const std::vector<Engine::Handle<OrvelGameBoardElement>>& PipePoolHolder::BoardElements() {
    if (m_BoardElements.empty()) {
        FindBoardElements();
    }
    return m_BoardElements;
}

namespace {

std::string_view PipePoolHolderSideName(FlowDirEnum side) {
    for (const auto& [name, value] : Engine::EnumNames<FlowDirEnum>::Names) {
        if (value == side) {
            return name;
        }
    }
    return "INVALID";
}

} // namespace

// Gathers world turns first and local turns second into one text, so that the log shows them as a
// single message.
void PipePoolHolder::FindInitRotationsForOrvel() {
    std::string text =
        fmt::format("Init rotation for Root: {}\n", LevelTester::GetInitRotationsNum(GetObject().WorldRotation()));
    for (const Engine::Handle<OrvelGameBoardElement>& handle : BoardElements()) {
        if (const OrvelGameBoardElement* element = handle.Get()) {
            text += fmt::format("Init rotation for {}: {}\n", element->GetObject().Name(),
                                LevelTester::GetInitRotationsNum(element->GetObject().WorldRotation()));
        }
    }
    for (const Engine::Handle<OrvelGameBoardElement>& handle : BoardElements()) {
        if (const OrvelGameBoardElement* element = handle.Get()) {
            text += fmt::format("Init local rotation for {}: {}\n", element->GetObject().Name(),
                                LevelTester::GetInitRotationsNum(element->GetObject().LocalRotation()));
        }
    }
    Log::Warning(text);
}

void PipePoolHolder::SetRotation(int rotation) {
    constexpr int turnsPerCircle = 4;
    // Works on a copy of the handles, so the loop does not depend on the member list staying
    // unchanged while elements turn.
    const std::vector<Engine::Handle<OrvelGameBoardElement>> elements = BoardElements();
    for (std::size_t index = 0; index < elements.size(); ++index) {
        OrvelGameBoardElement* element = elements[index].Get();
        if (element == nullptr) {
            continue;
        }
        const int current = LevelTester::GetInitRotationsNum(element->GetObject().WorldRotation());
        // The remainder of a negative number is negative in C++, so a full circle is added before
        // the second remainder. From 3 to 0: -3 % 4 is -3, plus 4 is 1, so one clockwise turn;
        // from 1 to 3 it is two.
        const int turns = ((rotation - current) % turnsPerCircle + turnsPerCircle) % turnsPerCircle;
        for (int turn = 0; turn < turns; ++turn) {
            element->RotateClockwise(false);
        }
        if (const auto* pipe = dynamic_cast<const BoardElement_Pipe*>(element)) {
            for (const FlowConnection& connection : pipe->DefaultFlowDirections()) {
                Log::Warning("{}: Flow : {} , {}", index, PipePoolHolderSideName(connection.flowEntranceDir),
                             PipePoolHolderSideName(connection.flowExitDir));
            }
        }
    }
}

// Fixed and turnable variants count alike. A new kind with its parts below the holder has to be
// added here, or Initialize will turn its picture but not its parts' logic.
bool PipePoolHolder::IsMultiPartKind(EPipeType type) {
    switch (type) {
    case EPipeType::TPipe:
    case EPipeType::TPipeFixed:
    case EPipeType::DoubleCurved:
    case EPipeType::DoubleCurvedFixed:
    case EPipeType::Crossed:
    case EPipeType::CrossedFixed:
        return true;
    default:
        return false;
    }
}

void PipePoolHolder::Initialize(const PipeInfo& pipeInfo, Engine::Object& parent) {
    m_PipeInfo = pipeInfo;
    Engine::Object& object = GetObject();
    object.SetLocalPosition({pipeInfo.PipeXPosition, pipeInfo.PipeYPosition, 0});
    // The position is set under the old parent, and reparenting then keeps the resulting world
    // position. Swapping the two steps would measure the record's position from the new parent.
    object.SetParent(&parent, true);
    const int turns = TurnsOfAngle(pipeInfo.PipeZRotation);
    // Set after the reparenting, so the record's angle is relative to the new parent.
    object.SetLocalRotation(pipeInfo.PipeZRotation);
    // Parts below the holder keep a zero local angle, so their logic is turned here; an element on the holder's
    // own object is turned by its own angle when it registers.
    const bool turnParts = turns != 0 && IsMultiPartKind(pipeInfo.PipeType);
    for (const auto& element : BoardElements()) {
        if (!element) {
            continue;
        }
        // Turns only the logic, because the holder's own angle already turns the picture. With an
        // angle worth two turns, each part of a Crossed piece gets two logic turns, while a kind
        // outside the multi-part list gets none here.
        for (int i = 0; turnParts && i < turns; ++i) {
            element->RotateClockwise(true);
        }
        // Comes after the holder's angle and the logic turns are both in place.
        element->RefreshTargetRotation();
    }
    SetFluidTarget(pipeInfo.AcceptedFluid);
}

void PipePoolHolder::SetFluidTarget(FluidType type) {
    for (const auto& element : BoardElements()) {
        if (element) {
            element->SetTargetFluid(type);
        }
    }
}

void PipePoolHolder::SetIsTappable(bool isFixed) {
    for (const auto& element : BoardElements()) {
        if (element) {
            element->SetIsTappable(isFixed);
        }
    }
}

// Both ends are linked before the numbers are looked at, so a false result can still mean that the
// link was made. When the first holder of a pair numbers it with 1, the call from the second links
// it again, keeps the 1 and returns false. If just one end has a number, both get the new one.
bool PipePoolHolder::SetTeleporters(const OrvelManager& manager, int number) {
    if (m_EPipeType != EPipeType::Teleporter || BoardElements().empty()) {
        return false;
    }
    auto* self = dynamic_cast<BoardElement_Teleporter*>(BoardElements().front().Get());
    // A cell without a piece or with another kind of piece both end as null here.
    auto* partner = dynamic_cast<BoardElement_Teleporter*>(manager.GetPipeOnPosition(
        Vec2Int{m_PipeInfo.ConnectedTeleporterXPosition, m_PipeInfo.ConnectedTeleporterYPosition}));
    if (self == nullptr || partner == nullptr) {
        return false;
    }
    self->SetConnectedTeleporter(partner);
    partner->SetConnectedTeleporter(self);
    if (self->HasTeleporterNumberSet() && partner->HasTeleporterNumberSet()) {
        return false;
    }
    self->SetTeleporterNumber(number);
    partner->SetTeleporterNumber(number);
    return true;
}

} // namespace Orvel
