#include "ui/lobby/NicknameRules.h"

#include <gtest/gtest.h>

#include <string>

namespace Vantrel::UI::Lobby
{
namespace
{

TEST(NicknameRulesTest, TypingKeepsLettersOfEveryScriptDigitsUnderscoresAndMarks)
{
    struct Case
    {
        std::string typed;
        std::string kept;
    };
    const Case cases[] = {
        {"Runner_01", "Runner_01"},
        {"two words", "twowords"},
        {"wow!#?", "wow"},
        {"a.b,c-d(e)", "abcde"},
        {"\xED\x95\x9C\xEA\xB8\x80\xE3\x85\x8B",
         "\xED\x95\x9C\xEA\xB8\x80\xE3\x85\x8B"},                                 // 한글ㅋ: Hangul stays
        {"\xE6\xBC\xA2\xE5\xAD\x97", "\xE6\xBC\xA2\xE5\xAD\x97"},                 // 漢字
        {"\xD0\x9F\xD1\x80\xD0\xB8", "\xD0\x9F\xD1\x80\xD0\xB8"},                 // Кириллица
        {"\xD7\xA9\xD7\x9C\xD7\x95\xD7\x9D", "\xD7\xA9\xD7\x9C\xD7\x95\xD7\x9D"}, // Hebrew
        {"\xD9\xA3x", "\xD9\xA3x"},                                               // Arabic-Indic digit
        {"e\xCC\x81", "e\xCC\x81"},                                               // a combining accent
        {"\xC7\x85\xCA\xB0", "\xC7\x85\xCA\xB0"},                                 // titlecase, modifier
        {"ace\xF0\x9F\x98\x80", "ace"},                                           // an emoji
        {"\xF0\xA0\x80\x80z", "\xF0\xA0\x80\x80z"},                               // CJK beyond the BMP
        {"tab\tnew\nline", "tabnewline"},
        {"ideographic\xE3\x80\x80space", "ideographicspace"}, // U+3000
        {"\xE2\x82\xAC"
         "5+3=8$",
         "538"}, // symbols
        {"\xE2\x80\x8D"
         "zwj",
         "zwj"},              // a format character
        {"\xE2\x85\xA3", ""}, // a letter number
    };
    for (const Case& c : cases)
    {
        EXPECT_EQ(NicknameRules::Filter(c.typed), c.kept) << c.typed;
    }
}

TEST(NicknameRulesTest, ValidityBoundsCountUtf16UnitsAndRefuseUnfinishedHangul)
{
    constexpr int kMin = 2;
    constexpr int kMax = 6;
    struct Case
    {
        std::string name;
        bool valid;
    };
    const Case cases[] = {
        {"", false},
        {"   ", false},
        {"\xE3\x80\x80\xE3\x80\x80", false}, // ideographic blanks only
        {"a", false},                        // one short of the minimum
        {"ab", true},                        // exactly the minimum
        {"abcdef", true},                    // exactly the maximum
        {"abcdefg", false},                  // one beyond
        {"\xED\x95\x9C\xEA\xB8\x80", true},  // 한글: two units
        {"\xED\x95\x9C", false},             // 한: one unit
        {"\xF0\xA0\x80\x80", true},          // one character, two units: at the minimum
        {"abcd\xF0\xA0\x80\x80", true},      // six units
        {"abcde\xF0\xA0\x80\x80", false},    // seven units in six characters
        {"e\xCC\x81", true},                 // a letter and its mark: two units
        {"\xED\x95\x9C\xE3\x84\xB1", false}, // 한ㄱ: a lone consonant
        {"ab\xE3\x85\x8E", false},           // ㅎ, the last consonant
        {"ab\xE3\x85\x8F", false},           // ㅏ, the first vowel
        {"ab\xE3\x85\xA3", false},           // ㅣ, the last vowel
        {"ab\xE3\x85\xA4", true},            // U+3164, past the class
        {"ab\xE3\x84\xB0", true},            // U+3130, before it
        {"a,b", false},
    };
    for (const Case& c : cases)
    {
        EXPECT_EQ(NicknameRules::IsValid(c.name, kMin, kMax), c.valid) << c.name;
    }
}

} // namespace
} // namespace Vantrel::UI::Lobby
