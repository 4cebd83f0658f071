/*
 * Runs the dialog through which tutorials talk and point at things. Initialize resets it at each
 * use and finds the animator that SetAnimationType needs; the setters then act on the layout's
 * objects and skip those that are absent. Presses on either button meet in one handler that raises
 * OnContinuePressed, and its listeners decide what follows. The arrow and the highlight are placed
 * through ReferencePosition, while the finger is scaled by the dialog's own size and the content
 * takes plain offsets.
 */
#include "screens/tutorial/UITutorialDialog.h"

#include "engine/anim/Animator.h"
#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "engine/render/Camera.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "platform/log/Log.h"
#include "screens/common/ActiveGameLinks.h"
#include "shell/app/OrvelApp.h"
#include "ui/controls/UIButton.h"
#include "ui/controls/UILabel.h"

namespace Orvel {
namespace TutorialDialogDetail {

// With the picture pointing down at 0 degrees, a counter-clockwise turn of 90 points it right, 180
// up and 270 left.
constexpr float ARROW_LEFT_DEGREES = 270;
constexpr float ARROW_UP_DEGREES = 180;
constexpr float ARROW_RIGHT_DEGREES = 90;

/// Places an interface object by its anchored position (centre anchors make it its place from the parent's
/// centre), or a plain object by its local position.
void PlaceAt(Engine::Object& object, Engine::Vec2 position) {
    if (auto* rect = object.GetComponent<Engine::RectTransform>()) {
        rect->SetAnchoredPosition(position);
        return;
    }
    object.SetLocalPosition({position.x, position.y, 0});
}

// Accepts null so that callers can pass the result of a handle's Get() directly.
void SetActive(Engine::Object* object, bool active) {
    if (object != nullptr) {
        object->SetActive(active);
    }
}

float ArrowDegrees(ETutorialArrow arrow) {
    switch (arrow) {
    case ETutorialArrow::Left:
        return ARROW_LEFT_DEGREES;
    case ETutorialArrow::Up:
        return ARROW_UP_DEGREES;
    case ETutorialArrow::Right:
        return ARROW_RIGHT_DEGREES;
    // Down needs no turn and shares the final 0 with values outside the enum.
    case ETutorialArrow::Down:
        break;
    }
    return 0;
}

} // namespace TutorialDialogDetail

void UITutorialDialog::DescribeFields(Engine::Fields& fields) {
    UIPanel::DescribeFields(fields);
    fields.Required("Text", m_Text);
    fields.Required("FingerImage", m_FingerImage);
    fields.Required("ContinueButton", m_ContinueButton);
    fields.Required("ArrowDownRoot", m_ArrowDownRoot);
    fields.Required("MessageBox", m_MessageBox);
    fields.Optional("IluminationItem", m_IluminationItem);
    fields.Required("FingerIconRegistry", m_FingerIconRegistry);
    fields.Required("ContentTutorial", m_ContentTutorial);
    fields.Required("HideTouchScreen", m_HideTouchScreen);
    fields.Optional("Mirelda", m_Mirelda);
}

// Scales a fraction to the reference size and moves the origin from the lower left corner to the
// centre: (0.25, 0.75) gives 270 - 540 = -270 across and 1440 - 960 = 480 up.
Engine::Vec2 UITutorialDialog::ReferencePosition(float x, float y) {
    return {x * REFERENCE_WIDTH - REFERENCE_WIDTH / 2, y * REFERENCE_HEIGHT - REFERENCE_HEIGHT / 2};
}

// Both sizes become floats before dividing, as integer division would cut the ratio short. A 1080
// by 2400 screen gives 2.2222 / 1.777778, about 1.25. A width of zero or less returns 0, which
// SetArrow takes as no correction.
float UITutorialDialog::AspectCorrection(int screenWidth, int screenHeight) {
    if (screenWidth <= 0) {
        return 0;
    }
    return (static_cast<float>(screenHeight) / static_cast<float>(screenWidth)) / REFERENCE_ASPECT;
}

void UITutorialDialog::Initialize() {
    ShowContinueButton(false);
    SetHideTouchScreen(false);
    // The dialog is initialised at every use; binding once keeps one press one continue.
    if (!m_ButtonsBound) {
        for (UIButton* button : {m_ContinueButton.Get(), m_HideTouchScreen.Get()}) {
            if (button != nullptr) {
                button->OnPressed.AddListener(ContinueListener());
            }
        }
        m_ButtonsBound = true;
    }
    if (OrvelApp::HasInstance()) {
        OrvelApp::Instance().GetAchievementManager().TryUpdateAchievement(EAchivement::TutorialCompleted, 1);
    }
    // Until this lookup has found an animator, SetAnimationType drops its requests.
    if (Engine::Object* arrow = m_ArrowDownRoot.Get()) {
        m_ArrowAnimator = Engine::Handle<Engine::Animator>(arrow->GetComponentInChildren<Engine::Animator>(true));
    }
    if (UIMireldaPortrait* mirelda = m_Mirelda.Get()) {
        mirelda->ResetPose();
    }
}

void UITutorialDialog::UnInitialize() {
    for (UIButton* button : {m_ContinueButton.Get(), m_HideTouchScreen.Get()}) {
        if (button != nullptr) {
            // ContinueListener builds a new callback at each call, so removal relies on callbacks
            // with the same object and method counting as equal.
            button->OnPressed.RemoveListener(ContinueListener());
        }
    }
    // Clearing the flag lets the next Initialize bind the buttons again.
    m_ButtonsBound = false;
}

void UITutorialDialog::OnDestroy() {
    UnInitialize();
    OnContinuePressed.RemoveAllListeners();
    UIPanel::OnDestroy();
}

void UITutorialDialog::HandleContinuePressed(UIButton& /*button*/) {
    OnContinuePressed.Invoke();
}

void UITutorialDialog::ShowContinueButton(bool visible) {
    if (UIButton* button = m_ContinueButton.Get()) {
        button->GetObject().SetActive(visible);
    }
}

void UITutorialDialog::SetHideTouchScreen(bool visible) {
    if (UIButton* blocker = m_HideTouchScreen.Get()) {
        blocker->GetObject().SetActive(visible);
    }
}

void UITutorialDialog::SetMessageBoxVisibility(bool visible) {
    TutorialDialogDetail::SetActive(m_MessageBox.Get(), visible);
}

// Reads the box's own active flag; a missing box counts as hidden.
bool UITutorialDialog::GetMessageBoxVisibility() const {
    const Engine::Object* box = m_MessageBox.Get();
    return box != nullptr && box->IsActiveSelf();
}

bool UITutorialDialog::IsArrowVisible() const {
    const Engine::Object* arrow = m_ArrowDownRoot.Get();
    return arrow != nullptr && arrow->IsActiveSelf();
}

void UITutorialDialog::SetTextKey(std::string_view key) {
    if (UILabel* text = m_Text.Get()) {
        text->SetLocalizationKey(key);
    }
}

// The value is a plain offset, not a fraction of the screen. The horizontal offset is set to 0, so
// an earlier x from SetPostionContentTutorial is lost.
void UITutorialDialog::SetTutorialPosY(float y) {
    if (Engine::Object* content = m_ContentTutorial.Get()) {
        TutorialDialogDetail::PlaceAt(*content, {0, y});
    }
}

void UITutorialDialog::SetPostionContentTutorial(float x, float y) {
    if (Engine::Object* content = m_ContentTutorial.Get()) {
        TutorialDialogDetail::PlaceAt(*content, {x, y});
    }
}

void UITutorialDialog::SetArrow(ETutorialArrow arrow, float x, float y, bool visible, bool correctAspect) {
    Engine::Object* root = m_ArrowDownRoot.Get();
    if (root == nullptr) {
        return;
    }
    root->SetLocalRotation(0);
    root->SetLocalRotation(TutorialDialogDetail::ArrowDegrees(arrow));
    Engine::Vec2 position = ReferencePosition(x, y);
    // Just the height is corrected, and as it is measured from the centre, points at mid-height
    // stay put. On a 1080 by 2400 screen a y of 0.75 becomes 480 and then about 600.
    if (correctAspect) {
        const Engine::Screen& screen = GetRuntime().GetScreen();
        const float correction = AspectCorrection(screen.width, screen.height);
        if (correction > 0) {
            position.y *= correction;
        }
    }
    TutorialDialogDetail::PlaceAt(*root, position);
    // Shown last, once it has been turned and placed; a hidden arrow is still moved, ready for
    // later.
    root->SetActive(visible);
}

void UITutorialDialog::SetAnimationType(EAnimationType type) {
    Engine::Animator* animator = m_ArrowAnimator.Get();
    if (animator == nullptr) {
        return;
    }
    switch (type) {
    case EAnimationType::Up:
        animator->SetTrigger(ANIM_ARROW_UP_TRIGGER);
        break;
    case EAnimationType::Down:
        animator->SetTrigger(ANIM_ARROW_DOWN_TRIGGER);
        break;
    case EAnimationType::Click:
        animator->SetTrigger(ANIM_ARROW_CLICK_TRIGGER);
        break;
    }
}

void UITutorialDialog::SetIluminationItem(float x, float y, float /*z*/, bool visible) {
    Engine::Object* item = m_IluminationItem.Get();
    if (item == nullptr) {
        return;
    }
    item->SetActive(visible);
    TutorialDialogDetail::PlaceAt(*item, ReferencePosition(x, y));
}

void UITutorialDialog::SetFingerPositionNormalized(float x, float y) {
    Engine::Image* finger = m_FingerImage.Get();
    const auto* rect = GetObject().GetComponent<Engine::RectTransform>();
    if (finger == nullptr || rect == nullptr) {
        return;
    }
    // Half the size is not taken off here, unlike in ReferencePosition: (0.5, 0.5) on a 1080 by
    // 1920 dialog gives the offset (540, 960).
    const Engine::Vec2 size = rect->Size();
    TutorialDialogDetail::PlaceAt(finger->GetObject(), {x * size.x, y * size.y});
}

void UITutorialDialog::SetFingerType(EFingerIcon icon) {
    const FingerIconRegistry* registry = m_FingerIconRegistry.Get();
    Engine::Image* finger = m_FingerImage.Get();
    if (registry == nullptr || finger == nullptr) {
        return;
    }
    // An icon the registry does not know leaves the finger's present sprite in place.
    if (const Engine::SpriteName* sprite = registry->GetIcon(icon)) {
        finger->SetSprite(sprite->value);
    }
}

void UITutorialDialog::SetMireldaPose(EMireldaPose pose) {
    if (UIMireldaPortrait* mirelda = m_Mirelda.Get()) {
        mirelda->SetPose(pose);
    }
}

Engine::Vec3 UITutorialDialog::GetNormalizeViewportPipePostion(Engine::Vec2Int cell) const {
    const ActiveGameLinks& game = ActiveGameLinks::Get();
    // The link is a callable that may be unset, so it is tested before the call; an unset link and
    // a null camera both end in the fallback below.
    const Engine::Camera* camera = game.renderCamera ? game.renderCamera() : nullptr;
    if (camera == nullptr) {
        Log::Warning("No game camera shows the board; the tutorial points at the middle of the screen");
        return {0.5f, 0.5f, 1};
    }
    Engine::Vec3 world{0, 0, 0};
    if (game.firstElementPosition) {
        if (const std::optional<Engine::Vec3> element = game.firstElementPosition(cell)) {
            world = *element;
        }
    }
    // Camera pixels run from the top left; the tutorial's fractions run up from the lower left.
    const Engine::Vec2 pixels = camera->WorldToScreen({world.x, world.y});
    const Engine::Vec2 size = camera->TargetSize();
    // Guards the divisions below; a target without an area also yields the middle of the screen.
    if (size.x <= 0 || size.y <= 0) {
        return {0.5f, 0.5f, 1};
    }
    // On a 1080 by 2400 target, pixel (270, 600) gives 0.25 across and 1 - 0.25 = 0.75 up. Nothing
    // is clamped, so an element outside the camera's view gives fractions below 0 or above 1.
    return {pixels.x / size.x, 1 - pixels.y / size.y, 1};
}

} // namespace Orvel
