#pragma once

#include <cstdint>
#include <string>

namespace Platform {

/// A sound loaded whole into memory; the zero id names no clip.
struct ClipId {
    std::uint32_t Value = 0;

    bool IsValid() const { return Value != 0; }
    friend bool operator==(const ClipId&, const ClipId&) = default;
};

/// One playing sound (a clip or a stream). It goes stale when the sound ends or its voice is reused, and every
/// operation on a stale or empty id is ignored.
struct VoiceId {
    std::uint32_t Slot = 0;
    std::uint32_t Generation = 0;

    bool IsValid() const { return Generation != 0; }
    friend bool operator==(const VoiceId&, const VoiceId&) = default;
};

enum class VoiceState { Stopped, Playing, Paused };

/// How a sound starts.
struct PlayOptions {
    float Volume = 1.0f; ///< 0 to 1
    float Pitch = 1.0f;  ///< playback-rate multiplier: 2 is an octave up and twice as fast
    bool Loop = false;
};

/// Sizes of the mixer's pools and of the music streams' buffers.
struct AudioSettings {
    std::string DeviceName;        ///< empty for the system's default output
    int EffectVoices = 32;         ///< clips that can sound at once; the oldest gives way to a new one
    int StreamVoices = 4;          ///< streams that can sound at once
    int StreamBufferFrames = 8192; ///< frames decoded into each queued buffer of a stream
    int StreamBufferCount = 4;     ///< buffers queued ahead per stream
};

} // namespace Platform
