/*
 * Plays a draw list in order, collecting each stretch of consecutive triangle commands into
 * batches before any of it is drawn. Execute picks the command indices, Gather turns the indices
 * in m_Range into m_Parts and m_Batches, and Submit then writes one draw call per batch. The three
 * share these member buffers, so each Gather must be submitted before the next one overwrites it.
 * Clips and masks split the stretches, except where ExecuteMaskRun finds neighbouring masks that
 * can be drawn together.
 */
#include "engine/render/DrawListExecutor.h"

#include <algorithm>
#include <limits>

namespace Engine {

namespace DrawListExecutorDetail {

constexpr std::size_t PARAMS_PER_UNIFORM = 4;

// The test for sharing one draw call: Submit takes texture, blend and material from a batch's
// first command and applies them to the rest.
bool SameState(const DrawList::Command& a, const DrawList::Command& b) {
    return a.texture == b.texture && a.blend == b.blend && a.material == b.material;
}

// The comparisons are strict, so rectangles that only touch do not overlap: one spanning x 0 to 10
// and one starting at x 10 stay independent, and tiles laid edge to edge can still be reordered.
bool Overlap(const Rect& a, const Rect& b) {
    return a.x < b.XMax() && b.x < a.XMax() && a.y < b.YMax() && b.y < a.YMax();
}

// The result also spans any gap between the two: x 0 to 10 joined with x 20 to 30 gives x 0, width
// 30.
Rect Union(const Rect& a, const Rect& b) {
    const float x0 = std::min(a.x, b.x);
    const float y0 = std::min(a.y, b.y);
    return {x0, y0, std::max(a.XMax(), b.XMax()) - x0, std::max(a.YMax(), b.YMax()) - y0};
}

// Every mode other than Additive is drawn as premultiplied alpha.
Platform::BlendMode ToGpu(BlendMode blend) {
    return blend == BlendMode::Additive ? Platform::BlendMode::Additive : Platform::BlendMode::PremultipliedAlpha;
}

} // namespace DrawListExecutorDetail

void DrawListExecutor::Execute(const DrawList& list, Platform::Gpu& gpu) {
    const auto& commands = list.Commands();
    std::size_t begin = 0;
    while (begin < commands.size()) {
        std::size_t end = begin;
        while (end < commands.size() && commands[end].kind == DrawList::CommandKind::Triangles) {
            ++end;
        }
        if (end > begin) {
            GatherRange(list, begin, end);
            Submit(list, gpu);
        }
        // A list ending in triangles has nothing left to dispatch, and commands[end] below would
        // read past the end.
        if (end == commands.size()) {
            break;
        }
        std::size_t afterRun = 0;
        // On false nothing has reached the GPU, so the BeginMask falls through to the switch and
        // its shape, content and closing commands are played one at a time.
        if (commands[end].kind == DrawList::CommandKind::BeginMask && ExecuteMaskRun(list, end, gpu, afterRun)) {
            begin = afterRun;
            continue;
        }
        const DrawList::Command& command = commands[end];
        switch (command.kind) {
        case DrawList::CommandKind::PushClip:
            gpu.PushScissor({command.clip.x, command.clip.y, command.clip.width, command.clip.height});
            break;
        case DrawList::CommandKind::PopClip:
            gpu.PopScissor();
            break;
        case DrawList::CommandKind::BeginMask:
            gpu.BeginMask();
            break;
        case DrawList::CommandKind::EndMaskShape:
            gpu.EndMask();
            break;
        case DrawList::CommandKind::PopMask:
            gpu.PopMask();
            break;
        case DrawList::CommandKind::BeginOutsideMask:
            gpu.SetOutsideMask(true);
            break;
        case DrawList::CommandKind::EndOutsideMask:
            gpu.SetOutsideMask(false);
            break;
        // The inner loop above has already consumed the triangles, so a command reaching the
        // switch is of another kind.
        case DrawList::CommandKind::Triangles:
            break;
        }
        begin = end + 1;
    }
}

// Accepts just the flat sequence BeginMask, triangles, EndMaskShape, triangles, PopMask. A clip, a
// nested mask or an outside-mask command in between makes it return false, as does a list that
// ends too early; `group` is then left untouched. Either stretch of triangles may be empty.
bool DrawListExecutor::ReadMaskGroup(const DrawList& list, std::size_t begin, MaskGroup& group) const {
    using Kind = DrawList::CommandKind;
    const auto& commands = list.Commands();
    if (begin >= commands.size() || commands[begin].kind != Kind::BeginMask) {
        return false;
    }
    std::size_t i = begin + 1;
    while (i < commands.size() && commands[i].kind == Kind::Triangles) {
        ++i;
    }
    if (i >= commands.size() || commands[i].kind != Kind::EndMaskShape) {
        return false;
    }
    const std::size_t endShape = i++;
    while (i < commands.size() && commands[i].kind == Kind::Triangles) {
        ++i;
    }
    if (i >= commands.size() || commands[i].kind != Kind::PopMask) {
        return false;
    }
    group = {begin, endShape, i, CommandBounds(list, begin + 1, endShape), CommandBounds(list, endShape + 1, i)};
    return true;
}

// Collects masks first and draws afterwards, so giving up costs no GPU work. The order of drawing
// becomes all shapes, all contents, then the triangles that stood between the masks; the overlap
// tests in the loop are what make this reordering invisible.
bool DrawListExecutor::ExecuteMaskRun(const DrawList& list, std::size_t begin, Platform::Gpu& gpu, std::size_t& next) {
    using DrawListExecutorDetail::Overlap;
    using Kind = DrawList::CommandKind;
    const auto& commands = list.Commands();
    m_MaskRun.clear();
    m_Between.clear();
    m_BetweenCount = 0;
    MaskGroup group;
    std::size_t at = begin;
    while (ReadMaskGroup(list, at, group)) {
        // Content drawn through the shared stencil must lie clear of every other mask's shape, and what was drawn
        // between two masks, which now comes after them all, clear of the later contents.
        const bool clear =
            std::none_of(m_MaskRun.begin(), m_MaskRun.end(),
                         [&](const MaskGroup& other) {
                             return Overlap(group.content, other.shape) || Overlap(other.content, group.shape);
                         }) &&
            std::none_of(m_Between.begin(), m_Between.end(),
                         [&](std::size_t c) { return Overlap(CommandBounds(list, c, c + 1), group.content); });
        // The group that fails is left out of the run; Execute meets it again later, where it may
        // start a run of its own.
        if (!clear) {
            break;
        }
        m_MaskRun.push_back(group);
        // Taken before the triangles behind this mask are collected, so it counts only those with
        // an accepted mask on both sides. For mask, t1, mask, t2 and no further mask, accepting
        // the second sets it to 1: t1 belongs to the run and t2 does not.
        m_BetweenCount = m_Between.size();
        at = group.pop + 1;
        while (at < commands.size() && commands[at].kind == Kind::Triangles) {
            m_Between.push_back(at++);
        }
    }
    // A single mask gains nothing from sharing, so the ordinary path draws it.
    if (m_MaskRun.size() < 2) {
        return false;
    }
    // Drops the triangles behind the last mask. They lie at or after `next`, so Execute draws
    // them, and keeping them here would draw them twice.
    m_Between.resize(m_BetweenCount);
    gpu.BeginMask();
    m_Range.clear();
    for (const MaskGroup& each : m_MaskRun) {
        for (std::size_t c = each.begin + 1; c < each.endShape; ++c) {
            m_Range.push_back(c);
        }
    }
    Gather(list);
    Submit(list, gpu);
    gpu.EndMask();
    m_Range.clear();
    for (const MaskGroup& each : m_MaskRun) {
        for (std::size_t c = each.endShape + 1; c < each.pop; ++c) {
            m_Range.push_back(c);
        }
    }
    Gather(list);
    Submit(list, gpu);
    gpu.PopMask();
    if (!m_Between.empty()) {
        m_Range.assign(m_Between.begin(), m_Between.end());
        Gather(list);
        Submit(list, gpu);
    }
    next = m_MaskRun.back().pop + 1;
    return true;
}

// Bounds of the triangle commands in [begin, end). Commands without indices are skipped, as Gather
// skips them, so that they cannot keep masks apart.
Rect DrawListExecutor::CommandBounds(const DrawList& list, std::size_t begin, std::size_t end) const {
    const auto& commands = list.Commands();
    float x0 = std::numeric_limits<float>::max(), y0 = x0;
    float x1 = std::numeric_limits<float>::lowest(), y1 = x1;
    for (std::size_t c = begin; c < end; ++c) {
        const DrawList::Command& command = commands[c];
        if (command.kind != DrawList::CommandKind::Triangles || command.indexCount == 0) {
            continue;
        }
        x0 = std::min(x0, command.bounds.x);
        y0 = std::min(y0, command.bounds.y);
        x1 = std::max(x1, command.bounds.XMax());
        y1 = std::max(y1, command.bounds.YMax());
    }
    // The four limits change together, so x alone tells whether a command was found; without one,
    // the starting values would give an inverted rectangle.
    return x1 < x0 ? Rect{} : Rect{x0, y0, x1 - x0, y1 - y0};
}

void DrawListExecutor::GatherRange(const DrawList& list, std::size_t begin, std::size_t end) {
    m_Range.clear();
    for (std::size_t c = begin; c < end; ++c) {
        m_Range.push_back(c);
    }
    Gather(list);
}

// For commands A, B, A2, where A and A2 share a state and A2 is clear of B, the search passes B
// and puts A2 into A's batch: two draws instead of three. If A2 overlaps B, the search stops at B
// and A2 opens a third batch, so it still covers B.
void DrawListExecutor::Gather(const DrawList& list) {
    using namespace DrawListExecutorDetail;
    const auto& commands = list.Commands();
    m_Parts.clear();
    m_Batches.clear();
    for (const std::size_t c : m_Range) {
        const DrawList::Command& command = commands[c];
        if (command.indexCount == 0) {
            continue;
        }
        // The list keeps each command's bounds and run of vertices.
        const Part part{static_cast<std::uint32_t>(c), command.firstVertex,
                        command.firstVertex + command.vertexCount - 1, -1, command.bounds};
        const Rect& bounds = command.bounds;
        // Join the earliest batch of the same state that nothing drawn since lies under: a batch of the same
        // state that lies under it may still take it (at its end) but no earlier one may. Drawn as early as it
        // can be, the part leaves the later batches free for what comes after it.
        int target = -1;
        const int last = static_cast<int>(m_Batches.size()) - 1;
        for (int b = last; b >= 0 && b >= last - LOOK_BACK; --b) {
            // The cheap test on the whole batch comes first; its parts are walked only when that
            // one hits.
            const bool under = Overlap(m_Batches[b].bounds, bounds) && BatchCovers(m_Batches[b], bounds);
            // Tested before the break below, so a batch lying under the part can still take it; a
            // hit further back replaces a nearer one.
            if (SameState(commands[m_Batches[b].command], command)) {
                target = b;
            }
            if (under) {
                break;
            }
        }
        const int partIndex = static_cast<int>(m_Parts.size());
        m_Parts.push_back(part);
        if (target < 0) {
            m_Batches.push_back({part.command, bounds, partIndex, partIndex});
            continue;
        }
        Batch& batch = m_Batches[target];
        // Appending at the tail keeps list order within the batch, so overlapping parts of one
        // state still cover each other correctly. Links are indices because m_Parts may reallocate
        // as it grows.
        m_Parts[batch.tail].next = partIndex;
        batch.tail = partIndex;
        batch.bounds = Union(batch.bounds, bounds);
    }
}

bool DrawListExecutor::BatchCovers(const Batch& batch, const Rect& area) const {
    for (int p = batch.head; p >= 0; p = m_Parts[p].next) {
        if (DrawListExecutorDetail::Overlap(m_Parts[p].bounds, area)) {
            return true;
        }
    }
    return false;
}

void DrawListExecutor::Submit(const DrawList& list, Platform::Gpu& gpu) {
    const auto& commands = list.Commands();
    const auto& vertices = list.Vertices();
    const auto& indices = list.Indices();
    // Batches are drawn in the order they were opened, which the search in Gather relies on.
    for (const Batch& batch : m_Batches) {
        m_Vertices.clear();
        m_Indices.clear();
        for (int p = batch.head; p >= 0; p = m_Parts[p].next) {
            const Part& part = m_Parts[p];
            const auto base = static_cast<std::uint32_t>(m_Vertices.size());
            for (std::uint32_t v = part.firstVertex; v <= part.lastVertex; ++v) {
                const DrawVertex& source = vertices[v];
                // Lists count v up from a texture's last row; the GPU counts it down from the first.
                m_Vertices.push_back({source.x, source.y, source.u, 1 - source.v, source.color});
            }
            const DrawList::Command& command = commands[part.command];
            for (std::uint32_t i = command.firstIndex; i < command.firstIndex + command.indexCount; ++i) {
                // List indices count from the start of the list's vertices, while the batch's
                // buffer holds only its own parts. With firstVertex 40 and 4 vertices already
                // copied, index 42 becomes 42 - 40 + 4 = 6.
                m_Indices.push_back(indices[i] - part.firstVertex + base);
            }
        }
        const DrawList::Command& state = commands[batch.command];
        ApplyMaterial(state.material, gpu);
        Platform::DrawCommand draw{m_Vertices,
                                   m_Indices,
                                   {state.texture.id},
                                   {state.material.secondTexture},
                                   DrawListExecutorDetail::ToGpu(state.blend),
                                   {state.material.id}};
        gpu.Draw(draw);
    }
}

// Sets a material's parameters only when they differ from those last sent for its id, which holds
// as long as nothing else sets these two uniforms. It must run before the draw that uses them. Id
// 0 has no parameters to set.
void DrawListExecutor::ApplyMaterial(const MaterialRef& material, Platform::Gpu& gpu) {
    using DrawListExecutorDetail::PARAMS_PER_UNIFORM;
    if (material.id == 0) {
        return;
    }
    auto known = std::find_if(m_MaterialParams.begin(), m_MaterialParams.end(),
                              [&](const auto& entry) { return entry.first == material.id; });
    if (known != m_MaterialParams.end() && known->second == material.params) {
        return;
    }
    if (known == m_MaterialParams.end()) {
        m_MaterialParams.emplace_back(material.id, material.params);
    } else {
        known->second = material.params;
    }
    const std::span<const float> params(material.params);
    // The eight floats are split over two uniforms, the first four here and the other four below.
    gpu.SetShaderValue({material.id}, "u_Params0", params.first(PARAMS_PER_UNIFORM));
    gpu.SetShaderValue({material.id}, "u_Params1", params.subspan(PARAMS_PER_UNIFORM));
}

} // namespace Engine
