#include "match/core/items/ItemManagerEvent.h"
#include "match/core/session/players/DeckManager.h"
#include "platform/engine/Engine.h"
#include "platform/engine/math/Random.h"
#include "tests/hero/bots/BotSessionSupport.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace Vantrel::Engine::Testing
{
namespace
{

using Platform::Net::PlayerRef;

TEST_F(BotSession, SpawnAndDespawnUpdateTheRegistryAndTheDecks)
{
    DeckManager::Instance().Clear();
    Bot& bot = SpawnBot(4, "Bolt");
    const PlayerRef ref = PlayerRef::FromPlayerId(4);
    EXPECT_EQ(PlayerManager::Get(ref), &bot);
    EXPECT_TRUE(bot.IsBot());
    EXPECT_TRUE(bot.IsValid());
    EXPECT_EQ(bot.Life(), 2);
    const auto deck = DeckManager::Instance().GetPlayerDeckItems(ref);
    ASSERT_NE(deck, nullptr);
    // One card in six slots: the five empty slots are no cards.
    ASSERT_EQ(deck->size(), 1u);
    EXPECT_EQ((*deck)[0].ItemId, 101);
    EXPECT_TRUE(
        Logged(Platform::LogType::Log, "Bot Spawned " + ref.ToString() + " Bolt 1 3 has input authority"));

    bot.SetScore(12.0f);
    bot.SetWinCount(2);
    bot.SetLastRank(3);
    bot.SetDeathTime(40);
    bot.SetReady(true);
    bot.ResetReady();
    EXPECT_FALSE(bot.Ready());
    _players->SetLocal(&bot);
    peer->Despawn(*bot.Object());
    Step();
    EXPECT_EQ(PlayerManager::Get(ref), nullptr);
    EXPECT_EQ(_players->Local(), nullptr);
}

// A session that shuts down in the middle of a race despawns the bots' records before their runners; a
// runner's despawn then still reads only state of its own.
TEST_F(BotSession, ShuttingDownWithABotsRunnerInTheRaceLogsNoException)
{
    Bot& bot = SpawnBot(2, "Leaver");
    SpawnRunnerOf(bot, {0, 1, 0}, 3);
    Step(10);
    Platform::Task<> shutdown = peer->Shutdown(false);
    ASSERT_GE(StepUntil([&] { return shutdown.IsCompleted(); }), 0);
    EXPECT_FALSE(Logged(Platform::LogType::Exception, "can only be accessed while its object is spawned"));
    EXPECT_FALSE(Logged(Platform::LogType::Error, "can only be accessed while its object is spawned"));
}

TEST_F(BotSession, TheShownRoundTripStaysBetween82And105)
{
    Bot& bot = SpawnBot(2, "Rtt");
    std::set<double> seen;
    for (int frame = 0; frame < 240; ++frame)
    {
        Step();
        const double rtt = bot.Rtt();
        EXPECT_GE(rtt, 82.0);
        EXPECT_LE(rtt, 105.0);
        EXPECT_EQ(rtt, static_cast<double>(static_cast<int>(rtt)));
        seen.insert(rtt);
    }
    // Drawn anew every tick across the whole range.
    EXPECT_GT(seen.size(), 15u);
}

// A bot given no source draws its shown round trip from one of its own: the engine's seeded source, which
// the race's draws come from, is left as it was however many ticks the bot spends waiting for the match to
// load.
TEST_F(BotSession, TheShownRoundTripOfABotWithoutASourceLeavesTheEnginesDrawsAlone)
{
    Bot& bot = SpawnBot(3, "OwnDraws");
    bot.SetRandom(nullptr);
    Platform::Random& shared = Platform::Random::Of(Platform::Engine::Require());
    const Platform::RandomState before = shared.State();
    std::set<double> seen;
    for (int frame = 0; frame < 240; ++frame)
    {
        Step();
        const double rtt = bot.Rtt();
        EXPECT_GE(rtt, 82.0);
        EXPECT_LE(rtt, 105.0);
        seen.insert(rtt);
    }
    EXPECT_EQ(shared.State(), before);
    EXPECT_GT(seen.size(), 15u);
}

TEST_F(BotSession, SpawningTheAgentGivesTheBotARunnerThatItDrives)
{
    Bot& bot = SpawnBot(1, "Runner");
    VTHeroController& runner = SpawnRunnerOf(bot, {0, 0, 0}, 7);
    BotController& controller = *runner.GetComponent<BotController>();
    EXPECT_TRUE(controller.Enabled());
    EXPECT_EQ(runner.Object()->InputAuthority(), bot.PlayerRef());
    ASSERT_GE(StepUntil([&] { return runner.Inputs.Get().MoveDirection == Platform::Vector2(1, 0); }, 120),
              0);
    EXPECT_TRUE(runner.Inputs.Get().AutoRun == false);

    // A runner of a connected player keeps its controller switched off.
    AddPlayer(PlayerRef::FromPlayerId(0), 1, 101, 1);
    spawner->SpawnHero(1, 101, PlayerRef::FromPlayerId(0), &SpawnPointFor(PlayerRef::FromPlayerId(0)));
    ASSERT_GE(StepUntil([&] { return RunnerOf(*peer, PlayerRef::FromPlayerId(0)) != nullptr; }), 0);
    VTHeroController* human = RunnerOf(*peer, PlayerRef::FromPlayerId(0));
    EXPECT_FALSE(human->GetComponent<BotController>()->Enabled());
    GameplayInput untouched;
    untouched.Jump = 99;
    GameplayInput probe = untouched;
    EXPECT_FALSE(human->GetComponent<BotController>()->OnInput(probe));
    EXPECT_EQ(probe.Jump, 99);
}

TEST_F(BotSession, SkillTriesComeEveryOneToFiveWholeSeconds)
{
    Bot& bot = SpawnBot(1, "Skill");
    VTHeroController& runner = SpawnRunnerOf(bot, {0, 0, 0}, 21);
    BotController& controller = *runner.GetComponent<BotController>();
    const int rate = peer->TickRate();
    // The first try comes in the first tick the bot may act.
    ASSERT_GE(StepUntil([&] { return controller.NextSkillTick() != 0; }, 120), 0);
    const int firstTry = controller.NextSkillTick();
    std::vector<int> intervals;
    std::set<int> used;
    int last = firstTry;
    int uses = 0;
    int lastUse = runner.Inputs.Get().UseSkill;
    for (int frame = 0; frame < rate * 120; ++frame)
    {
        Step();
        if (controller.NextSkillTick() != last)
        {
            // Set in the first tick after the previous try's tick, a whole number of seconds ahead.
            intervals.push_back(controller.NextSkillTick() - (last + 1));
            last = controller.NextSkillTick();
        }
        if (runner.Inputs.Get().UseSkill != lastUse)
        {
            lastUse = runner.Inputs.Get().UseSkill;
            ++uses;
        }
    }
    ASSERT_GT(intervals.size(), 20u);
    for (int interval : intervals)
    {
        EXPECT_EQ(interval % rate, 0) << interval;
        EXPECT_GE(interval / rate, 1);
        EXPECT_LE(interval / rate, 5);
        used.insert(interval / rate);
    }
    EXPECT_EQ(used.size(), 5u);
    // About 30 % of the tries press the skill.
    EXPECT_GT(uses, 0);
    EXPECT_LT(uses, static_cast<int>(intervals.size()) * 2 / 3);
}

TEST_F(BotSession, AReadyItemIsUsedAfterThreeToThirteenSeconds)
{
    Bot& bot = SpawnBot(1, "Item");
    VTHeroController& runner = SpawnRunnerOf(bot, {0, 0, 0}, 5);
    std::set<int> waits;
    for (int round = 0; round < 4; ++round)
    {
        Step();
        const int before = runner.Inputs.Get().UseItem;
        // Another player's item is none of the bot's business.
        Item::ItemManagerEvent::Trigger(Item::ItemManagerEvent::E::Ready, PlayerRef::FromPlayerId(3));
        Item::ItemManagerEvent::Trigger(Item::ItemManagerEvent::E::Ready, bot.PlayerRef());
        const int frames = StepUntil([&] { return runner.Inputs.Get().UseItem != before; }, 60 * 15);
        ASSERT_GE(frames, 0);
        const float seconds = static_cast<float>(frames) * kFrame;
        EXPECT_GE(seconds, 3.0f - 2 * kFrame);
        EXPECT_LE(seconds, 13.0f + 2 * kFrame);
        waits.insert(frames);
    }
    EXPECT_GT(waits.size(), 1u);
}

// The record's networked properties keep their names and their words in the state block: the layout every
// peer's copy reads.
TEST_F(BotSession, ThePropertiesKeepTheirNamesAndPlacesInTheState)
{
    Bot& bot = SpawnBot(1, "Layout");
    struct Place
    {
        const Platform::Net::NetworkPropertyBase* property;
        std::string name;
        std::uint32_t word;
        bool changeCallback = false;
    };
    const std::vector<Place> layout{
        {&bot.PlayerRefProperty, "PlayerRef", 0},
        {&bot.PlayerNameProperty, "PlayerName", 1},
        {&bot.Profile.Mmr, "Mmr", 130},
        {&bot.Profile.Ranked, "Ranked", 131},
        {&bot.Profile.HeroID, "HeroID", 132},
        {&bot.Profile.HeroLevel, "HeroLevel", 133},
        {&bot.Profile.SkinID, "SkinID", 134},
        {&bot.Profile.MasteryLevel, "MasteryLevel", 135},
        {&bot.Profile.MasteryExp, "MasteryExp", 136},
        {&bot.Profile.DeckItems, "DeckItems", 137},
        {&bot.Standing.Score, "Score", 167},
        {&bot.Standing.WinCount, "WinCount", 168},
        {&bot.Standing.Life, "Life", 169},
        {&bot.Standing.LastRank, "LastRank", 170},
        {&bot.Standing.LastPosition, "LastPosition", 171},
        {&bot.Standing.Rtt, "Rtt", 174},
        {&bot.Standing.Ready, "Ready", 176},
        {&bot.Standing.RoundWin, "RoundWin", 177},
        {&bot.Standing.DeathTime, "DeathTime", 178},
        {&bot.Standing.AliveTime, "AliveTime", 179},
    };
    for (const auto& [property, name, word, changeCallback] : layout)
    {
        EXPECT_EQ(property->Name(), name);
        EXPECT_EQ(property->WordOffset(), word) << name;
        EXPECT_EQ(property->HasChangeCallback(), changeCallback) << name;
    }
    EXPECT_EQ(bot.StateWordCount(), 181u);
}

} // namespace
} // namespace Vantrel::Engine::Testing
