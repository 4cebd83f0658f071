/*
 * Writes a name into a label as literal text and trims it from the end until it fits, working on
 * whole UTF-8 code points.
 */
#include "screens/profile/PlainName.h"

#include "engine/text/TextLayout.h"
#include "engine/ui/Label.h"
#include "ui/controls/UILabel.h"

namespace Orvel {
namespace {
// The top two bits of a byte tell its role in UTF-8: 10 marks a continuation byte.
constexpr unsigned char PlainNameContinuationMask = 0xC0;
constexpr unsigned char PlainNameContinuationBits = 0x80;
} // namespace

// Removes the trailing continuation bytes, then the byte that leads them. For "é", stored as C3
// A9, A9 goes in the loop and C3 after it. An empty text comes back empty.
std::string PlainName::DropLastCodePoint(std::string text) {
    while (!text.empty() &&
           (static_cast<unsigned char>(text.back()) & PlainNameContinuationMask) == PlainNameContinuationBits) {
        text.pop_back();
    }
    if (!text.empty()) {
        text.pop_back();
    }
    return text;
}

void PlainName::Show(UILabel& label, std::string_view name) {
    label.SetLocalizationKey("");
    Engine::Label* field = label.TextMesh();
    if (field == nullptr) {
        label.SetRawText(name);
        return;
    }
    // Turned off before the text is set, so that tags in a name are not read as markup.
    field->SetRichText(false);
    std::string shown(name);
    field->SetText(shown);
    // Shortens only what is laid out and too long; a missing glyph is no reason to cut the name.
    for (const Engine::TextLayoutResult* layout = field->CurrentLayout();
         layout != nullptr && !layout->fits && layout->missing.empty() && !shown.empty();
         layout = field->CurrentLayout()) {
        // The ellipsis is added to the displayed copy and not to `shown`, so the next pass cuts a
        // letter of the name: "Anna" becomes "Ann…", then "An…". Each pass shortens `shown`, so
        // the loop ends.
        shown = DropLastCodePoint(std::move(shown));
        field->SetText(shown + std::string(ELLIPSIS));
    }
}

} // namespace Orvel
