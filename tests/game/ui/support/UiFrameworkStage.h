#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/anim/AnimatorController.h"
#include "engine/core/Runtime.h"
#include "engine/data/AssetPaths.h"
#include "engine/data/ComponentRegistry.h"
#include "engine/data/DataLoader.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteAtlasLibrary.h"
#include "engine/ui/UiLayout.h"
#include "engine/ui/UiTextService.h"
#include "platform/gpu/Gpu.h"
#include "platform/store/MemoryPreferenceStore.h"
#include "toolkit/core/ToolkitServices.h"

namespace Orvel {
class LocalizationManager;
class UIManager;
} // namespace Orvel

namespace UiFrameworkTests {

constexpr float FRAME = 1.0f / 60;

/// The game's interface as it runs: its assets and sprites, the fonts, the test language file, the UI manager on a
/// portrait canvas, and a renderer (on a GPU that draws nothing unless a real one is given).
class Stage {
public:
    Stage();
    /// A stage whose store starts with what an earlier run saved.
    explicit Stage(Platform::PreferenceValues saved);
    explicit Stage(Platform::Gpu& gpu, const Platform::Window* window = nullptr);
    ~Stage();
    Stage(const Stage&) = delete;
    Stage& operator=(const Stage&) = delete;

    Engine::Runtime& Runtime() { return m_Runtime; }
    Platform::MemoryPreferenceStore& Store() { return m_Store; }
    Engine::DataLoader& Loader() { return m_Loader; }
    /// Where a test registers the component types of the screens it builds, before it builds them.
    Engine::ComponentRegistry& Registry() { return m_Registry; }
    Engine::Renderer& Renderer() { return *m_Renderer; }
    Engine::SpriteAtlasLibrary& Sprites() { return *m_Sprites; }
    Orvel::LocalizationManager& Localization() { return *m_Localization; }
    Orvel::UIManager& Manager() { return *m_Manager; }
    Engine::Object& Canvas() { return *m_Canvas; }

    /// Checks that the data names only sprites, templates and fonts that exist.
    void CheckAssets();
    Engine::Object* Instantiate(std::string_view name, Engine::Object* parent = nullptr);
    void Frames(int count);
    void Seconds(float seconds) { Frames(static_cast<int>(seconds / FRAME + 0.5f)); }

private:
    void Build(Platform::Gpu& gpu, const Platform::Window* window, bool pixels);

    struct StaticsReset {
        StaticsReset();
        ~StaticsReset();
    } m_Statics;
    Platform::MemoryPreferenceStore m_Store;
    Engine::AssetPaths m_Paths;
    Engine::ComponentRegistry m_Registry;
    std::unique_ptr<Platform::Gpu> m_OwnGpu;
    Engine::Runtime m_Runtime;
    Engine::DataLoader m_Loader;
    Engine::AnimatorLibrary m_Animations;
    ZarnTools::ToolkitServices m_Services;
    Engine::UiLayoutSystem m_Layout;
    std::unique_ptr<Engine::Renderer> m_Renderer;
    std::unique_ptr<Engine::SpriteAtlasLibrary> m_Sprites;
    Engine::UiTextService m_Text;
    Orvel::LocalizationManager* m_Localization = nullptr;
    Orvel::UIManager* m_Manager = nullptr;
    Engine::Object* m_Canvas = nullptr;
};

} // namespace UiFrameworkTests
