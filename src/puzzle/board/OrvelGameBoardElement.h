#pragma once

#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"
#include "engine/data/Fields.h"
#include "puzzle/board/BoardInterfaces.h"
#include "puzzle/board/OrvelGameBoard.h"
#include "puzzle/controllers/OrvelGameController.h"
#include "puzzle/levels/LevelDefiniton.h"
#include "toolkit/events/Event.h"

namespace Orvel {

class FluidDefinitions;

/// The base of every piece of a level (pipe tile, valve, exit, teleporter): its kind, its cell and board, the
/// controller it answers to, the fluid colours and the events the level's registry relays.
class OrvelGameBoardElement : public Engine::Component, public IInteractableBoardElement {
public:
    static constexpr int PIPE_SIZE = Orvel::PIPE_SIZE;

    /// Raised with `pipeType` when the element fills (exits).
    ZarnTools::Event<EPipeType> OnFill;
    /// Raised with `pipeType` after each tap on a pipe tile.
    ZarnTools::Event<EPipeType> OnRotate;
    /// Raised by a teleporter each time it passes fluid to its partner.
    ZarnTools::Event<FluidType> OnTeleport;
    /// Raised with `spriteMaskPipeType` after a tap that counts toward the tap counter.
    ZarnTools::Event<EPipeType> OnPipeStatisticTap;

    void DescribeFields(Engine::Fields& fields) override;

    void OnTap() override = 0;
    virtual void PerformRefillFlow() {}
    /// A push from the neighbour cell; `entryFlowDir` is the direction of travel.
    virtual void PerformFlow(FlowDirEnum entryFlowDir, FluidType fluidType, int flowOrderIndicator) = 0;
    /// One clockwise quarter turn; `onlyApplyLogic` turns the openings without any visual change.
    virtual void RotateClockwise(bool onlyApplyLogic) = 0;
    virtual void Register();
    virtual void Deregister();
    /// Whether the element has an opening that leads back toward a neighbour asking in direction `requiredFlow`.
    virtual bool IsMatchingFlowDirection(FlowDirEnum requiredFlow) const = 0;
    /// Exits and teleporters take fluid, and give it up, only through their openings.
    virtual bool IsReachedOnlyThroughOpenings() const { return false; }

    // What the board needs to find fluid that no valve feeds any more (`OrvelGameBoard::SettleFluid`).
    /// Filling, or turning.
    virtual bool IsInMotion() const { return false; }
    /// A valve: its fluid comes from nowhere else.
    virtual bool IsFluidSource() const { return false; }
    /// Whether the element holds `fluid` that came in through its side `side`.
    virtual bool IsFedThrough(FlowDirEnum /*side*/, FluidType /*fluid*/) const { return false; }
    /// The sides through which the fluid that the element holds goes on.
    virtual std::vector<FlowDirEnum> FluidOutlets() const { return {}; }
    /// Where the fluid that the element holds comes out as well (a teleporter's partner).
    virtual OrvelGameBoardElement* FluidPartner() const { return nullptr; }
    /// Settles the board's fluid on the next frame, once the routine or tween that asks has ended.
    void SettleBoardSoon();
    virtual PipeInfo GetPipeInfo() const = 0;
    virtual void SetTargetFluid(FluidType type) = 0;
    virtual void SetIsTappable(bool isTappable) = 0;

    /// Plays the tap-fail sound; for a touch on an element that cannot be tapped.
    void OnTapFail();
    void RefreshTargetRotation();
    /// Turns the connections to match the angle at which the element's object was placed.
    void ApplyInitRotation();
    /// The cell from the element's world position.
    void GenerateAutomaticPosition();
    /// The element's screen position through the controller's camera, as fractions of the screen, z 1.
    Engine::Vec3 GetScreenPointNormalized() const;

    void SetBoard(const std::shared_ptr<OrvelGameBoard>& newBoard) { m_MyBoard = newBoard; }
    void SetController(OrvelGameController* gameController) { m_GameController = gameController; }
    void SetPosition(Vec2Int pos) { m_MyPos = pos; }
    /// Sets the fluid colours, for elements built in code.
    void SetFluidDefinitions(std::shared_ptr<const FluidDefinitions> definitions);
    void SetRoot(Engine::Object* root) { m_Root = root; }

    EPipeType SpriteMaskType() const { return m_SpriteMaskPipeType; }
    EPipeType PipeType() const { return m_PipeType; }
    Engine::Object* Root() const { return m_Root.Get(); }
    bool IsTappable() const { return m_IsTappable; }
    bool IsRegistered() const { return m_IsRegistered; }
    Vec2Int MyPos() const { return m_MyPos; }
    OrvelGameBoard* Board() const { return m_MyBoard.lock().get(); }
    OrvelGameController* GameController() const { return m_GameController.Get(); }
    float TargetRotation() const { return m_TargetRotation; }

protected:
    void OnCreate() override;
    /// Takes the controller of the active game.
    void OnStart() override;

    /// The colours of a fluid; white when the definitions or the entry are missing.
    Engine::Color FluidColorOf(FluidType type) const;
    const FluidDefinitions* Definitions() const { return m_FluidDefinitions.get(); }
    /// The piece record with this element's world place and the given kind, fluid and partner cell.
    PipeInfo MakePipeInfo(EPipeType type, FluidType fluid, Vec2Int partner) const;
    void SetIsRegistered(bool registered) { m_IsRegistered = registered; }

    Engine::Handle<Engine::Object> m_Root;
    bool m_IsTappable = true;
    EPipeType m_SpriteMaskPipeType = EPipeType::None;
    EPipeType m_PipeType = EPipeType::None;
    /// Degrees; the angle that the turning visual tweens toward.
    float m_TargetRotation = 0;

private:
    Engine::TextFileName m_FluidDefinitionsFile;
    std::shared_ptr<const FluidDefinitions> m_FluidDefinitions;
    Engine::Handle<OrvelGameController> m_GameController;
    Vec2Int m_MyPos;
    Engine::RoutineHandle m_SettleRoutine;
    std::weak_ptr<OrvelGameBoard> m_MyBoard;
    bool m_IsRegistered = false;
};

} // namespace Orvel
