#pragma once

#include "engine/data/Fields.h"
#include "progression/avatar/AvatarCatalogue.h"
#include "screens/avatar/UISelection.h"

namespace Engine {
class Image;
}

namespace Orvel {

class UIAvatarFilterItem;

/// A colour swatch of a part: a flask of the colour that drains while chosen and fills again when left.
class UIAvatarItemColor : public UISelectItem {
public:
    /// A full drain or fill, in seconds.
    static constexpr float POTION_TWEEN_SECONDS = 1.0f;

    void DescribeFields(Engine::Fields& fields) override;

    /// Keeps the colour set and tints the fluid with its colour from the catalogue.
    void DefaultPropertiesColors(const AvatarPartDefinitionSet* set, const EditorAvatarDiagrams* catalogue);
    const AvatarPartDefinitionSet* ItemStaff() const { return m_ItemStaff; }
    void SetActiveColor();
    void SetInactiveColor();
    void TweenPotionFull();
    void TweenPotionEmpty();
    void TweenMechanism(float deltaSeconds);
    void BindAction();
    void UnBindAction();
    void Initialize() { BindAction(); }
    void UnInitialize() { UnBindAction(); }

protected:
    void OnEnable() override { BindAction(); }
    void OnDestroy() override { UnBindAction(); }
    void OnUpdate() override;

private:
    const AvatarPartDefinitionSet* m_ItemStaff = nullptr;
    Engine::Handle<Engine::Image> m_ImageSwitchActive;
    Engine::Handle<Engine::Image> m_ImageFluidForeground;
    Engine::SpriteName m_ImageActiveBackground;
    Engine::SpriteName m_ImageInActiveBackground;
    Engine::Handle<Engine::Image> m_PotionForeground;
    bool m_TweenPotionStatus = true;
    bool m_InitializePotionTween = false;
};

/// The row of colour swatches of the chosen part, one per colour set.
class UIAvatarColorController : public UISelectBoxController {
public:
    void DescribeFields(Engine::Fields& fields) override;

    void CreateItemColors(const EditorAvatarDiagrams* catalogue, const UIAvatarFilterItem* bookmark);
    /// Destroys every swatch object.
    void DestroyItemColor();
    void Initialize() { InitlaizeSelect(); }
    void UnInitialize();

private:
    Engine::TemplateName m_ItemColors;
};

} // namespace Orvel
