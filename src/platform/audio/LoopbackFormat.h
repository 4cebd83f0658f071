#pragma once

namespace Platform {

enum class LoopbackSampleType { Float32, Int16 };

/// The shape of the mix that a loopback device renders into memory.
struct LoopbackFormat {
    int SampleRate = 48000;
    int Channels = 2; ///< 1 or 2
    LoopbackSampleType Type = LoopbackSampleType::Float32;
};

} // namespace Platform
