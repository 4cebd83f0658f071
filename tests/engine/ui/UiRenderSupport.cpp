/*
 * Puts the engine's texture, sprite and draw list types on a real GPU so tests can read back what
 * a screen looks like. Pixels or PNG files become GPU textures, and only their ids travel on
 * inside texture refs and sprites. ExecuteDrawList turns those ids back into handles while it
 * replays a list, so the list must run on the same Gpu that made its textures. The store and the
 * sprite library borrow that Gpu and must not outlive it.
 */
#include "engine/ui/UiRenderSupport.h"

#include <fstream>
#include <nlohmann/json.hpp>

#include "platform/gpu/GlesGpu.h"
#include "platform/image/Png.h"
#include "platform/window/SdlWindow.h"

namespace UiTests {

namespace UiRenderDetail {

constexpr int RGBA_BYTES = 4;

// Copies the bytes, so the span need not outlive the call. It is taken whole, so its length has to
// match the width and height given.
Platform::Image ToImage(int width, int height, std::span<const std::uint8_t> rgba) {
    Platform::Image image;
    image.width = width;
    image.height = height;
    image.pixels.assign(rgba.begin(), rgba.end());
    return image;
}

} // namespace UiRenderDetail

Platform::Gpu* SharedGpu() {
    // Kept until the process ends: closing the window unloads the GL driver, whose allocations would then leak.
    static Platform::SdlWindow* const window = [] {
        Platform::WindowOptions options;
        // Headless, so tests can run without showing a window.
        options.headless = true;
        options.windowScale = 0.1f;
        return Platform::SdlWindow::Create(options).release();
    }();
    // Made after the window, since GLES calls need a current context. Both statics are set up
    // once, so a failed first attempt stays null for later callers instead of being tried again.
    static Platform::GlesGpu* const gpu = window != nullptr ? Platform::GlesGpu::Create().release() : nullptr;
    return gpu;
}

Engine::TextureRef GpuTextureStore::CreateTexture(int width, int height, std::span<const std::uint8_t> rgba,
                                                  bool mipmaps) {
    Platform::TextureOptions options;
    options.mipmaps = mipmaps;
    const Platform::TextureHandle handle = m_Gpu.CreateTexture(UiRenderDetail::ToImage(width, height, rgba), options);
    // Only the id is kept from the handle; the update and destroy calls below build a handle from
    // it again.
    return {handle.id, width, height};
}

void GpuTextureStore::UpdateTexture(const Engine::TextureRef& texture, int x, int y, int width, int height,
                                    std::span<const std::uint8_t> rgba) {
    m_Gpu.UpdateTexture({texture.id}, x, y, UiRenderDetail::ToImage(width, height, rgba));
}

Engine::TextureRef GpuTextureStore::CreateCoverageTexture(int width, int height,
                                                          std::span<const std::uint8_t> coverage) {
    const Platform::TextureHandle handle = m_Gpu.CreateCoverageTexture({width, height}, coverage);
    return {handle.id, width, height};
}

void GpuTextureStore::UpdateCoverageTexture(const Engine::TextureRef& texture, int x, int y, int width, int height,
                                            std::span<const std::uint8_t> coverage) {
    m_Gpu.UpdateCoverageTexture({texture.id}, {x, y, width, height}, coverage);
}

void GpuTextureStore::DestroyTexture(const Engine::TextureRef& texture) {
    m_Gpu.DestroyTexture({texture.id});
}

// Names that had no file are stored as null and own no texture, hence the check.
PngSpriteLibrary::~PngSpriteLibrary() {
    for (const auto& [name, sprite] : m_Sprites) {
        if (sprite != nullptr) {
            m_Gpu.DestroyTexture({sprite->texture.id});
        }
    }
}

// Loads a sprite on first use and answers from the map afterwards. A miss is cached as null too,
// so a PNG added later is not noticed. The sprites are held by pointer, so a result stays valid
// until the library is destroyed.
const Engine::Sprite* PngSpriteLibrary::Find(std::string_view name) const {
    if (const auto it = m_Sprites.find(name); it != m_Sprites.end()) {
        return it->second.get();
    }
    std::unique_ptr<Engine::Sprite> sprite;
    auto image = Platform::LoadPng(std::string(ORVEL_TEST_SPRITES) + "/" + std::string(name) + ".png");
    if (image) {
        // Must come before the upload: ExecuteDrawList blends ordinary triangles as premultiplied
        // alpha, and straight colours would give bright fringes at soft edges.
        Platform::PremultiplyAlpha(*image);
        Platform::TextureOptions options;
        options.mipmaps = true;
        sprite = std::make_unique<Engine::Sprite>();
        sprite->name = name;
        sprite->texture = {m_Gpu.CreateTexture(*image, options).id, image->width, image->height};
        sprite->uv = {0, 0, 1, 1};
        sprite->size = {static_cast<float>(image->width), static_cast<float>(image->height)};
        std::ifstream slicing(std::string(ORVEL_TEST_DATA) + "/../../art/sprites/" + std::string(name) + ".json");
        // The slicing file is optional, and without it the border keeps its default. One that
        // exists must hold a "border" array of at least four numbers, or the JSON library throws.
        if (slicing) {
            const auto border = nlohmann::json::parse(slicing).at("border");
            for (std::size_t i = 0; i < 4; ++i) {
                sprite->border[i] = border.at(i).get<float>();
            }
        }
    }
    return m_Sprites.emplace(std::string(name), std::move(sprite)).first->second.get();
}

void ExecuteDrawList(Platform::Gpu& gpu, const Engine::DrawList& list, Engine::Vec2 screenSize, float pixelsPerUnit) {
    // Moves the origin to the middle of the target and turns y downwards. For a 1080 by 1920
    // screen at 0.5 pixels per unit, (0, 0) lands on pixel (270, 480) and the top right corner
    // (540, 960) on (540, 0).
    gpu.SetView(
        {pixelsPerUnit, 0, 0, -pixelsPerUnit, screenSize.x / 2 * pixelsPerUnit, screenSize.y / 2 * pixelsPerUnit});
    std::vector<Platform::Vertex> vertices;
    vertices.reserve(list.Vertices().size());
    for (const Engine::DrawVertex& v : list.Vertices()) {
        // Textures keep rows from the top; draw lists count v upwards.
        vertices.push_back({v.x, v.y, v.u, 1 - v.v, v.color});
    }
    const std::span<const std::uint32_t> indices(list.Indices());
    using Kind = Engine::DrawList::CommandKind;
    // The order must be kept, because clip and mask commands change the state for the draws after
    // them. Pushes and pops are passed on unchecked, so the list has to balance them itself.
    for (const Engine::DrawList::Command& command : list.Commands()) {
        switch (command.kind) {
        case Kind::Triangles:
            // Each draw gets the whole vertex array and a slice of the indices, so indices count
            // from the start of the list and not from the command's first vertex.
            gpu.Draw({vertices,
                      indices.subspan(command.firstIndex, command.indexCount),
                      {command.texture.id},
                      {},
                      command.blend == Engine::BlendMode::Additive ? Platform::BlendMode::Additive
                                                                   : Platform::BlendMode::PremultipliedAlpha});
            break;
        case Kind::PushClip:
            gpu.PushScissor({command.clip.x, command.clip.y, command.clip.width, command.clip.height});
            break;
        case Kind::PopClip:
            gpu.PopScissor();
            break;
        case Kind::BeginMask:
            gpu.BeginMask();
            break;
        case Kind::EndMaskShape:
            gpu.EndMask();
            break;
        case Kind::PopMask:
            gpu.PopMask();
            break;
        case Kind::BeginOutsideMask:
            gpu.SetOutsideMask(true);
            break;
        case Kind::EndOutsideMask:
            gpu.SetOutsideMask(false);
            break;
        }
    }
}

} // namespace UiTests
