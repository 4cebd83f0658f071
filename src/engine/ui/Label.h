#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/LayoutShape.h"
#include "engine/data/Fields.h"
#include "engine/text/TextBlock.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutSource.h"
#include "engine/ui/TextTarget.h"
#include "engine/ui/UiAlignment.h"
#include "engine/ui/UiTextService.h"

namespace Engine {

/// Text in its object's rectangle, drawn from the shared glyph atlas at the size it is shown on screen, so it stays
/// sharp at any window size. Markup can be turned off for text that players type. It wraps at words and, with best
/// fit, shrinks until it fits, never below the readable size. It offers its laid-out size to layout groups.
class Label : public Graphic, public LayoutSource, public ITextTarget {
public:
    /// Shrinking text stops here: nothing on screen is smaller.
    static constexpr float MIN_READABLE_SIZE = 34;

    void DescribeFields(Fields& fields) override;

    const std::string& Text() const { return m_Text; }
    void SetText(std::string_view text) { LayoutShape::Assign(m_Text, text); }
    /// Whether tags such as <color> and <b> are read (true) or shown as typed.
    bool RichTextEnabled() const { return m_RichText; }
    void SetRichText(bool enabled) { LayoutShape::Assign(m_RichText, enabled); }
    /// Text handed over by a control (an input field's typed text): shown as it stands, markup turned off.
    void SetPlainText(std::string text) override {
        LayoutShape::Assign(m_RichText, false);
        LayoutShape::Assign(m_Text, std::move(text));
    }
    void SetFontFamily(std::string family) { LayoutShape::Assign(m_Font.value, std::move(family)); }
    /// The weight of the text; Bold set alone means FontWeight::Bold.
    FontWeight Weight() const;
    void SetWeight(FontWeight weight) { LayoutShape::Assign(m_Weight, weight); }
    float FontSize() const { return m_Size; }
    void SetFontSize(float size) { LayoutShape::Assign(m_Size, size); }
    void SetMinFontSize(float size) { LayoutShape::Assign(m_MinSize, size); }
    void SetBestFit(bool bestFit) { LayoutShape::Assign(m_BestFit, bestFit); }
    void SetAlignment(Alignment alignment) { LayoutShape::Assign(m_Alignment, alignment); }
    void SetWrap(bool wrap) { LayoutShape::Assign(m_Wrap, wrap); }
    void SetOutline(float width, Color color);
    /// A soft shadow: its colour (drawn when its alpha is above 0), offset (y up) and blur, in canvas units.
    void SetShadow(Color color, Vec2 offset, float softness);

    /// The layout for the current rectangle and window scale, made now if anything changed; null without fonts.
    const TextLayoutResult* CurrentLayout();
    /// Whether the text fits its rectangle, every glyph present.
    bool Fits();
    /// Code points that no face of the font has.
    std::vector<char32_t> MissingGlyphs();
    /// The size the text is shown at, after shrinking to fit.
    float ShownFontSize();

    void DrawGraphic(DrawList& list, const UiDrawContext& context) override;

    float MinSize(int /*axis*/) const override { return 0; }
    /// The width of the text on one line; the height of the text wrapped at the rectangle's width.
    float PreferredSize(int axis) const override;

private:
    UiTextService* Service() const;
    std::shared_ptr<const Font> FindFont(UiTextService& service) const;
    /// Hands the text and its mode to the block (which parses again only when they changed).
    void SyncText() const;
    /// Settings for a box; null font when the service or the family is missing.
    TextLayoutSettings MakeSettings(Vec2 box, float pixelScale) const;
    void DrawSprites(DrawList& list, const TextLayoutResult& result, Vec2 origin, std::uint32_t alphaColor) const;

    std::string m_Text;
    bool m_RichText = true;
    FontName m_Font{"Lato"};
    FontWeight m_Weight = FontWeight::Regular;
    bool m_Bold = false;
    float m_Size = 48;
    float m_MinSize = MIN_READABLE_SIZE;
    bool m_BestFit = false;
    Alignment m_Alignment = Alignment::Center;
    bool m_Wrap = true;
    float m_LineSpacing = 1;
    float m_OutlineWidth = 0;
    Color m_OutlineColor = Color::Black();
    Color m_ShadowColor = Color::Clear();
    Vec2 m_ShadowOffset{0, -4};
    float m_ShadowSoftness = 0;

    float m_PixelScale = 1;
    mutable TextBlock m_Block;
    mutable TextLayout m_MeasureWidth;
    mutable TextLayout m_MeasureHeight;
    mutable bool m_ReportedNoService = false;
    /// The font last found, kept while the family and weight stay.
    mutable std::shared_ptr<const Font> m_CachedFont;
    mutable std::string m_CachedFamily;
    mutable FontWeight m_CachedWeight = FontWeight::Regular;
};

} // namespace Engine
