#pragma once

#include <cstdint>
#include <memory>
#include <span>

#include "platform/audio/LoopbackFormat.h"
#include "platform/audio/OpenAlAudioDevice.h"

namespace Platform {

/// The OpenAL mixer without a sound card: it renders the mix into memory only when asked, so that what the game plays
/// can be measured exactly.
class LoopbackAudioDevice final : public OpenAlAudioDevice {
public:
    /// Nothing (and an error logged) when the library cannot render the format.
    static std::unique_ptr<LoopbackAudioDevice> Open(const LoopbackFormat& format = {},
                                                     const AudioSettings& settings = {});

    LoopbackAudioDevice(std::unique_ptr<AlContext> context, const LoopbackFormat& format,
                        const AudioSettings& settings);

    const LoopbackFormat& Format() const { return m_Format; }

    /// Mixes the next `interleaved.size() / channels` frames. Each overload needs the device's sample type; the
    /// other one logs an error and writes silence.
    void Render(std::span<float> interleaved);
    void Render(std::span<std::int16_t> interleaved);

private:
    void RenderInto(void* out, std::size_t samples, LoopbackSampleType type);

    LoopbackFormat m_Format;
};

} // namespace Platform
