/*
 * Plays one sound at a time on one OpenAL source, either from a clip's single buffer or from the
 * queue that an `AlStream` keeps filled. Starting a sound first cuts the one before and raises the
 * generation. Stopping a playing sound raises it as well, but leaves the source running at zero
 * gain until `Update` finds the ramp played out and cuts it. `Update` therefore has to run
 * regularly, both to finish fades and to feed streams. The state is worked out on request from the
 * flags, the stream and the source.
 */
#include "platform/audio/AlVoice.h"

#include <algorithm>
#include <cmath>

#include <AL/alext.h>

namespace Platform {

namespace AlVoiceDetail {
// Keeps the pitch above zero, so a sound asked to play at 0 still moves on and ends: one second of
// it then lasts 64.
constexpr float MINIMUM_PITCH = 1.0f / 64.0f;
constexpr float MAXIMUM_PITCH = 16.0f;

float ClampVolume(float volume) {
    return std::clamp(volume, 0.0f, 1.0f);
}
float ClampPitch(float pitch) {
    return std::clamp(pitch, MINIMUM_PITCH, MAXIMUM_PITCH);
}
ALint SourceState(ALuint source) {
    ALint state = AL_STOPPED;
    alGetSourcei(source, AL_SOURCE_STATE, &state);
    return state;
}
} // namespace AlVoiceDetail

std::unique_ptr<AlVoice> AlVoice::Create(const Features& features) {
    alGetError();
    ALuint source = 0;
    alGenSources(1, &source);
    if (alGetError() != AL_NO_ERROR) {
        return nullptr;
    }
    // The game's sounds are not placed in space: every voice sits on the listener, at full level.
    alSourcei(source, AL_SOURCE_RELATIVE, AL_TRUE);
    alSource3f(source, AL_POSITION, 0.0f, 0.0f, 0.0f);
    alSourcef(source, AL_ROLLOFF_FACTOR, 0.0f);
    if (features.DirectChannels) {
        alSourcei(source, AL_DIRECT_CHANNELS_SOFT, AL_TRUE);
    }
    if (features.Spatialize) {
        alSourcei(source, AL_SOURCE_SPATIALIZE_SOFT, AL_FALSE);
    }
    return std::make_unique<AlVoice>(source);
}

AlVoice::AlVoice(ALuint source) : m_Source(source) {
}

AlVoice::~AlVoice() {
    // The stream's destructor still uses the source, so the sound has to go before the source is
    // deleted.
    Cut();
    alDeleteSources(1, &m_Source);
}

bool AlVoice::Looping() const {
    if (m_Stream) {
        return m_Stream->Looping();
    }
    ALint looping = AL_FALSE;
    alGetSourcei(m_Source, AL_LOOPING, &looping);
    return looping == AL_TRUE;
}

void AlVoice::Begin(const PlayOptions& options, std::uint64_t order) {
    // Also clears a fade in progress; the gain that `Stop` set to zero is replaced by the new
    // sound's volume below.
    Cut();
    ++m_Generation;
    m_StartOrder = order;
    SetVolume(options.Volume);
    SetPitch(options.Pitch);
}

std::uint32_t AlVoice::PlayClip(ClipId id, const AlClip& clip, const PlayOptions& options, std::uint64_t order) {
    Begin(options, order);
    m_ClipId = id;
    m_Clip = clip;
    alSourcei(m_Source, AL_LOOPING, options.Loop ? AL_TRUE : AL_FALSE);
    alSourcei(m_Source, AL_BUFFER, static_cast<ALint>(clip.Buffer));
    alSourcePlay(m_Source);
    return m_Generation;
}

std::uint32_t AlVoice::PlayStream(SoundFileReader reader, const AudioSettings& settings, const PlayOptions& options,
                                  std::uint64_t order) {
    Begin(options, order);
    // A stream loops in its decoder. If the source itself looped, it would repeat its queue and
    // never report a buffer as processed, and nothing could be refilled.
    alSourcei(m_Source, AL_LOOPING, AL_FALSE);
    // The constructor already decodes and queues the first buffers, so the source has something to
    // play right after.
    m_Stream = std::make_unique<AlStream>(std::move(reader), m_Source, settings.StreamBufferFrames,
                                          settings.StreamBufferCount, options.Loop);
    m_StreamPaused = false;
    alSourcePlay(m_Source);
    return m_Generation;
}

void AlVoice::SetVolume(float volume) {
    alSourcef(m_Source, AL_GAIN, AlVoiceDetail::ClampVolume(volume));
}

void AlVoice::SetPitch(float pitch) {
    alSourcef(m_Source, AL_PITCH, AlVoiceDetail::ClampPitch(pitch));
}

void AlVoice::SetLooping(bool loop) {
    if (m_Stream) {
        m_Stream->SetLooping(loop);
    } else if (m_ClipId.IsValid()) {
        alSourcei(m_Source, AL_LOOPING, loop ? AL_TRUE : AL_FALSE);
    }
}

void AlVoice::Stop() {
    // Only an audible sound needs the ramp; a paused or ended one, or a second stop during the
    // fade, is cut directly.
    if (m_Fading || State() != VoiceState::Playing) {
        Cut();
        return;
    }
    // The mixer glides from one gain to the next over its first samples; the source stops once it has played on
    // past the ramp.
    m_FadeFrom = PlayedSeconds();
    m_Fading = true;
    ++m_Generation;
    alSourcef(m_Source, AL_GAIN, 0.0f);
}

// Reads the offset without asking `State`, which says stopped during a fade while the source is in
// fact still running.
double AlVoice::PlayedSeconds() const {
    if (m_Stream) {
        return m_Stream->Position();
    }
    if (m_Clip.SampleRate <= 0) {
        return 0.0;
    }
    ALint offset = 0;
    alGetSourcei(m_Source, AL_SAMPLE_OFFSET, &offset);
    return static_cast<double>(offset) / m_Clip.SampleRate;
}

void AlVoice::Cut() {
    m_Fading = false;
    m_Stream.reset();
    alSourceStop(m_Source);
    // OpenAL refuses to delete a buffer that is attached to a source, so a clip can be freed only
    // after this.
    alSourcei(m_Source, AL_BUFFER, 0);
    m_ClipId = {};
    m_Clip = {};
}

void AlVoice::Pause() {
    if (State() != VoiceState::Playing) {
        return;
    }
    // A stream's pause is kept in a flag because the source can't tell it reliably: seeking while
    // paused rewinds the source, yet the voice must still read as paused.
    m_StreamPaused = m_Stream != nullptr;
    alSourcePause(m_Source);
}

void AlVoice::Resume() {
    if (State() != VoiceState::Paused) {
        return;
    }
    m_StreamPaused = false;
    alSourcePlay(m_Source);
}

VoiceState AlVoice::State() const {
    if (m_Fading) {
        return VoiceState::Stopped;
    }
    if (m_Stream) {
        if (m_StreamPaused) {
            return VoiceState::Paused;
        }
        // A stopped source alone doesn't mean the end, as it may only have run dry. The stream is
        // over once the decoder has also reached its end.
        const bool drained =
            m_Stream->ReachedEnd() && (!m_Stream->HasQueued() || AlVoiceDetail::SourceState(m_Source) == AL_STOPPED);
        return drained ? VoiceState::Stopped : VoiceState::Playing;
    }
    if (!m_ClipId.IsValid()) {
        return VoiceState::Stopped;
    }
    switch (AlVoiceDetail::SourceState(m_Source)) {
    case AL_PLAYING:
        return VoiceState::Playing;
    case AL_PAUSED:
        return VoiceState::Paused;
    default:
        return VoiceState::Stopped;
    }
}

double AlVoice::Position() const {
    if (m_Stream) {
        return m_Stream->Position();
    }
    if (State() == VoiceState::Stopped || m_Clip.SampleRate <= 0) {
        return 0.0;
    }
    ALint offset = 0;
    alGetSourcei(m_Source, AL_SAMPLE_OFFSET, &offset);
    return static_cast<double>(offset) / m_Clip.SampleRate;
}

void AlVoice::SetPosition(double seconds) {
    const VoiceState state = State();
    if (state == VoiceState::Stopped) {
        return;
    }
    if (m_Stream) {
        m_Stream->Seek(seconds);
        if (state == VoiceState::Playing) {
            alSourcePlay(m_Source);
        }
        return;
    }
    std::int64_t frame = std::max<std::int64_t>(std::llround(seconds * m_Clip.SampleRate), 0);
    // An offset must lie inside the clip. With 44100 frames at 44100 Hz, seeking to 2.5 s asks for
    // frame 110250: a loop lands on 22050, half a second in, while a single play stops at the last
    // frame, 44099.
    frame = Looping() ? frame % m_Clip.Frames : std::min(frame, m_Clip.Frames - 1);
    alSourcei(m_Source, AL_SAMPLE_OFFSET, static_cast<ALint>(frame));
}

void AlVoice::Update() {
    if (m_Fading) {
        double played = PlayedSeconds() - m_FadeFrom;
        if (played < 0 && m_Clip.SampleRate > 0 && m_Clip.Frames > 0) {
            // A loop came round to its start.
            played += static_cast<double>(m_Clip.Frames) / m_Clip.SampleRate;
        }
        if (played >= STOP_RAMP_SECONDS || played < 0 || AlVoiceDetail::SourceState(m_Source) != AL_PLAYING) {
            Cut();
        } else if (m_Stream) {
            m_Stream->Refill();
        }
        return;
    }
    if (!m_Stream) {
        return;
    }
    // Paused streams are refilled too, but must return before the restart below, which would set
    // them playing again.
    m_Stream->Refill();
    if (m_StreamPaused) {
        return;
    }
    // Nothing queued even after a refill means the decoder has no more to give. With neither
    // stream nor clip, the voice reads as stopped.
    if (!m_Stream->HasQueued()) {
        m_Stream.reset();
        return;
    }
    // A frame long enough to drain the queue stops the source; carry on from where the queue now starts.
    if (AlVoiceDetail::SourceState(m_Source) != AL_PLAYING) {
        alSourcePlay(m_Source);
    }
}

} // namespace Platform
