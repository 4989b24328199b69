#pragma once

#include "match/core/session/records/PlayerHero.h"
#include "match/core/session/records/SpawnPlayerArgs.h"
#include "match/core/skills/deck/DeckItemNetworkStruct.h"

#include <cstdint>
#include <string>
#include <vector>

namespace commons
{
class HeroEntry;
class PlayerEntry;
} // namespace commons

namespace Vantrel::Engine
{

// Checks the profile a matchmade player's peer sends against the reservation the match was made with: the
// user id must be the reserved one, the runner one of the reserved player's runners at its reserved level and
// skin, and every deck item one of the reserved items at its level and at most its count.
class ReservedProfileCheck
{
public:
    ReservedProfileCheck() = delete;

    // Why the profile is refused; empty when it matches the reservation.
    static std::string Refusal(const commons::PlayerEntry& entry, const std::string& uid,
                               const SpawnPlayerArgs& args,
                               const std::vector<DeckItemNetworkStruct>& deckItems);
    // A reserved runner with its decimal-text ids read; a skin of 0 reads as the hero's first skin.
    static PlayerHero RunnerOf(const commons::HeroEntry& hero);
    // The first skin the skin table lists for a hero; 0 when it lists none.
    static std::int32_t FirstSkinOfHero(std::int32_t heroId);
};

} // namespace Vantrel::Engine
