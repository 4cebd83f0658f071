/*
 * Plays rumble through SDL's haptic subsystem. The constructor starts the subsystem and keeps the
 * first device that can rumble; without one, later calls return at once.
 */
#include <SDL.h>

#include "platform/haptics/Haptics.h"
#include "platform/log/Log.h"

namespace Platform {

SdlHaptics::SdlHaptics() {
    if (SDL_InitSubSystem(SDL_INIT_HAPTIC) != 0) {
        return;
    }
    m_SubsystemStarted = true;
    for (int i = 0; i < SDL_NumHaptics() && m_Device == nullptr; ++i) {
        SDL_Haptic* device = SDL_HapticOpen(i);
        if (device == nullptr) {
            continue;
        }
        // Support alone is not enough: SDL plays a rumble only after its effect has been
        // initialised on the device.
        if (SDL_HapticRumbleSupported(device) == SDL_TRUE && SDL_HapticRumbleInit(device) == 0) {
            m_Device = device;
            Log::Info("Rumble on {}", SDL_HapticName(i) != nullptr ? SDL_HapticName(i) : "a haptic device");
        } else {
            SDL_HapticClose(device);
        }
    }
}

SdlHaptics::~SdlHaptics() {
    if (m_Device != nullptr) {
        SDL_HapticClose(static_cast<SDL_Haptic*>(m_Device));
    }
    // Undoes only a start that succeeded, and only after the device is closed.
    if (m_SubsystemStarted) {
        SDL_QuitSubSystem(SDL_INIT_HAPTIC);
    }
}

void SdlHaptics::Vibrate(int milliseconds, int amplitude) {
    if (m_Device == nullptr || milliseconds <= 0) {
        return;
    }
    // Brings the amplitude into 1 to 255 before scaling to SDL's 0 to 1: 0 plays as 1/255, 300 as
    // 1.0.
    const int clamped = amplitude < 1 ? 1 : (amplitude > MAX_AMPLITUDE ? MAX_AMPLITUDE : amplitude);
    const float strength = static_cast<float>(clamped) / static_cast<float>(MAX_AMPLITUDE);
    SDL_HapticRumblePlay(static_cast<SDL_Haptic*>(m_Device), strength, static_cast<Uint32>(milliseconds));
}

void SdlHaptics::Cancel() {
    if (m_Device != nullptr) {
        SDL_HapticRumbleStop(static_cast<SDL_Haptic*>(m_Device));
    }
}

} // namespace Platform
