/*
 * Keeps the list of flowcharts that can be spawned, builds them from templates beneath the
 * manager's object and destroys them by name. A spawn looks the name up in the registry,
 * instantiates the template, names the object after the request and remembers a handle to it;
 * destroying and the active check then search those handles by object name. The first manager
 * created registers itself as the shared instance.
 */
#include "shell/tutorials/FlowchartsManager.h"

#include <algorithm>

#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "engine/data/DataLoader.h"
#include "platform/log/Log.h"

namespace Orvel {

namespace {
FlowchartsManager* g_FlowchartsManager = nullptr;
}

std::string FlowchartDefinition::FlowchartName() const {
    const std::string& path = FlowchartPrefab.value;
    const auto slash = path.find_last_of('/');
    // "tutorials/Intro" gives "Intro"; a path without a slash is the name itself.
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

const FlowchartDefinition* FlowchartRegistry::GetFlowchart(std::string_view name) const {
    for (const FlowchartDefinition& definition : m_Flowcharts) {
        if (definition.FlowchartName() == name) {
            // Points into the vector, so it is valid only until the list is changed or rebuilt.
            return &definition;
        }
    }
    Log::Warning("Cannot find flowchart with name : {}", name);
    return nullptr;
}

FlowchartsManager::~FlowchartsManager() {
    // A duplicate that is destroyed must not unregister the manager that came first.
    if (g_FlowchartsManager == this) {
        g_FlowchartsManager = nullptr;
    }
}

FlowchartsManager* FlowchartsManager::Instance() {
    return g_FlowchartsManager;
}

void FlowchartsManager::DescribeFields(Engine::Fields& fields) {
    std::vector<Engine::TemplateName> flowcharts;
    // Fields are described as a plain list of templates. Filling it from the registry first keeps
    // the current entries if the call leaves the list untouched.
    for (const FlowchartDefinition& definition : m_FlowchartRegistry.m_Flowcharts) {
        flowcharts.push_back(definition.FlowchartPrefab);
    }
    fields.Optional("FlowchartRegistry", flowcharts);
    m_FlowchartRegistry.m_Flowcharts.clear();
    for (Engine::TemplateName& prefab : flowcharts) {
        m_FlowchartRegistry.m_Flowcharts.push_back({std::move(prefab)});
    }
}

void FlowchartsManager::OnCreate() {
    if (g_FlowchartsManager == nullptr) {
        g_FlowchartsManager = this;
    } else if (g_FlowchartsManager != this) {
        Log::Warning("Warrning: duplicating FlowchartsManager");
    }
}

Engine::Object* FlowchartsManager::SpawnFlowchart(std::string_view name) {
    const FlowchartDefinition* definition = m_FlowchartRegistry.GetFlowchart(name);
    if (definition == nullptr) {
        return nullptr;
    }
    Engine::DataLoader* loader = GetRuntime().GetService<Engine::DataLoader>();
    Engine::Object* flowchart =
        loader != nullptr ? loader->Instantiate(definition->FlowchartPrefab.value, &GetObject()) : nullptr;
    if (flowchart == nullptr) {
        Log::Error("The flowchart {} could not be built from {}", name, definition->FlowchartPrefab.value);
        return nullptr;
    }
    // Later look-ups compare the object's name, so it has to equal the name that was asked for.
    flowchart->SetName(std::string(name));
    m_ActiveFlowcharts.emplace_back(*flowchart);
    return flowchart;
}

void FlowchartsManager::DestroyFlowchart(std::string_view name) {
    for (auto it = m_ActiveFlowcharts.begin(); it != m_ActiveFlowcharts.end(); ++it) {
        Engine::Object* flowchart = it->Get();
        if (flowchart != nullptr && !flowchart->IsDestroying() && flowchart->Name() == name) {
            // Erasing invalidates the iterator, hence the pointer taken beforehand and the return
            // straight after. Of two flowcharts with one name, the earlier spawned goes.
            m_ActiveFlowcharts.erase(it);
            flowchart->Destroy();
            return;
        }
    }
    Log::Warning("No flowchart named {} to destroy", name);
}

bool FlowchartsManager::IsFlowchartActive(std::string_view name) const {
    return std::any_of(m_ActiveFlowcharts.begin(), m_ActiveFlowcharts.end(), [name](const auto& handle) {
        const Engine::Object* flowchart = handle.Get();
        return flowchart != nullptr && !flowchart->IsDestroying() && flowchart->Name() == name;
    });
}

} // namespace Orvel
