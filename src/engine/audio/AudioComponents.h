#pragma once

namespace Engine {

class ComponentRegistry;

/// Makes the engine's sound components nameable in data files.
void RegisterAudioComponents(ComponentRegistry& registry);

} // namespace Engine
