#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/data/Fields.h"

namespace Engine {
class Object;
}

namespace Orvel {

enum class EPlayerStatisticType : std::int32_t;
class UILabel;

/// What one statistic row shows.
struct StatisticItemData {
    std::string TitleKey;
    std::string DescriptionKey;
    bool HasFormattedDescription = false;
    bool LifetimeValue = false;
    EPlayerStatisticType Statistic{};
};

/// One statistic of the profile popup, its value written again every few frames.
class UIStatisticItem : public Engine::Component {
public:
    static constexpr int DEFAULT_UPDATE_RATE = 5;

    void DescribeFields(Engine::Fields& fields) override;

    void Initialize(const StatisticItemData& data);
    void UpdateStatisticValue();

protected:
    void OnUpdate() override;

private:
    Engine::Handle<UILabel> m_Title;
    Engine::Handle<UILabel> m_Description;
    int m_UpdateRate = DEFAULT_UPDATE_RATE;
    int m_UpdateCounter = 0;
    StatisticItemData m_Data;
};

/// The profile popup's statistics: gold, Vellorite, levels and damage, built on first use.
class UIStatisticsTab : public Engine::Component {
public:
    void DescribeFields(Engine::Fields& fields) override;

    void Setup();
    void Show();
    void Hide();
    void SpawnStatisticItem(EPlayerStatisticType statistic, bool lifetimeValue);

private:
    Engine::TemplateName m_StatisticItem;
    Engine::Handle<Engine::Object> m_ListRoot;
    std::vector<Engine::Handle<UIStatisticItem>> m_Items;
    bool m_IsInitialized = false;
};

} // namespace Orvel
