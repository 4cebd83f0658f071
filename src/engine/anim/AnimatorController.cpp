/*
 * Finds states by name and keeps controllers by file name, so that animators asking for the same
 * name share one.
 */
#include "engine/anim/AnimatorController.h"

#include "engine/data/AssetPaths.h"
#include "platform/log/Log.h"

namespace Engine {

int AnimatorController::StateIndex(std::string_view name) const {
    for (std::size_t i = 0; i < states.size(); ++i) {
        if (states[i].name == name) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

std::shared_ptr<const AnimatorController> AnimatorLibrary::Find(std::string_view name) {
    if (auto it = m_Controllers.find(name); it != m_Controllers.end()) {
        return it->second;
    }
    const std::string file = std::string(name) + ".xml";
    std::shared_ptr<const AnimatorController> controller;
    if (const auto text = m_Paths.ReadText(file)) {
        controller = AnimatorController::Parse(*text, file);
    } else {
        Log::Error("Animations: no file {}", file);
    }
    // A null result is stored too: a missing or faulty file is logged once and not tried again
    // unless Add replaces the entry.
    m_Controllers.emplace(std::string(name), controller);
    return controller;
}

// Replaces an entry of the same name; animators holding the earlier controller keep it through
// their shared pointer.
void AnimatorLibrary::Add(std::string name, std::shared_ptr<const AnimatorController> controller) {
    m_Controllers[std::move(name)] = std::move(controller);
}

} // namespace Engine
