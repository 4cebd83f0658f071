/*
 * Fills the swatch row with one swatch for each colour set of the chosen part and animates their
 * flasks. The selected and not-selected events only choose a direction and raise a flag; OnUpdate
 * then moves the fill a little each frame until it reaches its end. Swatches keep pointers into
 * the catalogue, so the catalogue has to outlive them.
 */
#include "screens/avatar/AvatarSwatches.h"

#include <algorithm>

#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "engine/data/DataLoader.h"
#include "engine/ui/Image.h"
#include "screens/avatar/AvatarBookmarks.h"

namespace Orvel {

void UIAvatarItemColor::DescribeFields(Engine::Fields& fields) {
    UISelectItem::DescribeFields(fields);
    fields.Optional("ImageSwitchActive", m_ImageSwitchActive);
    fields.Optional("ImageFluidForeground", m_ImageFluidForeground);
    fields.Optional("ImageActiveBackground", m_ImageActiveBackground);
    fields.Optional("ImageInActiveBackground", m_ImageInActiveBackground);
    fields.Optional("PotionForeground", m_PotionForeground);
}

void UIAvatarItemColor::DefaultPropertiesColors(const AvatarPartDefinitionSet* set,
                                                const EditorAvatarDiagrams* catalogue) {
    // Kept before the checks, so ItemStaff() answers even for a swatch without a fluid image.
    m_ItemStaff = set;
    Engine::Image* fluid = m_ImageFluidForeground.Get();
    if (fluid == nullptr || set == nullptr || catalogue == nullptr) {
        return;
    }
    // The lookup runs on a local copy, because the set belongs to the catalogue and is reached
    // through a const pointer.
    AvatarItemColor colour = set->AvatarItemColor;
    colour.FindIDColor(*catalogue);
    fluid->SetColor(colour.ColorItem);
}

void UIAvatarItemColor::SetActiveColor() {
    if (Engine::Image* image = m_ImageSwitchActive.Get()) {
        image->SetSprite(m_ImageActiveBackground.value);
    }
}

void UIAvatarItemColor::SetInactiveColor() {
    if (Engine::Image* image = m_ImageSwitchActive.Get()) {
        image->SetSprite(m_ImageInActiveBackground.value);
    }
}

// Only sets the direction. The fill isn't reset, so a swatch chosen while still filling drains
// from where it stands.
void UIAvatarItemColor::TweenPotionEmpty() {
    m_TweenPotionStatus = false;
    m_InitializePotionTween = true;
}

void UIAvatarItemColor::TweenPotionFull() {
    m_TweenPotionStatus = true;
    m_InitializePotionTween = true;
}

void UIAvatarItemColor::OnUpdate() {
    TweenMechanism(GetRuntime().GetTime().DeltaTime());
}

void UIAvatarItemColor::TweenMechanism(float deltaSeconds) {
    Engine::Image* potion = m_PotionForeground.Get();
    if (!m_InitializePotionTween || potion == nullptr) {
        return;
    }
    // A frame of 0.02 seconds moves the fill by 0.02, so a full flask drains in about 50 such
    // frames, and one left at 0.4 needs 0.6 seconds to fill again.
    const float step = deltaSeconds / POTION_TWEEN_SECONDS;
    const float amount = std::clamp(potion->FillAmount() + (m_TweenPotionStatus ? step : -step), 0.0f, 1.0f);
    potion->SetFillAmount(amount);
    // The clamp lets these tests hit the ends: a drain from 0.01 by 0.02 gives 0, not -0.01, and
    // the animation stops. Until a new selection event the later frames return early.
    if ((m_TweenPotionStatus && amount >= 1.0f) || (!m_TweenPotionStatus && amount <= 0.0f)) {
        m_InitializePotionTween = false;
    }
}

void UIAvatarItemColor::BindAction() {
    // OnEnable and Initialize both bind, so earlier listeners are removed to keep each handler
    // from running twice per event.
    UnBindAction();
    OnSelectedItem.AddListener(ZarnTools::Callback<>(this, &UIAvatarItemColor::SetActiveColor));
    OnSelectedItem.AddListener(ZarnTools::Callback<>(this, &UIAvatarItemColor::TweenPotionEmpty));
    OnNotSelectedItem.AddListener(ZarnTools::Callback<>(this, &UIAvatarItemColor::SetInactiveColor));
    OnNotSelectedItem.AddListener(ZarnTools::Callback<>(this, &UIAvatarItemColor::TweenPotionFull));
    BindActionSelect();
}

void UIAvatarItemColor::UnBindAction() {
    OnSelectedItem.RemoveListener(ZarnTools::Callback<>(this, &UIAvatarItemColor::SetActiveColor));
    OnSelectedItem.RemoveListener(ZarnTools::Callback<>(this, &UIAvatarItemColor::TweenPotionEmpty));
    OnNotSelectedItem.RemoveListener(ZarnTools::Callback<>(this, &UIAvatarItemColor::SetInactiveColor));
    OnNotSelectedItem.RemoveListener(ZarnTools::Callback<>(this, &UIAvatarItemColor::TweenPotionFull));
    UnBindActionSelect();
}

void UIAvatarColorController::DescribeFields(Engine::Fields& fields) {
    UISelectBoxController::DescribeFields(fields);
    fields.Optional("ItemColors", m_ItemColors);
}

void UIAvatarColorController::CreateItemColors(const EditorAvatarDiagrams* catalogue,
                                               const UIAvatarFilterItem* bookmark) {
    Engine::DataLoader* loader = GetRuntime().GetService<Engine::DataLoader>();
    if (catalogue == nullptr || bookmark == nullptr || loader == nullptr || m_ItemColors.value.empty()) {
        return;
    }
    const auto filter = std::find_if(catalogue->AvatarItemFilter.begin(), catalogue->AvatarItemFilter.end(),
                                     [&](const AvatarItemFilter& f) { return f.PartType == bookmark->Part(); });
    if (filter == catalogue->AvatarItemFilter.end()) {
        return;
    }
    // The loop variable has to stay a reference. The swatch stores its address, and the address of
    // a copy would dangle as soon as the iteration ended.
    for (const AvatarPartDefinitionSet& set : filter->Items.ItemStaff) {
        Engine::Object* object = loader->Instantiate(m_ItemColors.value, &GetObject());
        UIAvatarItemColor* swatch = object != nullptr ? object->GetComponent<UIAvatarItemColor>() : nullptr;
        if (swatch == nullptr) {
            continue;
        }
        swatch->DefaultPropertiesColors(&set, catalogue);
        AddSelectItem(*swatch);
    }
}

void UIAvatarColorController::DestroyItemColor() {
    Engine::Object& root = GetObject();
    // Counting up works because destroyed children stay in place until the end of the frame. If
    // they left at once, the indices would shift and every second child would be passed over.
    for (std::size_t i = 0; i < root.ChildCount(); ++i) {
        // Hidden at once: the object itself goes at the end of the frame, after this frame's layout.
        root.Child(i).SetActive(false);
        root.Child(i).Destroy();
    }
}

void UIAvatarColorController::UnInitialize() {
    // The selection is undone while the swatch objects still exist.
    UnInitializeSelect();
    DestroyItemColor();
}

} // namespace Orvel
