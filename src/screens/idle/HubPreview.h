#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/data/Fields.h"

namespace Orvel {

/// The developer's view of the hub on its own: it starts the app's managers, opens the hub's panels as the hub
/// state does and, when asked, one level menu over them. No screen of the game reaches it; its scene is for the
/// driver (`orvel-drive --scene HubPreview`).
class HubPreview : public Engine::Component {
public:
    void DescribeFields(Engine::Fields& fields) override;

protected:
    void OnStart() override;

private:
    /// A level menu's panel name, or empty.
    std::string m_Menu;
};

} // namespace Orvel
