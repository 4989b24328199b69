/*
 * Checks how bots are made up for a match: a rating picks a tier row, and the row bounds the
 * random draw of difficulty, levels, deck and accuracy. The generator reads its runners, items and
 * skins from the loaded game data and takes its chance from a seeded random source, so a failing
 * draw can be repeated. Runners and nicknames come from pools that shrink from call to call until
 * they run out or Reset refills them. Tutorial bots take another path, with runner, level and deck
 * given by the caller.
 */
#include "modes/bots/BotDataGenerator.h"
#include "modes/bots/BotNicknames.h"
#include "modes/bots/BotTierConfigs.h"

#include "data/tables/CharacterSkinData.h"
#include "data/tables/DataManager.h"
#include "data/tables/GameDataAsset.h"
#include "platform/engine/Engine.h"
#include "platform/engine/math/Random.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <numeric>
#include <set>
#include <stdexcept>

namespace Vantrel::Engine
{
namespace
{

class BotDataGeneratorTest : public ::testing::Test
{
protected:
    // The tables must be converted before the generator is built on the data manager. It receives
    // only a pointer to the random source, which the fixture owns.
    void SetUp() override
    {
        _engine = std::make_unique<Platform::Engine>();
        auto asset = Data::GameDataAsset::Load(VANTREL_GAME_DATA_ASSET);
        Data::DataManager::Instance().ConvertToData(*asset);
        _generator = std::make_unique<BotDataGenerator>(Data::DataManager::Instance(), &_random);
    }

    // Sums the item levels of a deck. Six items start at level 1, so the sum minus 6 is the number
    // of upgrades spent.
    static int Levels(const BotData& bot)
    {
        int sum = 0;
        for (const auto& [id, level] : bot.EquippedDeckItems)
        {
            sum += level;
        }
        return sum;
    }

