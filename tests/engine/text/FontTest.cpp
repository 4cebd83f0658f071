/*
 * Checks the fonts the game uses: that they cover the letters of its languages, that metrics and
 * kerning scale with size, and that files are found and loaded by family and style. The first
 * three tests read the fonts shared through TextTests::Fonts. The last builds a folder of its own
 * with one good and one broken file, and watches the log to see what is reported.
 */
#include "engine/text/TextTestSupport.h"
#include "engine/text/Utf8.h"

#include "platform/log/Log.h"

#include <gtest/gtest.h>

#include <fstream>

using Engine::FontStyle;

namespace FontTestData {

/// A sentence in each language the game speaks, with the letters that language adds to Latin.
constexpr const char* SAMPLES[] = {
    "Zażółć gęślą jaźń. ZAŻÓŁĆ GĘŚLĄ JAŹŃ",
    "Съешь же ещё этих мягких французских булок, да выпей чаю. СЪЕШЬ ЖЕ ЕЩЁ ЭТИХ МЯГКИХ ФРАНЦУЗСКИХ БУЛОК",
    "Falsches Üben von Xylophonmusik quält jeden größeren Zwerg. ÄÖÜẞ „Gut“",
    "¿Qué? ¡El pingüino Wenceslao hizo kilómetros bajo exhaustiva lluvia y frío, añoraba a su querido cachorro!",
    "À noite, vovô Kowalsky vê o ímã cair no pé do pinguim queixoso e vovó põe açúcar no chá de tâmaras. ÃÕÇ",
    "The quick brown fox jumps over the lazy dog — 0123456789 «…» €",
};

} // namespace FontTestData

TEST(Font, BothFacesOfBothFamiliesHaveEveryLetterOfEveryLanguage) {
    const auto& fonts = TextTests::Fonts();
    ASSERT_NE(fonts.lato, nullptr);
    ASSERT_NE(fonts.vollkorn, nullptr);
    for (const auto& font : {fonts.lato, fonts.vollkorn}) {
        // Required before the loop below asks for the bold face, as a font can load without one.
        ASSERT_TRUE(font->HasStyle(FontStyle::Bold)) << font->Name();
        for (const FontStyle style : {FontStyle::Regular, FontStyle::Bold}) {
            const Engine::FontFace& face = font->Face(style);
            for (std::string_view sample : FontTestData::SAMPLES) {
                std::string missing;
                // There is no step in the loop header because DecodeUtf8 moves `pos` past the
                // character it reads.
                for (std::size_t pos = 0; pos < sample.size();) {
                    const char32_t c = Engine::DecodeUtf8(sample, pos);
                    if (!face.HasGlyph(c)) {
                        // Gathering the missing characters, and not stopping at the first, lets
                        // one failure show all that a face lacks in a sample.
                        Engine::AppendUtf8(missing, c);
                    }
                }
                EXPECT_EQ(missing, "") << face.Name();
            }
        }
    }
}

TEST(Font, MetricsScaleWithSize) {
    const Engine::FontFace& lato = TextTests::Fonts().lato->Face(FontStyle::Regular);
    const Engine::FontMetrics small = lato.Metrics(10);
    const Engine::FontMetrics large = lato.Metrics(40);
    EXPECT_GT(small.ascender, 0);
    EXPECT_LT(small.descender, 0);
    // The descender is negative, so subtracting it adds the depth below the baseline: 10 and -2
    // make 12.
    EXPECT_GE(small.lineHeight, small.ascender - small.descender);
    // This holds only while metrics are not rounded to whole pixels. A height of 12.3 rounded to
    // 12 would give 48 at four times the size, not 49.2.
    EXPECT_FLOAT_EQ(large.lineHeight, 4 * small.lineHeight);
    EXPECT_FLOAT_EQ(lato.Advance('W', 40), 4 * lato.Advance('W', 10));
    EXPECT_EQ(lato.Name(), "Lato Regular");
    EXPECT_EQ(TextTests::Fonts().lato->Face(FontStyle::Bold).Name(), "Lato Bold");
}

