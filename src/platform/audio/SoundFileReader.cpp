/*
 * Wraps a libsndfile handle: Open checks the file and hands it to a reader that owns it, and Read
 * and Seek then move its single position. Positions and lengths count frames, one sample for each
 * channel.
 */
#include "platform/audio/SoundFileReader.h"

#include "platform/log/Log.h"

namespace Platform {

std::optional<SoundFileReader> SoundFileReader::Open(const std::string& path) {
    SF_INFO info{};
    std::unique_ptr<SNDFILE, Closer> file(sf_open(path.c_str(), SFM_READ, &info));
    if (!file) {
        // There is no handle to ask after a failed open; libsndfile gives the reason for a null
        // one.
        Log::Error("Cannot read sound file {}: {}", path, sf_strerror(nullptr));
        return std::nullopt;
    }
    // Read divides by the channel count, so a reader must not exist with zero channels.
    if (info.channels <= 0 || info.samplerate <= 0) {
        Log::Error("Sound file {} has no audio", path);
        return std::nullopt;
    }
    SoundFormat format{info.samplerate, info.channels, static_cast<std::int64_t>(info.frames)};
    return SoundFileReader(std::move(file), format, path);
}

SoundFileReader::SoundFileReader(std::unique_ptr<SNDFILE, Closer> file, SoundFormat format, std::string path)
    : m_File(std::move(file)), m_Format(format), m_Path(std::move(path)) {
}

std::int64_t SoundFileReader::Read(std::span<float> interleaved) {
    // Only whole frames are asked for: a stereo span of 7 floats reads up to 3 frames and leaves
    // the last float alone.
    const sf_count_t frames = static_cast<sf_count_t>(interleaved.size()) / m_Format.Channels;
    if (frames == 0) {
        return 0;
    }
    return sf_readf_float(m_File.get(), interleaved.data(), frames);
}

bool SoundFileReader::Seek(std::int64_t frame) {
    // After frames have been read, libsndfile's Ogg Vorbis seek lands a thousand frames astray unless it starts
    // from the beginning.
    if (frame > 0 && sf_seek(m_File.get(), 0, SEEK_SET) < 0) {
        Log::Error("Cannot rewind sound file {}", m_Path);
        return false;
    }
    // A failure here comes after the rewind, so the old position may already be lost.
    if (sf_seek(m_File.get(), static_cast<sf_count_t>(frame), SEEK_SET) < 0) {
        Log::Error("Cannot seek to frame {} in sound file {}", frame, m_Path);
        return false;
    }
    return true;
}

} // namespace Platform
