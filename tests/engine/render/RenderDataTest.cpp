/*
 * Writes a prefab to a temporary folder, loads it through a DataLoader and compares the components
 * it builds with the attributes in the XML. The registry and the asset paths are filled before
 * Instantiate runs, since the loader works from both. An asset check set on the loader turns down
 * one of the two sprites, so the same load also covers how an error is counted and located.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "engine/data/DataLoader.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/PhysicsComponents.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderComponents.h"
#include "engine/render/SpriteRenderer.h"
#include "platform/TestFolder.h"
#include "platform/log/Log.h"

namespace Engine {
namespace RenderDataTests {

TEST(RenderComponents, DataFilesDescribeDrawingAndColliders) {
    TestFolder assets;
    std::filesystem::create_directories(assets / "Prefabs");
    // The stream is a temporary, so the file is flushed and closed when this statement ends,
    // before the loader opens it.
    std::ofstream(assets / "Prefabs/Lamp.xml") << R"(<Template>
  <Object name="Lamp">
    <SpriteRenderer Sprite="ui/fx_glow" Color="#ff800080" DrawMode="Sliced" Blend="Additive" FlipX="true"
                    Size="200 100" SortingOrder="3"/>
    <ParticleSystem Sprite="ui/fx_sparkle" Rate="5" StartSpeed="10 20" Shape="Circle" Space="World" Loop="false"/>
    <BoxCollider2D Size="30 40" Offset="1 2" Layer="3"/>
    <Object name="View">
      <Camera OrthographicSize="480" Depth="2" Clear="Nothing" CullingMask="32" ViewportSize="1 0.5"/>
      <CircleCollider2D Radius="7"/>
    </Object>
  </Object>
</Template>
)";
    Runtime runtime;
    ComponentRegistry registry;
    RegisterRenderComponents(registry);
    RegisterPhysicsComponents(registry);
    AssetPaths paths;
    paths.AddRoot(assets.Path());
    DataLoader loader(runtime, registry, paths);
    std::vector<std::string> spritesChecked;
    loader.SetAssetCheck([&](AssetKind kind, std::string_view name) {
        if (kind == AssetKind::Sprite) {
            spritesChecked.emplace_back(name);
        }
        // Refusing just this name causes the single error counted below; the particle system must
        // still be built with its other attributes.
        return name != "ui/fx_sparkle";
    });
    Log::Capture errors;
    Object* lamp = loader.Instantiate("Prefabs/Lamp");
    ASSERT_NE(lamp, nullptr);
    EXPECT_EQ(spritesChecked, (std::vector<std::string>{"ui/fx_glow", "ui/fx_sparkle"}));
    EXPECT_EQ(loader.ErrorCount(), 1);
    EXPECT_TRUE(errors.Contains("Lamp.xml:5")) << "an unknown sprite is an error at its line: " << errors.Text();

    const auto* sprite = lamp->GetComponent<SpriteRenderer>();
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->DrawMode(), SpriteDrawMode::Sliced);
    EXPECT_EQ(sprite->Blend(), BlendMode::Additive);
    EXPECT_TRUE(sprite->FlipX());
    EXPECT_EQ(sprite->Size(), (Vec2{200, 100}));
    EXPECT_EQ(sprite->SortingOrder(), 3);
    const auto* particles = lamp->GetComponent<ParticleSystem>();
    ASSERT_NE(particles, nullptr);
    EXPECT_EQ(particles->Settings().shape, EmissionShape::Circle);
    EXPECT_EQ(particles->Settings().space, SimulationSpace::World);
    EXPECT_EQ(particles->Settings().startSpeed, (Vec2{10, 20}));
    EXPECT_FALSE(particles->Settings().loop);
    const auto* box = lamp->GetComponent<BoxCollider2D>();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->Size(), (Vec2{30, 40}));
    EXPECT_EQ(box->Layer(), 3);
    const auto* camera = lamp->Find("View")->GetComponent<Camera>();
    ASSERT_NE(camera, nullptr);
    EXPECT_EQ(camera->OrthographicSize(), 480);
    EXPECT_EQ(camera->Depth(), 2);
    EXPECT_EQ(camera->ClearMode(), CameraClear::Nothing);
    // The file's 32 is 1 shifted left by 5, so this holds while LAYER_UI is 5.
    EXPECT_EQ(camera->CullingMask(), 1u << Drawable::LAYER_UI);
    // The file gives only a width and a height, so the corner stays at 0, 0.
    EXPECT_EQ(camera->Viewport(), (Rect{0, 0, 1, 0.5f}));
    EXPECT_EQ(lamp->Find("View")->GetComponent<CircleCollider2D>()->Radius(), 7);
}

} // namespace RenderDataTests
} // namespace Engine
