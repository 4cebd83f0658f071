#include <gtest/gtest.h>

#include <filesystem>

#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "game/ui/support/UiFrameworkStage.h"
#include "platform/log/Log.h"

namespace UiFrameworkTests {
namespace {

constexpr float MIN_TOUCH = 120;

/// Every shared template and the framework's panel layouts.
std::vector<std::string> Layouts() {
    std::vector<std::string> names{"Prefabs/UI/SimplePopupPrefab", "Prefabs/UI/BlackScreenPrefab"};
    const auto folder = std::filesystem::path(ORVEL_TEST_DATA) / ".." / ".." / "assets" / "Prefabs" / "Shared";
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        names.push_back("Prefabs/Shared/" + entry.path().stem().string());
    }
    return names;
}

// Each layout loads without a fault, names only sprites and templates that exist, takes taps on at least 120 by 120
// pixels and writes no text smaller than the readable size.
TEST(SharedLook, LayoutsLoadCleanlyWithLargeTargetsAndReadableText) {
    Stage stage;
    stage.CheckAssets();
    for (const std::string& name : Layouts()) {
        Log::Capture log;
        Engine::Object* object = stage.Instantiate(name);
        ASSERT_NE(object, nullptr) << name;
        // Popups spring open first.
        stage.Seconds(0.5f);
        EXPECT_EQ(log.Count(Log::Level::Error), 0) << name << "\n" << log.Text();
        EXPECT_EQ(log.Count(Log::Level::Warning), 0) << name << "\n" << log.Text();

        std::vector<Engine::Selectable*> controls;
        object->GetComponentsInChildren(controls, true);
        for (const Engine::Selectable* control : controls) {
            const auto* rect = control->GetObject().GetComponent<Engine::RectTransform>();
            const Engine::Vec2 scale = control->GetObject().WorldScale();
            EXPECT_GE(rect->Size().x * std::abs(scale.x), MIN_TOUCH) << control->GetObject().Path();
            EXPECT_GE(rect->Size().y * std::abs(scale.y), MIN_TOUCH) << control->GetObject().Path();
        }
        std::vector<Engine::Label*> labels;
        object->GetComponentsInChildren(labels, true);
        for (const Engine::Label* label : labels) {
            EXPECT_GE(label->FontSize(), Engine::Label::MIN_READABLE_SIZE) << label->GetObject().Path();
        }
        object->Destroy();
        stage.Frames(1);
    }
}

} // namespace
} // namespace UiFrameworkTests
