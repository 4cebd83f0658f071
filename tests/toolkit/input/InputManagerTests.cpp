/*
 * Checks that holding the back key raises the back action once per press, with a small component
 * polling the input manager on each engine frame.
 */
#include <gtest/gtest.h>

#include "toolkit/input/InputManager.h"
#include "toolkit/support/ToolkitFixture.h"

namespace ToolkitTests {

/// Runs the input manager once per frame, as the application flow does.
class InputDriver final : public Engine::Component {
protected:
    void OnUpdate() override { ZarnTools::InputManager::Instance().Update(); }
};

using InputManagerTest = ToolkitFixture;

TEST_F(InputManagerTest, HeldBackKeyRaisesTheBackActionOnce) {
    runtime->CreateObject("Driver").AddComponent<InputDriver>();
    int backs = 0;
    ZarnTools::InputManager::Instance().OnBackAction.AddListener(
        ZarnTools::Callback<>::Lambda(this, [&backs] { ++backs; }));
    runtime->GetInput().PressKey(Engine::Key::Back);
    // Four frames with the key held still give one action. The release needs a frame of its own,
    // so that the manager sees the key up before the second press.
    Frames(4);
    EXPECT_EQ(backs, 1);
    runtime->GetInput().ReleaseKey(Engine::Key::Back);
    Frames(1);
    runtime->GetInput().PressKey(Engine::Key::Back);
    Frames(1);
    EXPECT_EQ(backs, 2);
}

} // namespace ToolkitTests
