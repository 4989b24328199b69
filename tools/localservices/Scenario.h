#pragma once

#include "definition/common.pb.h"
#include "tools/localservices/ScenarioMatchRewards.h"
#include "tools/localservices/ScenarioPlayer.h"
#include "tools/localservices/ScenarioProduct.h"
#include "tools/localservices/ScenarioRankTier.h"
#include "tools/localservices/ScenarioRunner.h"
#include "tools/localservices/ScenarioTask.h"

#include <string>
#include <vector>

namespace Vantrel::LocalServices
{

// The world the local services serve: what a new account starts with, the shop catalogue, the runners and
// deck items, the missions, the battle pass season, the rank tiers, and the players and user levels that
// exist before anyone signs in. Read from a scenario file by ScenarioReader.
struct Scenario
{
    int startGold = 0;
    int startGem = 0;
    int startCash = 0;
    int startHeroMaterial = 0;
    int startBoxTicket = 0;

    std::vector<ScenarioRunner> runners;
    // Every deck item id, with the count a new account holds (0: not owned).
    std::vector<commons::DeckItemEntry> deckItems;
    // The ids a new account has equipped, in slot order.
    std::vector<int> startEquipped;
    // The most deck items a player may equip at once.
    int deckSize = 6;

    std::vector<ScenarioProduct> catalogue;
    std::vector<ScenarioTask> tasks;
    // The daily mission pool: a new account holds the first `dailyMissionCount`; a reroll replaces one with
    // the next of the pool it does not hold.
    std::vector<commons::DailyMission> missions;
    int dailyMissionCount = 3;
    int missionRerollCost = 0;

    commons::BattlePass battlePass;
    std::vector<ScenarioRankTier> rankTiers;
    std::vector<ScenarioPlayer> players;
    std::vector<commons::MapEntry> userLevels;
    ScenarioMatchRewards matchRewards;

    const ScenarioProduct* FindProduct(const std::string& productId) const;
    const ScenarioTask* FindTask(const std::string& taskId) const;
    const ScenarioRunner* FindRunner(const std::string& heroId) const;
    bool HasDeckItem(int deckItemId) const;
};

} // namespace Vantrel::LocalServices
