#include "engine/ui/UiTextService.h"

#include "engine/render/TextureStore.h"
#include "platform/log/Log.h"

namespace Engine {

namespace UiTextServiceDetail {

constexpr int RGBA_BYTES = 4;

/// The face file's style names, lightest first; a weight's <b> text takes the next one.
constexpr std::array<std::string_view, 3> STYLE_NAMES{"Regular", "Bold", "Black"};

} // namespace UiTextServiceDetail

UiTextService::UiTextService(FontLocator locator, GlyphAtlasSettings settings)
    : m_Locator(std::move(locator)), m_Atlas(settings) {
}

UiTextService::~UiTextService() {
    SetTextureStore(nullptr);
}

void UiTextService::SetTextureStore(TextureStore* store) {
    if (m_Store != nullptr) {
        for (const TextureRef& texture : m_Pages) {
            m_Store->DestroyTexture(texture);
        }
    }
    m_Pages.clear();
    m_Store = store;
}

std::shared_ptr<FontFace> UiTextService::LoadFace(std::string_view family, std::string_view style) {
    std::string key = std::string(family) + "-" + std::string(style);
    if (auto it = m_Faces.find(key); it != m_Faces.end()) {
        return it->second;
    }
    std::shared_ptr<FontFace> face;
    if (const auto file = m_Locator.Find(family, style)) {
        face = FontFace::Load(*file);
    }
    m_Faces.emplace(std::move(key), face);
    return face;
}

std::shared_ptr<const Font> UiTextService::FindFont(std::string_view family, FontWeight weight) {
    using UiTextServiceDetail::STYLE_NAMES;
    const auto index = static_cast<std::size_t>(weight);
    std::string key = std::string(family) + "-" + std::string(STYLE_NAMES[index]);
    if (auto it = m_Fonts.find(key); it != m_Fonts.end()) {
        return it->second;
    }
    std::shared_ptr<FontFace> regular = LoadFace(family, STYLE_NAMES[index]);
    std::shared_ptr<FontFace> bold = LoadFace(family, STYLE_NAMES[std::min(index + 1, STYLE_NAMES.size() - 1)]);
    if (regular == nullptr && weight != FontWeight::Regular) {
        regular = LoadFace(family, STYLE_NAMES[0]);
    }
    std::shared_ptr<const Font> font;
    if (regular != nullptr) {
        font = std::make_shared<Font>(std::move(regular), bold != nullptr ? std::move(bold) : nullptr);
    } else {
        Log::Error("Text: no font '{}' {} (looked in '{}' and the system's fonts)", family, STYLE_NAMES[index],
                   m_Locator.OverrideFolder().string());
    }
    m_Fonts.emplace(std::move(key), font);
    return font;
}

void UiTextService::UploadRect(int index, const PixelRect& rect) {
    using UiTextServiceDetail::RGBA_BYTES;
    const AtlasPage& page = m_Atlas.Page(index);
    // Pages keep coverage; textures take white with premultiplied coverage.
    m_Upload.resize(static_cast<std::size_t>(rect.width) * rect.height * RGBA_BYTES);
    const int bytes = page.BytesPerPixel();
    const std::uint8_t* pixels = page.Pixels().data();
    std::uint8_t* out = m_Upload.data();
    for (int y = rect.y; y < rect.y + rect.height; ++y) {
        const std::uint8_t* row = pixels + (static_cast<std::size_t>(y) * page.Width() + rect.x) * bytes + (bytes - 1);
        for (int x = 0; x < rect.width; ++x) {
            const std::uint8_t coverage = row[static_cast<std::size_t>(x) * bytes];
            out[0] = coverage;
            out[1] = coverage;
            out[2] = coverage;
            out[3] = coverage;
            out += RGBA_BYTES;
        }
    }
    m_Store->UpdateTexture(m_Pages[index], rect.x, rect.y, rect.width, rect.height, m_Upload);
}

void UiTextService::UploadPage(int index) {
    using UiTextServiceDetail::RGBA_BYTES;
    AtlasPage& page = m_Atlas.Page(index);
    const bool created = index < static_cast<int>(m_Pages.size());
    page.TakeDirtyRects(m_DirtyRects);
    if (!created) {
        // A new texture starts transparent, as the rows of the page below its shelves are; the shelves follow.
        const std::vector<std::uint8_t> clear(static_cast<std::size_t>(page.Width()) * page.Height() * RGBA_BYTES, 0);
        m_Pages.push_back(m_Store->CreateTexture(page.Width(), page.Height(), clear, false));
        m_DirtyRects.assign(1, PixelRect{0, 0, page.Width(), page.UsedHeight()});
    }
    for (const PixelRect& rect : m_DirtyRects) {
        if (!rect.Empty() && m_Pages[index].id != 0) {
            UploadRect(index, rect);
        }
    }
}

void UiTextService::UploadPages() {
    if (m_Store == nullptr) {
        return;
    }
    for (int i = 0; i < m_Atlas.PageCount(); ++i) {
        UploadPage(i);
    }
}

TextureRef UiTextService::PageTexture(int page) const {
    return page >= 0 && page < static_cast<int>(m_Pages.size()) ? m_Pages[page] : TextureRef{};
}

} // namespace Engine
