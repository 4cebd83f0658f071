#pragma once

#include <cstdint>
#include <deque>
#include <vector>

#include <AL/al.h>

#include "platform/audio/SoundFileReader.h"

namespace Platform {

/// Feeds one source from a sound file: a few buffers stay queued, refilled from the decoder as they play. A looping
/// stream decodes the file's end and its start into the same buffer, so the lap has no gap.
class AlStream {
public:
    AlStream(SoundFileReader reader, ALuint source, int bufferFrames, int bufferCount, bool loop);
    AlStream(const AlStream&) = delete;
    AlStream& operator=(const AlStream&) = delete;
    /// Stops the source and takes its buffers back.
    ~AlStream();

    const SoundFormat& Format() const { return m_Reader.Format(); }
    bool Looping() const { return m_Loop; }
    void SetLooping(bool loop);

    /// Takes back the buffers that finished playing and queues fresh ones.
    void Refill();
    /// True once the last frames of a stream that does not loop are queued.
    bool ReachedEnd() const { return m_ReachedEnd; }
    bool HasQueued() const { return !m_Queue.empty(); }

    /// Seconds into the file of the frame now playing.
    double Position() const;
    /// Empties the queue (the source stops) and refills it from the given second; the caller plays the source again.
    void Seek(double seconds);

private:
    struct Queued {
        ALuint Buffer;
        std::int64_t StartFrame;
        std::int64_t Frames;
    };

    void Unqueue();
    bool QueueNext(ALuint buffer);
    std::int64_t DecodeChunk();

    SoundFileReader m_Reader;
    ALuint m_Source;
    std::int64_t m_BufferFrames;
    bool m_Loop;
    bool m_ReachedEnd = false;
    std::int64_t m_DecodeFrame = 0;
    std::vector<ALuint> m_Buffers;
    std::vector<ALuint> m_Free;
    std::deque<Queued> m_Queue;
    std::vector<float> m_Decoded;
    std::vector<std::int16_t> m_Pcm;
};

} // namespace Platform
