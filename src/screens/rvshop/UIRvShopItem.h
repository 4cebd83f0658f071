#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/data/Fields.h"

namespace Engine {
class Image;
class Object;
} // namespace Engine

namespace Orvel {

class RvShopData;
class UILabel;

/// One good of the rewarded-video shop: its icon on a gold or a violet card, the amount for gold, a lock shade
/// until its row comes up and a check once it has paid.
class UIRvShopItem : public Engine::Component {
public:
    void DescribeFields(Engine::Fields& fields) override;

    void SetupView(RvShopData& data);
    RvShopData* Data() const { return m_Data; }

private:
    Engine::Handle<UILabel> m_AmountLabel;
    Engine::Handle<Engine::Image> m_MainIcon;
    Engine::Handle<Engine::Image> m_Background;
    Engine::Handle<Engine::Image> m_InnerBackground;
    Engine::Handle<Engine::Image> m_CurrencyIcon;
    Engine::Handle<Engine::Image> m_CheckIcon;
    Engine::SpriteName m_GoldIconSprite;
    Engine::SpriteName m_GoldBackgroundSprite;
    Engine::SpriteName m_GoldInnerBackgroundSprite;
    Engine::SpriteName m_NoAdsIconSprite;
    Engine::SpriteName m_NoAdsBackgroundSprite;
    Engine::SpriteName m_NoAdsInnerBackgroundSprite;
    Engine::Handle<Engine::Object> m_LockShadow;
    RvShopData* m_Data = nullptr;
};

} // namespace Orvel
