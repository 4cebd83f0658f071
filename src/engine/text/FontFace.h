#pragma once

#include "engine/text/PairKerning.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

namespace Engine {

/// Vertical measures of a face at one size, in the same unit as that size. The descender is negative (below the
/// baseline); the line height is the distance between two baselines at normal spacing.
struct FontMetrics {
    float ascender = 0;
    float descender = 0;
    float lineHeight = 0;
};

/// Coverage of one rasterised glyph, one byte a pixel, rows from the top.
struct GlyphBitmap {
    int width = 0;
    int height = 0;
    int left = 0; ///< from the pen to the left edge of the bitmap, pixels
    int top = 0;  ///< from the baseline up to the top row, pixels
    std::vector<std::uint8_t> coverage;
};

/// What layout needs of one glyph, at a size of one (multiply by the size).
struct GlyphMetrics {
    std::uint32_t index = 0; ///< the face's glyph index; 0 when the face lacks the code point
    float advance = 0;
};

/// One font file: metrics, kerning, coverage and rasterisation. Not thread-safe.
class FontFace {
public:
    /// Returns null (and logs the file) when the file cannot be read as a font.
    static std::shared_ptr<FontFace> Load(const std::filesystem::path& file);

    ~FontFace();
    FontFace(const FontFace&) = delete;
    FontFace& operator=(const FontFace&) = delete;

    /// Family and style, such as "Lato Bold".
    const std::string& Name() const { return m_Name; }
    /// Distinct for every face loaded in this process; atlases key their glyphs with it.
    std::uint32_t Id() const { return m_Id; }

    FontMetrics Metrics(float pixelSize) const;
    bool HasGlyph(char32_t codepoint) const;
    bool HasKerning() const;
    float Advance(char32_t codepoint, float pixelSize) const;
    /// Adjustment of the pen between two code points (negative pulls them together).
    float Kerning(char32_t left, char32_t right, float pixelSize) const;

    /// Cached per code point, so layout does not ask the font file twice.
    const GlyphMetrics& Glyph(char32_t codepoint) const;
    /// Kerning between two glyph indices at a size of one.
    float KerningByIndex(std::uint32_t left, std::uint32_t right) const;

    /// Renders a glyph at a whole pixel size; with an outline width, renders the glyph grown by that many pixels
    /// (to sit under the plain glyph). Returns false when the glyph has no outline to render.
    bool Rasterize(std::uint32_t glyphIndex, int pixelSize, float outlinePixels, GlyphBitmap& out);

    struct Handles;
    /// Only Load can make the key, so faces always come from Load.
    class Key {
        friend class FontFace;
        Key() = default;
    };
    FontFace(Key key, std::unique_ptr<Handles> handles);

private:
    std::unique_ptr<Handles> m_Handles;
    std::string m_Name;
    std::uint32_t m_Id = 0;
    float m_UnitsToEm = 0;
    FontMetrics m_EmMetrics;
    std::optional<PairKerning> m_PairKerning;
    int m_CurrentPixelSize = 0;
    mutable std::unordered_map<char32_t, GlyphMetrics> m_Glyphs;
};

} // namespace Engine
