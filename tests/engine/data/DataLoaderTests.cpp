/*
 * Checks that a DataLoader turns templates and scenes, found by name under the test data root,
 * into objects with filled components, and that it counts and logs what it cannot read. The
 * fixture ties a runtime, a component registry and asset paths to one loader; the tests then ask
 * the loader, or the runtime with the loader as its scene source, for something by name and look
 * at the result. Probe is the component being filled, and its creation hook notes whether its
 * reference was already in place. The expected values mirror the data files, so the two have to
 * change together.
 */
#include <gtest/gtest.h>

#include "engine/data/DataLoader.h"
#include "platform/log/Log.h"

namespace Engine {

enum class ProbeMode { First, Second };
// The array length is written out, so a third mode needs a longer array as well as a new pair.
template <> struct EnumNames<ProbeMode> {
    static constexpr std::array<std::pair<std::string_view, ProbeMode>, 2> Names{
        {{"First", ProbeMode::First}, {"Second", ProbeMode::Second}}};
};

namespace {

/// A component with one field of each kind, recording when its creation hook ran.
class Probe : public Component {
public:
    void DescribeFields(Fields& fields) override {
        fields.Optional("Count", m_Count);
        fields.Optional("Scale", m_Scale);
        fields.Optional("Words", m_Words);
        fields.Optional("Tint", m_Tint);
        fields.Optional("Mode", m_Mode);
        fields.Optional("Offset", m_Offset);
        fields.Optional("Label", m_Label);
        fields.Optional("Items", m_Items);
    }

