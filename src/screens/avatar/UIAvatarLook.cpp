/*
 * Draws the avatar by putting a sprite and a placement on one image per part. Initialize fills the
 * table of part images, binds two AvatarManager events and then replays the worn parts. Later
 * changes come in through those events or through direct calls from the outfit list, and both
 * routes end in ChangeOutfitAvatar and ChangePostionOutfitAvatar, which find their image with
 * PartImage.
 */
#include "screens/avatar/UIAvatarLook.h"

#include "engine/core/Object.h"
#include "engine/data/Fields.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "progression/avatar/AvatarManager.h"
#include "shell/app/OrvelApp.h"

namespace Orvel {

void UIAvatarLook::DescribeFields(Engine::Fields& fields) {
    Component::DescribeFields(fields);
    fields.Optional("WallBackground", m_WallBackground);
    fields.Optional("AccessoriesCharacter", m_AccessoriesCharacter);
    fields.Optional("HeadCharacter", m_HeadCharacter);
    fields.Optional("EyeCharacter", m_EyeCharacter);
    fields.Optional("HairCharacter", m_HairCharacter);
    fields.Optional("EyebrowsCharacter", m_EyebrowsCharacter);
    fields.Optional("LipsCharacter", m_LipsCharacter);
}

// The table comes first because event handlers and the replay look up images in it; with an empty
// table they would change nothing. Listeners are bound before the replay since it hands positions
// to the manager, whose events bring them back here.
void UIAvatarLook::Initialize() {
    InitializeDictionary();
    BindEvents();
    UpdateDataFromOutfit();
}

// Listeners go first, so no event arrives while the table is being emptied.
void UIAvatarLook::UnInitialize() {
    UnBindEvents();
    UnInitializeDictionary();
}

void UIAvatarLook::InitializeDictionary() {
    // Assigning the whole table replaces earlier entries, so a repeated Initialize leaves one
    // entry per part.
    AvatarItemOutfit = {{EAvatarPart::StarBgc, m_WallBackground},
                        {EAvatarPart::SkinTone, m_HeadCharacter},
                        {EAvatarPart::Eye, m_EyeCharacter},
                        {EAvatarPart::Hair, m_HairCharacter},
                        {EAvatarPart::Brow, m_EyebrowsCharacter},
                        {EAvatarPart::Lips, m_LipsCharacter},
                        {EAvatarPart::Accessories, m_AccessoriesCharacter}};
}

void UIAvatarLook::BindEvents() {
    UnBindEvents();
    if (!OrvelApp::HasInstance()) {
        return;
    }
    AvatarManager& avatar = OrvelApp::Instance().GetAvatarManager();
    avatar.OnAvatarUpdate.AddListener(
        ZarnTools::Callback<EAvatarPart, std::string>(this, &UIAvatarLook::ChangeOutfitAvatar));
    avatar.OnAvatarPositionUpdate.AddListener(
        ZarnTools::Callback<EAvatarPart, const AvatarPartDefiniton*>(this, &UIAvatarLook::ChangePostionOutfitAvatar));
}

void UIAvatarLook::UnBindEvents() {
    // With the application gone there is no manager left to unbind from.
    if (!OrvelApp::HasInstance()) {
        return;
    }
    AvatarManager& avatar = OrvelApp::Instance().GetAvatarManager();
    avatar.OnAvatarUpdate.RemoveListener(
        ZarnTools::Callback<EAvatarPart, std::string>(this, &UIAvatarLook::ChangeOutfitAvatar));
    avatar.OnAvatarPositionUpdate.RemoveListener(
        ZarnTools::Callback<EAvatarPart, const AvatarPartDefiniton*>(this, &UIAvatarLook::ChangePostionOutfitAvatar));
}

void UIAvatarLook::UpdateDataFromOutfit() {
    if (!OrvelApp::HasInstance()) {
        return;
    }
    AvatarManager& avatar = OrvelApp::Instance().GetAvatarManager();
    const EditorAvatarDiagrams* catalogue = avatar.EditorAvatarDiagramsData();
    // A copy: applying positions raises events whose listeners may wear parts.
    const auto worn = avatar.EquippedAvatarParts();
    for (const auto& [part, item] : worn) {
        const AvatarPartDefiniton* definition = avatar.FindAvatarItemDefinition(item);
        // Without a catalogue or a matching sprite the string stays empty, and ChangeOutfitAvatar
        // then keeps the picture the image already has.
        const std::optional<std::string> sprite =
            catalogue != nullptr ? catalogue->ItemsSpriteList.GetSprite(item.SpriteItemID) : std::nullopt;
        ChangeOutfitAvatar(part, sprite.value_or(std::string()));
        avatar.CheckManualPosition(part, definition);
    }
}

// Returns null both for a part that is not in the table and for one whose handle is empty, so
// callers need a single check.
Engine::Image* UIAvatarLook::PartImage(EAvatarPart part) const {
    for (const auto& [each, image] : AvatarItemOutfit) {
        if (each == part) {
            return image.Get();
        }
    }
    return nullptr;
}

void UIAvatarLook::ChangeOutfitAvatar(EAvatarPart part, std::string sprite) {
    Engine::Image* image = PartImage(part);
    if (image != nullptr && !sprite.empty()) {
        image->SetSprite(std::move(sprite));
    }
}

void UIAvatarLook::ChangePostionOutfitAvatar(EAvatarPart part, const AvatarPartDefiniton* definition) {
    Engine::Image* image = PartImage(part);
    // An outfit without manual positions leaves the image where it is.
    if (image == nullptr || definition == nullptr || !definition->ItemPositions.HasManualPositions) {
        return;
    }
    const ItemPositions& at = definition->ItemPositions;
    // The sibling index belongs to the object, so it is applied even when the image has no
    // RectTransform.
    image->GetObject().SetSiblingIndex(at.SiblingIndex);
    if (auto* rect = image->GetObject().GetComponent<Engine::RectTransform>()) {
        rect->SetAnchors(at.LocalAnchoredMinPosition, at.LocalAnchoredMaxPosition);
        rect->SetAnchoredPosition({at.LocalPosition.x, at.LocalPosition.y});
        rect->SetSizeDelta(at.LocalSizeDelta);
    }
}

} // namespace Orvel
