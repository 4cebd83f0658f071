/*
 * Finds a family's font files on disk and joins the loaded faces into one Font. LoadFont asks Find
 * for each style and lets only a missing or unreadable regular face fail the whole; without a bold
 * one, Face answers with the regular.
 */
#include "engine/text/Font.h"

#include "platform/log/Log.h"

#include <cctype>
#include <system_error>

namespace Engine {

Font::Font(std::shared_ptr<FontFace> regular, std::shared_ptr<FontFace> bold)
    : m_Regular(std::move(regular)), m_Bold(std::move(bold)) {
}

FontFace& Font::Face(FontStyle style) const {
    if (style == FontStyle::Bold && m_Bold != nullptr) {
        return *m_Bold;
    }
    // Dereferenced without a check, so a Font must be built with a regular face; LoadFont returns
    // null before building one without it.
    return *m_Regular;
}

FontLocator::FontLocator(std::filesystem::path overrideFolder) : m_OverrideFolder(std::move(overrideFolder)) {
}

std::filesystem::path FontLocator::SystemFolder() {
    return "/usr/share/fonts/truetype";
}

std::optional<std::filesystem::path> FontLocator::Find(std::string_view family, std::string_view style) const {
    std::string fileName;
    // Family "Sans" with style "Bold" gives the file "Sans-Bold.ttf" in the subfolder "sans"; the
    // file name keeps its case.
    fileName.append(family).append("-").append(style).append(".ttf");
    std::string folderName(family);
    for (char& c : folderName) {
        // std::tolower is undefined for negative values, which a plain char may hold, hence the
        // cast.
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    std::vector<std::filesystem::path> candidates;
    if (!m_OverrideFolder.empty()) {
        candidates.push_back(m_OverrideFolder / fileName);
        candidates.push_back(m_OverrideFolder / folderName / fileName);
    }
    candidates.push_back(SystemFolder() / folderName / fileName);
    for (const auto& candidate : candidates) {
        std::error_code error;
        // With an error code the check does not throw, so a path that cannot be examined counts as
        // not found and the search goes on.
        if (std::filesystem::is_regular_file(candidate, error)) {
            return candidate;
        }
    }
    return std::nullopt;
}

std::shared_ptr<Font> FontLocator::LoadFont(std::string_view family) const {
    const auto regularFile = Find(family, "Regular");
    if (!regularFile) {
        Log::Error("Fonts: no file for {} Regular (override folder: '{}')", family, m_OverrideFolder.string());
        return nullptr;
    }
    auto regular = FontFace::Load(*regularFile);
    if (regular == nullptr) {
        return nullptr;
    }
    std::shared_ptr<FontFace> bold;
    if (const auto boldFile = Find(family, "Bold")) {
        bold = FontFace::Load(*boldFile);
    }
    return std::make_shared<Font>(std::move(regular), std::move(bold));
}

} // namespace Engine
