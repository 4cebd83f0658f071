// The renderer as a store of run-time textures and custom materials.
#include <algorithm>
#include <optional>
#include <span>

#include "engine/render/Renderer.h"
#include "platform/image/Image.h"
#include "platform/log/Log.h"

namespace Engine {

namespace RendererResourceDetail {

constexpr std::size_t BYTES_PER_PIXEL = 4;

/// Pixels as the GPU takes them; an empty span gives a transparent texture of the size.
std::optional<Platform::Image> MakeImage(int width, int height, std::span<const std::uint8_t> rgba) {
    // Negative sides count as 0 here, because converted to std::size_t they would become huge. A
    // 16x8 picture needs 16 * 8 * 4 = 512 bytes.
    const std::size_t bytes = static_cast<std::size_t>(std::max(0, width)) * std::max(0, height) * BYTES_PER_PIXEL;
    if (width <= 0 || height <= 0 || (!rgba.empty() && rgba.size() != bytes)) {
        Log::Error("Cannot make a texture of {}x{} from {} bytes", width, height, rgba.size());
        return std::nullopt;
    }
    Platform::Image image;
    image.width = width;
    image.height = height;
    if (rgba.empty()) {
        image.pixels.assign(bytes, 0);
    } else {
        image.pixels.assign(rgba.begin(), rgba.end());
    }
    return image;
}

} // namespace RendererResourceDetail

// A wrong size or a refusal by the GPU gives an empty reference, so callers test the id instead of
// catching an error.
TextureRef Renderer::CreateTexture(int width, int height, std::span<const std::uint8_t> rgba, bool mipmaps) {
    const auto image = RendererResourceDetail::MakeImage(width, height, rgba);
    if (!image) {
        return {};
    }
    Platform::TextureOptions options;
    options.mipmaps = mipmaps;
    const Platform::TextureHandle handle = m_Gpu.CreateTexture(*image, options);
    return handle ? TextureRef{handle.id, width, height} : TextureRef{};
}

TextureRef Renderer::CreateTexture(Platform::Image&& premultiplied, bool mipmaps) {
    Platform::TextureOptions options;
    options.mipmaps = mipmaps;
    // The picture has a name here and is therefore passed as an lvalue, not moved from, which is
    // why its width and height can still be read below.
    const Platform::TextureHandle handle = m_Gpu.CreateTexture(premultiplied, options);
    return handle ? TextureRef{handle.id, premultiplied.width, premultiplied.height} : TextureRef{};
}

TextureRef Renderer::CreateTexture(Platform::Image&& premultiplied, std::vector<Platform::Image>&& mipLevels) {
    Platform::TextureOptions options;
    // Mipmaps are switched on whatever the list holds, as handing over levels is itself the
    // request for them.
    options.mipmaps = true;
    options.mipLevels = mipLevels;
    const Platform::TextureHandle handle = m_Gpu.CreateTexture(premultiplied, options);
    return handle ? TextureRef{handle.id, premultiplied.width, premultiplied.height} : TextureRef{};
}

TextureRef Renderer::CreateCoverageTexture(int width, int height, std::span<const std::uint8_t> coverage) {
    const Platform::TextureHandle handle = m_Gpu.CreateCoverageTexture({width, height}, coverage);
    return handle ? TextureRef{handle.id, width, height} : TextureRef{};
}

void Renderer::UpdateCoverageTexture(const TextureRef& texture, int x, int y, int width, int height,
                                     std::span<const std::uint8_t> coverage) {
    m_Gpu.UpdateCoverageTexture({texture.id}, {x, y, width, height}, coverage);
}

// The mipmap flag has no effect at this stage; it reaches the GPU through FillTexture, together
// with the levels.
TextureRef Renderer::ReserveTexture(int width, int height, bool) {
    const Platform::TextureHandle handle = m_Gpu.ReserveTexture({width, height});
    return handle ? TextureRef{handle.id, width, height} : TextureRef{};
}

bool Renderer::FillTexture(const TextureRef& texture, std::span<const std::uint8_t> levels, bool mipmaps) {
    // Id 0 is what a failed reservation returns; it is answered with false without asking the GPU.
    return texture.id != 0 && m_Gpu.FillTexture({texture.id}, levels, mipmaps);
}

// A store is listed once however often it is added, so DrawCamera asks it once per pass. The list
// holds a bare pointer, so the store must call RemovePending before it is destroyed.
void Renderer::AddPending(PendingTextures& pending) {
    if (std::find(m_Pending.begin(), m_Pending.end(), &pending) == m_Pending.end()) {
        m_Pending.push_back(&pending);
    }
}

void Renderer::RemovePending(PendingTextures& pending) {
    // Removing a store that was not added changes nothing, so callers need not remember whether
    // they added it.
    std::erase(m_Pending, &pending);
}

void Renderer::UpdateTexture(const TextureRef& texture, int x, int y, int width, int height,
                             std::span<const std::uint8_t> rgba) {
    // An empty span clears the rectangle to transparent, since MakeImage fills it with zeros. A
    // span of the wrong length is logged and leaves the texture as it was.
    if (const auto image = RendererResourceDetail::MakeImage(width, height, rgba)) {
        m_Gpu.UpdateTexture({texture.id}, x, y, *image);
    }
}

void Renderer::DestroyTexture(const TextureRef& texture) {
    // References from failed creations carry id 0 and may be passed here like others.
    if (texture.id != 0) {
        m_Gpu.DestroyTexture({texture.id});
    }
}

MaterialRef Renderer::CreateMaterial(std::string name, const Platform::ShaderSource& source) {
    // The name is checked before compiling, so a refused duplicate leaves no shader behind.
    // FindMaterial returns the first match and relies on names being unique.
    if (HasMaterial(name)) {
        Log::Error("A material named {} exists already", name);
        return {};
    }
    const Platform::ShaderHandle shader = m_Gpu.CreateShader(source);
    if (!shader) {
        return {};
    }
    MaterialRef material;
    material.id = shader.id;
    // Only shaders listed here are destroyed with the renderer; one that is not added would stay
    // on the GPU.
    m_Materials.push_back({std::move(name), material});
    return material;
}

MaterialRef Renderer::FindMaterial(std::string_view name) const {
    for (const NamedMaterial& entry : m_Materials) {
        if (entry.name == name) {
            return entry.material;
        }
    }
    return {};
}

} // namespace Engine
