#pragma once

#include <filesystem>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/data/AssetPaths.h"
#include "platform/audio/LoopbackAudioDevice.h"
#include "toolkit/audio/AudioManager.h"
#include "toolkit/core/ToolkitServices.h"
#include "toolkit/support/ToolkitFixture.h"

/// A runtime whose sound device is a loopback mixer rendered frame by frame, with test tones written where the test
/// sound manifest (Sounds/sounds.json) looks for its files, and measures of what was rendered.
namespace AudioRigTests {

constexpr int RATE = 48000;
constexpr int SAMPLES_PER_FRAME = RATE / 60;
constexpr float TONE_AMPLITUDE = 0.8f;
constexpr const char* MANIFEST = "Sounds/sounds.json";

double Rms(std::span<const float> samples);
/// The frequency of a steady tone, from its rising zero crossings.
double MeasuredFrequency(std::span<const float> samples);
/// The amplitude of one frequency in the samples (a Goertzel filter).
double ToneAmplitude(std::span<const float> samples, double frequency);

class AudioRig : public ToolkitTests::ToolkitFixture {
protected:
    AudioRig();
    ~AudioRig() override;

    /// A sine of `seconds` at `frequency`, as the 16-bit mono WAV file `Sounds/<relative>`.
    void WriteTone(const std::string& relative, double frequency, double seconds, float amplitude = TONE_AMPLITUDE);
    /// The tone as a clip of its own, loaded outside any bank.
    std::shared_ptr<Engine::AudioClip> LoadTone(const std::string& relative, bool streamed);

    /// A manager as the global scene holds it, reading the test manifest; its first frame has run.
    Orvel::AudioManager& CreateManager(bool withBanks = true);

    /// One game frame: the runtime's step, then a frame of sound rendered, then the device's upkeep.
    std::span<const float> Frame();
    void Frames(int count);
    /// Runs frames until `done` holds (at most `limit` frames); false when it never did.
    template <class F> bool FramesUntil(F done, int limit) {
        for (int frame = 0; frame < limit; ++frame) {
            if (done()) {
                return true;
            }
            Frame();
        }
        return done();
    }

    Platform::LoopbackAudioDevice& Device() { return *m_Device; }

    /// The game time of one frame; longer than the frame of sound rendered when a test lets the game's clock run
    /// ahead of the sound's, as uneven frames do.
    float stepSeconds = ToolkitTests::FRAME;

    Engine::AssetPaths paths;
    ZarnTools::ToolkitServices services;

private:
    std::filesystem::path m_Folder;
    std::unique_ptr<Platform::LoopbackAudioDevice> m_Device;
    std::vector<float> m_FrameSamples;
};

} // namespace AudioRigTests
