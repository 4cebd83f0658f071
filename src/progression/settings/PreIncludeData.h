#pragma once

#include <span>
#include <string_view>

namespace Orvel {

/// Adds avatar items to the avatar's stored documents on behalf of a data migration.
class PreIncludeData {
public:
    static constexpr std::string_view EDITOR_AVATAR_STAFF_KEY = "editor_avatar_staff_key";
    static constexpr std::string_view EDITOR_AVATAR_WEARING_KEY = "editor_avatar_wearing_key";
    /// The avatar part number of accessories.
    static constexpr int ACCESSORIES_PART = 7;

    /// Appends one owned item per id (without looking for an equal one) and, when asked and the part is not
    /// worn yet, wears the first id. A missing or unreadable document starts empty.
    static void PreIncludeKitAvatar(int part, std::span<const int> itemIds, bool wearFirst);
};

} // namespace Orvel
