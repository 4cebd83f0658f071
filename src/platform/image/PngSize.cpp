/*
 * Finds a PNG's dimensions by reading its first 24 bytes and checking the signature and chunk type
 * before trusting the two numbers behind them.
 */
#include "platform/image/PngSize.h"

#include <array>
#include <cstdint>
#include <cstring>
#include <fstream>

namespace Platform {

namespace PngSizeDetail {

constexpr std::array<std::uint8_t, 8> SIGNATURE{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
/// The signature, then the first chunk's length and type ("IHDR"), then its width and height.
constexpr std::size_t HEADER_BYTES = 24;
constexpr std::size_t CHUNK_TYPE_AT = 12;
constexpr std::size_t WIDTH_AT = 16;
constexpr std::size_t HEIGHT_AT = 20;

// PNG stores the high byte first. Shifting gives the same result on any machine: 00 00 02 80
// becomes 640.
std::uint32_t BigEndian(const std::uint8_t* bytes) {
    return (std::uint32_t{bytes[0]} << 24) | (std::uint32_t{bytes[1]} << 16) | (std::uint32_t{bytes[2]} << 8) |
           std::uint32_t{bytes[3]};
}

} // namespace PngSizeDetail

std::optional<PixelSize> ReadPngSize(const std::string& path) {
    using namespace PngSizeDetail;
    std::ifstream in(path, std::ios::binary);
    std::array<std::uint8_t, HEADER_BYTES> header{};
    // A missing file or one shorter than the header fails the read, so the comparisons only see a
    // full header.
    if (!in.read(reinterpret_cast<char*>(header.data()), HEADER_BYTES) ||
        std::memcmp(header.data(), SIGNATURE.data(), SIGNATURE.size()) != 0 ||
        std::memcmp(header.data() + CHUNK_TYPE_AT, "IHDR", 4) != 0) {
        return std::nullopt;
    }
    const std::uint32_t width = BigEndian(header.data() + WIDTH_AT);
    const std::uint32_t height = BigEndian(header.data() + HEIGHT_AT);
    constexpr std::uint32_t MAX_SIDE = 1u << 24;
    // The bound is 16,777,216 per side, well inside int, so the casts below cannot change a value.
    if (width == 0 || height == 0 || width > MAX_SIDE || height > MAX_SIDE) {
        return std::nullopt;
    }
    return PixelSize{static_cast<int>(width), static_cast<int>(height)};
}

} // namespace Platform
