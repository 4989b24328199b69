#pragma once

#include "data/tables/EnumTraits.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace Vantrel::Engine::Data
{

// Reads of spreadsheet cell texts into values, always in the invariant ("C") locale. Every TryParse trims
// white space around the text first, returns false for a text it cannot read and then leaves value as
// described.
class CellText
{
public:
    static std::string_view Trim(std::string_view text);

    // Splits at every occurrence of any of the separator characters; empty pieces are kept.
    static std::vector<std::string_view> Split(std::string_view text, std::string_view separators);

    // Integers: an optional sign and decimal digits within the type's range.
    static bool TryParse(std::string_view text, int16_t& value);
    static bool TryParse(std::string_view text, int32_t& value);
    static bool TryParse(std::string_view text, int64_t& value);
    // Decimal numbers with an optional sign and exponent, '.' as the decimal point.
    static bool TryParse(std::string_view text, float& value);
    static bool TryParse(std::string_view text, double& value);
    // "true"/"false" in any letter case, or 1/0.
    static bool TryParse(std::string_view text, bool& value);
    // The text as it stands (not trimmed); always succeeds.
    static bool TryParse(std::string_view text, std::string& value);
    // An enum member's name (exact case) or a number.
    template <NamedEnum E> static bool TryParse(std::string_view text, E& value)
    {
        if (const auto parsed = EnumParse<E>(Trim(text)))
        {
            value = *parsed;
            return true;
        }
        return false;
    }
};

} // namespace Vantrel::Engine::Data
