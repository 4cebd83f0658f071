/*
 * Touches a button and counts which clips start in the audio manager's pool of sources, with a
 * loopback device in place of a real output. The fixture registers the device first, then adds the
 * manager and names its bank while the object is still being wired, and runs one frame before the
 * test body starts. The test compares counts taken before and after a touch.
 */
#include <gtest/gtest.h>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "game/ui/support/UiFrameworkStage.h"
#include "platform/audio/LoopbackAudioDevice.h"
#include "toolkit/audio/AudioManager.h"
#include "ui/controls/ButtonSoundHandler.h"
#include "ui/controls/UIButton.h"

namespace UiFrameworkTests {
namespace {

/// The game's sound bank played into memory.
class ButtonSoundTest : public ::testing::Test {
protected:
    ButtonSoundTest() : device(Platform::LoopbackAudioDevice::Open()) {
        // Leaves audio null, so a test must skip before it calls Playing, which dereferences it.
        if (!device) {
            return;
        }
        stage.Runtime().SetService<Platform::AudioDevice>(device.get());
        Engine::Object& object = stage.Runtime().CreateObject("Audio");
        object.BeginWiring();
        audio = &object.AddComponent<Orvel::AudioManager>();
        audio->SetSoundBankFile({"Sounds/sounds.json"});
        object.FinishWiring();
        stage.Frames(1);
    }
    ~ButtonSoundTest() override {
        if (audio != nullptr) {
            audio->GetObject().Destroy();
            stage.Frames(1);
        }
        // The device is declared after the stage and is therefore destroyed before it, so the
        // runtime has to let go of the raw pointer here.
        stage.Runtime().SetService<Platform::AudioDevice>(nullptr);
    }

    int Playing(const std::string& clip) const {
        int count = 0;
        for (const auto& source : audio->AudioSourcesPool()) {
            count += source->IsPlaying() && source->Clip() && source->Clip()->Name() == clip ? 1 : 0;
        }
        return count;
    }

    Stage stage;
    std::unique_ptr<Platform::LoopbackAudioDevice> device;
    Orvel::AudioManager* audio = nullptr;
};

TEST_F(ButtonSoundTest, TheFingerOnAButtonSoundsAndItsLiftOnlyWhenItCanBePressed) {
    if (!device) {
        GTEST_SKIP() << "No loopback sound device";
    }
    Engine::Object* object = stage.Instantiate("Prefabs/Shared/ButtonGreen");
    auto* sounds = object->GetComponent<Orvel::ButtonSoundHandler>();
    Engine::PointerEvent lift;
    // The caption is a child of the button. With target and press target the same, the finger
    // lifts where it went down.
    lift.target = Engine::Handle<Engine::Object>(object->Find("Caption"));
    lift.pressTarget = lift.target;
    struct Case {
        bool interactable;
        int presses;
    };
    // Nothing renders the sound here, so what has started keeps playing: count what each touch adds.
    for (const Case& c : std::vector<Case>{{true, 1}, {false, 0}}) {
        const int selects = Playing("CloseButton");
        const int presses = Playing("ButtonPress");
        object->GetComponent<Orvel::UIButton>()->SetInteractable(c.interactable);
        sounds->OnPointerEnter(lift);
        sounds->OnPointerExit(lift);
        // CloseButton gains one in both cases, ButtonPress only while the button is interactable.
        EXPECT_EQ(Playing("CloseButton") - selects, 1) << c.interactable;
        EXPECT_EQ(Playing("ButtonPress") - presses, c.presses) << c.interactable;
    }
    Engine::PointerEvent slidOff = lift;
    slidOff.target = Engine::Handle<Engine::Object>(&stage.Canvas());
    // The last case left the button off. Without turning it on again, the check below would pass
    // for that reason and not because the finger slid away.
    object->GetComponent<Orvel::UIButton>()->SetInteractable(true);
    const int presses = Playing("ButtonPress");
    sounds->OnPointerExit(slidOff);
    EXPECT_EQ(Playing("ButtonPress"), presses) << "a finger that slides off lifts elsewhere";
}

} // namespace
} // namespace UiFrameworkTests
