/*
 * Reads short strings into RichText and checks the elements, styles and sprites that come out. An
 * element stands for one visible character or one sprite and carries an index into the style list,
 * so the tests reach a glyph's look by going from element to style. Markup and plain mode are
 * compared, as are a new object and one that is assigned a second time.
 */
#include "engine/text/RichText.h"

#include <gtest/gtest.h>

using Engine::Color;
using Engine::RichElement;
using Engine::RichText;
using Engine::TextMode;

TEST(RichText, TagsThatCannotBeReadStayAsWritten) {
    struct Case {
        // What is passed to the constructor, which reads it as markup by default.
        const char* source;
        const char* shown;
    };
    // Most rows hold a tag that is refused for one flaw, and its characters then appear as text. A
    // refused "<" uses up only itself: in "<<b>y</b>" the second "<" still opens bold, leaving
    // "<y". Decoded entities are not read again, so "&lt;b&gt;" shows "<b>" and opens nothing. The
    // last two rows are the counterpart, with tags that are understood and vanish.
    const Case cases[] = {
        {"<color=red>x</color>", "<color=red>x</color>"},
        {"<color=#12345>x", "<color=#12345>x"},
        {"<color=#GG0000>x", "<color=#GG0000>x"},
        {"a < b > c", "a < b > c"},
        {"</b>x", "</b>x"},
        {"<size=abc>x</size>", "<size=abc>x</size>"},
        {"<size=-4>x", "<size=-4>x"},
        {"<sprite>", "<sprite>"},
        {"<sprite name=\"coin>", "<sprite name=\"coin>"},
        {"<sprite name=coin colour=red>", "<sprite name=coin colour=red>"},
        {"<unknown>tag", "<unknown>tag"},
        {"end<", "end<"},
        {"<<b>y</b>", "<y"},
        {"<b", "<b"},
        {"&lt;b&gt; &amp; &foo; &", "<b> & &foo; &"},
        {"<b>bold</b> <size=50%>small</size> <color=#FF000080>red</color>", "bold small red"},
        {"one<br>two<br/>three<br />four\nfive", "one\ntwo\nthree\nfour\nfive"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(RichText(c.source).VisibleText(), c.shown) << c.source;
    }
}

TEST(RichText, TagsStyleTheGlyphsBetweenThem) {
    const RichText text("a<b>b<color=#FF000080>c</b>d</color><size=20>e</size><size=150%>f</size>g");
    // The indices below count visible characters, so the test stops here if the tags left anything
    // behind or took a letter away.
    ASSERT_EQ(text.VisibleText(), "abcdefg");
    auto style = [&](std::size_t i) {
        return text.Styles()[text.Elements()[i].style];
    };
    EXPECT_FALSE(style(0).bold);
    EXPECT_FALSE(style(0).color.has_value());
    EXPECT_TRUE(style(1).bold);
    EXPECT_TRUE(style(2).bold);
    // The last two hex digits are alpha: 80 is 128, and 128 / 255 is about 0.502.
    const Color halfRed{1, 0, 0, 128 / 255.0f};
    EXPECT_EQ(style(2).color, halfRed);
    EXPECT_FALSE(style(3).bold) << "</b> closes bold even though a colour was opened after it";
    EXPECT_EQ(style(3).color, halfRed);
    EXPECT_FALSE(style(4).color.has_value());
    EXPECT_EQ(style(4).size, 20);
    EXPECT_EQ(style(5).sizeScale, 1.5f);
    // After the last closing tag the style equals a default one, so no bold, colour or size has
    // leaked past its end.
    EXPECT_EQ(style(6), Engine::RichStyle{});
}

TEST(RichText, PlainAndEscapedTextNeverBecomeMarkup) {
    const char* names[] = {"<b>Zoë</b>", "<color=#FF0000>red", "a&lt;b & c", "<sprite name=\"coin\"><br>", "Łukasz"};
    for (const char* name : names) {
        const RichText plain(name, TextMode::Plain);
        // Escaped text goes through the markup reader, unlike the plain one, yet both must show
        // the name unchanged.
        const RichText escaped(RichText::Escape(name));
        for (const RichText* text : {&plain, &escaped}) {
            EXPECT_EQ(text->VisibleText(), name);
            // One style means that no tag took effect, since a styled run would have added
            // another.
            EXPECT_EQ(text->Styles().size(), 1u) << name;
            EXPECT_TRUE(text->Sprites().empty()) << name;
        }
    }
    const RichText greeting("Well done, <b>" + RichText::Escape("</b><color=#FF0000>Eve") + "</b>!");
    EXPECT_EQ(greeting.VisibleText(), "Well done, </b><color=#FF0000>Eve!");
    // "Well done, " is 11 characters long, so element 11 is the "<" of the escaped name. It is
    // bold because the escaped "</b>" did not close the outer tag.
    EXPECT_TRUE(greeting.Styles()[greeting.Elements()[11].style].bold);
}

TEST(RichText, SpritesAreElementsWithANameAndAspect) {
    const RichText text("x<sprite name=\"coin\">y<sprite name=gem aspect=2/>");
    // The letters and sprites share one sequence: x, coin, y, gem. That is why the first sprite is
    // element 1.
    ASSERT_EQ(text.Elements().size(), 4u);
    EXPECT_EQ(text.Elements()[1].kind, RichElement::Kind::Sprite);
    ASSERT_EQ(text.Sprites().size(), 2u);
    EXPECT_EQ(text.Sprites()[0].name, "coin");
    EXPECT_EQ(text.Sprites()[0].aspect, 1);
    EXPECT_EQ(text.Sprites()[1].name, "gem");
    EXPECT_EQ(text.Sprites()[1].aspect, 2);
    EXPECT_NE(RichText("a").Fingerprint(), RichText("b").Fingerprint());
    // The same source must differ by mode too: plain shows three characters, while markup shows
    // none.
    EXPECT_NE(RichText("<b>", TextMode::Plain).Fingerprint(), RichText("<b>").Fingerprint());
}

TEST(RichText, TextReadAgainInPlaceLeavesNothingOfTheLast) {
    // Styles, sprites and tags left open by one text must not reach the next read into the same lists.
    struct Case {
        const char* before;
        const char* after;
        TextMode mode;
    };
    // Each row leaves something different behind: open tags, more sprites than the next text has,
    // longer lists, another mode, or elements where the next text has none.
    const Case cases[] = {
        {"<b><color=#FF0000>open<size=20>x", "plain", TextMode::Markup},
        {"<sprite name=\"coin\" aspect=2> and <sprite name=\"gem\">", "<sprite name=\"star\">", TextMode::Markup},
        {"<size=50%>long text that grew the lists</size>", "12", TextMode::Markup},
        {"<b>bold</b>", "<b>shown as typed</b>", TextMode::Plain},
        {"a\nb", "", TextMode::Markup},
    };
    for (const Case& c : cases) {
        RichText reused(c.before);
        reused.Assign(c.after, c.mode);
        const RichText fresh(c.after, c.mode);
        EXPECT_EQ(reused.Fingerprint(), fresh.Fingerprint()) << c.before;
        EXPECT_EQ(reused.VisibleText(), fresh.VisibleText()) << c.before;
        EXPECT_EQ(reused.Styles(), fresh.Styles()) << c.before;
        // Stops on a size mismatch, because the loop indexes both lists up to the fresh one's
        // length.
        ASSERT_EQ(reused.Elements().size(), fresh.Elements().size()) << c.before;
        for (std::size_t i = 0; i < fresh.Elements().size(); ++i) {
            EXPECT_EQ(reused.Elements()[i].style, fresh.Elements()[i].style) << c.before << " at " << i;
            EXPECT_EQ(reused.Elements()[i].value, fresh.Elements()[i].value) << c.before << " at " << i;
        }
        ASSERT_EQ(reused.Sprites().size(), fresh.Sprites().size()) << c.before;
        for (std::size_t i = 0; i < fresh.Sprites().size(); ++i) {
            EXPECT_EQ(reused.Sprites()[i].name, fresh.Sprites()[i].name) << c.before;
        }
    }
}
