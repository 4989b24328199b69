// The built-in font's advances: one cell for narrow characters, two for the wide ones (Hangul, kana,
// ideographs, full-width forms) that their faces draw about a font size wide, none for line breaks.
#include "platform/ui/Font.h"

#include <gtest/gtest.h>

namespace Vantrel::Platform
{
namespace
{

TEST(FontTest, BuiltInAdvancesGiveWideCharactersTwoCells)
{
    struct Case
    {
        char32_t character;
        float advance; // at font size 40
        const char* what;
    };
    const Case cases[] = {
        {U'H', 20.0f, "Latin letter"},
        {U'\u00e9', 20.0f, "accented letter"},
        {U'\u0416', 20.0f, "Cyrillic letter"},
        {U'\uac00', 40.0f, "Hangul syllable"},
        {U'\u3042', 40.0f, "hiragana"},
        {U'\u6f22', 40.0f, "ideograph"},
        {U'\uff21', 40.0f, "full-width Latin"},
        {U'\uff76', 20.0f, "half-width katakana"},
        {U'\t', 80.0f, "tab"},
        {U'\n', 0.0f, "line break"},
    };
    const Font& font = *Font::Default();
    for (const Case& c : cases)
    {
        EXPECT_FLOAT_EQ(font.Advance(c.character, 40.0f), c.advance) << c.what;
    }
}

} // namespace
} // namespace Vantrel::Platform
