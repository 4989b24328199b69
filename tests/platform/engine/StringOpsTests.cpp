// The shared text helpers: blanks, ASCII case, replacement and hexadecimal digits.

#include "platform/engine/StringOps.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{

using Vantrel::Platform::StringOps;

TEST(StringOps, TrimAndCaseLeaveWhatTheyDoNotKnow)
{
    // Blanks are cut at the ends only; the one between a and b stays.
    EXPECT_EQ(StringOps::Trim(" \t\r\n\v\f a b \n"), "a b");
    EXPECT_EQ(StringOps::Trim("   "), "");
    // The length is given because a view made from the bare literal would stop at the NUL.
    EXPECT_EQ(StringOps::Trim(std::string_view("\0x", 2)), std::string_view("\0x", 2)); // NUL is no blank
    EXPECT_EQ(StringOps::Lower("Content-MD5 ÄÖ"), "content-md5 ÄÖ");
    EXPECT_EQ(StringOps::Upper("ui_Net ß"), "UI_NET ß");
}

TEST(StringOps, ReplaceAllCases)
{
    struct Case
    {
        std::string text;
        std::string from;
        std::string to;
        std::string expected;
    };
    const std::vector<Case> cases = {
        {"{RuntimePath}/a/{RuntimePath}", "{RuntimePath}", "/opt", "/opt/a//opt"},
        {"aaa", "a", "aa", "aaaaaa"}, // never inside a replacement
        {"Android/x", "Android", "android", "android/x"},
        {"abc", "", "x", "abc"}, // an empty pattern changes nothing (and ends)
        {"abc", "b", "", "ac"},
        {"", "a", "b", ""},
    };
    // Taken by value, because ReplaceAll changes its first argument in place and the table is
    // const.
    for (Case c : cases)
    {
        StringOps::ReplaceAll(c.text, c.from, c.to);
        EXPECT_EQ(c.text, c.expected) << c.from;
    }
}

TEST(StringOps, HexDigits)
{
    const std::string digits = "0123456789abcdefABCDEF";
    const std::vector<int> values = {0,  1,  2,  3,  4,  5,  6,  7,  8,  9,  10,
                                     11, 12, 13, 14, 15, 10, 11, 12, 13, 14, 15};
    // The lists run in parallel: places 16 to 21 hold the capitals, whose values are 10 to 15
    // again.
    for (std::size_t i = 0; i < digits.size(); ++i)
    {
        EXPECT_EQ(StringOps::HexDigitValue(digits[i]), values[i]) << digits[i];
    }
    // These are mostly the direct neighbours of the valid ranges: / and : around 0-9, @ and G
    // around A-F, the backtick and g around a-f. Where char is signed, \x80 is negative and must
    // still give -1.
    for (const char c : std::string("gG/:@`\x80 "))
    {
        EXPECT_EQ(StringOps::HexDigitValue(c), -1) << static_cast<int>(c);
    }
}

} // namespace
