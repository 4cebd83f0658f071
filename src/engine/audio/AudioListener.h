#pragma once

namespace Engine {

class Runtime;

/// The one listener of the game's sound: its volume scales everything the runtime's sound device plays.
class AudioListener {
public:
    /// 1 when the runtime has no sound device.
    static float Volume(const Runtime& runtime);
    /// 0 to 1; nothing happens without a sound device.
    static void SetVolume(Runtime& runtime, float volume);
};

} // namespace Engine
