#include "platform/audio/AlStream.h"

#include <cmath>

#include "platform/audio/AlPcm.h"

namespace Platform {

AlStream::AlStream(SoundFileReader reader, ALuint source, int bufferFrames, int bufferCount, bool loop)
    : m_Reader(std::move(reader)), m_Source(source), m_BufferFrames(std::max(bufferFrames, 1)), m_Loop(loop) {
    m_Buffers.resize(static_cast<std::size_t>(std::max(bufferCount, 2)));
    alGenBuffers(static_cast<ALsizei>(m_Buffers.size()), m_Buffers.data());
    m_Free = m_Buffers;
    m_Decoded.resize(static_cast<std::size_t>(m_BufferFrames * Format().Channels));
    Refill();
}

AlStream::~AlStream() {
    alSourceStop(m_Source);
    alSourcei(m_Source, AL_BUFFER, 0);
    alDeleteBuffers(static_cast<ALsizei>(m_Buffers.size()), m_Buffers.data());
}

void AlStream::SetLooping(bool loop) {
    if (loop == m_Loop) {
        return;
    }
    m_Loop = loop;
    // Frames already queued may belong to the next lap, or the end may have been reached without one: decode
    // again from the frame now playing.
    bool queuedWrap = false;
    for (const Queued& queued : m_Queue) {
        queuedWrap = queuedWrap || queued.StartFrame + queued.Frames > Format().Frames;
    }
    if (queuedWrap || m_ReachedEnd) {
        ALint state = AL_STOPPED;
        alGetSourcei(m_Source, AL_SOURCE_STATE, &state);
        Seek(Position());
        if (state == AL_PLAYING) {
            alSourcePlay(m_Source);
        }
    }
}

void AlStream::Refill() {
    Unqueue();
    while (!m_Free.empty() && QueueNext(m_Free.back())) {
        m_Free.pop_back();
    }
}

void AlStream::Unqueue() {
    ALint processed = 0;
    alGetSourcei(m_Source, AL_BUFFERS_PROCESSED, &processed);
    for (; processed > 0 && !m_Queue.empty(); --processed) {
        ALuint buffer = 0;
        alSourceUnqueueBuffers(m_Source, 1, &buffer);
        m_Queue.pop_front();
        m_Free.push_back(buffer);
    }
}

bool AlStream::QueueNext(ALuint buffer) {
    const std::int64_t startFrame = m_DecodeFrame;
    const std::int64_t frames = DecodeChunk();
    if (frames == 0) {
        return false;
    }
    const int channels = Format().Channels;
    ConvertToPcm16(std::span<const float>(m_Decoded).first(static_cast<std::size_t>(frames * channels)), m_Pcm);
    alBufferData(buffer, AlPcm16Format(channels), m_Pcm.data(),
                 static_cast<ALsizei>(m_Pcm.size() * sizeof(std::int16_t)), Format().SampleRate);
    alSourceQueueBuffers(m_Source, 1, &buffer);
    m_Queue.push_back({buffer, startFrame, frames});
    return true;
}

std::int64_t AlStream::DecodeChunk() {
    const int channels = Format().Channels;
    std::int64_t filled = 0;
    bool wrappedEmpty = false;
    while (filled < m_BufferFrames && !m_ReachedEnd) {
        const std::size_t offset = static_cast<std::size_t>(filled * channels);
        const std::int64_t read = m_Reader.Read(std::span<float>(m_Decoded).subspan(offset));
        filled += read;
        m_DecodeFrame += read;
        if (read > 0) {
            wrappedEmpty = false;
            continue;
        }
        // At the end: a looping stream carries on from the start in the same buffer. A lap that yields nothing
        // (an empty file) ends the stream rather than spinning.
        if (!m_Loop || wrappedEmpty || !m_Reader.Seek(0)) {
            m_ReachedEnd = true;
            break;
        }
        m_DecodeFrame = 0;
        wrappedEmpty = true;
    }
    return filled;
}

double AlStream::Position() const {
    std::int64_t frame = m_DecodeFrame;
    if (!m_Queue.empty()) {
        ALint offset = 0;
        alGetSourcei(m_Source, AL_SAMPLE_OFFSET, &offset);
        ALint state = AL_STOPPED;
        alGetSourcei(m_Source, AL_SOURCE_STATE, &state);
        // A source that ran dry has played its whole queue, and then reports no offset.
        if (state == AL_STOPPED) {
            frame = m_Queue.back().StartFrame + m_Queue.back().Frames;
        } else {
            frame = m_Queue.front().StartFrame + offset;
        }
    }
    const std::int64_t length = Format().Frames;
    if (length > 0) {
        frame = m_Loop ? frame % length : std::min(frame, length);
    }
    return static_cast<double>(frame) / Format().SampleRate;
}

void AlStream::Seek(double seconds) {
    // Rewinding (rather than stopping) leaves the source waiting at the start of the new queue, which is where
    // Position reads from.
    alSourceRewind(m_Source);
    alSourcei(m_Source, AL_BUFFER, 0);
    for (const Queued& queued : m_Queue) {
        m_Free.push_back(queued.Buffer);
    }
    m_Queue.clear();

    const std::int64_t length = Format().Frames;
    std::int64_t frame = std::max<std::int64_t>(std::llround(seconds * Format().SampleRate), 0);
    if (length > 0) {
        frame = m_Loop ? frame % length : std::min(frame, length);
    }
    m_ReachedEnd = false;
    if (!m_Reader.Seek(frame)) {
        frame = 0;
        m_Reader.Seek(0);
    }
    m_DecodeFrame = frame;
    Refill();
}

} // namespace Platform
