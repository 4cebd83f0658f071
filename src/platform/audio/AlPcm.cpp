/*
 * Turns decoded sound into the 16-bit samples that OpenAL buffers take. Loading a clip decodes the
 * whole file, checks its channels and length, converts the samples and uploads them in one go.
 * Streams share the format choice and the conversion, chunk by chunk.
 */
#include "platform/audio/AlPcm.h"

#include <algorithm>
#include <cmath>

#include "platform/audio/SoundFile.h"
#include "platform/log/Log.h"

namespace Platform {

namespace AlPcmDetail {
constexpr float PCM16_SCALE = 32767.0f;
}

ALenum AlPcm16Format(int channels) {
    switch (channels) {
    case 1:
        return AL_FORMAT_MONO16;
    case 2:
        return AL_FORMAT_STEREO16;
    default:
        return 0;
    }
}

void ConvertToPcm16(std::span<const float> samples, std::vector<std::int16_t>& out) {
    // Resizing keeps the vector's capacity, so a stream that passes the same one again seldom
    // allocates.
    out.resize(samples.size());
    std::transform(samples.begin(), samples.end(), out.begin(), [](float sample) {
        // Full scale is symmetric: -1 gives -32767, and 0.5 gives 16383.5, which the default
        // rounding takes to 16384.
        const float scaled = std::clamp(sample, -1.0f, 1.0f) * AlPcmDetail::PCM16_SCALE;
        return static_cast<std::int16_t>(std::lrint(scaled));
    });
}

std::optional<AlClip> LoadAlClip(const std::string& path) {
    std::optional<SoundData> sound = DecodeSoundFile(path);
    if (!sound) {
        return std::nullopt;
    }
    const ALenum format = AlPcm16Format(sound->Channels);
    if (format == 0) {
        Log::Error("Sound file {} has {} channels; only mono and stereo play", path, sound->Channels);
        return std::nullopt;
    }
    // Voices divide by a clip's frame count when seeking in a loop, so no clip of zero frames may
    // leave here.
    if (sound->Frames() == 0) {
        Log::Error("Sound file {} is empty", path);
        return std::nullopt;
    }
    std::vector<std::int16_t> pcm;
    ConvertToPcm16(sound->Samples, pcm);
    AlClip clip{0, sound->SampleRate, sound->Frames()};
    // Drops any error left by earlier calls, so that the check below speaks for this upload alone.
    alGetError();
    alGenBuffers(1, &clip.Buffer);
    alBufferData(clip.Buffer, format, pcm.data(), static_cast<ALsizei>(pcm.size() * sizeof(std::int16_t)),
                 sound->SampleRate);
    if (const ALenum error = alGetError(); error != AL_NO_ERROR) {
        Log::Error("Cannot load sound file {} into a buffer (OpenAL error {:#x})", path, error);
        alDeleteBuffers(1, &clip.Buffer);
        return std::nullopt;
    }
    // The samples were copied by OpenAL, so `pcm` may go; the buffer has no destructor to free it
    // and now belongs to the caller.
    return clip;
}

} // namespace Platform
