/*
 * Checks text entry on two levels: an InputField driven by taps and keys on a Stage, and the
 * TextEditBuffer, which holds text, caret and selection without any scene. In the field tests a
 * tap starts editing, text and keys are given to Input, and a frame has to run before the field
 * shows their effect. The rig records both of the field's signals, so a test can check how often
 * each was sent as well as the final text.
 */
#include <gtest/gtest.h>

#include "UiTestStage.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"

namespace Engine::UiTest {
namespace {

struct NameFieldRig {
    // Builds the field with its text, placeholder and caret as children. The pointers belong to
    // the stage's objects, so the stage must outlive the rig, and the listeners keep the rig's
    // address, so it must not be copied or moved.
    explicit NameFieldRig(Stage& stage) {
        Object& object = stage.Box("NameField", {0, 0}, {700, 140});
        field = &object.AddComponent<InputField>();
        text = &stage.Box("Text", {0, 0}, {660, 100}, &object).AddComponent<TextProbe>();
        placeholder = &stage.Box("Placeholder", {0, 0}, {660, 100}, &object).AddComponent<TextProbe>();
        caret = stage.Box("Caret", {0, 0}, {2, 40}, &object).GetComponent<RectTransform>();
        field->SetTextComponent(text);
        field->SetPlaceholder(placeholder);
        field->SetCaret(caret);
        field->OnValueChanged.Connect([this](const std::string& t) { changes.push_back(t); });
        field->OnEndEdit.Connect([this](const std::string& t) { ended.push_back(t); });
    }
    InputField* field;
    TextProbe* text;
    TextProbe* placeholder;
    RectTransform* caret;
    std::vector<std::string> changes;
    std::vector<std::string> ended;
};

TEST(InputField, TypingWithALimitBackspaceAndEnter) {
    Stage stage;
    NameFieldRig f(stage);
    f.field->SetCharacterLimit(8);
    Input& input = stage.runtime.GetInput();
    EXPECT_TRUE(f.placeholder->IsEnabled());

    stage.Tap(Stage::ScreenOf({0, 0}));
    ASSERT_TRUE(f.field->IsEditing());
    EXPECT_TRUE(stage.events.WantsTextInput());
    input.TypeText("Mir");
    stage.Frame();
    // With "Mir" in place five characters are left of the limit of 8: "elda" and the space fit,
    // the rest is dropped. The whole batch gives one change, not one for each character.
    input.TypeText("elda <b>the</b> Wise");
    stage.Frame();
    EXPECT_EQ(f.field->Text(), "Mirelda ");
    EXPECT_EQ(f.text->shown, "Mirelda ") << "typed text is shown as it is";
    EXPECT_FALSE(f.placeholder->IsEnabled());
    EXPECT_TRUE(f.caret->GetObject().IsActiveSelf());
    // Eight advances are counted from the middle of the text's rectangle; the 1 is half the
    // caret's width of 2.
    EXPECT_NEAR(f.caret->WorldRect().Center().x, f.text->Rect()->WorldRect().Center().x + 8 * TextProbe::ADVANCE + 1,
                1e-3)
        << "the caret stands after the last character";

    // Each key is down for one frame and let go before the next, so Backspace takes away one
    // character, the trailing space.
    input.PressKey(Key::Backspace);
    stage.Frame();
    input.ReleaseKey(Key::Backspace);
    input.PressKey(Key::Enter);
    stage.Frame();
    input.ReleaseKey(Key::Enter);
    EXPECT_FALSE(f.field->IsEditing());
    EXPECT_EQ(stage.events.Selected(), nullptr);
    EXPECT_EQ(f.changes, (std::vector<std::string>{"Mir", "Mirelda ", "Mirelda"}));
    EXPECT_EQ(f.ended, (std::vector<std::string>{"Mirelda"}));
    EXPECT_FALSE(f.caret->GetObject().IsActiveSelf());

    input.TypeText("x");
    stage.Frame();
    EXPECT_EQ(f.field->Text(), "Mirelda") << "a field that is not being edited takes no keys";
}

TEST(InputField, ATapElsewhereEndsEditing) {
    Stage stage;
    NameFieldRig f(stage);
    auto& button = stage.Box("Ok", {0, -400}, {300, 150}).AddComponent<Button>();
    int clicks = 0;
    button.OnClick.Connect([&] { ++clicks; });
    stage.Tap(Stage::ScreenOf({0, 0}));
    stage.runtime.GetInput().TypeText("Zarn");
    // The typed text needs this frame to reach the field before the tap ends the editing.
    stage.Frame();
    stage.Tap(Stage::ScreenOf({0, -400}));
    EXPECT_FALSE(f.field->IsEditing());
    EXPECT_EQ(f.ended, (std::vector<std::string>{"Zarn"}));
    // The tap that ends the editing is not used up by it: the same tap clicks the button.
    EXPECT_EQ(clicks, 1);
}

struct EditCase {
    InputContentType type;
    int limit;
    const char* typed;
    const char* expected;
};

class TextEditTest : public ::testing::TestWithParam<EditCase> {};

TEST_P(TextEditTest, TakesOnlyWhatTheContentTypeAllows) {
    TextEditBuffer buffer;
    buffer.SetContentType(GetParam().type);
    buffer.SetCharacterLimit(GetParam().limit);
    for (const char* c = GetParam().typed; *c != '\0'; ++c) {
        // Typed a byte at a time where it is ASCII, as a keyboard sends it.
        const std::size_t length = (static_cast<unsigned char>(*c) < 0x80) ? 1 : 2;
        buffer.Insert(std::string_view(c, length));
        c += length - 1;
    }
    EXPECT_EQ(buffer.Text(), GetParam().expected);
}

// The limit counts characters, not bytes: the five kept in the first case take 6 bytes. A limit of
// 0 means none. Integer keeps a minus only at the start. Name drops leading and doubled spaces,
// raises the first letter of each word, accented ones too, and refuses an apostrophe at a word's
// start.
INSTANTIATE_TEST_SUITE_P(
    ContentTypes, TextEditTest,
    ::testing::Values(EditCase{InputContentType::Standard, 5, "h\xc3\xa9llo w\xc3\xb6rld", "h\xc3\xa9llo"},
                      EditCase{InputContentType::Standard, 0, "a\tb\nc\x7f", "abc"},
                      EditCase{InputContentType::Integer, 0, "-12a-3.5", "-1235"},
                      EditCase{InputContentType::Name, 0, "  mirelda  o'neil-\xc3\xa9va", "Mirelda O'neil-\xc3\xa9va"},
                      EditCase{InputContentType::Name, 0, "\xc3\xa9lise  'x", "\xc3\x89lise X"}));

TEST(TextEditBuffer, CaretKeysAndSelection) {
    TextEditBuffer buffer;
    // The literal is split because a hex escape takes in every hex digit after it, and "d" is one.
    buffer.SetText("ab\xc3\xa9"
                   "d");
    EXPECT_EQ(buffer.Caret(), 4u);
    buffer.Left();
    buffer.Left();
    // The caret moves by characters: from 4, two steps left pass "d" and the two-byte letter and
    // stop after "ab", at byte 2. Backspace then removes "b", and Delete the whole accented
    // letter.
    EXPECT_EQ(buffer.CaretByte(), 2u);
    EXPECT_TRUE(buffer.Backspace());
    EXPECT_EQ(buffer.Text(), "a\xc3\xa9"
                             "d");
    EXPECT_TRUE(buffer.Delete());
    EXPECT_EQ(buffer.Text(), "ad");
    buffer.Home();
    EXPECT_FALSE(buffer.Backspace());
    buffer.Insert("x");
    buffer.End();
    EXPECT_FALSE(buffer.Delete());
    EXPECT_EQ(buffer.Text(), "xad");
    buffer.SelectAll();
    EXPECT_EQ(buffer.SelectedText(), "xad");
    buffer.Insert("q");
    EXPECT_EQ(buffer.Text(), "q") << "typing replaces the selection";
}

} // namespace
} // namespace Engine::UiTest
