#pragma once

#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "puzzle/solver/idle/PipeTreeModel.h"

namespace Orvel {

/// A prototype of a solver that grows a tree of piece variants over a small dummy board, from its corner. It
/// offers no variant yet, so the tree keeps its root only; it changes nothing outside itself.
class PipeTreeBuilder : public Engine::Component {
public:
    void DescribeFields(Engine::Fields& fields) override;

    const PipeNode* Root() const { return m_Root.get(); }
    const Pipe* PieceAt(int x, int y) const;

protected:
    void OnStart() override;

private:
    void BuildDummyBoard();
    void GrowTree(PipeNode& node, int depth);
    /// The turns of the neighbouring pieces that would carry on from a node.
    std::vector<std::unique_ptr<PipeNode>> GetConnectedVariants(const PipeNode& node) const;

    int BoardSize = 3;
    std::vector<std::vector<std::unique_ptr<Pipe>>> BoardArray;
    std::unique_ptr<PipeNode> m_Root;
};

} // namespace Orvel
