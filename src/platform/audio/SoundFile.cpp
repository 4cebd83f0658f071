/*
 * Decodes a sound file whole into memory, or takes just its length from the header, each time
 * through a reader opened for that one call.
 */
#include "platform/audio/SoundFile.h"

#include "platform/audio/SoundFileReader.h"

namespace Platform {

namespace SoundFileDetail {
// Read in blocks so that a header that misreports the length costs nothing.
constexpr std::int64_t DECODE_BLOCK_FRAMES = 16384;
} // namespace SoundFileDetail

std::optional<SoundData> DecodeSoundFile(const std::string& path) {
    std::optional<SoundFileReader> reader = SoundFileReader::Open(path);
    if (!reader) {
        return std::nullopt;
    }
    const SoundFormat& format = reader->Format();
    SoundData sound;
    sound.SampleRate = format.SampleRate;
    sound.Channels = format.Channels;
    sound.Samples.reserve(static_cast<std::size_t>(std::max<std::int64_t>(format.Frames, 0) * format.Channels));

    const std::size_t blockSamples = static_cast<std::size_t>(SoundFileDetail::DECODE_BLOCK_FRAMES * format.Channels);
    std::size_t filled = 0;
    for (;;) {
        // Growing the vector may move its samples, so the span for the read is taken only after
        // this.
        sound.Samples.resize(filled + blockSamples);
        const std::int64_t frames = reader->Read(std::span<float>(sound.Samples).subspan(filled));
        filled += static_cast<std::size_t>(frames * format.Channels);
        if (frames == 0) {
            break;
        }
    }
    // Cuts off the part that no read filled. A mono file of 20000 frames reads 16384, 3616 and
    // then 0 frames, and the vector shrinks from 36384 samples to 20000.
    sound.Samples.resize(filled);
    return sound;
}

std::optional<double> SoundFileSeconds(const std::string& path) {
    std::optional<SoundFileReader> reader = SoundFileReader::Open(path);
    if (!reader) {
        return std::nullopt;
    }
    return reader->Format().Seconds();
}

} // namespace Platform
