/*
 * Moves pictures between files and Image by way of SDL surfaces. Loading decodes the file,
 * converts it to one pixel layout and copies the rows into an Image that owns its bytes; saving
 * wraps the Image's own bytes in a surface and encodes from there. Alpha passes through as it is
 * in both directions, so premultiplying is left to the caller.
 */
#include "platform/image/Png.h"

#include <cstring>

#include <SDL.h>
#include <SDL_image.h>

#include "platform/log/Log.h"

namespace Platform {

namespace PngDetail {

constexpr int BITS_PER_PIXEL = 32;
constexpr int BYTES_PER_PIXEL = 4;

struct SurfaceDeleter {
    void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

} // namespace PngDetail

std::optional<Image> LoadPng(const std::string& path) {
    using namespace PngDetail;
    SurfacePtr loaded(IMG_Load(path.c_str()));
    if (!loaded) {
        Log::Error("Cannot read image {}: {}", path, IMG_GetError());
        return std::nullopt;
    }
    // Whatever layout the file decoded to, this gives red, green, blue, alpha in memory order on
    // any byte order of the machine, as Image stores them.
    SurfacePtr rgba(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0));
    if (!rgba) {
        Log::Error("Cannot convert image {}: {}", path, SDL_GetError());
        return std::nullopt;
    }
    Image image = Image::Filled(rgba->w, rgba->h, {});
    const std::size_t rowBytes = static_cast<std::size_t>(rgba->w) * BYTES_PER_PIXEL;
    SDL_LockSurface(rgba.get());
    const auto* source = static_cast<const std::uint8_t*>(rgba->pixels);
    for (int y = 0; y < rgba->h; ++y) {
        const auto row = static_cast<std::size_t>(y);
        // SDL may pad its rows, while Image packs them. At width 3, row 2 starts at byte 24 of the
        // image but at twice the pitch in the surface.
        std::memcpy(&image.pixels[row * rowBytes], source + row * static_cast<std::size_t>(rgba->pitch), rowBytes);
    }
    SDL_UnlockSurface(rgba.get());
    return image;
}

bool SavePng(const Image& image, const std::string& path) {
    using namespace PngDetail;
    if (image.Empty()) {
        Log::Error("Cannot write an empty image to {}", path);
        return false;
    }
    // The surface only borrows the pixels for the duration of the write.
    SurfacePtr surface(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(image.pixels.data()), image.width,
                                                          image.height, BITS_PER_PIXEL, image.width * BYTES_PER_PIXEL,
                                                          SDL_PIXELFORMAT_RGBA32));
    // A surface made from given pixels does not free them, so the image keeps its buffer.
    if (!surface || IMG_SavePNG(surface.get(), path.c_str()) != 0) {
        Log::Error("Cannot write image {}: {}", path, IMG_GetError());
        return false;
    }
    return true;
}

} // namespace Platform
