#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/AnimationClip.h"

namespace Engine {

class AssetPaths;

/// A state plays its clip; a clip that plays once moves on to `next` (when set) at its end.
struct AnimatorState {
    std::string name;
    AnimationClip clip;
    std::string next;
};

/// Leaves `from` (any state when empty) for `to` when the trigger is set.
struct AnimatorTransition {
    std::string from;
    std::string trigger;
    std::string to;
};

/// States and the triggers between them, as an animation file describes them:
///
///     <Animator start="Closed">
///       <State name="Opening" next="Open">
///         <Track target="Frame" property="Scale">
///           <Key time="0" value="0.6"/>
///           <Key time="0.3" value="1" ease="OutBack"/>
///         </Track>
///       </State>
///       <Transition trigger="Open" from="Closed" to="Opening"/>
///     </Animator>
///
/// A state may say loop="true" and length="seconds"; a transition without `from` leaves any state.
struct AnimatorController {
    std::vector<AnimatorState> states;
    std::vector<AnimatorTransition> transitions;
    std::string start;

    /// -1 when there is no state of that name.
    int StateIndex(std::string_view name) const;

    /// Reads a file's text. Every fault is logged with the file and line; null when there was any.
    static std::shared_ptr<const AnimatorController> Parse(std::string_view xml, std::string_view fileName);
};

/// The animation files under the asset folders, each read once: "Animations/Popup" is Animations/Popup.xml.
class AnimatorLibrary {
public:
    explicit AnimatorLibrary(const AssetPaths& paths) : m_Paths(paths) {}

    /// Null (logged) when the file is missing or faulty.
    std::shared_ptr<const AnimatorController> Find(std::string_view name);
    /// Adds a controller under a name, as if read from a file.
    void Add(std::string name, std::shared_ptr<const AnimatorController> controller);

private:
    const AssetPaths& m_Paths;
    std::map<std::string, std::shared_ptr<const AnimatorController>, std::less<>> m_Controllers;
};

} // namespace Engine
