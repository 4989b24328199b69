#pragma once

#include "framework/core/PlainSingleton.h"
#include "match/core/modes/bots/BotData.h"
#include "modes/bots/BotGenerateData.h"
#include "modes/bots/BotTierConfig.h"

#include "platform/net/PlayerRef.h"

#include <array>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace Vantrel::Platform
{
class Random;
}
namespace Vantrel::Engine::Data
{
class DataStore;
}

namespace Vantrel::Engine
{

// Makes the descriptions of a match's bots by rating tier: the players' average MMR picks a tier row, which
// fixes the bots' difficulties, button-skip chances, MMR spread and the ranges of runner level and deck
// upgrades. Names, runners and accuracy steps are drawn from pools without putting back, across calls, until
// a pool runs empty (then it is refilled) or Reset is called. Draws come from the engine's seedable random
// generator unless one is given.
class BotDataGenerator : public Core::PlainSingleton<BotDataGenerator>
{
public:
    static constexpr std::int32_t BannedDeckId = 20024;
    static constexpr float MmrAvgModifierMin = -7.0f;
    static constexpr float MmrAvgModifierMax = 7.0f;
    static constexpr float MmrIndividualModifierMin = -3.15f;
    static constexpr float MmrIndividualModifierMax = 3.15f;

    using Deck = std::array<std::pair<std::int32_t, std::int32_t>, 6>;

    // Reads the data manager's tables.
    BotDataGenerator();
    // Reads the given tables; draws from `random` when given (not owned), else from the engine's.
    explicit BotDataGenerator(const Data::DataStore& data, Platform::Random* random = nullptr);

    void Reset();

    // The tier's row, asked for as a ranked MMR of the row's lower bound; std::invalid_argument without one.
    std::vector<BotData> Get(BotTierType tierType, float heroLevelAvg, float masteryLevelAvg,
                             const std::vector<std::int32_t>& playerRefs, bool difficultyAsNickname);
    std::vector<BotData> Get(bool ranked, float playerMmrAvg, float heroLevelAvg, float masteryLevelAvg,
                             const std::vector<std::int32_t>& playerRefs, bool difficultyAsNickname);
    // The first row that fits: Novice only unranked, any other row when MmrMin <= mmr < MmrMax.
    static const BotTierConfig& GetConfig(bool ranked, float mmr);

    std::string GetNickname(const BotData& bot, bool difficultyAsNickname);
    BotData GetTutorialBot(std::int32_t playerRef, const BotGenerateData& generateData, const Deck& decks);
    // The tutorial's bots, on the server of the match only: each entry becomes a bot with the local player's
    // deck and the player ids right after the local player's, is registered with the launcher, gets its
    // record and its runner; the bots' player references are appended to botPlayerRefs. Elsewhere, or
    // without a launcher, nothing happens.
    void MakeTutorialBot(std::vector<Platform::Net::PlayerRef>& botPlayerRefs,
                         const std::vector<BotGenerateData>& botGenerateData);

    const std::vector<std::int32_t>& AllowedHeroIds() const { return _allowedHeroIds; }
    const std::vector<std::int32_t>& AllowedDeckIds() const { return _allowedDeckIds; }
    std::size_t NicknamesLeft() const { return _nicknames.size(); }
    std::size_t HeroesLeft() const { return _heroes.size(); }

private:
    std::vector<BotData> Generate(const BotTierConfig& config, float playerMmrAvg, float heroLevelAvg,
                                  float masteryLevelAvg, const std::vector<std::int32_t>& playerRefs,
                                  bool difficultyAsNickname);
    void RefillEmptyPools();
    std::int32_t PickSkin(std::int32_t heroId);
    std::int32_t BestSkin(std::int32_t heroId) const;
    Deck MakeDeck(const BotTierConfig& config);
    template <class T> T PopRandom(std::vector<T>& list);
    Platform::Random& Rng() const;

    const Data::DataStore* _data = nullptr;
    Platform::Random* _random = nullptr;
    std::vector<std::string> _nicknames;
    std::vector<std::int32_t> _heroes;
    std::vector<int> _accuracies;
    std::vector<std::int32_t> _allowedHeroIds;
    std::vector<std::int32_t> _allowedDeckIds;
    const std::vector<int> _accuracyCandidates{7, 8, 9};
};

} // namespace Vantrel::Engine
