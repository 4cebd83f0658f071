/*
 * Looks up horizontal kerning directly in the bytes of an OpenType GPOS table. Read takes the
 * table, follows its feature list to the lookups that 'kern' names, and has AddLookup keep the
 * offsets of their pair subtables. Adjustment walks those offsets on each query, using coverage
 * and class tables to find the pair's value record. All reads go through U16, which gives 0 for an
 * offset past the end, so a count lying there means no entries.
 */
#include "engine/text/PairKerning.h"

#include <algorithm>
#include <bit>

namespace Engine {

namespace PairKerningDetail {

constexpr std::uint32_t TAG_KERN = 0x6B65726E; // 'kern'
constexpr std::uint32_t LOOKUP_PAIR = 2;
constexpr std::uint32_t LOOKUP_EXTENSION = 9;
constexpr std::uint32_t VALUE_X_PLACEMENT = 0x0001;
constexpr std::uint32_t VALUE_Y_PLACEMENT = 0x0002;
constexpr std::uint32_t VALUE_X_ADVANCE = 0x0004;
constexpr std::uint32_t HEADER_SIZE = 10;

// Each set bit in the low byte stands for one 16-bit field, so format 0x0005 makes a record of 4
// bytes and format 0 an empty one.
int ValueRecordSize(std::uint32_t format) {
    return 2 * std::popcount(format & 0xFF);
}

/// Offset of the X advance inside a value record, or nothing when the record has none.
std::optional<std::uint32_t> XAdvanceOffset(std::uint32_t format) {
    if ((format & VALUE_X_ADVANCE) == 0) {
        return std::nullopt;
    }
    // Fields are stored in bit order, so only the two placements can precede the advance: format
    // 0x0005 gives 2, format 0x0004 gives 0.
    return 2 * std::popcount(format & (VALUE_X_PLACEMENT | VALUE_Y_PLACEMENT));
}

} // namespace PairKerningDetail

std::uint32_t PairKerning::U16(std::uint32_t offset) const {
    if (offset + 2 > m_Table.size()) {
        return 0;
    }
    // The table is big-endian: bytes 0x01 0x2C read as 300.
    return (static_cast<std::uint32_t>(m_Table[offset]) << 8) | m_Table[offset + 1];
}

std::uint32_t PairKerning::U32(std::uint32_t offset) const {
    return (U16(offset) << 16) | U16(offset + 2);
}

std::optional<PairKerning> PairKerning::Read(std::vector<std::uint8_t> table) {
    using namespace PairKerningDetail;
    PairKerning kerning;
    kerning.m_Table = std::move(table);
    // Ten bytes reach just past the lookup list offset at 8, the last header field used here; the
    // major version must be 1.
    if (kerning.m_Table.size() < HEADER_SIZE || kerning.U16(0) != 1) {
        return std::nullopt;
    }
    const std::uint32_t features = kerning.U16(6);
    const std::uint32_t lookups = kerning.U16(8);
    std::vector<std::uint32_t> lookupIndices;
    const std::uint32_t featureCount = kerning.U16(features);
    for (std::uint32_t f = 0; f < featureCount; ++f) {
        // A record is a four-byte tag and a 16-bit offset counted from the feature list, not from
        // the table. The scan goes on after a match because scripts and languages can each have
        // their own 'kern' feature.
        const std::uint32_t record = features + 2 + 6 * f;
        if (kerning.U32(record) != TAG_KERN) {
            continue;
        }
        const std::uint32_t feature = features + kerning.U16(record + 4);
        const std::uint32_t count = kerning.U16(feature + 2);
        for (std::uint32_t i = 0; i < count; ++i) {
            lookupIndices.push_back(kerning.U16(feature + 4 + 2 * i));
        }
    }
    // Scripts often share one kerning lookup: apply each once, in the table's order.
    std::sort(lookupIndices.begin(), lookupIndices.end());
    // Removing neighbours works only on the sorted list: 3, 1, 3 becomes 1, 3. A repeated lookup
    // would be added twice by Adjustment.
    lookupIndices.erase(std::unique(lookupIndices.begin(), lookupIndices.end()), lookupIndices.end());
    for (const std::uint32_t index : lookupIndices) {
        if (index < kerning.U16(lookups)) {
            kerning.AddLookup(lookups + kerning.U16(lookups + 2 + 2 * index));
        }
    }
    if (kerning.m_Lookups.empty()) {
        return std::nullopt;
    }
    return kerning;
}

void PairKerning::AddLookup(std::uint32_t lookup) {
    using namespace PairKerningDetail;
    const std::uint32_t type = U16(lookup);
    if (type != LOOKUP_PAIR && type != LOOKUP_EXTENSION) {
        return;
    }
    std::vector<std::uint32_t> subtables;
    const std::uint32_t count = U16(lookup + 4);
    for (std::uint32_t i = 0; i < count; ++i) {
        std::uint32_t subtable = lookup + U16(lookup + 6 + 2 * i);
        if (type == LOOKUP_EXTENSION) {
            // An extension subtable wraps another one: the real type is at 2, and at 4 a 32-bit
            // offset counted from the extension subtable itself, not from the lookup.
            if (U16(subtable + 2) != LOOKUP_PAIR) {
                continue;
            }
            subtable += U32(subtable + 4);
        }
        subtables.push_back(subtable);
    }
    // Empty lists are left out, so Read can take an empty m_Lookups to mean no pair kerning.
    if (!subtables.empty()) {
        m_Lookups.push_back(std::move(subtables));
    }
}

// Binary search, relying on the glyphs or ranges being sorted as the format requires. The result
// is the glyph's position in coverage order, which format 1 pair subtables use to pick a pair set.
std::optional<std::uint32_t> PairKerning::CoverageIndex(std::uint32_t coverage, std::uint32_t glyph) const {
    const std::uint32_t format = U16(coverage);
    const std::uint32_t count = U16(coverage + 2);
    std::uint32_t low = 0;
    std::uint32_t high = count;
    while (low < high) {
        const std::uint32_t middle = (low + high) / 2;
        if (format == 1) {
            const std::uint32_t value = U16(coverage + 4 + 2 * middle);
            if (value == glyph) {
                return middle;
            }
            if (value < glyph) {
                low = middle + 1;
            } else {
                high = middle;
            }
        } else if (format == 2) {
            const std::uint32_t range = coverage + 4 + 6 * middle;
            if (glyph < U16(range)) {
                high = middle;
            } else if (glyph > U16(range + 2)) {
                low = middle + 1;
            } else {
                // A range stores the index of its first glyph: in a range 40 to 50 starting at
                // index 5, glyph 43 gives 5 + 43 - 40 = 8.
                return U16(range + 4) + glyph - U16(range);
            }
        } else {
            return std::nullopt;
        }
    }
    return std::nullopt;
}

// A glyph that is not listed belongs to class 0, which is a real class with its own row and column
// in the pair matrix, not a failure.
std::uint32_t PairKerning::GlyphClass(std::uint32_t classDef, std::uint32_t glyph) const {
    const std::uint32_t format = U16(classDef);
    if (format == 1) {
        const std::uint32_t start = U16(classDef + 2);
        const std::uint32_t count = U16(classDef + 4);
        return glyph >= start && glyph < start + count ? U16(classDef + 6 + 2 * (glyph - start)) : 0;
    }
    if (format == 2) {
        std::uint32_t low = 0;
        std::uint32_t high = U16(classDef + 2);
        while (low < high) {
            const std::uint32_t middle = (low + high) / 2;
            const std::uint32_t range = classDef + 4 + 6 * middle;
            if (glyph < U16(range)) {
                high = middle;
            } else if (glyph > U16(range + 2)) {
                low = middle + 1;
            } else {
                return U16(range + 4);
            }
        }
    }
    return 0;
}

std::optional<int> PairKerning::SubtableAdjustment(std::uint32_t subtable, std::uint32_t left,
                                                   std::uint32_t right) const {
    using namespace PairKerningDetail;
    const auto covered = CoverageIndex(subtable + U16(subtable + 2), left);
    if (!covered) {
        return std::nullopt;
    }
    const std::uint32_t format1 = U16(subtable + 4);
    const std::uint32_t format2 = U16(subtable + 6);
    // The right glyph's value is never applied, but its size counts in the distance between
    // records.
    const std::uint32_t recordSize = ValueRecordSize(format1) + ValueRecordSize(format2);
    const auto advance = XAdvanceOffset(format1);
    // The cast restores the sign: 0xFFCE becomes -50. A record with no X advance gives 0, which
    // still counts as a match.
    auto read = [&](std::uint32_t record) {
        return advance ? static_cast<int>(static_cast<std::int16_t>(U16(record + *advance))) : 0;
    };
    if (U16(subtable) == 1) {
        if (*covered >= U16(subtable + 8)) {
            return std::nullopt;
        }
        const std::uint32_t set = subtable + U16(subtable + 10 + 2 * *covered);
        std::uint32_t low = 0;
        std::uint32_t high = U16(set);
        while (low < high) {
            const std::uint32_t middle = (low + high) / 2;
            // Pair records are sorted by right glyph, each being that glyph's index followed by
            // both value records.
            const std::uint32_t record = set + 2 + middle * (2 + recordSize);
            const std::uint32_t second = U16(record);
            if (second == right) {
                return read(record + 2);
            }
            if (second < right) {
                low = middle + 1;
            } else {
                high = middle;
            }
        }
        return std::nullopt;
    }
    if (U16(subtable) == 2) {
        const std::uint32_t class1 = GlyphClass(subtable + U16(subtable + 8), left);
        const std::uint32_t class2 = GlyphClass(subtable + U16(subtable + 10), right);
        const std::uint32_t class1Count = U16(subtable + 12);
        const std::uint32_t class2Count = U16(subtable + 14);
        if (class1 >= class1Count || class2 >= class2Count) {
            return std::nullopt;
        }
        // The matrix is stored row by row, one row per left class: with 5 right classes and 2-byte
        // records, classes 2 and 3 read at 16 + 13 * 2 = 42.
        return read(subtable + 16 + (class1 * class2Count + class2) * recordSize);
    }
    return std::nullopt;
}

int PairKerning::Adjustment(std::uint32_t left, std::uint32_t right) const {
    int total = 0;
    for (const auto& subtables : m_Lookups) {
        for (const std::uint32_t subtable : subtables) {
            // The first subtable that matches ends its lookup, even with 0, so a specific pair can
            // override a class value in a later subtable. Separate lookups add up: -30 and 10 give
            // -20.
            if (const auto adjustment = SubtableAdjustment(subtable, left, right)) {
                total += *adjustment;
                break;
            }
        }
    }
    return total;
}

} // namespace Engine
