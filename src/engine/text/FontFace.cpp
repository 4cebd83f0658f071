/*
 * Reads a scalable font through FreeType, answers questions about its glyphs and draws them as
 * 8-bit coverage. Load opens and checks the file, then the constructor takes the name, metrics and
 * kerning table from it. Measurements are kept as fractions of an em and multiplied by the pixel
 * size asked for, so they do not depend on the size that Rasterize last set on the face. Even the
 * const queries may add to the glyph cache, and Rasterize changes the face itself, so calls on one
 * face from several threads need a lock around them.
 */
#include "engine/text/FontFace.h"

#include "platform/log/Log.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_ADVANCES_H
#include FT_GLYPH_H
#include FT_STROKER_H
#include FT_TRUETYPE_TABLES_H
#include FT_TRUETYPE_TAGS_H

#include <atomic>
#include <cmath>
#include <cstring>

namespace Engine {

namespace FontFaceDetail {

// FreeType's 26.6 format counts 64ths of a pixel.
constexpr float FIXED_26_6 = 64.0f;
// Embedded bitmaps are ignored because Rasterize accepts outlines only.
constexpr FT_Int32 LOAD_FLAGS = FT_LOAD_NO_BITMAP | FT_LOAD_TARGET_LIGHT;

std::uint32_t NextFaceId() {
    // Atomic, so faces made on different threads still get different ids.
    static std::atomic<std::uint32_t> next{1};
    return next++;
}

/// Copies a rendered 8-bit bitmap into our own buffer.
void CopyBitmap(const FT_Bitmap& bitmap, int left, int top, GlyphBitmap& out) {
    out.width = static_cast<int>(bitmap.width);
    out.height = static_cast<int>(bitmap.rows);
    out.left = left;
    out.top = top;
    // A glyph without ink, such as a space, ends up with an empty buffer.
    out.coverage.resize(static_cast<std::size_t>(out.width) * out.height);
    for (int row = 0; row < out.height; ++row) {
        // A negative pitch means the rows are stored from the bottom up: of three rows, the top
        // one is then read from source row 2. The pitch may also exceed the width, so rows are
        // copied one by one.
        const int sourceRow = bitmap.pitch >= 0 ? row : out.height - 1 - row;
        const unsigned char* source = bitmap.buffer + static_cast<std::ptrdiff_t>(sourceRow) * std::abs(bitmap.pitch);
        std::memcpy(out.coverage.data() + static_cast<std::size_t>(row) * out.width, source, out.width);
    }
}

} // namespace FontFaceDetail

// Owns the FreeType objects and frees them in reverse order of making, since closing the library
// also destroys its faces. The null checks let Load give up halfway and still release what it has
// opened.
struct FontFace::Handles {
    FT_Library library = nullptr;
    FT_Face face = nullptr;
    FT_Stroker stroker = nullptr;

