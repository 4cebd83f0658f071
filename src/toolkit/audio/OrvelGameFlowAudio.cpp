/*
 * Plays one sound at the start of a level and another at its completion, driven by the events of a
 * controller on the same object. OnStart records which events object it subscribed to, and
 * OnDestroy compares against that record before it unsubscribes. Both handlers go through the
 * audio manager and do nothing when there is none.
 */
#include "toolkit/audio/OrvelGameFlowAudio.h"

#include "engine/core/Object.h"
#include "engine/data/Fields.h"
#include "toolkit/audio/AudioManager.h"

namespace Orvel {

void OrvelGameFlowAudio::DescribeFields(Engine::Fields& fields) {
    fields.Optional("LevelStartAudio", m_LevelStartAudio);
    fields.Optional("LevelCompleteAudio", m_LevelCompleteAudio);
}

void OrvelGameFlowAudio::OnStart() {
    m_GameController = GetObject().GetComponent<IGameLevelEventsHolder>();
    if (m_GameController != nullptr) {
        m_GameControllerOwner = dynamic_cast<Engine::Component*>(m_GameController);
        m_BoundEvents = m_GameController->GameLevelEvents();
    }
    if (m_BoundEvents != nullptr) {
        m_BoundEvents->OnLevelStart.AddListener({this, &OrvelGameFlowAudio::HandleOnLevelStart});
        m_BoundEvents->OnLevelComplete.AddListener({this, &OrvelGameFlowAudio::HandleOnLevelComplete});
    }
    // Called directly so that the start sound is played once on start-up without waiting for an
    // event, even if no controller was found.
    HandleOnLevelStart();
}

void OrvelGameFlowAudio::HandleOnLevelStart() {
    if (AudioManager* audio = AudioManager::Instance()) {
        audio->PlaySound(m_LevelStartAudio, false);
    }
}

void OrvelGameFlowAudio::HandleOnLevelComplete(int /*level*/) {
    if (AudioManager* audio = AudioManager::Instance()) {
        audio->PlaySound(m_LevelCompleteAudio, false);
    }
}

// The order of the tests matters: the owner handle must show that the controller is alive before
// GameLevelEvents is called on it. The recorded events pointer is compared first and used for
// unbinding just when it matches.
void OrvelGameFlowAudio::OnDestroy() {
    // The game instance may have gone with its game; unbind only from the one the controller still holds.
    if (m_BoundEvents != nullptr && m_GameControllerOwner && m_GameController->GameLevelEvents() == m_BoundEvents) {
        m_BoundEvents->OnLevelStart.RemoveListener({this, &OrvelGameFlowAudio::HandleOnLevelStart});
        m_BoundEvents->OnLevelComplete.RemoveListener({this, &OrvelGameFlowAudio::HandleOnLevelComplete});
    }
    if (AudioManager* audio = AudioManager::Existing()) {
        audio->StopSound(m_LevelStartAudio);
        audio->StopSound(m_LevelCompleteAudio);
    }
}

} // namespace Orvel
