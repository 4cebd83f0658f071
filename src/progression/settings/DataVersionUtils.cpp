/*
 * Compares the version number kept in the save with LATEST, runs in ascending order each step
 * above it, and then stores LATEST. The steps edit save keys directly, so whatever reads those
 * keys must load afterwards.
 */
#include "progression/settings/DataVersionUtils.h"

#include <array>
#include <optional>
#include <string>

#include "engine/values/BigInt.h"
#include "progression/profile/PlayerProfile.h"
#include "progression/records/StoredDocument.h"
#include "progression/settings/PreIncludeData.h"
#include "toolkit/save/SaveManager.h"

namespace Orvel {
namespace DataVersionText {

// A number outside the int range is clamped rather than refused, so a huge stored version lies
// above every step and runs none.
std::optional<int> Parse(std::string_view text) {
    const auto number = Engine::BigInt::TryParse(text);
    if (!number) {
        return std::nullopt;
    }
    return number->ToInt32Saturated();
}

} // namespace DataVersionText

void DataVersionUtils::SynchronizeDataVersion() {
    const int latest = static_cast<int>(LATEST);
    auto& save = ZarnTools::SaveManager::Get();
    if (!save.LoadString(DATA_VERSION).empty()) {
        const auto saved = StoredDocument::Load<int>(DATA_VERSION, DataVersionText::Parse);
        if (saved && PlayerProfile::HasReturned() && *saved != latest) {
            // A save at version 1 passes over steps 0 and 1 and runs step 2 alone.
            for (int step = static_cast<int>(DataVersion::None); step <= latest; ++step) {
                if (*saved < step) {
                    RunStep(static_cast<DataVersion>(step));
                }
            }
        }
    }
    save.SaveString(DATA_VERSION, std::to_string(latest));
}

void DataVersionUtils::RunStep(DataVersion step) {
    switch (step) {
    case DataVersion::NewQuestPattern:
        ZarnTools::SaveManager::Get().DeleteKey(QUESTS_DATA_KEY);
        break;
    case DataVersion::GiveKitAccessories: {
        constexpr std::array<int, 2> ACCESSORIES = {KIT_ACCESSORY_WORN, KIT_ACCESSORY_EXTRA};
        PreIncludeData::PreIncludeKitAvatar(PreIncludeData::ACCESSORIES_PART, ACCESSORIES, true);
        break;
    }
    case DataVersion::None:
        break;
    }
}

// Once the version reads back as empty, the next synchronization runs no step and just stores
// LATEST.
void DataVersionUtils::ClearAllSavedData() {
    ZarnTools::SaveManager::Get().DeleteKey(DATA_VERSION);
}

} // namespace Orvel
