#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/data/Fields.h"
#include "progression/inventory/Currency.h"
#include "toolkit/events/Event.h"

namespace Engine {
class Image;
class Object;
} // namespace Engine

namespace Orvel {

class UIButton;
class UILabel;

/// Which category of the shop page a category or a category button stands for.
enum class EShopCategory { None = 0, Daily = 3, Calendar = 5 };
/// The two item templates of a category.
enum class EShopCategoryItemType { GridElement = 0, WideElement = 1 };

/// One item of a shop category.
struct ShopCategoryItemData {
    int ID = 0;
    std::optional<Currency> CurrencyReward;
    int RewardTier = 0;
    /// The timed product's key, or empty.
    std::string ProductKey;
    EShopCategoryItemType Type = EShopCategoryItemType::WideElement;
};

/// A category's title and items.
struct ShopCategoryDefinition {
    EShopCategory Category = EShopCategory::None;
    std::vector<ShopCategoryItemData> Data;
    std::string TitleKey;
};

/// One item of a shop category: an icon, what it gives and the button that takes it.
class UIShopCategoryItem : public Engine::Component {
public:
    ZarnTools::Event<UIShopCategoryItem&> OnItemPressed;
    ShopCategoryItemData Data;

    void DescribeFields(Engine::Fields& fields) override;

    virtual void Initialize(const ShopCategoryItemData& data);
    /// Shows the amount of the item's currency on its gain label.
    virtual void SetupView();
    void SetButtonInteractable(bool interactable);
    void UnInitialize();
    void RefreshButtonStatus() {}

    UIButton* BuyButton() const;

protected:
    void OnDestroy() override { UnInitialize(); }

    Engine::Handle<UIButton> m_BuyButton;
    Engine::Handle<Engine::Image> m_IconImage;
    Engine::Handle<UILabel> m_MoneyCostLabel;
    Engine::Handle<UILabel> m_CurrencyGainLabel;

private:
    void HandleBuyPressed(UIButton& button);
    bool m_Bound = false;
};

/// A category of the shop page: a title over items made from its templates.
class UIShopCategory : public Engine::Component {
public:
    void DescribeFields(Engine::Fields& fields) override;

    virtual EShopCategory GetCategory() const { return EShopCategory::None; }
    /// Binds every item's press to `HandleItemPressed`.
    virtual void Initialize();
    virtual void UnInitialize();
    virtual void HandleItemPressed(UIShopCategoryItem& /*item*/) {}
    virtual void ResolveStatus() {}

    UIShopCategoryItem* SpawnItem(const ShopCategoryItemData& data, const Engine::TemplateName& itemTemplate,
                                  Engine::Object* root);
    void SetButtonsInteractable(bool interactable);
    const std::vector<Engine::Handle<UIShopCategoryItem>>& Items() const { return m_Items; }

protected:
    void SetTitle(const std::string& key);

    Engine::TemplateName m_GridItemTemplate;
    Engine::TemplateName m_WideItemTemplate;
    Engine::Handle<Engine::Object> m_GridItemsRoot;
    Engine::Handle<Engine::Object> m_VerticalItemsRoot;
    Engine::Handle<UILabel> m_TitleLabel;
    Engine::Handle<Engine::Image> m_TitleBgImage;
    std::vector<Engine::Handle<UIShopCategoryItem>> m_Items;
};

} // namespace Orvel

template <> struct Engine::EnumNames<Orvel::EShopCategory> {
    using E = Orvel::EShopCategory;
    static constexpr std::array<std::pair<std::string_view, E>, 3> Names{{
        {"None", E::None},
        {"Daily", E::Daily},
        {"Calendar", E::Calendar},
    }};
};
