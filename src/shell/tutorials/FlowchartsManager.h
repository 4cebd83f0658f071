#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/data/Fields.h"

namespace Orvel {

/// One flowchart the game can spawn: its object template, whose object's name is the flowchart's name.
struct FlowchartDefinition {
    Engine::TemplateName FlowchartPrefab;

    /// The name of the template's object: the template is saved under that name.
    std::string FlowchartName() const;
};

/// The flowcharts the game knows, in the author's order.
class FlowchartRegistry {
public:
    std::vector<FlowchartDefinition> m_Flowcharts;

    /// The first definition of that name; none, with a warning, when there is none.
    const FlowchartDefinition* GetFlowchart(std::string_view name) const;
};

/// Spawns tutorial flowcharts by name under its own object and destroys them by name.
class FlowchartsManager : public Engine::Component {
public:
    ~FlowchartsManager() override;

    /// The registered manager; null before one is created.
    static FlowchartsManager* Instance();

    void DescribeFields(Engine::Fields& fields) override;

    /// Builds the flowchart of that name; a name already active gets a second one. Null when the registry lacks
    /// the name or its template cannot be built.
    Engine::Object* SpawnFlowchart(std::string_view name);
    /// Destroys the first active flowchart of that name.
    void DestroyFlowchart(std::string_view name);
    bool IsFlowchartActive(std::string_view name) const;

    const FlowchartRegistry& GetRegistry() const { return m_FlowchartRegistry; }

protected:
    void OnCreate() override;

private:
    FlowchartRegistry m_FlowchartRegistry;
    std::vector<Engine::Handle<Engine::Object>> m_ActiveFlowcharts;
};

} // namespace Orvel
