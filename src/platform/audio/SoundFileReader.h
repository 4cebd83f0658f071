#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>

#include <sndfile.h>

namespace Platform {

/// The shape of a sound file's audio.
struct SoundFormat {
    int SampleRate = 0;
    int Channels = 0;
    std::int64_t Frames = 0;

    double Seconds() const { return SampleRate > 0 ? static_cast<double>(Frames) / SampleRate : 0.0; }
};

/// Reads a sound file (Ogg Vorbis, WAV, ...) a block of frames at a time, as floats from -1 to 1.
class SoundFileReader {
public:
    /// Opens the file and reads its header; logs an error naming the file when it fails.
    static std::optional<SoundFileReader> Open(const std::string& path);

    const SoundFormat& Format() const { return m_Format; }
    const std::string& Path() const { return m_Path; }

    /// Fills `interleaved` with whole frames from the current position; returns the frames read (0 at the end).
    std::int64_t Read(std::span<float> interleaved);
    /// Moves to a frame from the start; false (and logged) when the file cannot seek there.
    bool Seek(std::int64_t frame);

private:
    struct Closer {
        void operator()(SNDFILE* file) const { sf_close(file); }
    };

    SoundFileReader(std::unique_ptr<SNDFILE, Closer> file, SoundFormat format, std::string path);

    std::unique_ptr<SNDFILE, Closer> m_File;
    SoundFormat m_Format;
    std::string m_Path;
};

} // namespace Platform
