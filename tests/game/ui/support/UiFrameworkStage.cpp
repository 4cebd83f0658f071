/*
 * Assembles a complete interface around a runtime for tests and takes it apart again. The three
 * constructors differ in the saved preferences and the GPU, then share Build, which registers
 * component types, connects services and systems, loads sprites and creates the localization,
 * canvas and manager. Build's order matters, since later steps use what earlier ones made. The
 * destructor disconnects the runtime and the process-wide save manager from members that are about
 * to go.
 */
#include "game/ui/support/UiFrameworkStage.h"

#include <filesystem>

#include "engine/render/RenderComponents.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiComponents.h"
#include "engine/ui/UiControls.h"
#include "engine/ui/UiVisualComponents.h"
#include "platform/gpu/NullGpu.h"
#include "toolkit/ToolkitComponents.h"
#include "toolkit/core/Statics.h"
#include "toolkit/localization/LocalizationManager.h"
#include "toolkit/save/SaveManager.h"
#include "ui/UiFrameworkComponents.h"
#include "ui/layers/UICanvas.h"
#include "ui/panels/UIManager.h"

namespace UiFrameworkTests {

// Resetting here as well as at the end keeps state left by an earlier test out of this one. The
// member is declared first, so this runs before the other members are built and its destructor
// after they are gone.
Stage::StaticsReset::StaticsReset() {
    ZarnTools::ResetStatics();
}

Stage::StaticsReset::~StaticsReset() {
    ZarnTools::ResetStatics();
}

Stage::Stage()
    : m_OwnGpu(std::make_unique<Platform::NullGpu>()), m_Loader(m_Runtime, m_Registry, m_Paths), m_Animations(m_Paths),
      m_Layout(m_Runtime) {
    Build(*m_OwnGpu, nullptr, false);
}

Stage::Stage(Platform::PreferenceValues saved)
    : m_Store(std::move(saved)), m_OwnGpu(std::make_unique<Platform::NullGpu>()),
      m_Loader(m_Runtime, m_Registry, m_Paths), m_Animations(m_Paths), m_Layout(m_Runtime) {
    Build(*m_OwnGpu, nullptr, false);
}

// Draws on the caller's GPU, which must outlive the stage because the renderer keeps working with
// it. The stage's own GPU pointer stays null.
Stage::Stage(Platform::Gpu& gpu, const Platform::Window* window)
    : m_Loader(m_Runtime, m_Registry, m_Paths), m_Animations(m_Paths), m_Layout(m_Runtime) {
    Build(gpu, window, true);
}

// The pixels flag is false for the GPU that draws nothing. Sprites are then still known by name,
// but the atlas is built without pixels or mipmaps.
void Stage::Build(Platform::Gpu& gpu, const Platform::Window* window, bool pixels) {
    const std::filesystem::path data(ORVEL_TEST_DATA);
    m_Paths.AddRoot(data / ".." / ".." / "assets");
    m_Paths.AddRoot(std::filesystem::path(ORVEL_TEST_SPRITES).parent_path());
    m_Paths.AddRoot(data);
    // The store is connected before any object is created, so nothing built below starts against
    // another store.
    ZarnTools::SaveManager::Get().SetStore(&m_Store);

    Engine::RegisterUiCoreComponents(m_Registry);
    Engine::RegisterUiControlComponents(m_Registry);
    Engine::RegisterUiVisualComponents(m_Registry);
    Engine::RegisterRenderComponents(m_Registry);
    ZarnTools::RegisterToolkitComponents(m_Registry);
    Orvel::RegisterUiFrameworkComponents(m_Registry);

    m_Runtime.SetService<Engine::DataLoader>(&m_Loader);
    m_Runtime.SetService<Engine::AnimatorLibrary>(&m_Animations);
    m_Services.Loader = &m_Loader;
    m_Services.Paths = &m_Paths;
    m_Runtime.AddSystem(m_Services);
    m_Runtime.AddSystem(m_Layout);

    // The renderer comes first because loading the atlas and storing text textures both need it.
    m_Renderer = std::make_unique<Engine::Renderer>(m_Runtime, gpu, window);
    Engine::SpriteAtlasSettings settings;
    settings.pixels = pixels;
    settings.mipmaps = pixels;
    settings.cacheFolder = std::filesystem::path(ORVEL_TEST_SPRITES).parent_path().parent_path() / "test-atlas-cache";
    m_Sprites = std::make_unique<Engine::SpriteAtlasLibrary>(settings);
    m_Sprites->Load(m_Paths, *m_Renderer);
    m_Runtime.SetService<Engine::SpriteLibrary>(m_Sprites.get());
    m_Text.SetTextureStore(m_Renderer.get());
    m_Runtime.SetService<Engine::UiTextService>(&m_Text);

    Engine::Object& localization = m_Runtime.CreateObject("Localization");
    // Wiring stays open while the language file is assigned, so the component already has it when
    // wiring finishes.
    localization.BeginWiring();
    m_Localization = &localization.AddComponent<Orvel::LocalizationManager>();
    m_Localization->SetLanguageAssets({{"Localization/UiFramework.tsv"}});
    localization.FinishWiring();

    m_Canvas = &m_Runtime.CreateObject("Canvas");
    m_Canvas->AddComponent<Engine::RectTransform>();
    m_Canvas->AddComponent<Engine::Canvas>();
    m_Canvas->AddComponent<Orvel::UICanvas>();
    // Fetched once the canvas exists, and followed by one frame, so a test begins with a scene
    // that has already stepped.
    m_Manager = Orvel::UIManager::Instance();
    Frames(1);
}

Stage::~Stage() {
    // The runtime is declared before the text service and the sprites and so outlives them. Its
    // pointers to them are cleared before they are destroyed.
    m_Runtime.SetService<Engine::UiTextService>(nullptr);
    m_Runtime.SetService<Engine::SpriteLibrary>(nullptr);
    m_Text.SetTextureStore(nullptr);
    // Released before the renderer it was loaded with.
    m_Sprites.reset();
    // Both systems are members destroyed before the runtime, so they are taken out of it first.
    m_Runtime.RemoveSystem(m_Layout);
    m_Runtime.RemoveSystem(m_Services);
    m_Renderer.reset();
    // The save manager is shared by the process, while the store dies with this stage.
    ZarnTools::SaveManager::Get().SetStore(nullptr);
}

void Stage::CheckAssets() {
    // The check looks at sprites, templates and two font names; an asset of another kind passes
    // unchecked. It captures the stage, whose loader holds it.
    m_Loader.SetAssetCheck([this](Engine::AssetKind kind, std::string_view name) {
        switch (kind) {
        case Engine::AssetKind::Sprite:
            return m_Sprites->Has(name);
        case Engine::AssetKind::Template:
            return m_Loader.HasTemplate(name);
        case Engine::AssetKind::Font:
            return name == "Lato" || name == "Vollkorn";
        default:
            return true;
        }
    });
}

// Without a parent the new object goes under the stage's canvas.
Engine::Object* Stage::Instantiate(std::string_view name, Engine::Object* parent) {
    return m_Loader.Instantiate(name, parent != nullptr ? parent : m_Canvas);
}

void Stage::Frames(int count) {
    for (int i = 0; i < count; ++i) {
        m_Runtime.Step(FRAME);
    }
}

} // namespace UiFrameworkTests
