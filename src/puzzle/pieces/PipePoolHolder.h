#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "puzzle/levels/LevelDefiniton.h"

namespace Orvel {

class OrvelGameBoardElement;
class OrvelManager;

/// The root of every piece object: the kind of piece its template makes, and the placing of the piece from a level
/// record (position, the visual turn of the whole piece, the turned logic of its parts, the fluid it takes).
class PipePoolHolder : public Engine::Component {
public:
    void DescribeFields(Engine::Fields& fields) override;

    EPipeType PipeTypeHolder() const { return m_EPipeType; }
    const PipeInfo& GetPipeInfo() const { return m_PipeInfo; }
    /// The element components of the piece, in hierarchy order.
    const std::vector<Engine::Handle<OrvelGameBoardElement>>& BoardElements();

    /// Places the piece from the record under `parent`, keeping the world position it gets beside the pooler.
    void Initialize(const PipeInfo& pipeInfo, Engine::Object& parent);
    void SetFluidTarget(FluidType type);
    void SetIsTappable(bool isFixed);
    /// Links a teleporter with the one that the registry finds on its record's partner cell and gives both the
    /// pair's number; true when it numbered the pair, false for any other piece, for a partner cell without a
    /// teleporter, and for a pair already numbered.
    bool SetTeleporters(const OrvelManager& manager, int number);

    /// Editor aids for laying out piece templates: log the turn counts of the holder and its parts, and turn every
    /// part, animated, until its world angle shows the given orientation.
    void FindInitRotationsForOrvel();
    void SetRotation(int rotation);
    void SetRotation_0() { SetRotation(0); }
    void SetRotation_1() { SetRotation(1); }
    void SetRotation_2() { SetRotation(2); }
    void SetRotation_3() { SetRotation(3); }

    /// Whether a kind is made of several parts that lie below the holder.
    static bool IsMultiPartKind(EPipeType type);

protected:
    void OnCreate() override;

private:
    void FindBoardElements();

    EPipeType m_EPipeType = EPipeType::None;
    PipeInfo m_PipeInfo;
    std::vector<Engine::Handle<OrvelGameBoardElement>> m_BoardElements;
};

} // namespace Orvel