TEST(Font, KerningComesFromEitherKerningTable) {
    // One pair of letters in one face. The face is held by reference and belongs to the shared
    // fonts, which outlive the table.
    struct Case {
        const Engine::FontFace& face;
        char32_t left;
        char32_t right;
        float unitsPerEm;
        int expected; ///< in font units, as the face's own tables give it
    };
    const auto& fonts = TextTests::Fonts();
    const Engine::FontFace& lato = fonts.lato->Face(FontStyle::Regular);
    const Engine::FontFace& vollkorn = fonts.vollkorn->Face(FontStyle::Regular);
    // Pairs such as 'l' 'l' and 'o' 'o' have no kerning and must give 0.
    const Case cases[] = {
        {lato, 'A', 'V', 2000, -108},     {lato, 'V', U'Ą', 2000, -108},   {lato, 'l', 'l', 2000, 0},
        {vollkorn, 'A', 'V', 1000, -150}, {vollkorn, 'V', 'o', 1000, -95}, {vollkorn, 'o', 'o', 1000, 0},
    };
    for (const Case& c : cases) {
        EXPECT_TRUE(c.face.HasKerning());
        // Asking at a size equal to the units per em makes the scale 1, so the result is in font
        // units. Lato's -108 at 2000 would be -1.08 at size 20.
        EXPECT_NEAR(c.face.Kerning(c.left, c.right, c.unitsPerEm), c.expected, 0.01f)
            << c.face.Name() << " " << static_cast<unsigned>(c.left) << " " << static_cast<unsigned>(c.right);
    }
}

TEST(Font, LocatorPrefersTheOverrideFolderAndReportsWhatIsMissing) {
    const auto folder = std::filesystem::temp_directory_path() / "orvel-font-locator";
    std::filesystem::create_directories(folder / "lato");
    // A locator without a folder finds the installed Lato, whose regular face serves as the good
    // file.
    const auto system = Engine::FontLocator().Find("Lato", "Regular");
    ASSERT_TRUE(system.has_value());
    // An assertion that fails further down skips the clean-up at the end, so a copy may remain
    // from an earlier run; overwriting keeps that from failing this one.
    std::filesystem::copy_file(*system, folder / "lato" / "Lato-Regular.ttf",
                               std::filesystem::copy_options::overwrite_existing);
    { std::ofstream(folder / "Lato-Bold.ttf") << "not a font"; }

    const Engine::FontLocator locator(folder);
    // The regular face lies in a subfolder and the bold one directly in the folder, so both places
    // are covered.
    EXPECT_EQ(locator.Find("Lato", "Regular"), folder / "lato" / "Lato-Regular.ttf");
    // Find goes by the file's name and does not look inside, so the broken file is still returned.
    // It is LoadFont that notices.
    EXPECT_EQ(locator.Find("Lato", "Bold"), folder / "Lato-Bold.ttf");
    // The folder has no Vollkorn, so the answer must be the same as without a folder.
    EXPECT_EQ(locator.Find("Vollkorn", "Bold"), Engine::FontLocator().Find("Vollkorn", "Bold"));
    {
        Log::Capture log;
        const auto font = locator.LoadFont("Lato");
        ASSERT_NE(font, nullptr) << "a broken bold face leaves the regular one";
        EXPECT_FALSE(font->HasStyle(FontStyle::Bold));
        EXPECT_TRUE(log.Contains("Lato-Bold.ttf"));
    }
    {
        // A fresh capture, so that messages from the load above cannot satisfy this check.
        Log::Capture log;
        EXPECT_EQ(locator.LoadFont("Nosuchfamily"), nullptr);
        EXPECT_TRUE(log.Contains("Nosuchfamily Regular"));
    }
    std::filesystem::remove_all(folder);
}
