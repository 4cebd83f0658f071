#include "engine/render/DrawListExecutor.h"

#include <algorithm>
#include <limits>

namespace Engine {

namespace DrawListExecutorDetail {

constexpr std::size_t PARAMS_PER_UNIFORM = 4;

bool SameState(const DrawList::Command& a, const DrawList::Command& b) {
    return a.texture == b.texture && a.blend == b.blend && a.material == b.material;
}

bool Overlap(const Rect& a, const Rect& b) {
    return a.x < b.XMax() && b.x < a.XMax() && a.y < b.YMax() && b.y < a.YMax();
}

Rect Union(const Rect& a, const Rect& b) {
    const float x0 = std::min(a.x, b.x);
    const float y0 = std::min(a.y, b.y);
    return {x0, y0, std::max(a.XMax(), b.XMax()) - x0, std::max(a.YMax(), b.YMax()) - y0};
}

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
            Gather(list, begin, end);
            Submit(list, gpu);
        }
        if (end == commands.size()) {
            break;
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
        case DrawList::CommandKind::Triangles:
            break;
        }
        begin = end + 1;
    }
}

void DrawListExecutor::Gather(const DrawList& list, std::size_t begin, std::size_t end) {
    using namespace DrawListExecutorDetail;
    const auto& commands = list.Commands();
    const auto& vertices = list.Vertices();
    const auto& indices = list.Indices();
    m_Parts.clear();
    m_Batches.clear();
    for (std::size_t c = begin; c < end; ++c) {
        const DrawList::Command& command = commands[c];
        if (command.indexCount == 0) {
            continue;
        }
        Part part{static_cast<std::uint32_t>(c), std::numeric_limits<std::uint32_t>::max(), 0, -1};
        float x0 = std::numeric_limits<float>::max(), y0 = x0;
        float x1 = std::numeric_limits<float>::lowest(), y1 = x1;
        for (std::uint32_t i = command.firstIndex; i < command.firstIndex + command.indexCount; ++i) {
            const std::uint32_t index = indices[i];
            part.firstVertex = std::min(part.firstVertex, index);
            part.lastVertex = std::max(part.lastVertex, index);
            const DrawVertex& v = vertices[index];
            x0 = std::min(x0, v.x);
            y0 = std::min(y0, v.y);
            x1 = std::max(x1, v.x);
            y1 = std::max(y1, v.y);
        }
        const Rect bounds{x0, y0, x1 - x0, y1 - y0};
        // Join the latest batch of the same state, unless something drawn since then lies under this part.
        int target = -1;
        const int last = static_cast<int>(m_Batches.size()) - 1;
        for (int b = last; b >= 0 && b >= last - LOOK_BACK; --b) {
            if (SameState(commands[m_Batches[b].command], command)) {
                target = b;
                break;
            }
            if (Overlap(m_Batches[b].bounds, bounds)) {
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
        m_Parts[batch.tail].next = partIndex;
        batch.tail = partIndex;
        batch.bounds = Union(batch.bounds, bounds);
    }
}

void DrawListExecutor::Submit(const DrawList& list, Platform::Gpu& gpu) {
    const auto& commands = list.Commands();
    const auto& vertices = list.Vertices();
    const auto& indices = list.Indices();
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
    gpu.SetShaderValue({material.id}, "u_Params0", params.first(PARAMS_PER_UNIFORM));
    gpu.SetShaderValue({material.id}, "u_Params1", params.subspan(PARAMS_PER_UNIFORM));
}

} // namespace Engine
