#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Runtime.h"
#include "engine/data/AssetPaths.h"
#include "engine/data/ComponentRegistry.h"
#include "engine/data/Fields.h"

namespace Engine {

struct ParsedDataFile;

/// Builds objects from the data files under the asset folders: object templates ("Prefabs/UI/MainHubPrefab"
/// reads Prefabs/UI/MainHubPrefab.xml) and scenes ("GlobalScene" reads Scenes/GlobalScene.xml).
/// Every fault in a file is logged as an error that names the file and line.
class DataLoader final : public SceneSource {
public:
    using AssetCheck = std::function<bool(AssetKind, std::string_view)>;

    DataLoader(Runtime& runtime, const ComponentRegistry& registry, const AssetPaths& paths);
    ~DataLoader() override;

    /// Decides whether an asset name used in data exists (sprites, sounds, text keys...). Unset: all exist.
    void SetAssetCheck(AssetCheck check) { m_AssetCheck = std::move(check); }

    bool HasTemplate(std::string_view name) const;
    /// A new instance of a template under `parent` (or a root of the active scene), with its creation
    /// hooks run; null when the template does not exist or cannot be read.
    Object* Instantiate(std::string_view name, Object* parent = nullptr);
    /// As `Instantiate`, as a root of a given scene.
    Object* InstantiateInScene(std::string_view name, Scene& scene);

    bool HasScene(std::string_view name) const;
    bool BuildScene(std::string_view name, Scene& scene) override;

    /// Errors reported since the loader was made; a test of all assets expects none.
    int ErrorCount() const { return m_Errors; }

    static std::string TemplateFile(std::string_view name) { return std::string(name) + ".xml"; }
    static std::string SceneFile(std::string_view name) { return "Scenes/" + std::string(name) + ".xml"; }

private:
    struct Build;
    struct FieldEntry;
    struct Walker;
    class Reader;

    const ParsedDataFile* Load(const std::string& file) const;
    Object* BuildTemplate(const std::string& name, Object* parent, Scene& scene, Build& build);
    void Finish(Build& build);

    Runtime& m_Runtime;
    const ComponentRegistry& m_Registry;
    const AssetPaths& m_Paths;
    AssetCheck m_AssetCheck;
    mutable std::map<std::string, std::unique_ptr<ParsedDataFile>, std::less<>> m_Files;
    mutable int m_Errors = 0;
};

} // namespace Engine
