#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/data/Fields.h"
#include "engine/render/DrawList.h"
#include "engine/text/Font.h"
#include "engine/text/GlyphAtlas.h"

namespace Engine {

class TextureStore;

enum class FontWeight { Regular, Bold, Black };
template <> struct EnumNames<FontWeight> {
    static constexpr std::array<std::pair<std::string_view, FontWeight>, 3> Names{{
        {"Regular", FontWeight::Regular},
        {"Bold", FontWeight::Bold},
        {"Black", FontWeight::Black},
    }};
};

/// The fonts and the glyph atlas that every label shares, and the textures of the atlas's pages. The runtime holds it
/// as a service; labels find it there. Without a texture store, text is laid out the same and drawn untextured.
class UiTextService {
public:
    explicit UiTextService(FontLocator locator = FontLocator(), GlyphAtlasSettings settings = {});
    ~UiTextService();
    UiTextService(const UiTextService&) = delete;
    UiTextService& operator=(const UiTextService&) = delete;

    /// Where page textures go; the textures of a previous store are forgotten and every page is uploaded afresh.
    void SetTextureStore(TextureStore* store);

    /// A family at a weight: its regular text in that weight and its <b> text one step heavier. Loaded once;
    /// null (reported once) when the family has no such face.
    std::shared_ptr<const Font> FindFont(std::string_view family, FontWeight weight);

    GlyphAtlas& Atlas() { return m_Atlas; }
    const GlyphAtlas& Atlas() const { return m_Atlas; }

    /// Uploads the glyphs added since the last call, then names each page's texture.
    void UploadPages();
    TextureRef PageTexture(int page) const;

private:
    std::shared_ptr<FontFace> LoadFace(std::string_view family, std::string_view style);
    void UploadPage(int index);
    /// The coverage of a part of a page, a byte a pixel, into rows `outWidth` bytes apart.
    static void CoverageOf(const AtlasPage& page, const PixelRect& rect, std::uint8_t* out, int outWidth);

    FontLocator m_Locator;
    GlyphAtlas m_Atlas;
    TextureStore* m_Store = nullptr;
    std::vector<TextureRef> m_Pages;
    std::vector<std::uint8_t> m_Upload;
    std::vector<PixelRect> m_DirtyRects;
    std::map<std::string, std::shared_ptr<FontFace>, std::less<>> m_Faces;
    std::map<std::string, std::shared_ptr<const Font>, std::less<>> m_Fonts;
};

} // namespace Engine
