#pragma once

#include <cstdint>
#include <optional>
#include <vector>

namespace Engine {

/// Pair kerning read from a face's glyph positioning table (for faces that keep kerning only there): the advance
/// adjustments of the 'kern' feature's pair lookups, in font units. A malformed table reads as no kerning.
class PairKerning {
public:
    /// Nothing when the table has no pair kerning.
    static std::optional<PairKerning> Read(std::vector<std::uint8_t> table);

    /// How much to add to the left glyph's advance before the right one, in font units.
    int Adjustment(std::uint32_t left, std::uint32_t right) const;

private:
    std::uint32_t U16(std::uint32_t offset) const;
    std::uint32_t U32(std::uint32_t offset) const;
    std::optional<std::uint32_t> CoverageIndex(std::uint32_t coverage, std::uint32_t glyph) const;
    std::uint32_t GlyphClass(std::uint32_t classDef, std::uint32_t glyph) const;
    /// The subtable's adjustment, or nothing when the pair is not in it.
    std::optional<int> SubtableAdjustment(std::uint32_t subtable, std::uint32_t left, std::uint32_t right) const;
    void AddLookup(std::uint32_t lookup);

    std::vector<std::uint8_t> m_Table;
    std::vector<std::vector<std::uint32_t>> m_Lookups; ///< per lookup, its pair subtables' offsets
};

} // namespace Engine
