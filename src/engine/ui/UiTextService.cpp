/*
 * Finds fonts by family and weight, and copies glyph coverage from the atlas pages to textures.
 * LoadFace and FindFont cache their results under a family and style key. UploadPages brings the
 * texture of each atlas page up to date, and PageTexture hands it out under the same index.
 * Without a texture store the fonts still work, but nothing is uploaded.
 */
#include "engine/ui/UiTextService.h"

#include "engine/render/TextureStore.h"
#include "platform/log/Log.h"

namespace Engine {

namespace UiTextServiceDetail {

constexpr std::size_t DIRTY_RECTS_KEPT = 16;

/// The face file's style names, lightest first; a weight's <b> text takes the next one.
constexpr std::array<std::string_view, 3> STYLE_NAMES{"Regular", "Bold", "Black"};

} // namespace UiTextServiceDetail

UiTextService::UiTextService(FontLocator locator, GlyphAtlasSettings settings)
    : m_Locator(std::move(locator)), m_Atlas(settings) {
    // As much room as a page keeps for its dirty rectangles: the two lists trade places at every upload.
    m_DirtyRects.reserve(UiTextServiceDetail::DIRTY_RECTS_KEPT);
}

UiTextService::~UiTextService() {
    // Destroys the page textures through the store, which must therefore still exist at this
    // point.
    SetTextureStore(nullptr);
}

void UiTextService::SetTextureStore(TextureStore* store) {
    if (m_Store != nullptr) {
        for (const TextureRef& texture : m_Pages) {
            m_Store->DestroyTexture(texture);
        }
    }
    // With the list empty, the next UploadPages treats each page as new and gives the new store
    // its full content.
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
    // A null face is kept too, so a style that was not found is not searched for again.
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
    // Regular (0) takes Bold (1) and Bold takes Black (2). For Black the index is held at 2, so
    // both faces are the same cached one.
    std::shared_ptr<FontFace> bold = LoadFace(family, STYLE_NAMES[std::min(index + 1, STYLE_NAMES.size() - 1)]);
    // A missing Bold or Black falls back to Regular for plain text; the face for bold text may
    // still be null.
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
    // A failed lookup is stored as null, so its error is logged once for each family and weight.
    m_Fonts.emplace(std::move(key), font);
    return font;
}

void UiTextService::CoverageOf(const AtlasPage& page, const PixelRect& rect, std::uint8_t* out, int outWidth) {
    // A page of more than one byte a pixel keeps its coverage in the last.
    const int bytes = page.BytesPerPixel();
    const std::uint8_t* pixels = page.Pixels().data();
    for (int y = rect.y; y < rect.y + rect.height; ++y) {
        // Starts at the last byte of the rectangle's first pixel. With 4 bytes a pixel, a page 256
        // wide and a rectangle at x 2, y 1, that is (256 + 2) * 4 + 3 = 1035.
        const std::uint8_t* row = pixels + (static_cast<std::size_t>(y) * page.Width() + rect.x) * bytes + (bytes - 1);
        std::uint8_t* target = out + static_cast<std::size_t>(y - rect.y) * outWidth;
        if (bytes == 1) {
            std::copy_n(row, rect.width, target);
            continue;
        }
        for (int x = 0; x < rect.width; ++x) {
            target[x] = row[static_cast<std::size_t>(x) * bytes];
        }
    }
}

void UiTextService::UploadPage(int index) {
    AtlasPage& page = m_Atlas.Page(index);
    // Taken even when the texture is new: the full upload covers these rectangles, so they must
    // not be sent again next time.
    page.TakeDirtyRects(m_DirtyRects);
    if (index >= static_cast<int>(m_Pages.size())) {
        // A new texture takes the page whole; the rows below the shelves are empty.
        if (page.BytesPerPixel() == 1) {
            m_Pages.push_back(m_Store->CreateCoverageTexture(page.Width(), page.Height(), page.Pixels()));
            return;
        }
        m_Upload.assign(static_cast<std::size_t>(page.Width()) * page.Height(), 0);
        CoverageOf(page, {0, 0, page.Width(), page.UsedHeight()}, m_Upload.data(), page.Width());
        m_Pages.push_back(m_Store->CreateCoverageTexture(page.Width(), page.Height(), m_Upload));
        // The page's room is not kept for the shelves' small uploads.
        std::vector<std::uint8_t>().swap(m_Upload);
        return;
    }
    // A texture with id 0 gets no updates, but its entry stays so that later pages keep their
    // indices.
    if (m_Pages[index].id == 0) {
        return;
    }
    for (const PixelRect& rect : m_DirtyRects) {
        if (rect.Empty()) {
            continue;
        }
        m_Upload.resize(static_cast<std::size_t>(rect.width) * rect.height);
        CoverageOf(page, rect, m_Upload.data(), rect.width);
        m_Store->UpdateCoverageTexture(m_Pages[index], rect.x, rect.y, rect.width, rect.height, m_Upload);
    }
}

void UiTextService::UploadPages() {
    if (m_Store == nullptr) {
        return;
    }
    // Ascending order matters: UploadPage appends new textures, so page i must find i entries
    // before it.
    for (int i = 0; i < m_Atlas.PageCount(); ++i) {
        UploadPage(i);
    }
}

TextureRef UiTextService::PageTexture(int page) const {
    // An index out of range, or a page not uploaded yet, gives a default TextureRef.
    return page >= 0 && page < static_cast<int>(m_Pages.size()) ? m_Pages[page] : TextureRef{};
}

} // namespace Engine
