/*
 * Ties two sounds to the events of a star component on the same object. OnStart subscribes, the
 * start event begins the loop and keeps its source, and the completion event stops that source
 * before the strike plays. OnDestroy undoes both the subscriptions and the sounds.
 */
#include "toolkit/audio/FilledStarAudio.h"

#include "engine/core/Object.h"
#include "engine/data/Fields.h"
#include "toolkit/audio/AudioManager.h"

namespace Orvel {

void FilledStarAudio::DescribeFields(Engine::Fields& fields) {
    fields.Optional("StarFillEndAudioClip", m_StarFillEndAudioClip);
}

void FilledStarAudio::OnStart() {
    m_FilledStarComponent = GetObject().GetComponent<IFilledStarEvents>();
    if (m_FilledStarComponent == nullptr) {
        return;
    }
    // The interface pointer cannot tell when its object is gone, so the same object is also held
    // as a component through a handle.
    m_FilledStarOwner = dynamic_cast<Engine::Component*>(m_FilledStarComponent);
    m_FilledStarComponent->OnAnimationStart.AddListener({this, &FilledStarAudio::HandleAnimationStart});
    m_FilledStarComponent->OnAnimationComplete.AddListener({this, &FilledStarAudio::HandleAnimationComplete});
}

void FilledStarAudio::HandleAnimationStart() {
    if (AudioManager* audio = AudioManager::Instance()) {
        m_FillLoopSource = audio->PlaySound(m_StarFillLoop, true);
    }
}

void FilledStarAudio::HandleAnimationComplete() {
    if (m_FillLoopSource) {
        m_FillLoopSource->Stop();
    }
    if (AudioManager* audio = AudioManager::Instance()) {
        audio->PlaySound(m_StarFillEndAudioClip, false);
    }
}

void FilledStarAudio::OnDestroy() {
    // The handle is tested before the raw pointer is used, because the star may be destroyed
    // before this component.
    if (m_FilledStarComponent != nullptr && m_FilledStarOwner) {
        m_FilledStarComponent->OnAnimationStart.RemoveListener({this, &FilledStarAudio::HandleAnimationStart});
        m_FilledStarComponent->OnAnimationComplete.RemoveListener({this, &FilledStarAudio::HandleAnimationComplete});
    }
    // The star may go away in mid-fill, with no completion event to end the loop.
    if (m_FillLoopSource) {
        m_FillLoopSource->Stop();
    }
    if (AudioManager* audio = AudioManager::Existing()) {
        audio->StopSound(m_StarFillLoop);
        audio->StopSound(m_StarFillEndAudioClip);
    }
}

} // namespace Orvel
