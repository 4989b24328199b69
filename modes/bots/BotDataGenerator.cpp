/*
 * Builds bot records along two paths. Get picks a tier row and hands it to Generate, which draws
 * the MMRs first and then fills one bot at a time; MakeTutorialBot skips the tiers, has
 * GetTutorialBot fill a record from a given entry and passes it to the launcher. Both paths draw
 * from the same nickname pool, so each affects what the other has left. RefillEmptyPools has to
 * run before a draw from a shared pool, because PopRandom throws on an empty list.
 */
#include "modes/bots/BotDataGenerator.h"

#include "data/tables/CharacterSkinData.h"
#include "data/tables/DataManager.h"
#include "data/tables/HeroData.h"
#include "hero/bots/Bot.h"
#include "match/core/session/IGameLauncher.h"
#include "match/core/session/game/IGameManager.h"
#include "match/core/session/players/IPlayer.h"
#include "match/core/session/players/PlayerManager.h"
#include "modes/bots/BotNicknames.h"
#include "modes/bots/BotTierConfigs.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Engine.h"
#include "platform/engine/math/Random.h"
#include "platform/net/NetworkRunner.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <stdexcept>

namespace Vantrel::Engine
{

BotDataGenerator::BotDataGenerator() : BotDataGenerator(Data::DataManager::Instance()) {}

// Keeps only pointers to the tables and the generator, so both must outlive this object. Reset
// comes last because it copies the allowed heroes into the pool.
BotDataGenerator::BotDataGenerator(const Data::DataStore& data, Platform::Random* random)
    : _data(&data), _random(random)
{
    for (const auto& [id, hero] : data.Heroes())
    {
        if (hero != nullptr && hero->Playable)
        {
            _allowedHeroIds.push_back(id);
        }
    }
    for (const auto& [id, item] : data.Items())
    {
        if (id != BannedDeckId)
        {
            _allowedDeckIds.push_back(id);
        }
    }
    Reset();
}

Platform::Random& BotDataGenerator::Rng() const
{
    // The engine's generator is looked up at each draw and not stored.
    return _random != nullptr ? *_random : Platform::Random::Of(Platform::Engine::Require());
}

void BotDataGenerator::Reset()
{
    _nicknames = BotNicknames::All();
    _heroes = _allowedHeroIds;
    _accuracies = _accuracyCandidates;
}

// Touches only pools that are empty, so a partly used pool keeps its no-repeat promise. If no hero
// is playable, the hero pool stays empty and the next draw throws.
void BotDataGenerator::RefillEmptyPools()
{
    if (_nicknames.empty())
    {
        _nicknames = BotNicknames::All();
    }
    if (_heroes.empty())
    {
        _heroes = _allowedHeroIds;
    }
    if (_accuracies.empty())
    {
        _accuracies = _accuracyCandidates;
    }
}

template <class T> T BotDataGenerator::PopRandom(std::vector<T>& list)
{
    if (list.empty())
    {
        throw std::logic_error("BotDataGenerator: drawing from an empty pool");
    }
    const auto count = static_cast<int>(list.size());
    // Scales the draw to an index: with 3 entries, 0.5 gives 1.5 and so index 1. A draw of exactly
    // 1.0 would give 3, one past the end, which the min brings back to 2.
    const int index = std::min(static_cast<int>(Rng().Value() * static_cast<float>(count)), count - 1);
    T value = list[static_cast<std::size_t>(index)];
    list.erase(list.begin() + index);
    return value;
}

const BotTierConfig& BotDataGenerator::GetConfig(bool ranked, float mmr)
{
    for (const BotTierConfig& row : BotTierConfigs::All())
    {
        if (row.Tier == BotTierType::Novice)
        {
            if (!ranked)
            {
                return row;
            }
            continue;
        }
        // The upper bound is exclusive, so an MMR equal to one row's MmrMax falls to a row that
        // starts there. Row order matters, since the first match wins.
        if (row.MmrMin <= mmr && mmr < row.MmrMax)
        {
            return row;
        }
    }
    throw std::invalid_argument("Could not find TierConfig for mmr: " + std::to_string(mmr));
}

std::vector<BotData> BotDataGenerator::Get(BotTierType tierType, float heroLevelAvg, float masteryLevelAvg,
                                           const std::vector<std::int32_t>& playerRefs,
                                           bool difficultyAsNickname)
{
    for (const BotTierConfig& row : BotTierConfigs::All())
    {
        if (row.Tier == tierType)
        {
            // The row's lower bound also serves as the players' average, so the bots' MMRs scatter
            // around it.
            return Get(true, row.MmrMin, heroLevelAvg, masteryLevelAvg, playerRefs, difficultyAsNickname);
        }
    }
    throw std::invalid_argument("Config for tier type " + std::string(ToString(tierType)) + " was not found");
}

std::vector<BotData> BotDataGenerator::Get(bool ranked, float playerMmrAvg, float heroLevelAvg,
                                           float masteryLevelAvg, const std::vector<std::int32_t>& playerRefs,
                                           bool difficultyAsNickname)
{
    const BotTierConfig& config = GetConfig(ranked, playerMmrAvg);
    if (config.Tier == BotTierType::Unknown)
    {
        throw std::invalid_argument("Invalid tier type: " + std::string(ToString(config.Tier)));
    }
    return Generate(config, playerMmrAvg, heroLevelAvg, masteryLevelAvg, playerRefs, difficultyAsNickname);
}

std::vector<BotData> BotDataGenerator::Generate(const BotTierConfig& config, float playerMmrAvg,
                                                float heroLevelAvg, float masteryLevelAvg,
                                                const std::vector<std::int32_t>& playerRefs,
                                                bool difficultyAsNickname)
{
    // Each bot takes its difficulty from the row by its position, so there cannot be more bots
    // than difficulties. An empty playerRefs gives an empty result.
    if (playerRefs.size() > config.Difficulties.size())
    {
        throw std::invalid_argument("BotDataGenerator: at most three bots per call");
    }
    Platform::Debug::Log("BotDataGenerator.Get: " + std::to_string(playerMmrAvg) + " | " +
                         std::to_string(heroLevelAvg) + " | " + std::string(ToString(config.Tier)));
    // One shift is shared by all bots of the call, then each gets its own offset scaled by the
    // row. An average of 1000 with a shift of 5 gives 1005; a modifier of 2 and a draw of -3 make
    // that bot 999.
    const float botsAverage = playerMmrAvg + Rng().Range(MmrAvgModifierMin, MmrAvgModifierMax);
    std::vector<float> mmrs;
    for (std::size_t i = 0; i < playerRefs.size(); ++i)
    {
        mmrs.push_back(botsAverage +
                       config.MmrModifier * Rng().Range(MmrIndividualModifierMin, MmrIndividualModifierMax));
    }
    std::vector<BotData> bots;
    for (std::size_t i = 0; i < playerRefs.size(); ++i)
    {
        // Done per bot, because a pool may run out in the middle of a call. With one hero left,
        // the first bot takes it and the second draws from a full pool again, where the same hero
        // can come up.
        RefillEmptyPools();
        BotData bot;
        bot.HeroId = PopRandom(_heroes);
        bot.SkinId = PickSkin(bot.HeroId);
        const float levelModifier = Rng().Range(config.RunnerLevelModifierMin, config.RunnerLevelModifierMax);
        // The cast drops the fraction before clamping: 0.95 times an average of 10 is 9.5 and
        // becomes 9.
        bot.HeroLevel = std::clamp(static_cast<int>(levelModifier * heroLevelAvg), config.RunnerLevelMin,
                                   config.RunnerLevelMax);
        // The players' average mastery, taken down by one or left as it is.
        bot.MasteryLevel = std::clamp(static_cast<int>(masteryLevelAvg) + Rng().Range(-1, 1), 1, 20);
        bot.EquippedDeckItems = MakeDeck(config);
        // The index starts at 0 in each call, which keeps the ids distinct within one call.
        bot.UserId = "bot-" + std::string(ToString(config.Tier)) + "-" + std::to_string(i);
        bot.PlayerRef = playerRefs[i];
        bot.Mmr = mmrs[i];
        bot.Ranked = config.Tier != BotTierType::Novice;
        bot.Accuracy = Rng().Range(0.7f, 1.0f);
        bot.Difficulty = config.Difficulties[i];
        bot.ButtonSkipChance = config.ButtonSkipChances[i];
        // Set last, since the difficulty-style name reads the Difficulty and ButtonSkipChance
        // stored just above.
        bot.PlayerName = GetNickname(bot, difficultyAsNickname);
        bots.push_back(bot);
    }
    return bots;
}

std::int32_t BotDataGenerator::PickSkin(std::int32_t heroId)
{
    std::shared_ptr<const Data::RecordList<Data::CharacterSkinData>> skins;
    std::vector<std::int32_t> available;
    if (_data->CharacterSkinData().TryGetValue(heroId, skins) && skins != nullptr)
    {
        for (const auto& skin : *skins)
        {
            if (skin != nullptr && skin->BotAvailable)
            {
                available.push_back(skin->ID);
            }
        }
    }
    if (available.empty())
    {
        throw std::runtime_error("BotDataGenerator: hero " + std::to_string(heroId) + " has no bot skin");
    }
    // The integer range leaves out its upper bound, so the size itself is never drawn as an index.
    return available[static_cast<std::size_t>(Rng().Range(0, static_cast<int>(available.size())))];
}

std::int32_t BotDataGenerator::BestSkin(std::int32_t heroId) const
{
    std::shared_ptr<const Data::RecordList<Data::CharacterSkinData>> skins;
    const Data::CharacterSkinData* best = nullptr;
    if (_data->CharacterSkinData().TryGetValue(heroId, skins) && skins != nullptr)
    {
        for (const auto& skin : *skins)
        {
            // The >= lets a later skin of equal rarity replace an earlier one: rarities 1, 3, 3
            // select the third. No random draw is used, so a hero's result is fixed by its table.
            if (skin != nullptr && skin->BotAvailable &&
                (best == nullptr || static_cast<int>(skin->RarityType) >= static_cast<int>(best->RarityType)))
            {
                best = skin.get();
            }
        }
    }
    if (best == nullptr)
    {
        throw std::runtime_error("BotDataGenerator: hero " + std::to_string(heroId) + " has no bot skin");
    }
    return best->ID;
}

BotDataGenerator::Deck BotDataGenerator::MakeDeck(const BotTierConfig& config)
{
    if (_allowedDeckIds.size() < 6)
    {
        throw std::runtime_error("BotDataGenerator: the item table holds fewer than six deck items");
    }
    // Drawing from a copy keeps the six items of one deck distinct while leaving the full list for
    // the next bot.
    std::vector<std::int32_t> ids = _allowedDeckIds;
    Deck deck{};
    const int upgrades = Rng().Range(config.PowerUpUpgradesMin, config.PowerUpUpgradesMax);
    for (auto& slot : deck)
    {
        // Every slot starts at level 1 plus an equal share of the upgrades; the loop below spreads
        // the remainder over different slots. With 8 upgrades all six slots get level 2, then two
        // of them rise to 3.
        slot = {PopRandom(ids), upgrades / 6 + 1};
    }
    std::vector<int> slots{0, 1, 2, 3, 4, 5};
    for (int i = 0; i < upgrades % 6; ++i)
    {
        ++deck[static_cast<std::size_t>(PopRandom(slots))].second;
    }
    return deck;
}

std::string BotDataGenerator::GetNickname(const BotData& bot, bool difficultyAsNickname)
{
    if (!difficultyAsNickname)
    {
        RefillEmptyPools();
        return PopRandom(_nicknames);
    }
    // Joins the first three letters of the difficulty to "T" for a skip chance of practically
    // zero, or "F" otherwise. This form leaves the nickname pool untouched.
    return std::string(ToString(bot.Difficulty).substr(0, 3)) + "_" +
           (bot.ButtonSkipChance < 0.001f ? "T" : "F");
}

BotData BotDataGenerator::GetTutorialBot(std::int32_t playerRef, const BotGenerateData& generateData,
                                         const Deck& decks)
{
    RefillEmptyPools();
    // The step is 7, 8 or 9 and feeds both the id and the accuracy: 7 gives "bot-Easy-0.7" and
    // 0.7. Three draws from a full pool therefore give three different ids.
    const int step = PopRandom(_accuracies);
    BotData bot;
    bot.SkinId = BestSkin(generateData.HeroID);
    bot.UserId = "bot-Easy-0." + std::to_string(step);
    bot.PlayerRef = playerRef;
    bot.Mmr = 0.0f;
    bot.Ranked = false;
    bot.HeroId = generateData.HeroID;
    bot.HeroLevel = generateData.HeroLevel;
    bot.MasteryLevel = 1;
    bot.EquippedDeckItems = decks;
    bot.Accuracy = static_cast<float>(step) * 0.1f;
    bot.Difficulty = BotDifficultyType::Easy;
    bot.ButtonSkipChance = 0.0f;
    // An empty name counts as blank too, because all_of is true for an empty range. The unsigned
    // char parameter matters, as isspace is undefined for negative values.
    const bool blank = std::all_of(generateData.OverrideName.begin(), generateData.OverrideName.end(),
                                   [](unsigned char c) { return std::isspace(c) != 0; });
    bot.PlayerName = blank ? PopRandom(_nicknames) : generateData.OverrideName;
    return bot;
}

void BotDataGenerator::MakeTutorialBot(std::vector<Platform::Net::PlayerRef>& botPlayerRefs,
                                       const std::vector<BotGenerateData>& botGenerateData)
{
    IGameManager* game = IGameManager::Instance();
    Platform::Net::NetworkRunner* runner = game != nullptr ? game->Behaviour().Runner() : nullptr;
    if (runner == nullptr || !runner->IsServer())
    {
        return;
    }
    IGameLauncher* launcher = IGameLauncher::Instance();
    if (launcher == nullptr)
    {
        Platform::Debug::LogError("MakeTutorialBot: no game launcher");
        return;
    }
    // Slots stay at item 0, level 0 when the local player has no record or carries fewer than six
    // items; items beyond the sixth are ignored.
    Deck deck{};
    const Platform::Net::PlayerRef local = runner->LocalPlayer();
    if (const IPlayer* player = PlayerManager::Get(local))
    {
        const std::vector<DeckItemNetworkStruct> items = player->DeckItems();
        for (std::size_t i = 0; i < items.size() && i < deck.size(); ++i)
        {
            deck[i] = {items[i].ItemId, items[i].Level};
        }
    }
    const std::int32_t first = local.PlayerId() + 1;
    for (std::size_t i = 0; i < botGenerateData.size(); ++i)
    {
        const BotGenerateData& entry = botGenerateData[i];
        // Ids follow the entry's position: local player 1 with three entries gives 2, 3 and 4. If
        // the launcher refuses the second bot, 3 is left unused and the list receives 2 and 4.
        BotData bot = GetTutorialBot(first + static_cast<std::int32_t>(i), entry, deck);
        if (!entry.OverrideName.empty())
        {
            bot.PlayerName = entry.OverrideName;
        }
        if (!launcher->AddBot(*runner, bot))
        {
            continue;
        }
        botPlayerRefs.push_back(Platform::Net::PlayerRef::FromPlayerId(bot.PlayerRef));
    }
}

} // namespace Vantrel::Engine
