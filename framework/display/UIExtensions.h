#pragma once

#include <cstdint>
#include <string>

namespace Vantrel::Tools
{

class UIExtensions
{
public:
    UIExtensions() = delete;

    // "{0:#,###}": digits grouped by thousands with ',' (the invariant group separator), no fraction digits,
    // a leading minus for negative values, and the empty text for zero (also for a fraction that rounds to
    // zero; fractions round half away from zero).
    static std::string ToStringMoney(std::int64_t value);
    static std::string ToStringMoney(double value);
};

} // namespace Vantrel::Tools
