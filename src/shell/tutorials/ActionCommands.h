#pragma once

#include <array>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Routine.h"
#include "engine/data/Fields.h"
#include "progression/achievements/EAchivement.h"
#include "screens/tutorial/UITutorialDialog.h"
#include "shell/core/PlayerActionType.h"
#include "shell/tutorials/Flowchart.h"
#include "ui/panels/PanelID.h"

namespace Orvel {

/// Where the tutorial arrow points: at a board cell of the game, or at a fixed place of the screen.
enum class EArrowType { Gameplay = 0, Menu = 1 };

} // namespace Orvel

template <> struct Engine::EnumNames<Orvel::EArrowType> {
    static constexpr std::array<std::pair<std::string_view, Orvel::EArrowType>, 2> Names{{
        {"Gameplay", Orvel::EArrowType::Gameplay},
        {"Menu", Orvel::EArrowType::Menu},
    }};
};

namespace Orvel {

class UIPanel;

/// The green of the commands that speak through the tutorial dialog.
inline constexpr Engine::Color DIALOG_COMMAND_COLOR{0, 0.7f, 0, 1};

/// The open tutorial dialog, or null.
UITutorialDialog* OpenTutorialDialog();

/// Closes a panel and continues once it has closed; a panel that is not open only continues.
class ClosePanelCommand : public Command {
public:
    void DescribeFields(Engine::Fields& fields) override;

protected:
    void OnEnter() override;
    void OnDestroy() override;

private:
    void HandlePanelClosed(PanelID id);
    PanelID Panel = PanelID::Invalid;
    Engine::Handle<UIPanel> m_Watched;
};

/// Dims the screen around a lit place (normalized), unless the shadow is already open.
class CreatePanelCommand : public Command {
public:
    void DescribeFields(Engine::Fields& fields) override;

protected:
    void OnEnter() override;

private:
    float XPos = 0.5f;
    float YPos = 0.5f;
};

/// Announces the gift calendar with its popup, unless the popup is already open.
class CreateCalendarPopupCommand : public Command {
public:
    void DescribeFields(Engine::Fields& fields) override;

protected:
    void OnEnter() override;

private:
    Engine::TextKey TitleKey;
    Engine::TextKey DescriptionKey;
};

/// Shows Mirelda's dialog with a text; waits for its continue button, for a timer, for the earlier of both, or not.
class ShowTutorialDialogCommand : public Command {
public:
    void DescribeFields(Engine::Fields& fields) override;
    std::string GetSummary() const override;
    Engine::Color GetButtonColor() const override { return DIALOG_COMMAND_COLOR; }

protected:
    void OnEnter() override;
    void OnDestroy() override;

private:
    void OnContinue();
    Engine::Routine HandleAutoContinue();

    Engine::TextKey TutorialDialogText;
    bool VisibleBox = true;
    bool ArrowVisible = false;
    bool WaitForContinue = false;
    bool WaitForAutoContinue = false;
    float AutoContinueWaitTime = 0;
    bool SetCustomPositionY = false;
    float CustomPositionY = 0;
    Engine::Handle<UITutorialDialog> m_TutorialDialog;
    Engine::RoutineHandle m_AutoContinueRoutine;
    bool m_Listening = false;
};

class HideTutorialDialogCommand : public Command {
public:
    Engine::Color GetButtonColor() const override { return DIALOG_COMMAND_COLOR; }

protected:
    void OnEnter() override;
};

/// Points the dialog's arrow at a board cell or a screen place.
class ShowTutorialArrowCommand : public Command {
public:
    void DescribeFields(Engine::Fields& fields) override;
    std::string GetSummary() const override;
    Engine::Color GetButtonColor() const override { return DIALOG_COMMAND_COLOR; }

protected:
    void OnEnter() override;

private:
    bool ArrowVisible = false;
    bool CorrectAspectRatio = false;
    ETutorialArrow ArrowType = ETutorialArrow::Left;
    float XArrowPos = 0.5f;
    float YArrowPos = 0.5f;
    /// A board cell; data writes it as "x y".
    Engine::Vec2 PipePosition{0, 0};
    EArrowType ArrowStateType = EArrowType::Gameplay;
    EAnimationType Animation = EAnimationType::Down;
};

/// Places the highlight on a board cell and shows or hides it.
class ShowVFXI : public Command {
public:
    void DescribeFields(Engine::Fields& fields) override;

protected:
    void OnEnter() override;

private:
    bool ActiveVFXI = false;
    Engine::Vec2 PositionOrvel{0, 0};
};

class LockActionCommand : public Command {
public:
    void DescribeFields(Engine::Fields& fields) override;
    std::string GetSummary() const override;

protected:
    void OnEnter() override;

private:
    std::vector<EPlayerActionType> Actions;
};

class UnLockActionCommand : public Command {
public:
    void DescribeFields(Engine::Fields& fields) override;
    std::string GetSummary() const override;

protected:
    void OnEnter() override;

private:
    std::vector<EPlayerActionType> Actions;
    // Written by data; no step reads it.
    std::vector<EGameAction> GameActions;
};

/// Creates an achievement's entry; marking `TutorialCompleted` ends the menu tutorial for later starts.
class MarkAccomplishment : public Command {
public:
    void DescribeFields(Engine::Fields& fields) override;
    std::string GetSummary() const override;

protected:
    void OnEnter() override;

private:
    EAchivement Achievement = EAchivement::Undefined;
};

class SetGamePauseCommand : public Command {
public:
    void DescribeFields(Engine::Fields& fields) override;
    std::string GetSummary() const override { return PauseGame ? "Pause game" : "Unpause game"; }

protected:
    void OnEnter() override;

private:
    bool PauseGame = false;
};

class ShowBannerAdCommand : public Command {
protected:
    void OnEnter() override;
};

} // namespace Orvel
