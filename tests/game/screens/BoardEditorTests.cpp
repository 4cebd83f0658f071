#include <gtest/gtest.h>

#include "engine/ui/Image.h"
#include "game/screens/ScreensWorld.h"
#include "progression/skins/SkinsManager.h"
#include "screens/skins/SkinFilters.h"
#include "screens/skins/UIBoardEditor.h"
#include "screens/skins/UIBoardPreview.h"
#include "screens/skins/UISkinItemView.h"
#include "ui/controls/UIButton.h"

namespace ScreensTests {
namespace {

using Orvel::ESkinType;
using Orvel::PanelID;
using Orvel::UIBoardEditor;
using Orvel::UISkinItemView;

/// The profile page's board preview with the skin editor opened from its edit button.
class BoardEditorTest : public ::testing::Test {
protected:
    BoardEditorTest() {
        previewObject = world.Stage().Instantiate("Prefabs/Profile/BoardPreview", nullptr);
        preview = previewObject->GetComponent<Orvel::UIBoardPreview>();
    }
    UIBoardEditor& OpenEditor() {
        previewObject->Find("Edit")->GetComponent<Orvel::UIButton>()->OnClick.Invoke();
        world.Stage().Seconds(0.5f);
        auto* editor = world.Stage().Manager().GetPanel<UIBoardEditor>(PanelID::BoardEditor);
        EXPECT_NE(editor, nullptr);
        return *editor;
    }
    std::vector<int> ListedIds(UIBoardEditor& editor) {
        std::vector<int> ids;
        for (UISkinItemView* item : editor.Tab()->Items()) {
            ids.push_back(item->GetSkinData()->Id);
        }
        return ids;
    }
    UISkinItemView& Item(UIBoardEditor& editor, int id) {
        for (UISkinItemView* item : editor.Tab()->Items()) {
            if (item->GetSkinData()->Id == id) {
                return *item;
            }
        }
        ADD_FAILURE() << "no item of skin " << id;
        return *editor.Tab()->Items().front();
    }
    std::string PreviewBackground() {
        return previewObject->Find("Frame/Mask/Background")->GetComponent<Engine::Image>()->SpriteNameValue();
    }
    std::string PreviewStraightPipe() {
        return previewObject->Find("Frame/Pipes/Straight/Pipe")->GetComponent<Engine::Image>()->SpriteNameValue();
    }
    Orvel::SkinsManager& Skins() { return world.App().GetSkinsManager(); }
    void Press(Engine::Object& button) { button.GetComponent<Orvel::UIButton>()->OnClick.Invoke(); }

    ScreensWorld world;
    Engine::Object* previewObject = nullptr;
    Orvel::UIBoardPreview* preview = nullptr;
};

// The editor opens on the pipe endings in database order, the saved one previewed; the background section lists
// the backgrounds instead, and going back lists the pipe endings again.
TEST_F(BoardEditorTest, SectionsListTheirSkinsInDatabaseOrder) {
    UIBoardEditor& editor = OpenEditor();
    const std::vector<int> pipes{0, 1, 2, 3, 4, 5};
    const std::vector<int> backgrounds{-1, 6, 7, 8, 9};
    EXPECT_EQ(ListedIds(editor), pipes);
    EXPECT_EQ(Item(editor, 0).GetObject().GetComponent<Orvel::UIButton>()->State(), Orvel::EUIButtonState::Selected);
    const std::vector<Orvel::UIBoardFilterItem*> sections = editor.Filters()->GetFilterItems();
    ASSERT_EQ(sections.size(), 2u);
    Press(sections[1]->GetObject());
    world.Stage().Frames(1);
    EXPECT_EQ(ListedIds(editor), backgrounds);
    Press(sections[0]->GetObject());
    world.Stage().Frames(1);
    EXPECT_EQ(ListedIds(editor), pipes);
}

// A skin bought with its adverts and previewed becomes the board's on confirm, and the preview shows it; a skin
// previewed after only some of its adverts stays locked and is not applied by confirm.
TEST_F(BoardEditorTest, ConfirmAppliesOnlyOwnedSkins) {
    UIBoardEditor& editor = OpenEditor();
    Item(editor, 2).PerformAdWatched(); // iron: one advert buys it
    Item(editor, 3).PerformAdWatched(); // amethyst: the first of two
    EXPECT_EQ(Skins().GetActivePipeSkin()->Id, 3) << "the locked skin is previewed after its first advert";
    EXPECT_EQ(PreviewStraightPipe(), "skins/pipe_amethyst_straight");
    EXPECT_TRUE(Item(editor, 3).GetObject().Find("Unlock")->IsActiveSelf()) << "it still needs an advert";
    Press(*editor.GetObject().Find("Frame/Window/Foot/Confirm"));
    world.Stage().Seconds(0.5f);
    EXPECT_FALSE(world.IsOpen(PanelID::BoardEditor));
    EXPECT_EQ(Skins().GetCurrentPipeSkin()->Id, 0) << "a locked skin never becomes current";
    EXPECT_EQ(PreviewStraightPipe(), "skins/pipe_glass_straight");

    UIBoardEditor& again = OpenEditor();
    Item(again, 2).HandleItemButtonPressed(); // owned now: a tap previews it
    Press(again.GetObject().Find("Frame/Window/Filters")->Child(1));
    world.Stage().Frames(1);
    Item(again, 6).PerformAdWatched(); // the greenhouse: one advert
    Press(*again.GetObject().Find("Frame/Window/Foot/Confirm"));
    world.Stage().Seconds(0.5f);
    EXPECT_EQ(Skins().GetCurrentPipeSkin()->Id, 2);
    EXPECT_EQ(Skins().GetCurrentBackground()->Id, 6);
    EXPECT_EQ(PreviewStraightPipe(), "skins/pipe_iron_straight");
    EXPECT_EQ(PreviewBackground(), "scene/background_greenhouse");
}

// Leaving without confirming keeps the saved skins, and the preview goes back to them.
TEST_F(BoardEditorTest, ExitKeepsTheSavedSkins) {
    UIBoardEditor& editor = OpenEditor();
    Item(editor, 2).PerformAdWatched();
    EXPECT_EQ(PreviewStraightPipe(), "skins/pipe_iron_straight");
    Press(*editor.GetObject().Find("Frame/Window/CloseButton"));
    world.Stage().Seconds(0.5f);
    EXPECT_FALSE(world.IsOpen(PanelID::BoardEditor));
    EXPECT_EQ(Skins().GetCurrentPipeSkin()->Id, 0);
    EXPECT_EQ(PreviewStraightPipe(), "skins/pipe_glass_straight");
}

} // namespace
} // namespace ScreensTests
