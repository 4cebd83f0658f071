#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include <AL/al.h>

namespace Platform {

/// The 16-bit buffer format for mono or stereo sound; 0 for any other channel count.
ALenum AlPcm16Format(int channels);

/// Converts floats from -1 to 1 into 16-bit samples, clipping what lies beyond.
void ConvertToPcm16(std::span<const float> samples, std::vector<std::int16_t>& out);

/// An OpenAL buffer loaded whole with a clip, and what the voices need to know of it.
struct AlClip {
    ALuint Buffer = 0;
    int SampleRate = 0;
    std::int64_t Frames = 0;

    double Seconds() const { return SampleRate > 0 ? static_cast<double>(Frames) / SampleRate : 0.0; }
};

/// Decodes a mono or stereo file whole into a new buffer; logs why and returns nothing when it cannot.
std::optional<AlClip> LoadAlClip(const std::string& path);

} // namespace Platform
