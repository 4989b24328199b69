#pragma once

#include <cstdint>
#include <optional>
#include <vector>

namespace Vantrel::Engine
{

// One runner the account owns: its upgrade and mastery levels, its skins and the skin it wears.
class UserHero
{
public:
    UserHero() = default;
    // Takes the values only for a hero id other than 0 with a skin list; otherwise the runner stays at the
    // defaults with no skins.
    UserHero(std::int32_t heroId, std::int32_t level, std::int32_t masteryLevel, float masteryExp,
             const std::optional<std::vector<std::int32_t>>& ownedSkinIds, std::int32_t selectedSkinId);

    std::int32_t HeroId = 0;
    std::int32_t Level = 1;
    std::int32_t MasteryLevel = 1;
    float MasteryExp = 0.0f;
    std::vector<std::int32_t> OwnedSkinIds;
    std::int32_t SelectedSkinId = 0;

    // The mastery experience gathered since the current mastery level began: 0 without game data, the whole
    // experience when the mastery table has no row for the level, never below 0.
    float ExpFromCurLevel() const;

    // Saves the account the process's account manager holds.
    static void Save();
};

} // namespace Vantrel::Engine
