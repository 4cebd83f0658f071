/*
 * Tests a pool that hands out instances of one prefab and takes them back. Free instances sit
 * under the pool root and handed-out ones under the parent the caller names, so the tests follow
 * an instance by its parent object. A fixed pool answers null when it runs out, while an
 * expandable one creates another instance. UsedInstances has to stay in step with every hand-out
 * and release.
 */
#include <gtest/gtest.h>

#include "engine/data/DataLoader.h"
#include "platform/log/Log.h"
#include "toolkit/core/ToolkitServices.h"
#include "toolkit/pool/GenericPool.h"
#include "toolkit/support/ToolkitFixture.h"

namespace ToolkitTests {

/// The component on the pooled template's root.
class PoolItem final : public Engine::Component {};

class GenericPoolTest : public ToolkitFixture {
protected:
    GenericPoolTest() {
        paths.AddRoot(ORVEL_TEST_DATA);
        // The loader builds objects by component name, so the type must be registered before the
        // prefab is loaded.
        registry.Register<PoolItem>("PoolItem");
        loader = std::make_unique<Engine::DataLoader>(*runtime, registry, paths);
        services.Loader = loader.get();
        runtime->AddSystem(services);
        owner = &runtime->CreateObject("Owner").AddComponent<ZarnTools::GenericInstanceSpawner>();
        poolRoot = &runtime->CreateObject("PoolRoot");
        // The offset separates local from world coordinates: a released instance must be at local
        // zero under this root, not at the world origin.
        poolRoot->SetLocalPosition({100, 0, 0});
        usedRoot = &runtime->CreateObject("UsedRoot");
    }

    void Fill(int size, bool expandable) {
        // The false is the active state of the instances made in advance, so they start inactive.
        pool.Initialize({"Prefabs/Toolkit/PoolItem"}, poolRoot, owner, false, size, expandable);
    }

    Engine::ComponentRegistry registry;
    Engine::AssetPaths paths;
    std::unique_ptr<Engine::DataLoader> loader;
    ZarnTools::ToolkitServices services;
    ZarnTools::GenericInstanceSpawner* owner = nullptr;
    Engine::Object* poolRoot = nullptr;
    Engine::Object* usedRoot = nullptr;
    ZarnTools::GenericPool<PoolItem> pool;
};

TEST_F(GenericPoolTest, FixedPoolHandsOutItsInstancesThenNoneAndReusesReleasedOnes) {
    Fill(3, false);
    ASSERT_EQ(poolRoot->ChildCount(), 3u);
    EXPECT_FALSE(poolRoot->Child(0).IsActiveSelf()) << "made in advance with the asked active state";
    std::vector<PoolItem*> handed;
    for (int i = 0; i < 3; ++i) {
        handed.push_back(pool.GetPrefabInstance(usedRoot));
        ASSERT_NE(handed.back(), nullptr);
        EXPECT_EQ(handed.back()->GetObject().Parent(), usedRoot);
    }
    // The fourth request fails without being counted, so UsedInstances stays at 3.
    EXPECT_EQ(pool.GetPrefabInstance(usedRoot), nullptr);
    EXPECT_EQ(pool.UsedInstances, 3);
    // The instance is moved first, so that the check after the release proves its position was
    // reset.
    handed[1]->GetObject().SetLocalPosition({5, 5, 0});
    pool.ReleaseToPool(*handed[1]);
    EXPECT_EQ(handed[1]->GetObject().Parent(), poolRoot);
    EXPECT_EQ(handed[1]->GetObject().LocalPosition(), (Engine::Vec3{0, 0, 0}));
    // Only this instance is free, so the pool must return the very same one, and the count goes
    // from 3 to 2 and back to 3.
    EXPECT_EQ(pool.GetPrefabInstance(usedRoot), handed[1]);
    EXPECT_EQ(pool.UsedInstances, 3);
}

TEST_F(GenericPoolTest, ExpandablePoolCreatesOnDemandAndCountsIt) {
    // With size 0 nothing is made in advance, so both requests have to create an instance.
    Fill(0, true);
    EXPECT_EQ(poolRoot->ChildCount(), 0u);
    PoolItem* first = pool.GetPrefabInstance(usedRoot);
    PoolItem* second = pool.GetPrefabInstance(usedRoot);
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_NE(first, second);
    EXPECT_EQ(pool.UsedInstances, 2);
    EXPECT_EQ(usedRoot->ChildCount(), 2u);
}

TEST_F(GenericPoolTest, DoubleReleaseWarnsOnceAndCountsOnce) {
    Fill(1, false);
    PoolItem* item = pool.GetPrefabInstance(usedRoot);
    pool.ReleaseToPool(*item);
    Log::Capture capture;
    // Were the second release counted, the pool would hold the same item twice and could hand it
    // to two callers, and the used count would drop to -1.
    pool.ReleaseToPool(*item);
    EXPECT_EQ(capture.Count(Log::Level::Warning), 1);
    EXPECT_TRUE(capture.Contains("Trying to release instance that is already in pool : PoolItem"));
    EXPECT_EQ(pool.UsedInstances, 0);
    EXPECT_EQ(pool.FreeCount(), 1u);
}

TEST_F(GenericPoolTest, FreeInstanceDestroyedElsewhereIsReportedAndDropped) {
    Fill(2, false);
    // The pool is not told about this and still lists the instance. The first request meets the
    // dead entry, reports and drops it, and returns null. The second gets the remaining live one.
    poolRoot->Child(0).Destroy();
    Frames(1);
    Log::Capture capture;
    EXPECT_EQ(pool.GetPrefabInstance(usedRoot), nullptr);
    EXPECT_TRUE(capture.Contains("Trying to use null instance ! This should never happen"));
    EXPECT_NE(pool.GetPrefabInstance(usedRoot), nullptr) << "the next free instance is handed out";
}

} // namespace ToolkitTests
