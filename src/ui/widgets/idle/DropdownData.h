#pragma once

#include <string>
#include <vector>

namespace Orvel {

/// One choice of a dropdown: its text key and whether it can be chosen.
struct DropdownItemData {
    std::string LocalizationKey;
    bool IsLocked = false;
};

/// A dropdown's choices and the one chosen at first.
struct DropdownListData {
    std::string TitleKey;
    std::vector<DropdownItemData> Items;
    int SelectedIndex = 0;
};

} // namespace Orvel
