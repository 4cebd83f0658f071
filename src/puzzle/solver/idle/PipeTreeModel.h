#pragma once

#include <memory>
#include <vector>

#include "puzzle/board/PuzzleTypes.h"

namespace Orvel {

/// Where a prototype piece points.
enum class EOrientation : int { N = 0, S = 1, W = 2, E = 3 };

/// A piece of the variant tree prototype: an orientation, a cell and whether the piece may be turned.
class Pipe {
public:
    Pipe(Vec2Int position, EOrientation orientation) : m_Position(position), m_Orientation(orientation) {}
    virtual ~Pipe() = default;

    Vec2Int Position() const { return m_Position; }
    EOrientation Orientation() const { return m_Orientation; }
    /// Valves, exits and teleporters keep the orientation the board gives them.
    virtual bool IsFixedPositionPipe() const { return false; }
    /// The orientations that look different on the board.
    virtual std::vector<EOrientation> Orientations() const { return {m_Orientation}; }
    virtual bool IsSameOrientation(EOrientation first, EOrientation second) const { return first == second; }

protected:
    static bool PipeTreeBothVertical(EOrientation first, EOrientation second) {
        const auto vertical = [](EOrientation o) {
            return o == EOrientation::N || o == EOrientation::S;
        };
        return vertical(first) == vertical(second);
    }

private:
    Vec2Int m_Position;
    EOrientation m_Orientation;
};

/// Pieces that look alike when turned half a circle: two orientations, N and E.
class HalfTurnSymmetricPipe : public Pipe {
public:
    using Pipe::Pipe;
    std::vector<EOrientation> Orientations() const override { return {EOrientation::N, EOrientation::E}; }
    bool IsSameOrientation(EOrientation first, EOrientation second) const override {
        return PipeTreeBothVertical(first, second);
    }
};

class StraightPipe : public HalfTurnSymmetricPipe {
public:
    using HalfTurnSymmetricPipe::HalfTurnSymmetricPipe;
};

class DoubleCurvePipe : public HalfTurnSymmetricPipe {
public:
    using HalfTurnSymmetricPipe::HalfTurnSymmetricPipe;
};

class DisconnectedCrossPipe : public HalfTurnSymmetricPipe {
public:
    using HalfTurnSymmetricPipe::HalfTurnSymmetricPipe;
};

class SingleCurvePipe : public Pipe {
public:
    using Pipe::Pipe;
    std::vector<EOrientation> Orientations() const override {
        return {EOrientation::N, EOrientation::E, EOrientation::S, EOrientation::W};
    }
};

class ValvePipe : public Pipe {
public:
    using Pipe::Pipe;
    bool IsFixedPositionPipe() const override { return true; }
};

class ExitPipe : public Pipe {
public:
    using Pipe::Pipe;
    bool IsFixedPositionPipe() const override { return true; }
};

class TeleporterPipe : public Pipe {
public:
    using Pipe::Pipe;
    bool IsFixedPositionPipe() const override { return true; }
};

/// A node of the variant tree: the piece it stands for, the node it grew from and the nodes grown from it.
struct PipeNode {
    PipeNode* parent = nullptr;
    const Pipe* pipe = nullptr;
    std::vector<std::unique_ptr<PipeNode>> connectedNodes;
};

} // namespace Orvel
