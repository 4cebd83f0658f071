#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Platform {

/// A whole sound decoded to interleaved floats from -1 to 1.
struct SoundData {
    int SampleRate = 0;
    int Channels = 0;
    std::vector<float> Samples;

    std::int64_t Frames() const { return Channels > 0 ? static_cast<std::int64_t>(Samples.size()) / Channels : 0; }
    double Seconds() const { return SampleRate > 0 ? static_cast<double>(Frames()) / SampleRate : 0.0; }
};

/// Decodes a whole sound file (Ogg Vorbis, WAV, ...). Logs an error naming the file and returns nothing when it
/// cannot be read.
std::optional<SoundData> DecodeSoundFile(const std::string& path);

/// The length of a sound file from its header, without decoding it; nothing (logged) when it cannot be read.
std::optional<double> SoundFileSeconds(const std::string& path);

} // namespace Platform
