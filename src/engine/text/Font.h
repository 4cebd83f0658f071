#pragma once

#include "engine/text/FontFace.h"

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace Engine {

enum class FontStyle { Regular, Bold };

/// A family as text uses it: a regular face and, when there is one, a bold face.
class Font {
public:
    explicit Font(std::shared_ptr<FontFace> regular, std::shared_ptr<FontFace> bold = nullptr);

    /// The face for a style; bold falls back to regular when the family has no bold face.
    FontFace& Face(FontStyle style) const;
    bool HasStyle(FontStyle style) const { return style == FontStyle::Regular || m_Bold != nullptr; }
    const std::string& Name() const { return m_Regular->Name(); }

private:
    std::shared_ptr<FontFace> m_Regular;
    std::shared_ptr<FontFace> m_Bold;
};

/// Finds font files by family and style: first in a folder the game sets (its own fonts, or a player's), then where
/// the system keeps packaged fonts. This is the one place that knows where font files live.
class FontLocator {
public:
    explicit FontLocator(std::filesystem::path overrideFolder = {});

    /// The system's folder of packaged TrueType fonts, one subfolder per family.
    static std::filesystem::path SystemFolder();

    const std::filesystem::path& OverrideFolder() const { return m_OverrideFolder; }

    /// The file of "Family-Style.ttf", looked for in the override folder, its "family" subfolder, then the system's.
    std::optional<std::filesystem::path> Find(std::string_view family, std::string_view style) const;

    /// Loads the Regular and (if found) Bold faces of a family; null, with the reason logged, without a regular face.
    std::shared_ptr<Font> LoadFont(std::string_view family) const;

private:
    std::filesystem::path m_OverrideFolder;
};

} // namespace Engine
