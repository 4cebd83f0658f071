/*
 * Ties the name "AudioSource" to its class in the registry passed in.
 */
#include "engine/audio/AudioComponents.h"

#include "engine/audio/AudioSource.h"
#include "engine/data/ComponentRegistry.h"

namespace Engine {

void RegisterAudioComponents(ComponentRegistry& registry) {
    registry.Register<AudioSource>("AudioSource");
}

} // namespace Engine