    int m_Count = 0;
    float m_Scale = 1;
    std::vector<std::string> m_Words;
    Color m_Tint;
    ProbeMode m_Mode = ProbeMode::First;
    Vec2 m_Offset;
    Handle<Object> m_Label;
    std::vector<Handle<Object>> m_Items;
    // Stays false both when the hook does not run and when it runs too early, so one check covers
    // both.
    bool m_LabelWiredAtCreate = false;

protected:
    // Samples the handle at the moment of creation; looking at m_Label after loading could not
    // tell which came first.
    void OnCreate() override { m_LabelWiredAtCreate = static_cast<bool>(m_Label); }
};

class DataLoaderTest : public ::testing::Test {
protected:
    DataLoaderTest() : loader(runtime, registry, paths) {
        paths.AddRoot(ORVEL_TEST_DATA);
        registry.Register<Probe>("Probe");
    }
    // Members are built in this order and destroyed in reverse, so the loader comes last because
    // its constructor takes the other three.
    Runtime runtime;
    ComponentRegistry registry;
    AssetPaths paths;
    DataLoader loader;
};

TEST_F(DataLoaderTest, BuildsTemplatesWithStylesInstancesAndOverrides) {
    Object* panel = loader.Instantiate("Prefabs/Test/Panel");
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(loader.ErrorCount(), 0);
    EXPECT_EQ(panel->LocalPosition(), (Vec3{10, 20, 0}));
    auto* probe = panel->GetComponent<Probe>();
    ASSERT_NE(probe, nullptr);
    // The expected values differ from Probe's defaults (Count 0, Scale 1, Mode First), so a field
    // that was skipped cannot pass by chance.
    EXPECT_EQ(probe->m_Count, 3) << "from the base style";
    EXPECT_FLOAT_EQ(probe->m_Scale, 2.5f) << "from the derived style";
    EXPECT_EQ(probe->m_Tint, (Color{1, 0, 0, 1}));
    EXPECT_EQ(probe->m_Words, (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(probe->m_Mode, ProbeMode::Second);
    EXPECT_EQ(probe->m_Offset, (Vec2{4, 5}));
    EXPECT_EQ(probe->m_Label.Get(), panel->Find("Frame/Title"));
    EXPECT_TRUE(probe->m_LabelWiredAtCreate) << "references are wired before creation hooks";
    ASSERT_EQ(probe->m_Items.size(), 2u);
    EXPECT_EQ(probe->m_Items[0].Get(), panel->Find("Frame"));
    EXPECT_FALSE(panel->Find("Frame")->IsActiveSelf());

    Object* yes = panel->Find("Yes");
    ASSERT_NE(yes, nullptr);
    EXPECT_EQ(yes->LocalPosition(), (Vec3{0, -100, 0}));
    EXPECT_EQ(yes->GetComponent<Probe>()->m_Label.Get(), yes->Find("Label")) << "inner references stay inner";
    auto* inner = yes->Find("Label")->GetComponent<Probe>();
    EXPECT_EQ(inner->m_Count, 42);
    EXPECT_EQ(inner->m_Words, (std::vector<std::string>{"outer"}));
}

TEST_F(DataLoaderTest, ReportsEachFaultWithFileAndLine) {
    // Must exist before the loading starts, or the messages would be gone by the time they are
    // looked for.
    Log::Capture capture;
    Object* broken = loader.Instantiate("Prefabs/Test/Broken");
    ASSERT_NE(broken, nullptr);
    EXPECT_EQ(loader.ErrorCount(), 4);
    EXPECT_TRUE(capture.Contains("Prefabs/Test/Broken.xml:3: bad value 'many' for field 'Count'")) << capture.Text();
    EXPECT_TRUE(capture.Contains("Prefabs/Test/Broken.xml:4: unknown component 'Mystery'"));
    EXPECT_TRUE(capture.Contains("Prefabs/Test/Broken.xml:5: unknown field 'Colour' of Probe"));
    EXPECT_TRUE(capture.Contains("Prefabs/Test/Broken.xml:6: field 'Label' names no object 'Nowhere'"));

    // Drops the earlier messages so that the checks below can match new ones alone.
    capture.Clear();
    EXPECT_EQ(loader.Instantiate("Prefabs/Test/Unclosed"), nullptr);
    EXPECT_TRUE(capture.Contains("Prefabs/Test/Unclosed.xml:")) << capture.Text();
    EXPECT_EQ(loader.Instantiate("Prefabs/Test/Missing"), nullptr);
    EXPECT_TRUE(capture.Contains("Template 'Prefabs/Test/Missing' does not exist"));
}

/// Holds a text key, which the loader checks against the known keys.
class Texty : public Component {
public:
    void DescribeFields(Fields& fields) override { fields.Required("Key", m_Key); }
    TextKey m_Key;
};

TEST_F(DataLoaderTest, AssetNamesAndRequiredFieldsAreChecked) {
    Log::Capture capture;
    registry.Register<Texty>("Texty");
    // Accepts every kind but text keys outright, and of those just "ok", so "nope" is the one name
    // refused here.
    loader.SetAssetCheck(
        [](AssetKind kind, std::string_view name) { return kind != AssetKind::TextKey || name == "ok"; });
    ASSERT_NE(loader.Instantiate("Prefabs/Test/Keys"), nullptr);
    EXPECT_EQ(loader.ErrorCount(), 2);
    EXPECT_TRUE(capture.Contains("Keys.xml:4: unknown text key 'nope' in field 'Key'")) << capture.Text();
    EXPECT_TRUE(capture.Contains("Keys.xml:5: required field 'Key' of Texty is missing")) << capture.Text();
}

TEST_F(DataLoaderTest, ScenesResolveReferencesFromTheirRoots) {
    runtime.SetSceneSource(&loader);
    Handle<SceneOperation> op = runtime.LoadSceneAdditive("TestScene");
    // The load is asked for above and carried out by a step, so the operation is judged after it.
    runtime.Step(0.016f);
    ASSERT_TRUE(op && op->Succeeded());
    Scene* scene = runtime.FindScene("TestScene");
    ASSERT_NE(scene, nullptr);
    Object* hub = scene->FindRoot("Canvas")->Find("Hub");
    EXPECT_EQ(hub->GetComponent<Probe>()->m_Label.Get(), hub->Find("Inner"));
    EXPECT_NE(scene->FindRoot("Loose"), nullptr);
    // Checked before the missing scene is asked for, so that this failure cannot blur the count.
    EXPECT_EQ(loader.ErrorCount(), 0);

    Handle<SceneOperation> missing = runtime.LoadSceneAdditive("NoScene");
    runtime.Step(0.016f);
    EXPECT_FALSE(missing->Succeeded());
    EXPECT_EQ(runtime.FindScene("NoScene"), nullptr);
}

} // namespace
} // namespace Engine