    ~Handles() {
        if (stroker != nullptr) {
            FT_Stroker_Done(stroker);
        }
        if (face != nullptr) {
            FT_Done_Face(face);
        }
        if (library != nullptr) {
            FT_Done_FreeType(library);
        }
    }
};

std::shared_ptr<FontFace> FontFace::Load(const std::filesystem::path& file) {
    auto handles = std::make_unique<Handles>();
    if (FT_Init_FreeType(&handles->library) != 0) {
        Log::Error("Fonts: cannot start the font rasteriser");
        return nullptr;
    }
    if (FT_New_Face(handles->library, file.c_str(), 0, &handles->face) != 0 || !FT_IS_SCALABLE(handles->face)) {
        Log::Error("Fonts: cannot read {} as a scalable font", file.string());
        return nullptr;
    }
    // Glyph looks characters up by code point, which needs this map to be the selected one.
    if (FT_Select_Charmap(handles->face, FT_ENCODING_UNICODE) != 0) {
        Log::Error("Fonts: {} has no Unicode character map", file.string());
        return nullptr;
    }
    return std::make_shared<FontFace>(Key{}, std::move(handles));
}

FontFace::FontFace(Key /*key*/, std::unique_ptr<Handles> handles)
    : m_Handles(std::move(handles)), m_Id(FontFaceDetail::NextFaceId()) {
    FT_FaceRec* const face = m_Handles->face;
    m_Name = face->family_name != nullptr ? face->family_name : "?";
    if (face->style_name != nullptr) {
        m_Name += ' ';
        m_Name += face->style_name;
    }
    // Only scalable faces have a meaningful units_per_EM, and Load has turned the others away.
    // With 1000 units to the em, an ascender of 800 becomes 0.8, or 16 pixels at size 20.
    m_UnitsToEm = 1.0f / static_cast<float>(face->units_per_EM);
    m_EmMetrics.ascender = static_cast<float>(face->ascender) * m_UnitsToEm;
    m_EmMetrics.descender = static_cast<float>(face->descender) * m_UnitsToEm;
    m_EmMetrics.lineHeight = static_cast<float>(face->height) * m_UnitsToEm;
    // Faces made lately keep their kerning in the positioning table, which the rasteriser does not read.
    FT_ULong length = 0;
    // The first call passes no buffer and only learns the table's length; the second fills a
    // buffer of that length.
    if (FT_Load_Sfnt_Table(face, TTAG_GPOS, 0, nullptr, &length) == 0 && length > 0) {
        std::vector<std::uint8_t> table(length);
        if (FT_Load_Sfnt_Table(face, TTAG_GPOS, 0, table.data(), &length) == 0) {
            m_PairKerning = PairKerning::Read(std::move(table));
        }
    }
}

// Defined here because destroying the handles needs the full type, which only this file has.
FontFace::~FontFace() = default;

FontMetrics FontFace::Metrics(float pixelSize) const {
    return {m_EmMetrics.ascender * pixelSize, m_EmMetrics.descender * pixelSize, m_EmMetrics.lineHeight * pixelSize};
}

bool FontFace::HasGlyph(char32_t codepoint) const {
    // Index 0 is the font's missing-glyph shape.
    return Glyph(codepoint).index != 0;
}

bool FontFace::HasKerning() const {
    return m_PairKerning.has_value() || FT_HAS_KERNING(m_Handles->face);
}

float FontFace::Advance(char32_t codepoint, float pixelSize) const {
    return Glyph(codepoint).advance * pixelSize;
}

float FontFace::Kerning(char32_t left, char32_t right, float pixelSize) const {
    return KerningByIndex(Glyph(left).index, Glyph(right).index) * pixelSize;
}

const GlyphMetrics& FontFace::Glyph(char32_t codepoint) const {
    const auto found = m_Glyphs.find(codepoint);
    if (found != m_Glyphs.end()) {
        return found->second;
    }
    GlyphMetrics metrics;
    FT_FaceRec* const face = m_Handles->face;
    metrics.index = FT_Get_Char_Index(face, codepoint);
    FT_Fixed advance = 0;
    // Unscaled advances are in font units, so one cached entry serves every pixel size. Characters
    // the font lacks are cached too, with index 0 and the advance of the missing glyph.
    if (FT_Get_Advance(face, metrics.index, FT_LOAD_NO_SCALE, &advance) == 0) {
        metrics.advance = static_cast<float>(advance) * m_UnitsToEm;
    }
    return m_Glyphs.emplace(codepoint, metrics).first->second;
}

float FontFace::KerningByIndex(std::uint32_t left, std::uint32_t right) const {
    if (left == 0 || right == 0) {
        return 0;
    }
    // The positioning table wins outright when there is one: a pair it does not adjust is not
    // looked up in the older kerning table.
    if (m_PairKerning) {
        return static_cast<float>(m_PairKerning->Adjustment(left, right)) * m_UnitsToEm;
    }
    if (!FT_HAS_KERNING(m_Handles->face)) {
        return 0;
    }
    FT_Vector delta{};
    if (FT_Get_Kerning(m_Handles->face, left, right, FT_KERNING_UNSCALED, &delta) != 0) {
        return 0;
    }
    // At 1000 units to the em, -50 units become -0.05, which Kerning turns into one pixel closer
    // at size 20.
    return static_cast<float>(delta.x) * m_UnitsToEm;
}

// Each failure returns before the copy, so `out` changes only on success.
bool FontFace::Rasterize(std::uint32_t glyphIndex, int pixelSize, float outlinePixels, GlyphBitmap& out) {
    using namespace FontFaceDetail;
    FT_FaceRec* const face = m_Handles->face;
    if (pixelSize != m_CurrentPixelSize) {
        if (FT_Set_Pixel_Sizes(face, 0, static_cast<FT_UInt>(pixelSize)) != 0) {
            return false;
        }
        // Remembered only after FreeType accepted the size, so a refused size is tried again next
        // time.
        m_CurrentPixelSize = pixelSize;
    }
    if (FT_Load_Glyph(face, glyphIndex, LOAD_FLAGS) != 0 || face->glyph->format != FT_GLYPH_FORMAT_OUTLINE) {
        return false;
    }
    if (outlinePixels <= 0) {
        if (FT_Render_Glyph(face->glyph, FT_RENDER_MODE_NORMAL) != 0) {
            return false;
        }
        // The next load overwrites the glyph slot's bitmap, hence the copy.
        CopyBitmap(face->glyph->bitmap, face->glyph->bitmap_left, face->glyph->bitmap_top, out);
        return true;
    }
    // Made for the first outlined glyph, then kept until the handles are destroyed.
    if (m_Handles->stroker == nullptr && FT_Stroker_New(m_Handles->library, &m_Handles->stroker) != 0) {
        return false;
    }
    FT_Glyph glyph = nullptr;
    if (FT_Get_Glyph(face->glyph, &glyph) != 0) {
        return false;
    }
    // The radius is in 64ths of a pixel: 1.5 pixels become 96, and the glyph grows by that much on
    // each side.
    FT_Stroker_Set(m_Handles->stroker, static_cast<FT_Fixed>(std::lround(outlinePixels * FIXED_26_6)),
                   FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND, 0);
    // The outer border alone, filled, is the glyph grown by the stroke radius.
    bool rendered = FT_Glyph_StrokeBorder(&glyph, m_Handles->stroker, false, true) == 0 &&
                    FT_Glyph_To_Bitmap(&glyph, FT_RENDER_MODE_NORMAL, nullptr, true) == 0;
    if (rendered) {
        // The cast holds only because the conversion to a bitmap has succeeded.
        const auto* bitmapGlyph = reinterpret_cast<FT_BitmapGlyph>(glyph);
        CopyBitmap(bitmapGlyph->bitmap, bitmapGlyph->left, bitmapGlyph->top, out);
    }
    // Both steps above replace the glyph and free the one before when they succeed, so this one
    // call releases whichever is left, also after a failure.
    FT_Done_Glyph(glyph);
    return rendered;
}

} // namespace Engine
