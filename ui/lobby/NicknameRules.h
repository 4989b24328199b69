#pragma once

#include <string>
#include <string_view>

namespace Vantrel::UI::Lobby
{

// What a nickname may hold. Typing keeps letters of every script, decimal digits, the connector punctuation
// (the underscore) and non-spacing marks, and drops everything else (blanks, other punctuation, symbols and
// emoji, control characters). A valid name is not blank, holds no unfinished Hangul letter (a lone
// compatibility consonant or vowel) and is between the bounds long, counted in UTF-16 units.
class NicknameRules
{
public:
    // The character class that makes a name invalid: a lone Hangul compatibility consonant, a lone
    // compatibility vowel, or a comma.
    static constexpr const char* INVALID_KOREAN_CHARS = "[ㄱ-ㅎ,ㅏ-ㅣ]";

    NicknameRules() = delete;

    // The typed text with the characters outside the allowed categories removed, in order.
    static std::string Filter(std::string_view typed);
    static bool IsAllowed(char32_t codePoint);
    static bool IsValid(std::string_view name, int minLength, int maxLength);
};

} // namespace Vantrel::UI::Lobby
