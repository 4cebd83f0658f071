#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "engine/render/DrawList.h"
#include "platform/gpu/Gpu.h"

namespace Engine {

/// Plays a draw list on the GPU through the view already set: merges triangles of one state into one draw call
/// when nothing drawn between them overlaps, turns clips into scissors and masks into stencil masks, and turns UVs
/// to the GPU's rows. Its buffers are kept, so that a steady frame allocates nothing.
class DrawListExecutor {
public:
    /// How many earlier batches a batch looks back through for one of its state.
    static constexpr int LOOK_BACK = 32;

    void Execute(const DrawList& list, Platform::Gpu& gpu);

private:
    /// One command of the list, placed in a batch.
    struct Part {
        std::uint32_t command = 0;
        std::uint32_t firstVertex = 0;
        std::uint32_t lastVertex = 0;
        int next = -1;
    };
    /// Parts of one state drawn by one call; `bounds` holds them all.
    struct Batch {
        std::uint32_t command = 0;
        Rect bounds;
        int head = -1;
        int tail = -1;
    };

    void Gather(const DrawList& list, std::size_t begin, std::size_t end);
    void Submit(const DrawList& list, Platform::Gpu& gpu);
    void ApplyMaterial(const MaterialRef& material, Platform::Gpu& gpu);

    std::vector<Part> m_Parts;
    std::vector<Batch> m_Batches;
    std::vector<Platform::Vertex> m_Vertices;
    std::vector<std::uint32_t> m_Indices;
    /// The parameters last given to each material's shader, to skip setting them again.
    std::vector<std::pair<std::uint32_t, std::array<float, 8>>> m_MaterialParams;
};

} // namespace Engine
