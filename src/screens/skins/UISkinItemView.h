#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/data/Fields.h"
#include "toolkit/events/Event.h"
#include "ui/carousel/UICarouselItem.h"

namespace Engine {
class Image;
}

namespace Orvel {

class RVButtonView;
class SkinItemData;
class SkinsManager;
class UIButton;
enum class EUIButtonState;

/// One skin of the editor's list: its picture, and either the advert button that unlocks it, the apply button
/// that previews it, or nothing while it is the previewed one.
class UISkinItemView : public UICarouselItem {
public:
    ZarnTools::Event<> OnSkinApplied;

    void DescribeFields(Engine::Fields& fields) override;

    void Initialize(SkinItemData& skin);
    void SetupView();
    void HandleItemButtonPressed();
    void HandleApplySkinPressed();
    void PerformAdWatched();
    void SetVisualState(EUIButtonState state);
    SkinItemData* GetSkinData() const { return m_Data; }
    /// The skin is the previewed one of its type.
    bool IsPreviewed() const;

protected:
    void OnDestroy() override;

private:
    void BindEvents();
    void UnBindEvents();
    void Preview();

    Engine::Handle<RVButtonView> m_BuyButton;
    Engine::Handle<UIButton> m_ApplySkinButton;
    Engine::Handle<Engine::Image> m_SkinSprite;
    Engine::Handle<UIButton> m_SkinItemButton;
    SkinItemData* m_Data = nullptr;
    SkinsManager* m_SkinsManager = nullptr;
    bool m_Bound = false;
};

} // namespace Orvel
