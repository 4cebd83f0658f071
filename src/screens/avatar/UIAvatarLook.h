#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "progression/avatar/AvatarCatalogue.h"

namespace Engine {
class Image;
}

namespace Orvel {

/// The player's avatar as a stack of images, one per part, kept in step with what the player wears.
/// Any layout that shows the avatar holds one.
class UIAvatarLook : public Engine::Component {
public:
    void DescribeFields(Engine::Fields& fields) override;

    void Initialize();
    void UnInitialize();
    void InitializeDictionary();
    void UnInitializeDictionary() { AvatarItemOutfit.clear(); }
    void BindEvents();
    void UnBindEvents();
    /// Shows every worn part with its manual position.
    void UpdateDataFromOutfit();
    /// Shows the sprite on the part's image; nothing changes for a part without image or an empty sprite.
    void ChangeOutfitAvatar(EAvatarPart part, std::string sprite);
    void ChangePostionOutfitAvatar(EAvatarPart part, const AvatarPartDefiniton* definition);

    Engine::Image* PartImage(EAvatarPart part) const;

    std::vector<std::pair<EAvatarPart, Engine::Handle<Engine::Image>>> AvatarItemOutfit;

protected:
    void OnStart() override { Initialize(); }
    void OnDestroy() override { UnInitialize(); }

private:
    Engine::Handle<Engine::Image> m_WallBackground;
    Engine::Handle<Engine::Image> m_AccessoriesCharacter;
    Engine::Handle<Engine::Image> m_HeadCharacter;
    Engine::Handle<Engine::Image> m_EyeCharacter;
    Engine::Handle<Engine::Image> m_HairCharacter;
    Engine::Handle<Engine::Image> m_EyebrowsCharacter;
    Engine::Handle<Engine::Image> m_LipsCharacter;
};

} // namespace Orvel
