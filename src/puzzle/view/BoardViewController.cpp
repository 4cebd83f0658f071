/*
 * Dresses objects in the current skin once, at creation. Both components ask the skins manager for
 * the skin and hand a sprite name to a renderer; one takes the skin's first sprite, the other
 * looks a sprite up by piece kind. Neither listens for later changes, so an object that already
 * exists keeps its picture when the skin changes.
 */
#include "puzzle/view/BoardViewController.h"

#include "platform/log/Log.h"
#include "progression/skins/SkinsManager.h"
#include "puzzle/board/PuzzleTypeNames.h"
#include "shell/app/OrvelApp.h"

namespace Orvel {

namespace BoardViewDetail {
// Goes through the running app on each call, so the app and its global gameplay core must be up
// before these components are created.
SkinsManager& GameplaySkins() {
    return OrvelApp::Instance().GetGlobalGameplayCore().SkinsManager();
}
} // namespace BoardViewDetail

void BoardViewController::DescribeFields(Engine::Fields& fields) {
    fields.Optional("SpriteRenderer", m_SpriteRenderer);
    fields.Optional("Image", m_Image);
    fields.Optional("SkinType", m_SkinType);
}

void BoardViewController::OnCreate() {
    const SkinItemData* skin = SkinsUtils::GetCurrentSkin(BoardViewDetail::GameplaySkins(), m_SkinType);
    // The list is tested for being empty before its first entry is read.
    if (skin == nullptr || skin->Sprites.empty() || skin->Sprites.front().empty()) {
        Log::Error("Current skin sprite is null");
        return;
    }
    const std::string& sprite = skin->Sprites.front();
    // The two targets are independent: either, both or neither may be set, and an unset one is
    // skipped.
    if (Engine::SpriteRenderer* renderer = m_SpriteRenderer.Get()) {
        renderer->SetSprite(sprite);
    }
    if (Engine::Image* image = m_Image.Get()) {
        image->SetSprite(sprite);
    }
}

void OrvelViewController::DescribeFields(Engine::Fields& fields) {
    fields.Required("SkinRenderer", m_SkinRenderer);
    fields.Required("PipeType", m_PipeType);
}

void OrvelViewController::OnCreate() {
    const SkinItemData* skin = BoardViewDetail::GameplaySkins().GetCurrentPipeSkin();
    Engine::SpriteRenderer* renderer = m_SkinRenderer.Get();
    if (skin == nullptr || renderer == nullptr) {
        return;
    }
    // No sprite for this kind gives an empty optional, and the renderer is then left untouched.
    if (const std::optional<std::string> sprite = SkinsUtils::GetSpriteByPipeType(m_PipeType, skin->Sprites)) {
        renderer->SetSprite(*sprite);
    }
}

} // namespace Orvel
