/*
 * Drives one main voice and a list of one-shot voices on a sound device. Play and PlayOneShot look
 * the device up and remember it beside the voice ids; later calls on those voices go to the
 * remembered device. A voice can end without a call from here, so Refresh compares the stored
 * state with the device whenever the state is asked for.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>

#include "engine/core/Runtime.h"
#include "engine/data/Fields.h"
#include "platform/audio/AudioDevice.h"

namespace Engine {

void AudioSource::DescribeFields(Fields& fields) {
    fields.Optional("Volume", m_Volume);
    fields.Optional("Pitch", m_Pitch);
    fields.Optional("Loop", m_Loop);
}

Platform::AudioDevice* AudioSource::Device() const {
    return GetRuntime().GetService<Platform::AudioDevice>();
}

void AudioSource::SetClip(std::shared_ptr<AudioClip> clip) {
    if (clip != m_Clip) {
        Stop();
        m_Clip = std::move(clip);
    }
}

void AudioSource::SetVolume(float volume) {
    m_Volume = std::clamp(volume, 0.0f, 1.0f);
    if (m_VoiceDevice != nullptr) {
        m_VoiceDevice->SetVolume(m_Voice, m_Volume);
    }
}

void AudioSource::SetPitch(float pitch) {
    m_Pitch = pitch;
    if (m_VoiceDevice != nullptr) {
        m_VoiceDevice->SetPitch(m_Voice, m_Pitch);
    }
}

void AudioSource::SetLoop(bool loop) {
    m_Loop = loop;
    if (m_VoiceDevice != nullptr && m_Clip) {
        // The clip's own loop flag counts too: clearing the source's flag leaves a looping clip
        // looping.
        m_VoiceDevice->SetLooping(m_Voice, m_Loop || m_Clip->Loops());
    }
}

Platform::VoiceId AudioSource::Start(Platform::AudioDevice& device, const AudioClip& clip,
                                     const Platform::PlayOptions& options) {
    if (clip.IsStreamed()) {
        return device.PlayStream(clip.Path(), options);
    }
    // A clip held in memory belongs to the device that loaded it.
    return clip.Device() == &device ? device.Play(clip.Id(), options) : Platform::VoiceId{};
}

void AudioSource::Play() {
    // Cuts only the main voice; one-shots already fired play on.
    if (m_VoiceDevice != nullptr) {
        m_VoiceDevice->Stop(m_Voice);
    }
    m_Voice = {};
    m_State = State::Stopped;
    Platform::AudioDevice* device = Device();
    m_VoiceDevice = device;
    if (device == nullptr || !m_Clip) {
        return;
    }
    m_Voice = Start(*device, *m_Clip, {m_Volume, m_Pitch, m_Loop || m_Clip->Loops()});
    // An invalid id means that nothing started, as with an in-memory clip loaded by another
    // device.
    m_State = m_Voice.IsValid() ? State::Playing : State::Stopped;
}

void AudioSource::Stop() {
    if (m_VoiceDevice != nullptr) {
        m_VoiceDevice->Stop(m_Voice);
        for (const Platform::VoiceId& shot : m_OneShots) {
            m_VoiceDevice->Stop(shot);
        }
    }
    m_OneShots.clear();
    m_Voice = {};
    m_State = State::Stopped;
}

void AudioSource::Pause() {
    // The query refreshes the state first, so a voice that has just ended is not marked as paused.
    if (IsPlaying()) {
        m_VoiceDevice->Pause(m_Voice);
        m_State = State::Paused;
    }
}

void AudioSource::UnPause() {
    if (IsPaused()) {
        m_VoiceDevice->Resume(m_Voice);
        m_State = State::Playing;
    }
}

// A playing voice found stopped becomes Ended, for which Time gives the clip's length; a paused
// one becomes Stopped, at 0. Only Play leads to Playing, after setting the device, so the pointer
// needs no check here.
void AudioSource::Refresh() const {
    if ((m_State == State::Playing || m_State == State::Paused) &&
        m_VoiceDevice->State(m_Voice) == Platform::VoiceState::Stopped) {
        m_State = m_State == State::Playing ? State::Ended : State::Stopped;
    }
}

bool AudioSource::IsPlaying() const {
    Refresh();
    return m_State == State::Playing;
}

bool AudioSource::IsPaused() const {
    Refresh();
    return m_State == State::Paused;
}

void AudioSource::PlayOneShot(const std::shared_ptr<AudioClip>& clip, float volumeScale) {
    Platform::AudioDevice* device = Device();
    if (device == nullptr || !clip) {
        return;
    }
    // The main voice and the one-shots share one remembered device, so both are stopped before it
    // changes.
    if (m_VoiceDevice != device) {
        Stop();
        m_VoiceDevice = device;
    }
    // Finished shots are dropped here, which keeps the list from growing with every shot fired.
    std::erase_if(m_OneShots, [device](const Platform::VoiceId& shot) { return !device->IsPlaying(shot); });
    // A volume of 0.5 with a scale of 3 gives 1.5, clamped to 1. Later changes of volume or pitch
    // do not reach a running shot.
    const Platform::VoiceId shot = Start(*device, *clip, {std::clamp(m_Volume * volumeScale, 0.0f, 1.0f), m_Pitch});
    if (shot.IsValid()) {
        m_OneShots.push_back(shot);
    }
}

double AudioSource::Time() const {
    Refresh();
    switch (m_State) {
    case State::Playing:
    case State::Paused:
        return m_VoiceDevice->Position(m_Voice);
    case State::Ended:
        return m_Clip ? m_Clip->Length() : 0.0;
    case State::Stopped:
        break;
    }
    return 0.0;
}

void AudioSource::SetTime(double seconds) {
    Refresh();
    if (m_State == State::Playing || m_State == State::Paused) {
        m_VoiceDevice->SetPosition(m_Voice, seconds);
    }
}

void AudioSource::OnDestroy() {
    Stop();
}

} // namespace Engine
