/*
 * Gives UI manager tests a small scene that they step by hand. The constructor prepares the
 * loader, component types and canvas, Start fetches the manager, and Frame then advances time.
 * Members are destroyed in reverse order, so the loader goes before the runtime, registry and
 * paths it was built on.
 */
#pragma once

#include <gtest/gtest.h>

#include "engine/data/DataLoader.h"
#include "engine/ui/UiComponents.h"
#include "toolkit/core/Statics.h"
#include "ui/UiFrameworkComponents.h"
#include "ui/layers/UICanvas.h"
#include "ui/panels/UIManager.h"

namespace Orvel {

/// A runtime with the test layouts under tests/data, a portrait canvas and the UI manager.
class UiTestFixture : public ::testing::Test {
protected:
    UiTestFixture() : loader(runtime, registry, paths) {
        paths.AddRoot(ORVEL_TEST_DATA);
        Engine::RegisterUiCoreComponents(registry);
        RegisterUiFrameworkComponents(registry);
        runtime.SetService<Engine::DataLoader>(&loader);
        Engine::Object& canvasObject = runtime.CreateObject("Canvas");
        canvasObject.AddComponent<Engine::RectTransform>();
        canvasObject.AddComponent<Engine::Canvas>();
        canvasObject.AddComponent<UICanvas>();
    }

    // Sets the height before the manager is fetched and the first frame runs. Until this call the
    // manager is null.
    void Start(int screenHeight = 1920) {
        runtime.GetScreen().height = screenHeight;
        manager = UIManager::Instance();
        Frame();
    }

    void Frame(int count = 1) {
        for (int i = 0; i < count; ++i) {
            runtime.Step(1.0f / 60);
        }
    }

    /// Resets the process state after everything else has gone.
    struct StaticsReset {
        // Being the first member, this one is destroyed last.
        ~StaticsReset() { ZarnTools::ResetStatics(); }
    } statics;
    Engine::Runtime runtime;
    Engine::ComponentRegistry registry;
    Engine::AssetPaths paths;
    Engine::DataLoader loader;
    UIManager* manager = nullptr;
};

} // namespace Orvel
