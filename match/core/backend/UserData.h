#pragma once

#include "match/core/backend/BattlePassType.h"
#include "match/core/backend/UserHero.h"
#include "match/core/skills/deck/DeckItem.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Vantrel::Engine
{

// The local account as the session code reads it.
struct UserData
{
    std::int32_t SelectedHeroId = 0;
    std::vector<UserHero> Heroes;
    std::string Nickname;
    float Mmr = 0.0f;
    bool Ranked = false;
    std::vector<DeckItem> EquippedDeckItems;
    Engine::BattlePassType BattlePass = Engine::BattlePassType::None;
};

} // namespace Vantrel::Engine
