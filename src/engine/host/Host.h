#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Runtime.h"
#include "engine/data/AssetPaths.h"
#include "engine/data/ComponentRegistry.h"
#include "engine/data/DataLoader.h"
#include "platform/window/InputEvent.h"

namespace Platform {
class Window;
class Gpu;
class AudioDevice;
class Clock;
} // namespace Platform

namespace Engine {

class EventSystem;
class UiLayoutSystem;
class Renderer;
class SpriteAtlasLibrary;
class UiTextService;
class AnimatorLibrary;

struct HostOptions {
    /// The window's caption.
    std::string title;
    /// The window's icon: a PNG among the asset folders ("Sprites/..."); none when empty.
    std::string icon;
    /// Sprite folders packed first, in this order, in packs of folders that share atlas pages ({"ui/"}, ...).
    std::vector<std::vector<std::string>> firstSpriteGroups;
    /// The logical screen's height, fixed for the run (1920 to 2400).
    int screenHeight = 1920;
    /// No window on the desktop: an offscreen back buffer, or none at all without graphics.
    bool headless = false;
    /// Draw with the GPU; without it the game runs the same and draws nothing.
    bool graphics = true;
    /// Open the sound device; without it the game plays silently.
    bool audio = true;
    /// Share of the logical size for a headless back buffer (a real window fits the desktop).
    float headlessScale = 0.5f;
    /// Draw only the frames whose picture is asked for (screenshots, the game's own captures).
    bool drawOnlyOnRequest = false;
    std::uint64_t seed = 1;
    /// The wall clock; the machine's when null.
    Platform::Clock* clock = nullptr;
    AssetPaths assets;
};

/// Runs the engine on the platform: it owns the window, GPU, sound device and runtime, turns window events into
/// input and application callbacks, and paces frames.
class Host {
public:
    explicit Host(HostOptions options);
    ~Host();
    Host(const Host&) = delete;
    Host& operator=(const Host&) = delete;

    Runtime& GetRuntime() { return *m_Runtime; }
    ComponentRegistry& Registry() { return m_Registry; }
    DataLoader& Loader() { return *m_Loader; }
    const AssetPaths& Assets() const { return m_Options.assets; }
    Platform::Window& Window() { return *m_Window; }
    Platform::Gpu& Gpu() { return *m_Gpu; }
    Platform::AudioDevice& Audio() { return *m_Audio; }
    Platform::Clock& Clock() { return *m_Clock; }
    Engine::Renderer& Renderer() { return *m_Renderer; }
    bool HasGraphics() const { return m_HasGraphics; }

    /// One frame of `seconds`: window events, the frame itself, sound, and showing the picture.
    void Frame(float seconds);
    /// Runs frames in real time until a quit is asked for.
    void Run();
    void RequestQuit() { m_QuitRequested = true; }
    bool QuitRequested() const { return m_QuitRequested; }
    /// Frames a second while running in real time (60 unless asked for fewer, as power saving does).
    void SetTargetFrameRate(int framesPerSecond);

    /// Tells the game it quits (saving), then tears the engine down. Called by the destructor if not before.
    void Shutdown();

    /// Hands an event to the game as if the window had sent it (the driver's taps and keys).
    void Inject(const Platform::InputEvent& event);

private:
    void Handle(const Platform::InputEvent& event);
    void SetWindowIcon();

    HostOptions m_Options;
    std::unique_ptr<Platform::Clock> m_OwnClock;
    Platform::Clock* m_Clock = nullptr;
    std::unique_ptr<Platform::Window> m_Window;
    std::unique_ptr<Platform::Gpu> m_Gpu;
    std::unique_ptr<Platform::AudioDevice> m_Audio;
    bool m_HasGraphics = false;
    ComponentRegistry m_Registry;
    std::unique_ptr<Runtime> m_Runtime;
    std::unique_ptr<DataLoader> m_Loader;
    std::unique_ptr<EventSystem> m_EventSystem;
    std::unique_ptr<UiLayoutSystem> m_Layout;
    std::unique_ptr<Engine::Renderer> m_Renderer;
    std::unique_ptr<SpriteAtlasLibrary> m_Sprites;
    std::unique_ptr<UiTextService> m_Text;
    std::unique_ptr<AnimatorLibrary> m_Animations;
    std::vector<Platform::InputEvent> m_Events;
    int m_TargetFrameRate = 60;
    bool m_QuitRequested = false;
    bool m_ShutDown = false;
};

} // namespace Engine
