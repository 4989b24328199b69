/*
 * Holds the bot tuning table as one constant vector built inside a function. Callers get a
 * reference to that single vector, so the call copies no row and the rows stay read-only. The rows
 * are filled by position, so their values must keep the field order of BotTierConfig.
 */
#include "modes/bots/BotTierConfigs.h"

#include <limits>

namespace Vantrel::Engine
{

const std::vector<BotTierConfig>& BotTierConfigs::All()
{
    constexpr float kMax = std::numeric_limits<float>::max();
    constexpr auto E = BotDifficultyType::Easy;
    constexpr auto N = BotDifficultyType::Normal;
    constexpr auto H = BotDifficultyType::Hard;
    using T = BotTierType;
    // The table is built on the first call, once even when several threads call, and lives until
    // the program ends. From Amateur2 on, each MmrMin equals the MmrMax of the row before, so the
    // half-open ranges leave no gap and no overlap: an MMR of 7.0 fails SemiPro1's upper bound and
    // belongs to SemiPro2. Novice spans the whole range, so a search by MMR that does not skip it
    // would stop there.
    static const std::vector<BotTierConfig> rows = {
        {T::Novice, -kMax, kMax, 1.0f, {E, E, E}, {0.3f, 0.0f, 0.2f}, 0.0f, 0.0f, 1, 5, 0, 0},
        {T::Amateur1, -kMax, -147.0f, 1.0f, {E, E, E}, {0.3f, 0.0f, 0.25f}, 0.5f, 1.5f, 1, 5, 0, 0},
        {T::Amateur2, -147.0f, -77.0f, 1.0f, {E, E, E}, {0.3f, 0.0f, 0.2f}, 0.0f, 0.0f, 1, 1, 0, 0},
        {T::Amateur3, -77.0f, -28.0f, 1.0f, {E, E, E}, {0.3f, 0.0f, 0.15f}, 0.0f, 0.0f, 1, 1, 0, 0},
        {T::Amateur4, -28.0f, 0.0f, 1.0f, {E, E, E}, {0.3f, 0.0f, 0.1f}, 0.0f, 0.0f, 1, 1, 0, 1},
        {T::SemiPro1, 0.0f, 7.0f, 1.0f, {E, E, E}, {0.15f, 0.0f, 0.0f}, 0.0f, 0.0f, 1, 20, 0, 2},
        {T::SemiPro2, 7.0f, 14.0f, 1.0f, {E, E, E}, {0.1f, 0.0f, 0.0f}, 0.0f, 0.0f, 1, 20, 1, 4},
        {T::SemiPro3, 14.0f, 24.5f, 1.0f, {E, N, E}, {0.05f, 0.0f, 0.0f}, -1.0f, 0.5f, 1, 20, 2, 6},
        {T::SemiPro4, 24.5f, 34.3f, 1.0f, {E, N, N}, {0.0f, 0.0f, 0.0f}, -1.0f, 0.5f, 1, 20, 3, 8},
        {T::Pro1, 34.3f, 43.4f, 1.0f, {N, N, H}, {0.0f, 0.0f, 0.0f}, 0.5f, 1.0f, 6, 20, 5, 10},
        {T::Pro2, 43.4f, 51.8f, 1.0f, {N, N, H}, {0.0f, 0.0f, 0.0f}, 0.5f, 1.0f, 6, 20, 8, 12},
        {T::Pro3, 51.8f, 58.8f, 1.0f, {N, N, H}, {0.0f, 0.0f, 0.0f}, 0.5f, 1.0f, 6, 20, 8, 14},
        {T::Pro4, 58.8f, 65.1f, 1.0f, {N, H, H}, {0.0f, 0.0f, 0.0f}, 0.0f, 1.0f, 7, 20, 13, 16},
        {T::Pro5, 65.1f, 71.4f, 1.0f, {N, H, H}, {0.0f, 0.0f, 0.0f}, 0.0f, 1.0f, 7, 20, 13, 18},
        {T::Star1, 71.4f, 76.3f, 0.65f, {N, H, H}, {0.0f, 0.0f, 0.0f}, 0.0f, 1.0f, 7, 20, 15, 20},
        {T::Star2, 76.3f, 81.2f, 0.4f, {H, H, H}, {0.0f, 0.0f, 0.0f}, 0.0f, 2.5f, 8, 20, 15, 22},
        {T::Star3, 81.2f, 85.4f, 0.25f, {H, H, H}, {0.0f, 0.0f, 0.0f}, 0.0f, 2.5f, 8, 20, 17, 22},
        {T::Star4, 85.4f, 89.6f, 0.15f, {H, H, H}, {0.0f, 0.0f, 0.0f}, 0.0f, 2.5f, 9, 20, 17, 24},
        {T::Star5, 89.6f, 93.1f, 0.1f, {H, H, H}, {0.0f, 0.0f, 0.0f}, 0.0f, 2.5f, 9, 20, 20, 24},
        {T::KalyxRunner, 93.1f, kMax, 0.05f, {H, H, H}, {0.0f, 0.0f, 0.0f}, 1.0f, 3.0f, 10, 20, 22, 24},
    };
    return rows;
}

} // namespace Vantrel::Engine
