/*
 * Pairs each tutorial gesture with a sprite and finds the sprite by gesture. The name table serves
 * the log message for a gesture without an icon, and the search itself comes from IconRegistry.
 */
#pragma once

#include "ui/icons/IconRegistry.h"

namespace Orvel {

/// The finger gestures the tutorial shows.
enum class EFingerIcon { Tap = 0, Point = 1, SwipeIn = 2, SwipeOut = 3, Scroll = 4 };

} // namespace Orvel

// A new gesture needs a row here and a larger array size; without a row, EnumValueName falls back
// to its number.
template <> struct Engine::EnumNames<Orvel::EFingerIcon> {
    static constexpr std::array<std::pair<std::string_view, Orvel::EFingerIcon>, 5> Names{{
        {"Tap", Orvel::EFingerIcon::Tap},
        {"Point", Orvel::EFingerIcon::Point},
        {"SwipeIn", Orvel::EFingerIcon::SwipeIn},
        {"SwipeOut", Orvel::EFingerIcon::SwipeOut},
        {"Scroll", Orvel::EFingerIcon::Scroll},
    }};
};

namespace Orvel {

class FingerIconDefinition : public Engine::Component {
public:
    void DescribeFields(Engine::Fields& fields) override {
        fields.Required("FingerIconType", FingerIconType);
        fields.Required("Icon", Icon);
    }

    EFingerIcon FingerIconType = EFingerIcon::Tap;
    Engine::SpriteName Icon;
};

/// Tutorial finger icons by gesture; a gesture without one is logged.
class FingerIconRegistry : public IconRegistry<FingerIconDefinition> {
public:
    // If two definitions share a gesture, the first wins. The pointer leads into that definition,
    // so it is valid only as long as the definition lives; callers must handle null.
    const Engine::SpriteName* GetIcon(EFingerIcon iconType) const {
        return FindOrReport(iconType, [&](const FingerIconDefinition& d) { return d.FingerIconType == iconType; });
    }
};

} // namespace Orvel
