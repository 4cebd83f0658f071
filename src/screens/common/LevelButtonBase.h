#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/data/Fields.h"

namespace Engine {
class RectTransform;
class Object;
} // namespace Engine

namespace Orvel {

/// The base of the level menus' buttons: its visible parts can be switched off while the button keeps its place.
class LevelButtonBase : public Engine::Component {
public:
    void DescribeFields(Engine::Fields& fields) override;

    /// The button's own rectangle, found once and kept.
    Engine::RectTransform* RectTransform();
    /// Switches each of the button's contents, never the button itself, so that its list keeps its layout.
    void SetContentsActive(bool enabled);

protected:
    std::vector<Engine::Handle<Engine::Object>> m_Contents;

private:
    Engine::Handle<Engine::RectTransform> m_RectTransform;
};

} // namespace Orvel
