#pragma once

#include <array>
#include <string_view>
#include <utility>

#include "engine/core/Handle.h"
#include "engine/math/Math.h"
#include "screens/tutorial/UIMireldaPortrait.h"
#include "toolkit/events/Event.h"
#include "ui/icons/FingerIconRegistry.h"
#include "ui/panels/UIPanel.h"

namespace Engine {
class Animator;
class Image;
class Object;
} // namespace Engine

namespace Orvel {

class UIButton;
class UILabel;

/// Where the tutorial arrow points; it is drawn pointing down.
enum class ETutorialArrow { Left = 0, Down = 1, Up = 2, Right = 3 };
/// The arrow's animations.
enum class EAnimationType { Down = 0, Up = 1, Click = 2 };

} // namespace Orvel

template <> struct Engine::EnumNames<Orvel::ETutorialArrow> {
    static constexpr std::array<std::pair<std::string_view, Orvel::ETutorialArrow>, 4> Names{{
        {"Left", Orvel::ETutorialArrow::Left},
        {"Down", Orvel::ETutorialArrow::Down},
        {"Up", Orvel::ETutorialArrow::Up},
        {"Right", Orvel::ETutorialArrow::Right},
    }};
};

template <> struct Engine::EnumNames<Orvel::EAnimationType> {
    static constexpr std::array<std::pair<std::string_view, Orvel::EAnimationType>, 3> Names{{
        {"Down", Orvel::EAnimationType::Down},
        {"Up", Orvel::EAnimationType::Up},
        {"Click", Orvel::EAnimationType::Click},
    }};
};

namespace Orvel {

/// Mirelda's dialog over the game, through which the tutorials talk and the praise messages cheer: a message box
/// with a text and a continue button, a full-screen touch blocker that also continues, an arrow, a finger icon and
/// a highlight over a board tile. Positions are normalized (0 to 1 across and up) on the 1080 by 1920 reference.
class UITutorialDialog : public UIPanel {
public:
    static constexpr std::string_view ANIM_ARROW_DOWN_TRIGGER = "ArrowDown";
    static constexpr std::string_view ANIM_ARROW_UP_TRIGGER = "ArrowUp";
    static constexpr std::string_view ANIM_ARROW_CLICK_TRIGGER = "Click";
    static constexpr float REFERENCE_WIDTH = 1080;
    static constexpr float REFERENCE_HEIGHT = 1920;
    static constexpr float REFERENCE_ASPECT = 1.777778f;

    /// Raised by a press on the continue button or on the touch blocker.
    ZarnTools::Event<> OnContinuePressed;

    void DescribeFields(Engine::Fields& fields) override;

    /// Hides the continue button and the touch blocker, binds both to continue, counts one more tutorial step for
    /// the `TutorialCompleted` achievement and finds the arrow's animator. Called at every use of the dialog.
    void Initialize();
    void UnInitialize();

    void ShowContinueButton(bool visible);
    void SetHideTouchScreen(bool visible);
    void SetMessageBoxVisibility(bool visible);
    bool GetMessageBoxVisibility() const;
    bool IsArrowVisible() const;
    void SetTextKey(std::string_view key);
    void SetTutorialPosY(float y);
    void SetPostionContentTutorial(float x, float y);
    void SetPostionContentTutorial(Engine::Vec2 position) { SetPostionContentTutorial(position.x, position.y); }
    void SetArrow(ETutorialArrow arrow, float x, float y, bool visible, bool correctAspect);
    void SetArrow(ETutorialArrow arrow, Engine::Vec2 position, bool visible, bool correctAspect) {
        SetArrow(arrow, position.x, position.y, visible, correctAspect);
    }
    void SetAnimationType(EAnimationType type);
    /// Shows or hides the highlight and places it; z is not used.
    void SetIluminationItem(float x, float y, float z, bool visible);
    void SetIluminationItem(Engine::Vec3 position, bool visible) {
        SetIluminationItem(position.x, position.y, position.z, visible);
    }
    void SetFingerPositionNormalized(float x, float y);
    void SetFingerType(EFingerIcon icon);
    /// Mirelda's pose beside the message; every `Initialize` returns her to the layout's pose.
    void SetMireldaPose(EMireldaPose pose);

    /// Where the first board element of a cell of the active game is seen on screen, as fractions of the screen's
    /// width and height from the lower left, with z 1; the world origin's place when the cell holds none.
    Engine::Vec3 GetNormalizeViewportPipePostion(Engine::Vec2Int cell) const;

    /// A normalized reference position in the dialog's own pixels from its centre.
    static Engine::Vec2 ReferencePosition(float x, float y);
    /// The arrow's height correction for a screen: its aspect over the reference aspect.
    static float AspectCorrection(int screenWidth, int screenHeight);

protected:
    void OnDestroy() override;

private:
    void HandleContinuePressed(UIButton& button);
    ZarnTools::Callback<UIButton&> ContinueListener() {
        return ZarnTools::Callback<UIButton&>(this, &UITutorialDialog::HandleContinuePressed);
    }

    Engine::Handle<UILabel> m_Text;
    Engine::Handle<Engine::Image> m_FingerImage;
    Engine::Handle<UIButton> m_ContinueButton;
    Engine::Handle<Engine::Object> m_ArrowDownRoot;
    Engine::Handle<Engine::Object> m_MessageBox;
    Engine::Handle<Engine::Object> m_IluminationItem;
    Engine::Handle<FingerIconRegistry> m_FingerIconRegistry;
    Engine::Handle<Engine::Object> m_ContentTutorial;
    Engine::Handle<UIButton> m_HideTouchScreen;
    Engine::Handle<UIMireldaPortrait> m_Mirelda;
    Engine::Handle<Engine::Animator> m_ArrowAnimator;
    bool m_ButtonsBound = false;
};

} // namespace Orvel
