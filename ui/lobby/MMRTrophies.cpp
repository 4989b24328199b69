/*
 * Turns an MMR bound into trophies, clamping before the conversion so that infinite bounds never
 * reach it.
 */
#include "ui/lobby/MMRTrophies.h"

#include "match/core/backend/UserData.h"

#include <cmath>
#include <limits>

namespace Vantrel::UI::Lobby
{

std::int32_t MMRTrophies::Of(double mmr)
{
    // Must come first: NaN fails both comparisons below and would reach the conversion.
    if (std::isnan(mmr))
    {
        return 0;
    }
    // The conversion, floor(mmr * 14) + 3000 over 32-bit floats, is defined only inside these bounds.
    constexpr double kLargest =
        (static_cast<double>(std::numeric_limits<std::int32_t>::max()) - 3000.0) / 14.0;
    constexpr double kSmallest =
        (static_cast<double>(std::numeric_limits<std::int32_t>::min()) + 3000.0) / 14.0;
    if (mmr >= kLargest)
    {
        return std::numeric_limits<std::int32_t>::max();
    }
    if (mmr <= kSmallest)
    {
        return std::numeric_limits<std::int32_t>::min();
    }
    // An mmr of 10 gives floor(140) + 3000 = 3140.
    return Engine::UserData::MmrToTrophies(static_cast<float>(mmr));
}

} // namespace Vantrel::UI::Lobby
