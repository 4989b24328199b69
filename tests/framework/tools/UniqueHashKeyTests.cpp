// Room and party names: keys drawn from the cryptographic random source, of the requested length, every digit
// equally likely, and two keys made in the same millisecond no more alike than any two.

#include "framework/tools/UtilsKeys.h"

#include <gtest/gtest.h>

#include <array>
#include <set>
#include <stdexcept>
#include <string>

namespace
{

namespace KeyUtils = Vantrel::Tools::Utils;

TEST(UniqueHashKeyTest, EveryLengthIsThatManyDecimalDigitsAndOthersAreRefused)
{
    for (const int digits : {0, 1, 5, 32, KeyUtils::kMaxUniqueHashKeyDigits})
    {
        const std::string key = KeyUtils::GenerateUniqueHashKey(digits);
        EXPECT_EQ(key.size(), static_cast<std::size_t>(digits));
        EXPECT_EQ(key.find_first_not_of("0123456789"), std::string::npos) << key;
    }
    for (const int digits : {-1, KeyUtils::kMaxUniqueHashKeyDigits + 1})
    {
        EXPECT_THROW(KeyUtils::GenerateUniqueHashKey(digits), std::out_of_range) << digits;
    }
}

TEST(UniqueHashKeyTest, KeysMadeBackToBackAreAsDistinctAsRandomFiveDigitNames)
{
    // 2,000 five-digit names made within a few milliseconds: about 20 pairs share a name by chance; names
    // taken from the clock would share one per millisecond.
    std::set<std::string> names;
    constexpr int kNames = 2000;
    for (int i = 0; i < kNames; ++i)
    {
        names.insert(KeyUtils::GenerateUniqueHashKey(5));
    }
    EXPECT_GE(names.size(), static_cast<std::size_t>(kNames - 60));
}

TEST(UniqueHashKeyTest, EveryDigitIsEquallyLikelyInEveryPlace)
{
    // 20,000 names: each place holds each digit about 2,000 times (a spread of about 42); the bounds are
    // beyond ten spreads. A digest written in decimal bytes leads with "1" or "2" most of the time.
    constexpr int kNames = 20000;
    std::array<std::array<int, 10>, 5> counts{};
    for (int i = 0; i < kNames; ++i)
    {
        const std::string key = KeyUtils::GenerateUniqueHashKey(5);
        for (std::size_t place = 0; place < key.size(); ++place)
        {
            ++counts[place][static_cast<std::size_t>(key[place] - '0')];
        }
    }
    for (std::size_t place = 0; place < counts.size(); ++place)
    {
        for (std::size_t digit = 0; digit < 10; ++digit)
        {
            EXPECT_GT(counts[place][digit], 1550) << "place " << place << ", digit " << digit;
            EXPECT_LT(counts[place][digit], 2450) << "place " << place << ", digit " << digit;
        }
    }
}

} // namespace