    std::unique_ptr<Platform::Engine> _engine;
    // Declared before the generator that points to it, so it outlives the generator on
    // destruction.
    Platform::Random _random{1234};
    std::unique_ptr<BotDataGenerator> _generator;
};

struct TierCase
{
    bool ranked;
    float mmr;
    BotTierType tier;
};

void PrintTo(const TierCase& c, std::ostream* out)
{
    *out << (c.ranked ? "ranked " : "unranked ") << c.mmr << " -> " << ToString(c.tier);
}

class TierLookupTest : public ::testing::TestWithParam<TierCase>
{
};

TEST_P(TierLookupTest, PicksTheFirstFittingRow)
{
    const TierCase c = GetParam();
    EXPECT_EQ(BotDataGenerator::GetConfig(c.ranked, c.mmr).Tier, c.tier) << c.mmr;
}

// A row includes its lower bound and excludes its upper one: -0.01 is still Amateur4 while 0 is
// SemiPro1, and 93.09 is Star5 while 93.1 opens the top row. Without ranking the rating is ignored
// and the result is Novice.
INSTANTIATE_TEST_SUITE_P(
    Boundaries, TierLookupTest,
    ::testing::Values(
        TierCase{false, 500.0f, BotTierType::Novice}, TierCase{false, -500.0f, BotTierType::Novice},
        TierCase{true, -1000.0f, BotTierType::Amateur1}, TierCase{true, -147.0f, BotTierType::Amateur2},
        TierCase{true, -28.0f, BotTierType::Amateur4}, TierCase{true, -0.01f, BotTierType::Amateur4},
        TierCase{true, 0.0f, BotTierType::SemiPro1}, TierCase{true, 7.0f, BotTierType::SemiPro2},
        TierCase{true, 24.5f, BotTierType::SemiPro4}, TierCase{true, 93.09f, BotTierType::Star5},
        TierCase{true, 93.1f, BotTierType::KalyxRunner}, TierCase{true, 1e30f, BotTierType::KalyxRunner}));

TEST(BotTierTableTest, HasTwentyRowsWithOnlyTheFirstNoviceAndRisingContiguousRanges)
{
    const auto& rows = BotTierConfigs::All();
    ASSERT_EQ(rows.size(), 20u);
    EXPECT_EQ(rows[0].Tier, BotTierType::Novice);
    for (std::size_t i = 1; i < rows.size(); ++i)
    {
        EXPECT_EQ(static_cast<int>(rows[i].Tier), static_cast<int>(i) + 1);
        // Row 1 is left out because the row before it is Novice, which takes no part in the chain
        // of ranked ranges.
        if (i > 1)
        {
            EXPECT_EQ(rows[i].MmrMin, rows[i - 1].MmrMax) << ToString(rows[i].Tier);
        }
    }
    // The largest float fits no row, since even the top row excludes its upper bound.
    EXPECT_THROW(BotDataGenerator::GetConfig(true, std::numeric_limits<float>::max()), std::invalid_argument);
}

TEST_F(BotDataGeneratorTest, ATierAsksForItsLowerBoundRankedSoNoviceGivesAmateurOneBots)
{
    // The tier is turned into a ranked request at its lower bound. Novice's bound falls in
    // Amateur1's range, so the bots carry that name and count as ranked.
    const std::vector<BotData> bots = _generator->Get(BotTierType::Novice, 1.0f, 1.0f, {3, 2, 1}, false);
    ASSERT_EQ(bots.size(), 3u);
    for (std::size_t i = 0; i < bots.size(); ++i)
    {
        EXPECT_EQ(bots[i].UserId, "bot-Amateur1-" + std::to_string(i));
        EXPECT_TRUE(bots[i].Ranked);
        // The number in the user id follows the position in the list, not the player id: bot 0
        // belongs to player 3 - 0 = 3, bot 2 to player 1.
        EXPECT_EQ(bots[i].PlayerRef, 3 - static_cast<int>(i)) << "in the order of the player ids";
    }
    EXPECT_THROW(_generator->Get(BotTierType::Unknown, 1.0f, 1.0f, {1}, false), std::invalid_argument);
}

TEST_F(BotDataGeneratorTest, UnrankedBotsAreNoviceWhateverTheRating)
{
    // A rating of 99 would reach the top row if ranked, yet it must give Novice here.
    for (const float mmr : {-300.0f, 0.0f, 99.0f})
    {
        const std::vector<BotData> bots = _generator->Get(false, mmr, 3.0f, 1.0f, {1, 2, 3}, false);
        for (std::size_t i = 0; i < bots.size(); ++i)
        {
            EXPECT_EQ(bots[i].UserId, "bot-Novice-" + std::to_string(i));
            EXPECT_FALSE(bots[i].Ranked);
            EXPECT_EQ(bots[i].Difficulty, BotDifficultyType::Easy);
            // The bot's own rating is scattered around the requested one, here by at most 10.15
            // either way, with a little room for float rounding.
            EXPECT_NEAR(bots[i].Mmr, mmr, 7.0f + 3.15f + 1e-3f);
            EXPECT_GE(bots[i].HeroLevel, 1);
            EXPECT_LE(bots[i].HeroLevel, 5);
        }
        EXPECT_FLOAT_EQ(bots[0].ButtonSkipChance, 0.3f);
        EXPECT_FLOAT_EQ(bots[2].ButtonSkipChance, 0.2f);
    }
}

TEST_F(BotDataGeneratorTest, BotsOfOneCallHaveTheirRowsDifficultiesDistinctRunnersAndValidSkins)
{
    // The last argument replaces the nicknames by names built from the difficulty: its first three
    // letters and _T, as in Nor_T for Normal.
    const std::vector<BotData> bots = _generator->Get(true, 40.0f, 10.0f, 5.0f, {1, 2, 3}, true);
    ASSERT_EQ(bots.size(), 3u);
    EXPECT_EQ(bots[0].Difficulty, BotDifficultyType::Normal);
    EXPECT_EQ(bots[2].Difficulty, BotDifficultyType::Hard);
    EXPECT_EQ(bots[0].PlayerName, "Nor_T");
    EXPECT_EQ(bots[2].PlayerName, "Har_T");
    std::set<std::int32_t> heroes;
    for (const BotData& bot : bots)
    {
        heroes.insert(bot.HeroId);
        EXPECT_NE(
            std::find(_generator->AllowedHeroIds().begin(), _generator->AllowedHeroIds().end(), bot.HeroId),
            _generator->AllowedHeroIds().end());
        EXPECT_GE(bot.HeroLevel, 6) << "Pro1 clamps to 6..20";
        EXPECT_LE(bot.HeroLevel, 20);
        EXPECT_GE(bot.Accuracy, 0.7f);
        EXPECT_LE(bot.Accuracy, 1.0f);
        EXPECT_GE(bot.MasteryLevel, 4);
        EXPECT_LE(bot.MasteryLevel, 5);
        std::shared_ptr<const Data::RecordList<Data::CharacterSkinData>> skins;
        ASSERT_TRUE(Data::DataManager::Instance().CharacterSkinData().TryGetValue(bot.HeroId, skins));
        // The skin must belong to the bot's own runner and also be marked as open to bots.
        EXPECT_TRUE(std::any_of(skins->begin(), skins->end(),
                                [&](const auto& s) { return s->ID == bot.SkinId && s->BotAvailable; }));
    }
    // With fewer than three allowed runners a repeat cannot be avoided, so the expected number is
    // capped by the pool.
    EXPECT_EQ(heroes.size(), std::min<std::size_t>(3, _generator->AllowedHeroIds().size()));
}

TEST_F(BotDataGeneratorTest, DecksHoldSixDistinctAllowedItemsWithTheirUpgradesSpreadOverThem)
{
    // Twenty calls of three bots test the bounds on sixty random decks.
    for (int run = 0; run < 20; ++run)
    {
        // Pro4: 13 to 15 upgrades, so every item has level 3 and one to three have level 4.
        for (const BotData& bot : _generator->Get(true, 60.0f, 10.0f, 1.0f, {1, 2, 3}, false))
        {
            std::set<std::int32_t> ids;
            for (const auto& [id, level] : bot.EquippedDeckItems)
            {
                ids.insert(id);
                EXPECT_NE(id, BotDataGenerator::BannedDeckId);
                EXPECT_GE(level, 3);
                EXPECT_LE(level, 4);
            }
            // Ids are gathered in a set, so a size of six also proves that no item occurs twice.
            EXPECT_EQ(ids.size(), 6u);
            EXPECT_GE(Levels(bot) - 6, 13);
            EXPECT_LT(Levels(bot) - 6, 16);
        }
    }
    // Amateur4's range 0 to 1 excludes its maximum: every item stays at level 1.
    for (const BotData& bot : _generator->Get(true, -10.0f, 1.0f, 1.0f, {1, 2, 3}, false))
    {
        EXPECT_EQ(Levels(bot), 6);
        EXPECT_EQ(bot.HeroLevel, 1) << "modifiers 0 to 0 give the row's lowest level";
    }
}

TEST_F(BotDataGeneratorTest, NamesAndRunnersAreDrawnWithoutPuttingBackAcrossCallsUntilAPoolRunsOut)
{
    const std::size_t heroes = _generator->AllowedHeroIds().size();
    ASSERT_GE(heroes, 3u);
    std::multiset<std::string> names;
    std::vector<std::int32_t> drawn;
    // Whole division keeps the draws within the pool: ten runners would give three calls and nine
    // draws. The check above makes sure that at least one call is made.
    const std::size_t calls = heroes / 3;
    for (std::size_t i = 0; i < calls; ++i)
    {
        for (const BotData& bot : _generator->Get(true, 10.0f, 1.0f, 1.0f, {1, 2, 3}, false))
        {
            names.insert(bot.PlayerName);
            drawn.push_back(bot.HeroId);
        }
    }
    EXPECT_EQ(std::set<std::int32_t>(drawn.begin(), drawn.end()).size(), drawn.size())
        << "no runner repeats while the pool lasts";
    // The multiset counts each name drawn, even a repeated one, so its size is the number of draws
    // taken from the pool.
    EXPECT_EQ(_generator->NicknamesLeft(), BotNicknames::All().size() - names.size());
    _generator->Reset();
    EXPECT_EQ(_generator->HeroesLeft(), heroes);
    EXPECT_EQ(_generator->NicknamesLeft(), BotNicknames::All().size());
}

TEST_F(BotDataGeneratorTest, TheSameSeedGivesTheSameBots)
{
    // The twin needs a random source of its own with the fixture's seed; sharing one would let
    // each generator consume the other's numbers.
    Platform::Random other{1234};
    BotDataGenerator twin(Data::DataManager::Instance(), &other);
    const auto a = _generator->Get(true, 50.0f, 8.0f, 3.0f, {1, 2, 3}, false);
    const auto b = twin.Get(true, 50.0f, 8.0f, 3.0f, {1, 2, 3}, false);
    for (std::size_t i = 0; i < a.size(); ++i)
    {
        EXPECT_EQ(a[i].PlayerName, b[i].PlayerName);
        EXPECT_EQ(a[i].HeroId, b[i].HeroId);
        // Exact comparison is right here, because both sides run the same calculation on the same
        // numbers.
        EXPECT_EQ(a[i].Mmr, b[i].Mmr);
        EXPECT_EQ(a[i].EquippedDeckItems, b[i].EquippedDeckItems);
    }
}

TEST_F(BotDataGeneratorTest, TutorialBotsTakeTheGivenRunnerDeckAndNameAndDistinctAccuracySteps)
{
    const BotDataGenerator::Deck deck{{{101, 1}, {102, 2}, {103, 1}, {104, 1}, {105, 3}, {106, 1}}};
    const std::int32_t hero = _generator->AllowedHeroIds().front();
    std::set<std::string> ids;
    for (int i = 0; i < 3; ++i)
    {
        const BotData bot =
            _generator->GetTutorialBot(1 + i, BotGenerateData{hero, 4, i == 0 ? "Coach" : "  ", {}}, deck);
        ids.insert(bot.UserId);
        EXPECT_EQ(bot.HeroId, hero);
        EXPECT_EQ(bot.HeroLevel, 4);
        EXPECT_EQ(bot.EquippedDeckItems, deck);
        EXPECT_EQ(bot.MasteryLevel, 1);
        EXPECT_FALSE(bot.Ranked);
        EXPECT_EQ(bot.Difficulty, BotDifficultyType::Easy);
        // The id ends in the accuracy's single decimal: bot-Easy-0.8 ends in 8, and 8 * 0.1 gives
        // 0.8.
        EXPECT_FLOAT_EQ(bot.Accuracy, static_cast<float>(bot.UserId.back() - '0') * 0.1f);
        if (i == 0)
        {
            EXPECT_EQ(bot.PlayerName, "Coach");
        }
        else
        {
            EXPECT_NE(std::find(BotNicknames::All().begin(), BotNicknames::All().end(), bot.PlayerName),
                      BotNicknames::All().end());
        }
    }
    // Three bots share three accuracy steps, so each step must be used once; the set leaves their
    // order open.
    EXPECT_EQ(ids, (std::set<std::string>{"bot-Easy-0.7", "bot-Easy-0.8", "bot-Easy-0.9"}));
}

TEST(BotNicknamesTest, AreAFewHundredShortNames)
{
    const auto& names = BotNicknames::All();
    EXPECT_GE(names.size(), 300u);
    for (const std::string& name : names)
    {
        // The length is counted in bytes, so a letter outside ASCII would count more than once.
        EXPECT_GE(name.size(), 3u);
        EXPECT_LE(name.size(), 13u);
    }
}

} // namespace
} // namespace Vantrel::Engine
