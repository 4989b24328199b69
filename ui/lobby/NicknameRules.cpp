/*
 * Decides which characters a nickname may hold and whether a finished name is acceptable. Filter
 * keeps the code points that IsAllowed accepts, while IsValid applies separate tests for Korean
 * letters, blankness and length, so passing one does not imply passing the other.
 */
#include "ui/lobby/NicknameRules.h"

#include "platform/ui/UnicodeCategory.h"
#include "platform/ui/UnicodeText.h"
#include "platform/ui/Utf8.h"

namespace Vantrel::UI::Lobby
{

namespace
{

bool IsWhiteSpace(char32_t c)
{
    using Platform::UnicodeCategory;
    switch (Platform::UnicodeText::Category(c))
    {
    case UnicodeCategory::SpaceSeparator:
    case UnicodeCategory::LineSeparator:
    case UnicodeCategory::ParagraphSeparator:
        return true;
    default:
        // Tab to carriage return and U+0085 belong to the control category, so the separator cases
        // above miss them.
        return (c >= U'\t' && c <= U'\r') || c == U'\u0085';
    }
}

// The characters of INVALID_KOREAN_CHARS.
bool IsInvalidKorean(char32_t c)
{
    // Covers standalone consonants and vowels, not composed syllables. They count as other
    // letters, so Filter keeps them and IsValid rejects the name.
    return (c >= U'\u3131' && c <= U'\u314E') || (c >= U'\u314F' && c <= U'\u3163') || c == U',';
}

} // namespace

bool NicknameRules::IsAllowed(char32_t codePoint)
{
    using Platform::UnicodeCategory;
    switch (Platform::UnicodeText::Category(codePoint))
    {
    case UnicodeCategory::DecimalDigitNumber:
    case UnicodeCategory::UppercaseLetter:
    case UnicodeCategory::ConnectorPunctuation:
    case UnicodeCategory::LowercaseLetter:
    case UnicodeCategory::OtherLetter:
    case UnicodeCategory::TitlecaseLetter:
    case UnicodeCategory::ModifierLetter:
    case UnicodeCategory::NonSpacingMark:
        return true;
    default:
        return false;
    }
}

// Drops rejected characters without a replacement: "a b_1!" becomes "ab_1", since the underscore
// is connector punctuation.
std::string NicknameRules::Filter(std::string_view typed)
{
    std::string kept;
    kept.reserve(typed.size());
    std::size_t position = 0;
    char32_t c = 0;
    while (Platform::Utf8::Next(typed, position, c))
    {
        if (IsAllowed(c))
        {
            Platform::Utf8::Append(kept, c);
        }
    }
    return kept;
}

bool NicknameRules::IsValid(std::string_view name, int minLength, int maxLength)
{
    // Starts true so that an empty name is rejected even when the minimum is 0.
    bool blank = true;
    std::size_t position = 0;
    char32_t c = 0;
    while (Platform::Utf8::Next(name, position, c))
    {
        if (IsInvalidKorean(c))
        {
            return false;
        }
        blank = blank && IsWhiteSpace(c);
    }
    if (blank)
    {
        return false;
    }
    // Length counts UTF-16 units, so a character above U+FFFF counts as two. Both bounds are
    // inclusive, and negative ones act as 0.
    const std::size_t length = Platform::UnicodeText::Utf16Length(name);
    return length >= static_cast<std::size_t>(minLength < 0 ? 0 : minLength) &&
           length <= static_cast<std::size_t>(maxLength < 0 ? 0 : maxLength);
}

} // namespace Vantrel::UI::Lobby
