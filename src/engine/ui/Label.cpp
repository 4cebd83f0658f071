/*
 * Lays out a label's text with the runtime's text service and adds a textured quad to the draw
 * list for each glyph and inline sprite. Drawing and the fit, glyph and size queries go through
 * CurrentLayout, which gathers the fields into settings, hands the text to the block and lays it
 * out against the service's atlas. PreferredSize measures with two layouts of its own, so it
 * leaves the drawn one alone. DrawGraphic brings the window scale into m_PixelScale, which both
 * paths then use.
 */
#include "engine/ui/Label.h"

#include <cmath>

#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/ui/RectTransform.h"
#include "platform/log/Log.h"

namespace Engine {

namespace LabelDetail {

/// Room given to text that is measured rather than fitted.
constexpr float UNBOUNDED = 1e6f;

// Both tables are indexed from the Alignment value, read as row * 3 + column: value 5 gives column
// 2, Right, and row 1, Middle.
constexpr HorizontalAlign HORIZONTAL[3] = {HorizontalAlign::Left, HorizontalAlign::Center, HorizontalAlign::Right};
constexpr VerticalAlign VERTICAL[3] = {VerticalAlign::Top, VerticalAlign::Middle, VerticalAlign::Bottom};

/// Atlas pages keep rows from the top; draw lists take v growing upwards, as sprites do.
Rect GlyphUv(const TextQuad& quad) {
    // The flip swaps the edges as well: v0 = 0.25 and v1 = 0.5 become a rectangle that starts at
    // 0.5 and is 0.25 high.
    return {quad.u0, 1 - quad.v1, quad.u1 - quad.u0, quad.v1 - quad.v0};
}

// The offset is added after the transform, so it is in the transform's output space and is not
// rotated or scaled with the rectangle.
void QuadCorners(const Affine2& transform, const Rect& rect, Vec2 offset, Vec2 corners[4]) {
    corners[0] = transform.Apply({rect.x, rect.y}) + offset;
    corners[1] = transform.Apply({rect.XMax(), rect.y}) + offset;
    corners[2] = transform.Apply({rect.XMax(), rect.YMax()}) + offset;
    corners[3] = transform.Apply({rect.x, rect.YMax()}) + offset;
}

} // namespace LabelDetail

void Label::DescribeFields(Fields& fields) {
    // The members are handed to Optional directly, bypassing the setters that report changes, so
    // the change is reported here.
    LayoutShape::Changed();
    Graphic::DescribeFields(fields);
    fields.Optional("Text", m_Text);
    fields.Optional("RichText", m_RichText);
    fields.Optional("Font", m_Font);
    fields.Optional("Weight", m_Weight);
    fields.Optional("Bold", m_Bold);
    fields.Optional("Size", m_Size);
    fields.Optional("MinSize", m_MinSize);
    fields.Optional("BestFit", m_BestFit);
    fields.Optional("Alignment", m_Alignment);
    fields.Optional("Wrap", m_Wrap);
    fields.Optional("LineSpacing", m_LineSpacing);
    fields.Optional("OutlineWidth", m_OutlineWidth);
    fields.Optional("OutlineColor", m_OutlineColor);
    fields.Optional("ShadowColor", m_ShadowColor);
    fields.Optional("ShadowOffset", m_ShadowOffset);
    fields.Optional("ShadowSoftness", m_ShadowSoftness);
}

FontWeight Label::Weight() const {
    // Bold only lifts a Regular weight; with any other weight set, that weight stands.
    return m_Bold && m_Weight == FontWeight::Regular ? FontWeight::Bold : m_Weight;
}

void Label::SetOutline(float width, Color color) {
    // Only the width is reported to LayoutShape. The colour, like the shadow values below, is
    // picked up when MakeSettings next runs.
    LayoutShape::Assign(m_OutlineWidth, width);
    m_OutlineColor = color;
}

void Label::SetShadow(Color color, Vec2 offset, float softness) {
    m_ShadowColor = color;
    m_ShadowOffset = offset;
    m_ShadowSoftness = softness;
}

UiTextService* Label::Service() const {
    auto* service = GetRuntime().GetService<UiTextService>();
    // The flag limits the error to one per label, since drawing and measuring both come through
    // here repeatedly.
    if (service == nullptr && !m_ReportedNoService) {
        m_ReportedNoService = true;
        Log::Error("Label on {}: the runtime has no text service", GetObject().Path());
    }
    return service;
}

std::shared_ptr<const Font> Label::FindFont(UiTextService& service) const {
    // The comparison uses the effective weight, so toggling Bold also refreshes the font. A null
    // result does not count as cached: while the family is not found, each call asks the service
    // again.
    if (m_CachedFont == nullptr || m_CachedFamily != m_Font.value || m_CachedWeight != Weight()) {
        m_CachedFamily = m_Font.value;
        m_CachedWeight = Weight();
        m_CachedFont = service.FindFont(m_CachedFamily, m_CachedWeight);
    }
    return m_CachedFont;
}

void Label::SyncText() const {
    m_Block.SetText(m_Text, m_RichText ? TextMode::Markup : TextMode::Plain);
}

TextLayoutSettings Label::MakeSettings(Vec2 box, float pixelScale) const {
    using namespace LabelDetail;
    TextLayoutSettings settings;
    if (UiTextService* service = Service()) {
        settings.font = FindFont(*service);
    }
    settings.fontSize = m_Size;
    // The floor is at least MIN_READABLE_SIZE but never above the font size: size 48 with a
    // minimum of 20 gives 34, while size 30 gives 30.
    settings.minFontSize = std::min(m_Size, std::max(m_MinSize, MIN_READABLE_SIZE));
    settings.bestFit = m_BestFit;
    settings.boxSize = box;
    const int alignment = static_cast<int>(m_Alignment);
    settings.horizontal = HORIZONTAL[alignment % 3];
    settings.vertical = VERTICAL[alignment / 3];
    settings.wrap = m_Wrap;
    settings.lineSpacing = m_LineSpacing;
    // Alpha is applied as the label is drawn, so that fading does not lay the text out again.
    settings.color = m_Color.WithAlpha(1);
    settings.outlineWidth = m_OutlineWidth;
    settings.outlineColor = m_OutlineColor;
    settings.shadowColor = m_ShadowColor;
    settings.shadowOffset = m_ShadowOffset;
    settings.shadowSoftness = m_ShadowSoftness;
    settings.pixelScale = pixelScale;
    return settings;
}

const TextLayoutResult* Label::CurrentLayout() {
    const RectTransform* rect = Rect();
    UiTextService* service = Service();
    if (rect == nullptr || service == nullptr) {
        return nullptr;
    }
    // Until the first draw m_PixelScale is 1, so a layout asked for earlier is made at one pixel
    // per unit.
    TextLayoutSettings settings = MakeSettings(rect->Size(), m_PixelScale);
    if (settings.font == nullptr) {
        return nullptr;
    }
    SyncText();
    m_Block.SetSettings(settings);
    return &m_Block.Layout(service->Atlas());
}

bool Label::Fits() {
    const TextLayoutResult* result = CurrentLayout();
    return result != nullptr && result->fits;
}

std::vector<char32_t> Label::MissingGlyphs() {
    const TextLayoutResult* result = CurrentLayout();
    return result != nullptr ? result->missing : std::vector<char32_t>{};
}

float Label::ShownFontSize() {
    const TextLayoutResult* result = CurrentLayout();
    return result != nullptr ? result->fontSize : 0;
}

float Label::PreferredSize(int axis) const {
    using LabelDetail::UNBOUNDED;
    UiTextService* service = Service();
    const RectTransform* rect = Rect();
    if (service == nullptr || rect == nullptr) {
        return 0;
    }
    const bool across = axis == AXIS_X;
    // Height is measured at the rectangle's present width, so the width has to be settled before
    // the height is asked for.
    TextLayoutSettings settings = MakeSettings({across ? UNBOUNDED : rect->Size().x, UNBOUNDED}, m_PixelScale);
    if (settings.font == nullptr) {
        return 0;
    }
    // Shrinking or clipping would bend the measurement to the box, so the text is measured whole
    // at its full font size.
    settings.bestFit = false;
    settings.clipLines = false;
    settings.wrap = m_Wrap && !across;
    SyncText();
    // The two axes use different settings; one shared layout would be redone each time the axis
    // alternates.
    TextLayout& layout = across ? m_MeasureWidth : m_MeasureHeight;
    if (!layout.IsCurrent(m_Block.Rich(), settings, service->Atlas())) {
        layout.Layout(m_Block.Rich(), settings, service->Atlas());
    }
    const Engine::Rect& bounds = layout.Result().bounds;
    // Whole window pixels, so that text measured exactly as wide as its box is not broken by rounding.
    const float pixels = std::ceil((across ? bounds.width : bounds.height) * m_PixelScale);
    // At a scale of 1.5, a width of 100.2 units is 150.3 pixels, which rounds up to 151 and
    // returns as about 100.67 units.
    return pixels / m_PixelScale;
}

void Label::DrawGraphic(DrawList& list, const UiDrawContext& context) {
    using namespace LabelDetail;
    // A scale of zero or less is passed over and the last one kept, because m_PixelScale is a
    // divisor here and in PreferredSize.
    if (context.pixelsPerUnit > 0) {
        // Measured sizes round to whole window pixels.
        LayoutShape::Assign(m_PixelScale, context.pixelsPerUnit);
    }
    const TextLayoutResult* result = CurrentLayout();
    if (result == nullptr) {
        return;
    }
    // A non-null layout proves that both the service and the rectangle exist, so they are used
    // unchecked from here on.
    UiTextService& service = *Service();
    // This comes after the layout, which works against the atlas, and before the page textures go
    // into the draw list.
    service.UploadPages();
    const Affine2& transform = GetObject().LocalToWorld();
    const Engine::Rect box = Rect()->LocalRect();
    // The box's corner on a whole window pixel, so glyphs land on pixels as they were drawn into the atlas.
    const Vec2 corner = transform.Apply(box.Min());
    // At a scale of 2, a corner at x = 10.3 is 20.6 pixels, rounds to 21 and snaps to 10.5. All
    // glyphs then move by the same 0.2, which keeps their spacing.
    const Vec2 snapped{std::round(corner.x * m_PixelScale) / m_PixelScale,
                       std::round(corner.y * m_PixelScale) / m_PixelScale};
    const Vec2 shift = snapped - corner;
    const float alpha = m_Color.a * context.alpha;
    Vec2 corners[4];
    for (const TextQuad& quad : result->quads) {
        const Engine::Rect local{box.x + quad.rect.x, box.y + quad.rect.y, quad.rect.width, quad.rect.height};
        QuadCorners(transform, local, shift, corners);
        // The layout was made with the label's alpha at 1, so the fade is multiplied in here: a
        // quad alpha of 0.8 with label and context alphas of 0.5 each gives 0.2.
        const Color color = quad.color.WithAlpha(quad.color.a * alpha);
        list.AddQuad(service.PageTexture(quad.page), corners, GlyphUv(quad), color.ToPremultipliedRgba8());
    }
    if (!result->sprites.empty()) {
        // The tint is white with the fade alone, so sprites keep their own colours whatever the
        // label's colour is.
        DrawSprites(list, *result, box.Min(), Color::White().WithAlpha(alpha).ToPremultipliedRgba8());
    }
}

void Label::DrawSprites(DrawList& list, const TextLayoutResult& result, Vec2 origin, std::uint32_t alphaColor) const {
    const auto* library = GetRuntime().GetService<SpriteLibrary>();
    if (library == nullptr) {
        return;
    }
    const Affine2& transform = GetObject().LocalToWorld();
    Vec2 corners[4];
    for (const TextSpriteQuad& quad : result.sprites) {
        const Sprite* sprite = library->Find(quad.name);
        if (sprite == nullptr) {
            // A name the library does not know is skipped without a report; the other sprites keep
            // their laid-out places.
            continue;
        }
        const Engine::Rect local{origin.x + quad.rect.x, origin.y + quad.rect.y, quad.rect.width, quad.rect.height};
        // Sprites get no pixel shift, unlike the glyphs.
        LabelDetail::QuadCorners(transform, local, {}, corners);
        list.AddQuad(sprite->texture, corners, sprite->uv, alphaColor);
    }
}

} // namespace Engine
