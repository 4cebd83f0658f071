/*
 * Assembles a full game screen in code, with tiled, sliced and filled images, nested layout
 * groups, a mask and texts in several scripts. The builder's small helpers turn top-left
 * measurements into anchors and offsets, and the larger ones combine them into buttons, badges and
 * rows. Siblings are created from back to front, so the order of the calls decides what covers
 * what. Each text made on the way is also recorded in the builder's list of labels.
 */
#include "engine/ui/ResultScreen.h"

#include "engine/data/ValueText.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LinearLayoutGroup.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectTransform.h"

namespace Engine::ScreenTests {

// The parsed colour is dereferenced at once, so the text must be one that the parser accepts.
Color Hex(std::string_view text) {
    return *ValueText::ParseColor(text);
}

Object& ScreenBuilder::Box(Object& parent, const std::string& name, Vec2 centre, Vec2 size, float rotation) {
    Object& object = m_Runtime.CreateObject(name, &parent);
    auto& rect = object.AddComponent<RectTransform>();
    // With both anchors on the same point the size delta is the size itself. The y of the centre
    // is negated because anchored positions grow upwards: {540, 850} becomes {540, -850}.
    rect.SetAnchors({0, 1}, {0, 1});
    rect.SetSizeDelta(size);
    rect.SetAnchoredPosition({centre.x, -centre.y});
    object.SetLocalRotation(rotation);
    return object;
}

// Note the order of the insets: left, bottom, right, top. Unequal insets also shift the centre.
// With 80, 10, 24, 10 inside a 282x100 parent the size is 178x80 and the centre moves right by (80
// - 24) / 2 = 28, which leaves exactly 80 free on the left.
Object& ScreenBuilder::Inset(Object& parent, const std::string& name, float left, float bottom, float right,
                             float top) {
    Object& object = m_Runtime.CreateObject(name, &parent);
    auto& rect = object.AddComponent<RectTransform>();
    rect.SetAnchors(AnchorPreset::Stretch);
    rect.SetSizeDelta({-(left + right), -(bottom + top)});
    rect.SetAnchoredPosition({(left - right) / 2, (bottom - top) / 2});
    return object;
}

Image& ScreenBuilder::Picture(Object& object, const std::string& sprite, ImageType type) {
    auto& image = object.AddComponent<Image>();
    image.SetSprite("ui/" + sprite);
    image.SetType(type);
    // Artwork takes no part in hit testing, so decorations laid over a control do not catch its
    // touches.
    image.SetRaycastTarget(false);
    return image;
}

Label& ScreenBuilder::Text(Object& object, std::string_view text, std::string family, FontWeight weight, float size,
                           Color color) {
    auto& label = object.AddComponent<Label>();
    label.SetText(text);
    label.SetFontFamily(std::move(family));
    label.SetWeight(weight);
    label.SetFontSize(size);
    label.SetColor(color);
    // Best fit lets the size shrink to the box, so the given font size is an upper bound and not a
    // promise.
    label.SetBestFit(true);
    m_Labels.push_back(&label);
    return label;
}

Object& ScreenBuilder::Button(Object& parent, const std::string& colour, Vec2 centre, Vec2 size, std::string_view text,
                              Color edge, const std::string& icon) {
    Object& button = Box(parent, colour, centre, size);
    Picture(button, "button_" + colour, ImageType::Sliced);
    // The face lies 24 in from the sides and the top, 44 up from the bottom (shadow and lip).
    const float iconRoom = icon.empty() ? 0 : 110;
    Object& face = Inset(button, "Label", 50 + iconRoom, 50, 50, 28);
    Label& label = Text(face, text, "Vollkorn", FontWeight::Bold, 64, Color::White());
    label.SetOutline(5, edge);
    label.SetShadow(Hex("#0a0518").WithAlpha(0.6f), {0, -6}, 5);
    label.SetWrap(false);
    if (!icon.empty()) {
        // The icon's centre is 40 + 55 + 20 = 115 from the left. For a height of 180 it is 80 from
        // the top rather than 90, level with the raised face and not with the whole sprite.
        Picture(Box(button, "Icon", {40 + iconRoom / 2 + 20, (size.y - 20) / 2}, {100, 100}), icon);
    }
    return button;
}

Object& ScreenBuilder::RoundButton(Object& parent, const std::string& colour, Vec2 centre, const std::string& icon) {
    Object& button = Box(parent, colour, centre, {176, 196});
    Picture(button, "button_round_" + colour);
    // Centred across the width of 176 but 10 above the middle of the height of 196, for the same
    // reason as in Button.
    Picture(Box(button, "Icon", {88, 88}, {109, 109}), icon);
    return button;
}

Object& ScreenBuilder::Badge(Object& parent, Vec2 centre, std::string_view count) {
    Object& badge = Box(parent, "Badge", centre, {84, 88});
    Picture(badge, "badge");
    // The larger bottom inset lifts the number by (14 - 6) / 2 = 4.
    Text(Inset(badge, "Count", 10, 14, 10, 6), count, "Lato", FontWeight::Black, 38, Color::White());
    return badge;
}

// The row sets no position or width of its own, as the column it is put into does that; it only
// asks for a height of 112. Less the padding of 8 + 8, the labels are stretched to 96.
Object& ScreenBuilder::Row(Object& parent, std::string_view name, std::string_view value) {
    Object& row = m_Runtime.CreateObject("Row", &parent);
    row.AddComponent<RectTransform>();
    Picture(row, "plate_row", ImageType::Sliced);
    row.AddComponent<LayoutElement>().SetPreferredSize(LayoutSource::AXIS_Y, 112);
    auto& layout = row.AddComponent<HorizontalLayoutGroup>();
    Padding padding;
    padding.left = padding.right = 36;
    padding.top = padding.bottom = 8;
    layout.SetPadding(padding);
    layout.SetChildForceExpand(LayoutSource::AXIS_Y, true);
    const Color ink = Hex("#5b3717");
    Object& left = m_Runtime.CreateObject("Name", &row);
    left.AddComponent<RectTransform>();
    Text(left, name, "Vollkorn", FontWeight::Bold, 56, ink).SetAlignment(Alignment::Left);
    // The name takes the spare width, which pushes the value, kept at its preferred width, against
    // the right padding.
    left.AddComponent<LayoutElement>().SetFlexibleSize(LayoutSource::AXIS_X, 1);
    Object& right = m_Runtime.CreateObject("Value", &row);
    right.AddComponent<RectTransform>();
    Text(right, value, "Lato", FontWeight::Black, 52, ink).SetAlignment(Alignment::Right);
    return row;
}

/// The result of a level on parchment, a hint panel in Cyrillic and the bottom buttons, after the concept's look.
Object& BuildResultScreen(Runtime& runtime, ScreenBuilder& b) {
    Object& canvas = runtime.CreateObject("Canvas");
    canvas.AddComponent<RectTransform>();
    canvas.AddComponent<Canvas>();

    b.Picture(b.Inset(canvas, "Bricks", 0, 0, 0, 0), "bg_bricks", ImageType::Tiled);
    b.Picture(b.Inset(canvas, "Shade", 0, 0, 0, 0), "bg_shade").SetAlpha(0.85f);
    b.Picture(b.Box(canvas, "Rays", {540, 700}, {1500, 1500}), "fx_rays").SetAlpha(0.5f);
    b.Picture(b.Inset(canvas, "Vignette", 0, 0, 0, 0), "vignette");

    // Counter and settings along the top.
    Object& counter = b.Box(canvas, "Counter", {250, 100}, {282, 100});
    b.Picture(counter, "pill_counter", ImageType::Sliced);
    b.Text(b.Inset(counter, "Amount", 80, 10, 24, 10), "1250", "Lato", FontWeight::Black, 50, Hex("#ffe9a3"));
    b.Picture(b.Box(canvas, "Coin", {125, 98}, {128, 128}), "icon_coin");
    b.RoundButton(canvas, "purple", {980, 110}, "icon_settings");

    // The scroll: paper, rolls, ribbon, stars, rows and buttons.
    Object& paper = b.Box(canvas, "Paper", {540, 850}, {900, 1100});
    b.Picture(paper, "scroll_body", ImageType::Sliced);
    b.Picture(b.Box(canvas, "RollTop", {540, 330}, {1010, 164}), "scroll_roll_top", ImageType::Sliced);
    b.Picture(b.Box(canvas, "RollBottom", {540, 1390}, {1010, 164}), "scroll_roll_bottom", ImageType::Sliced);
    Object& ribbon = b.Box(canvas, "Ribbon", {540, 350}, {780, 180});
    b.Picture(ribbon, "ribbon", ImageType::Sliced);
    Label& title = b.Text(b.Inset(ribbon, "Title", 120, 50, 120, 22), "Świetna robota!", "Vollkorn", FontWeight::Bold,
                          72, Hex("#fff6dc"));
    title.SetOutline(6, Hex("#5a0f22"));
    title.SetWrap(false);
    b.Picture(b.Box(paper, "StarLeft", {245, 258}, {210, 210}, 14), "star_large");
    b.Picture(b.Box(paper, "StarMiddle", {450, 222}, {270, 270}), "star_large");
    b.Picture(b.Box(paper, "StarRight", {655, 258}, {210, 210}, -14), "star_large_empty");

    Object& rows = b.Box(paper, "Rows", {450, 385}, {700, 10});
    // With the pivot on the top edge the fitted height grows downwards from 385. Two rows of 112
    // and a spacing of 20 make 244, so the list ends at 629.
    rows.GetComponent<RectTransform>()->SetPivot({0.5f, 1});
    auto& column = rows.AddComponent<VerticalLayoutGroup>();
    column.SetSpacing(20);
    column.SetChildForceExpand(LayoutSource::AXIS_X, true);
    rows.AddComponent<ContentSizeFitter>().SetFit(LayoutSource::AXIS_Y, FitMode::PreferredSize);
    b.Row(rows, "Ruchy", "24 / 19");
    b.Row(rows, "Złoto", "+25 <sprite name=\"ui/icon_coin\">");

    b.Button(paper, "orange", {450, 710}, {600, 180}, "Podwój", Hex("#8a4a08"), "icon_video");
    Object& actions = b.Box(paper, "Actions", {450, 900}, {820, 200});
    auto& row = actions.AddComponent<HorizontalLayoutGroup>();
    row.SetSpacing(16);
    row.SetChildAlignment(Alignment::Center);
    // The buttons keep the sizes they were built with and the group only places them, which is why
    // their centres are left empty. They take 176 + 16 + 420 + 16 + 176 = 804 of the 820.
    row.SetControlChildSize(LayoutSource::AXIS_X, false);
    row.SetControlChildSize(LayoutSource::AXIS_Y, false);
    b.RoundButton(actions, "purple", {}, "icon_levels");
    b.Button(actions, "green", {}, {420, 180}, "Dalej", Hex("#1c5c2a"));
    b.RoundButton(actions, "purple", {}, "icon_restart");

    // A dark panel that clips its glow, with a wrapped Cyrillic hint, a bar and a timer.
    Object& panel = b.Box(canvas, "Panel", {540, 1580}, {980, 290});
    b.Picture(panel, "frame_popup", ImageType::Sliced);
    panel.AddComponent<Mask>();
    // The glow reaches from -170 to 350 across and from -150 to 370 down, well outside the 980x290
    // panel, so the mask has something to cut.
    b.Picture(b.Box(panel, "Glow", {90, 110}, {520, 520}), "fx_glow").SetAlpha(0.8f);
    Label& hint = b.Text(b.Box(panel, "Hint", {560, 112}, {720, 140}),
                         "Соедините каждый клапан с выходом своего цвета, пока зелье не остыло.", "Lato",
                         FontWeight::Bold, 46, Hex("#fff6dc"));
    hint.SetOutline(3, Hex("#2a1550"));
    // A floor for best fit, so that the long hint is not shrunk past legibility to fit 720x140.
    hint.SetMinFontSize(Label::MIN_READABLE_SIZE);
    Object& track = b.Box(panel, "Track", {560, 220}, {700, 58});
    b.Picture(track, "progress_track", ImageType::Sliced);
    Image& fill = b.Picture(b.Inset(track, "Fill", 10, 11, 10, 11), "progress_fill", ImageType::Filled);
    fill.SetFillAmount(0.65f);
    Object& timer = b.Box(panel, "Timer", {125, 150}, {150, 167});
    b.Picture(timer, "button_round_purple").SetAlpha(0.7f);
    Image& sweep = b.Picture(b.Inset(timer, "Sweep", 0, 0, 0, 0), "button_round_green", ImageType::Filled);
    sweep.SetFillMethod(FillMethod::Radial360);
    sweep.SetFillOrigin(FillOrigin::Top);
    sweep.SetFillAmount(0.7f);
    b.Picture(b.Box(timer, "Icon", {75, 75}, {92, 92}), "icon_time");

    Object& hintButton = b.Button(canvas, "orange", {290, 1825}, {450, 170}, "Podpowiedź", Hex("#8a4a08"), "icon_hint");
    // The badge is 84x88, so at this centre it sticks out 12 past the button's right edge and 14
    // above its top.
    b.Badge(hintButton, {420, 30}, "2");
    Object& skipButton = b.Button(canvas, "purple", {790, 1825}, {450, 170}, "Пропуск", Hex("#2a1550"), "icon_skip");
    b.Badge(skipButton, {420, 30}, "1");
    return canvas;
}

} // namespace Engine::ScreenTests
