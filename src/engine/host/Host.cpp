/*
 * Assembles the engine around one window and drives it frame by frame. The constructor makes the
 * devices first, then the runtime, then the systems and services that are registered with it as
 * raw pointers or references while the host owns them. Run paces the loop and calls Frame, which
 * passes window events through Handle into the runtime, steps it, updates audio and presents.
 * Shutdown takes the parts down in an order that respects those borrowed pointers; as it destroys
 * the runtime, Frame and Handle must not be called after it.
 */
#include "engine/host/Host.h"

#include <chrono>
#include <thread>

#include "engine/anim/AnimatorController.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteAtlasLibrary.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/UiLayout.h"
#include "engine/ui/UiTextService.h"
#include "platform/audio/AudioDevice.h"
#include "platform/audio/NullAudioDevice.h"
#include "platform/clock/Clock.h"
#include "platform/gpu/GlesGpu.h"
#include "platform/gpu/NullGpu.h"
#include "platform/image/Png.h"
#include "platform/log/Log.h"
#include "platform/window/NullWindow.h"
#include "platform/window/SdlWindow.h"

namespace Engine {
namespace HostInput {

// The switch has no default, so a compiler can warn when a platform key lacks a case. The last
// return is reached just for a value outside the listed ones.
Key ToEngineKey(Platform::Key key) {
    switch (key) {
    case Platform::Key::Back:
        return Key::Back;
    case Platform::Key::P:
        return Key::P;
    case Platform::Key::Enter:
        return Key::Enter;
    case Platform::Key::Backspace:
        return Key::Backspace;
    case Platform::Key::Delete:
        return Key::Delete;
    case Platform::Key::Left:
        return Key::Left;
    case Platform::Key::Right:
        return Key::Right;
    case Platform::Key::Home:
        return Key::Home;
    case Platform::Key::End:
        return Key::End;
    case Platform::Key::Tab:
        return Key::Tab;
    }
    return Key::Back;
}

} // namespace HostInput

Host::Host(HostOptions options) : m_Options(std::move(options)) {
    // A clock from the options is borrowed and must outlive the runtime; otherwise the host owns a
    // system clock. Later code uses m_Clock and need not know which it is.
    if (m_Options.clock != nullptr) {
        m_Clock = m_Options.clock;
    } else {
        m_OwnClock = std::make_unique<Platform::SystemClock>();
        m_Clock = m_OwnClock.get();
    }

    Platform::WindowOptions windowOptions;
    windowOptions.title = m_Options.title;
    windowOptions.logicalHeight = m_Options.screenHeight;
    windowOptions.headless = m_Options.headless;
    windowOptions.windowScale = m_Options.headless ? m_Options.headlessScale : windowOptions.windowScale;
    if (m_Options.graphics) {
        m_Window = Platform::SdlWindow::Create(windowOptions);
    }
    // A GPU is attempted only on a window that has graphics. If either is missing, a null one
    // takes its place below, so the rest of the host can use both without a check.
    if (m_Window && m_Window->HasGraphics()) {
        m_Gpu = Platform::GlesGpu::Create();
    }
    // Must be read before the NullGpu is put in, since m_Gpu is non-null from then on.
    m_HasGraphics = m_Gpu != nullptr;
    if (!m_Window) {
        m_Window = std::make_unique<Platform::NullWindow>(windowOptions);
    }
    SetWindowIcon();
    if (!m_Gpu) {
        m_Gpu = std::make_unique<Platform::NullGpu>();
    }
    if (m_Options.audio) {
        m_Audio = Platform::OpenAudioDevice();
    } else {
        m_Audio = std::make_unique<Platform::NullAudioDevice>();
    }

    // The loader, event system, layout and renderer below all take a reference to the runtime, so
    // it has to exist first.
    m_Runtime = std::make_unique<Runtime>(m_Options.seed);
    m_Runtime->SetService<Platform::AudioDevice>(m_Audio.get());
    m_Runtime->GetScreen().height = m_Options.screenHeight;
    m_Runtime->GetScreen().windowScale = m_Window->Mapping().scale;
    m_Runtime->SetClock(m_Clock);
    m_Loader = std::make_unique<DataLoader>(*m_Runtime, m_Registry, m_Options.assets);
    m_Runtime->SetSceneSource(m_Loader.get());
    m_Runtime->SetService<DataLoader>(m_Loader.get());
    m_EventSystem = std::make_unique<EventSystem>(*m_Runtime);
    m_Layout = std::make_unique<UiLayoutSystem>(*m_Runtime);
    m_Runtime->AddSystem(*m_Layout);
    m_Renderer = std::make_unique<Engine::Renderer>(*m_Runtime, *m_Gpu, m_Window.get());
    m_Renderer->SetDrawsEveryFrame(!m_Options.drawOnlyOnRequest);

    SpriteAtlasSettings sprites;
    // Pixels are asked for only when a real GPU was created.
    sprites.pixels = m_HasGraphics;
    sprites.firstGroups = m_Options.firstSpriteGroups;
    // Each folder has pages of its own, so that a screen uploads and holds only what it draws; small folders
    // take small pages.
    sprites.packing.pageSizes = {256, 512, 1024, 2048, 4096};
    // The cache goes under the last asset root; with no roots the folder is left unset.
    if (const auto generated = m_Options.assets.Roots(); !generated.empty()) {
        sprites.cacheFolder = generated.back() / "AtlasCache";
    }
    m_Sprites = std::make_unique<SpriteAtlasLibrary>(std::move(sprites));
    // Loading takes the renderer, which is why the renderer is made earlier.
    m_Sprites->Load(m_Options.assets, *m_Renderer);
    m_Runtime->SetService<SpriteLibrary>(m_Sprites.get());
    m_Text = std::make_unique<UiTextService>();
    m_Text->SetTextureStore(m_Renderer.get());
    m_Runtime->SetService<UiTextService>(m_Text.get());
    m_Animations = std::make_unique<AnimatorLibrary>(m_Options.assets);
    m_Runtime->SetService<AnimatorLibrary>(m_Animations.get());
    // Set last because the check dereferences m_Sprites and m_Loader. Sprites and templates are
    // looked up; names of other kinds are accepted as they are.
    m_Loader->SetAssetCheck([this](AssetKind kind, std::string_view name) {
        switch (kind) {
        case AssetKind::Sprite:
            return m_Sprites->Has(name);
        case AssetKind::Template:
            return m_Loader->HasTemplate(name);
        default:
            return true;
        }
    });
}

// The icon is optional: a name that cannot be found gives a warning, and an image that cannot be
// decoded leaves the window's icon unset here.
void Host::SetWindowIcon() {
    if (m_Options.icon.empty()) {
        return;
    }
    const std::optional<std::filesystem::path> file = m_Options.assets.Resolve(m_Options.icon);
    if (!file) {
        Log::Warning("The window icon {} is not among the assets", m_Options.icon);
        return;
    }
    if (const std::optional<Platform::Image> icon = Platform::LoadPng(file->string())) {
        m_Window->SetIcon(*icon);
    }
}

Host::~Host() {
    Shutdown();
}

void Host::Shutdown() {
    if (m_ShutDown) {
        return;
    }
    // Set before any teardown, so that an explicit call followed by the destructor does the work
    // once.
    m_ShutDown = true;
    m_Runtime->SendApplicationQuit();
    // Scenes go first, while the systems and services their components use still exist.
    m_Runtime->DestroyAllScenes();
    // The runtime was given the layout by reference, so it must let go of it before the layout is
    // destroyed.
    m_Runtime->RemoveSystem(*m_Layout);
    m_EventSystem.reset();
    m_Layout.reset();
    m_Animations.reset();
    m_Text.reset();
    m_Sprites.reset();
    // Sprites and text were handed the renderer, so they go before it. The loader follows the
    // runtime, which holds it as its scene source.
    m_Renderer.reset();
    m_Runtime.reset();
    m_Loader.reset();
}

void Host::SetTargetFrameRate(int framesPerSecond) {
    // Run divides by this rate, so it is kept at 1 or more.
    m_TargetFrameRate = framesPerSecond < 1 ? 1 : framesPerSecond;
}

void Host::Inject(const Platform::InputEvent& event) {
    m_Window->Inject(event);
}

void Host::Handle(const Platform::InputEvent& event) {
    using Type = Platform::InputEventType;
    Input& input = m_Runtime->GetInput();
    Screen& screen = m_Runtime->GetScreen();
    switch (event.type) {
    case Type::PointerDown:
        input.PointerDown({event.x, event.y});
        break;
    case Type::PointerMove:
        input.PointerMove({event.x, event.y});
        break;
    case Type::PointerUp:
        input.PointerUp({event.x, event.y});
        break;
    case Type::Wheel:
        input.Scroll(event.wheelY);
        break;
    case Type::KeyDown:
        // Repeats of a held key are dropped, so one hold counts as one press until KeyUp.
        if (!event.repeat) {
            input.PressKey(HostInput::ToEngineKey(event.key));
        }
        break;
    case Type::KeyUp:
        input.ReleaseKey(HostInput::ToEngineKey(event.key));
        break;
    case Type::Text:
        input.TypeText(event.text);
        break;
    case Type::FocusGained:
        m_Runtime->SendApplicationFocus(true);
        break;
    case Type::FocusLost:
        m_Runtime->SendApplicationFocus(false);
        break;
    case Type::Minimised:
        // Frame reads this flag to skip presenting, and Run to slow the loop.
        screen.minimised = true;
        m_Runtime->SendApplicationPause(true);
        break;
    case Type::Restored:
        screen.minimised = false;
        m_Runtime->SendApplicationPause(false);
        break;
    case Type::CloseRequested:
        // Just raises a flag: the current frame finishes, then Run leaves its loop. Shutdown is
        // left to the owner.
        m_QuitRequested = true;
        break;
    case Type::DrawableResized:
        // The scale copied in the constructor goes stale when the drawable changes size, so it is
        // read again.
        screen.windowScale = m_Window->Mapping().scale;
        break;
    }
}

void Host::Frame(float seconds) {
    m_Events.clear();
    m_Window->PollEvents(m_Events);
    // Events are handled before the step, so the step works with the input that arrived for this
    // frame.
    for (const Platform::InputEvent& event : m_Events) {
        Handle(event);
    }
    m_Runtime->Step(seconds);
    m_Audio->Update();
    // Nothing is presented here while minimised or when the renderer draws on request.
    if (!m_Runtime->GetScreen().minimised && m_Renderer->DrawsEveryFrame()) {
        m_Window->Present();
    }
}

void Host::Run() {
    using Clock = std::chrono::steady_clock;
    auto last = Clock::now();
    auto next = last;
    while (!m_QuitRequested) {
        // Worked out on each pass, so a new target rate applies from the next frame. At 60 it is
        // 16666 microseconds.
        const auto frameLength = std::chrono::microseconds(1'000'000 / m_TargetFrameRate);
        const auto start = Clock::now();
        // Real time since the previous frame began, close to 0 for the first one; a stall is
        // passed on in full.
        const float seconds = std::chrono::duration<float>(start - last).count();
        last = start;
        Frame(seconds);
        // Minimised, the loop runs at a quarter of the rate: 15 frames a second for a target of
        // 60.
        const auto length = m_Runtime->GetScreen().minimised ? frameLength * 4 : frameLength;
        // Frames keep to a steady beat, so that a sleep that overshoots or a slow frame is made up by the next
        // ones; after a stall of more than a frame the beat starts again from now rather than rushing to catch up.
        next += length;
        const auto now = Clock::now();
        // At 60 frames a second, being 10 ms late keeps the beat and the sleep returns at once;
        // being 20 ms late exceeds one frame and restarts it.
        if (next + length < now) {
            next = now;
        }
        std::this_thread::sleep_until(next);
    }
}

} // namespace Engine
