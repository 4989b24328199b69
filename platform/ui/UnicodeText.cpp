/*
 * Answers questions about characters with ICU's data and keeps no state of its own. Category
 * translates ICU's type of one code point into the platform's enumeration, while Utf16Length
 * decodes UTF-8 through Utf8::Next and adds up the UTF-16 size of each code point.
 */
#include "platform/ui/UnicodeText.h"

#include "platform/ui/Utf8.h"

#include <unicode/uchar.h>
#include <unicode/utf16.h>

namespace Vantrel::Platform
{

UnicodeCategory UnicodeText::Category(char32_t codePoint)
{
    // ICU returns the type as a small integer; the cast lets the cases use ICU's names. The
    // numbers differ between the two enumerations: an uppercase letter is 1 in ICU and 0 in
    // UnicodeCategory.
    switch (static_cast<UCharCategory>(u_charType(static_cast<UChar32>(codePoint))))
    {
    case U_UPPERCASE_LETTER:
        return UnicodeCategory::UppercaseLetter;
    case U_LOWERCASE_LETTER:
        return UnicodeCategory::LowercaseLetter;
    case U_TITLECASE_LETTER:
        return UnicodeCategory::TitlecaseLetter;
    case U_MODIFIER_LETTER:
        return UnicodeCategory::ModifierLetter;
    case U_OTHER_LETTER:
        return UnicodeCategory::OtherLetter;
    case U_NON_SPACING_MARK:
        return UnicodeCategory::NonSpacingMark;
    case U_COMBINING_SPACING_MARK:
        return UnicodeCategory::SpacingCombiningMark;
    case U_ENCLOSING_MARK:
        return UnicodeCategory::EnclosingMark;
    case U_DECIMAL_DIGIT_NUMBER:
        return UnicodeCategory::DecimalDigitNumber;
    case U_LETTER_NUMBER:
        return UnicodeCategory::LetterNumber;
    case U_OTHER_NUMBER:
        return UnicodeCategory::OtherNumber;
    case U_SPACE_SEPARATOR:
        return UnicodeCategory::SpaceSeparator;
    case U_LINE_SEPARATOR:
        return UnicodeCategory::LineSeparator;
    case U_PARAGRAPH_SEPARATOR:
        return UnicodeCategory::ParagraphSeparator;
    case U_CONTROL_CHAR:
        return UnicodeCategory::Control;
    case U_FORMAT_CHAR:
        return UnicodeCategory::Format;
    // Utf8::Next never yields a surrogate, so this case is reached only by code points that come
    // from elsewhere.
    case U_SURROGATE:
        return UnicodeCategory::Surrogate;
    case U_PRIVATE_USE_CHAR:
        return UnicodeCategory::PrivateUse;
    case U_CONNECTOR_PUNCTUATION:
        return UnicodeCategory::ConnectorPunctuation;
    case U_DASH_PUNCTUATION:
        return UnicodeCategory::DashPunctuation;
    case U_START_PUNCTUATION:
        return UnicodeCategory::OpenPunctuation;
    case U_END_PUNCTUATION:
        return UnicodeCategory::ClosePunctuation;
    case U_INITIAL_PUNCTUATION:
        return UnicodeCategory::InitialQuotePunctuation;
    case U_FINAL_PUNCTUATION:
        return UnicodeCategory::FinalQuotePunctuation;
    case U_OTHER_PUNCTUATION:
        return UnicodeCategory::OtherPunctuation;
    case U_MATH_SYMBOL:
        return UnicodeCategory::MathSymbol;
    case U_CURRENCY_SYMBOL:
        return UnicodeCategory::CurrencySymbol;
    case U_MODIFIER_SYMBOL:
        return UnicodeCategory::ModifierSymbol;
    case U_OTHER_SYMBOL:
        return UnicodeCategory::OtherSymbol;
    // ICU's unassigned type has no case of its own and ends here.
    default:
        return UnicodeCategory::OtherNotAssigned;
    }
}

std::size_t UnicodeText::Utf16Length(std::string_view text)
{
    std::size_t units = 0;
    std::size_t position = 0;
    char32_t c = 0;
    while (Utf8::Next(text, position, c))
    {
        // One unit up to U+FFFF, two above it: "a" followed by U+1F600 is five bytes of UTF-8 and
        // gives 1 + 2 = 3. A malformed byte arrives as U+FFFD and adds 1.
        units += static_cast<std::size_t>(U16_LENGTH(static_cast<UChar32>(c)));
    }
    return units;
}

} // namespace Vantrel::Platform
