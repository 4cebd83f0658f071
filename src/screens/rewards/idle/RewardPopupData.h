#pragma once

#include <string>

#include "engine/data/Fields.h"
#include "progression/inventory/RewardDefinition.h"

namespace Orvel {

/// What a return-reward popup shows: three ready-made texts, the reward and which parts to offer.
struct RewardPopupData {
    std::string TitleRaw;
    std::string SubTitleRaw;
    std::string DescriptionRaw;
    CurrencyRewardDefinition RewardDefinition;
    bool SubTitleVisible = true;
    bool DescriptionVisible = true;
    bool DoubleRewardButtonEnabled = true;
    bool OkButtonEnabled = false;
    bool WatchAdDescriptionEnabled = false;
    Engine::SpriteName OverrideTitleIcon;
};

} // namespace Orvel
