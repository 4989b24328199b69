#include "platform/ui/UnicodeText.h"

#include <gtest/gtest.h>

#include <string>

namespace Vantrel::Platform
{
namespace
{

TEST(UnicodeTextTest, GeneralCategoriesAcrossScripts)
{
    struct Case
    {
        char32_t c;
        UnicodeCategory category;
    };
    const Case cases[] = {
        {U'A', UnicodeCategory::UppercaseLetter},
        {U'z', UnicodeCategory::LowercaseLetter},
        {U'\u01C5', UnicodeCategory::TitlecaseLetter}, // Dž
        {U'\u02B0', UnicodeCategory::ModifierLetter},  // modifier small h
        {U'\u3005', UnicodeCategory::ModifierLetter},  // ideographic iteration mark
        {U'\uD55C', UnicodeCategory::OtherLetter},     // Hangul syllable
        {U'\u3131', UnicodeCategory::OtherLetter},     // Hangul compatibility consonant
        {U'\u6F22', UnicodeCategory::OtherLetter},     // CJK ideograph
        {U'\u05D0', UnicodeCategory::OtherLetter},     // Hebrew alef
        {U'\U00020000', UnicodeCategory::OtherLetter}, // CJK extension B, beyond the BMP
        {U'\u0301', UnicodeCategory::NonSpacingMark},  // combining acute
        {U'\u0903', UnicodeCategory::SpacingCombiningMark},
        {U'\u20DD', UnicodeCategory::EnclosingMark},
        {U'7', UnicodeCategory::DecimalDigitNumber},
        {U'\u0663', UnicodeCategory::DecimalDigitNumber},     // Arabic-Indic three
        {U'\U0001D7D8', UnicodeCategory::DecimalDigitNumber}, // mathematical double-struck zero
        {U'\u2163', UnicodeCategory::LetterNumber},           // Roman numeral four
        {U'\u00B2', UnicodeCategory::OtherNumber},
        {U' ', UnicodeCategory::SpaceSeparator},
        {U'\u3000', UnicodeCategory::SpaceSeparator},
        {U'\u2028', UnicodeCategory::LineSeparator},
        {U'\u2029', UnicodeCategory::ParagraphSeparator},
        {U'\n', UnicodeCategory::Control},
        {U'\u200D', UnicodeCategory::Format}, // zero-width joiner
        {U'\uE000', UnicodeCategory::PrivateUse},
        {U'_', UnicodeCategory::ConnectorPunctuation},
        {U'-', UnicodeCategory::DashPunctuation},
        {U'(', UnicodeCategory::OpenPunctuation},
        {U')', UnicodeCategory::ClosePunctuation},
        {U'\u00AB', UnicodeCategory::InitialQuotePunctuation},
        {U'\u00BB', UnicodeCategory::FinalQuotePunctuation},
        {U'!', UnicodeCategory::OtherPunctuation},
        {U'#', UnicodeCategory::OtherPunctuation},
        {U',', UnicodeCategory::OtherPunctuation},
        {U'+', UnicodeCategory::MathSymbol},
        {U'$', UnicodeCategory::CurrencySymbol},
        {U'^', UnicodeCategory::ModifierSymbol},
        {U'\U0001F600', UnicodeCategory::OtherSymbol}, // emoji
        {U'\u0378', UnicodeCategory::OtherNotAssigned},
    };
    for (const Case& c : cases)
    {
        EXPECT_EQ(UnicodeText::Category(c.c), c.category) << std::hex << static_cast<unsigned>(c.c);
    }
}

TEST(UnicodeTextTest, Utf16LengthCountsUnitsNotBytesOrCodePoints)
{
    struct Case
    {
        std::string text;
        std::size_t units;
    };
    const Case cases[] = {
        {"", 0},
        {"abc", 3},
        {"caf\xC3\xA9", 4},              // é: two bytes, one unit
        {"\xED\x95\x9C\xEA\xB8\x80", 2}, // 한글: six bytes, two units
        {"\xF0\x9F\x98\x80", 2},         // an emoji: four bytes, a surrogate pair
        {"a\xF0\xA0\x80\x80z", 4},       // a CJK extension B character between two letters
        {"e\xCC\x81", 2},                // e and a combining accent
        {"\xFF", 1},                     // a malformed byte reads as one replacement character
    };
    for (const Case& c : cases)
    {
        EXPECT_EQ(UnicodeText::Utf16Length(c.text), c.units) << c.text;
    }
}

} // namespace
} // namespace Vantrel::Platform
