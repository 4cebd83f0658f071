#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "engine/render/DrawList.h"
#include "platform/gpu/Gpu.h"

namespace Engine {

/// Plays a draw list on the GPU through the view already set: merges triangles of one state into one draw call
/// when nothing drawn between them overlaps, turns clips into scissors and masks into stencil masks, and turns UVs
/// to the GPU's rows. Masks side by side whose contents keep clear of each other's shapes share one stencil pass.
/// Its buffers are kept, so that a steady frame allocates nothing.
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
        Rect bounds;
    };
    /// Parts of one state drawn by one call; `bounds` holds them all.
    struct Batch {
        std::uint32_t command = 0;
        Rect bounds;
        int head = -1;
        int tail = -1;
    };

    /// A mask with nothing inside but triangles: its shape is commands [begin, endShape), its content
    /// (endShape, pop); `pop` is the index of its PopMask.
    struct MaskGroup {
        std::size_t begin = 0;
        std::size_t endShape = 0;
        std::size_t pop = 0;
        Rect shape;
        Rect content;
    };

    /// Draws the run of side-by-side masks that starts at `begin` in one stencil pass; false (nothing drawn) when
    /// fewer than two masks there can share one. `next` is the command after the run.
    bool ExecuteMaskRun(const DrawList& list, std::size_t begin, Platform::Gpu& gpu, std::size_t& next);
    bool ReadMaskGroup(const DrawList& list, std::size_t begin, MaskGroup& group) const;
    Rect CommandBounds(const DrawList& list, std::size_t begin, std::size_t end) const;
    /// Whether one of the batch's parts lies under `area`: the batch's bounds hold the gaps between its parts too.
    bool BatchCovers(const Batch& batch, const Rect& area) const;
    /// Batches the triangle commands listed in `m_Range`.
    void Gather(const DrawList& list);
    void GatherRange(const DrawList& list, std::size_t begin, std::size_t end);
    void Submit(const DrawList& list, Platform::Gpu& gpu);
    void ApplyMaterial(const MaterialRef& material, Platform::Gpu& gpu);

    std::vector<std::size_t> m_Range;
    std::vector<MaskGroup> m_MaskRun;
    /// Triangles between the masks of a run, drawn after it; the first `m_BetweenCount` lie inside the run.
    std::vector<std::size_t> m_Between;
    std::size_t m_BetweenCount = 0;
    std::vector<Part> m_Parts;
    std::vector<Batch> m_Batches;
    std::vector<Platform::Vertex> m_Vertices;
    std::vector<std::uint32_t> m_Indices;
    /// The parameters last given to each material's shader, to skip setting them again.
    std::vector<std::pair<std::uint32_t, std::array<float, 8>>> m_MaterialParams;
};

} // namespace Engine
