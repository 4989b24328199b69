/*
 * Measures how long it takes to turn one large, fixed account state into the account model. A
 * builder fills the protocol message from loop counters alone, so every run converts the same
 * data. The benchmark loads an item table with the same card ids into the data manager, builds the
 * state once, and then times only the repeated conversion.
 */
#include "backend/account/UserStateExtensions.h"
#include "data/tables/DataManager.h"
#include "data/tables/GameDataAsset.h"
#include "data/tables/ItemData.h"
#include "definition/common.pb.h"
#include "platform/engine/Engine.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

using namespace Vantrel;

namespace
{

constexpr int kRunners = 50;
constexpr int kTasks = 200;
// Sizes both the owned cards and the item table, which run over the same ids, 20001 to 20024; keep
// the two loops in step.
constexpr int kCards = 24;

void Stamp(google::protobuf::Timestamp& at, std::int64_t seconds)
{
    at.set_seconds(seconds);
}

// An account state of 50 runners with three skins each, 200 reward tasks, 24 owned cards (six equipped),
// five daily and five pass missions, two rewarded ads and a battle pass.
commons::UserState LargeState()
{
    commons::UserState state;
    commons::UserData& profile = *state.mutable_userdata();
    profile.set_userid("bench-user");
    profile.set_nickname("Bench");
    profile.set_runnertag("Bench#0001");
    profile.set_gold(1000);
    profile.set_mmr(42.5f);
    for (int f = 0; f < 20; ++f)
    {
        profile.add_friendrunnertags("Friend#" + std::to_string(f));
    }
    for (int r = 1; r <= kRunners; ++r)
    {
        commons::HeroEntry& hero = *state.add_heroes();
        hero.set_heroid(std::to_string(r));
        // Levels cycle through 1 to 10: runner 9 has level 10 and runner 10 is back at 1.
        hero.set_level(r % 10 + 1);
        hero.set_masterylevel(r % 5 + 1);
        hero.set_masteryexp(r * 3);
        hero.set_cardcount(r);
        for (int s = 0; s < 3; ++s)
        {
            // Ids do not overlap between runners: runner 1 owns 100 to 102, runner 2 owns 200 to
            // 202. The selected skin is the first owned one.
            hero.add_ownedskinids(std::to_string(r * 100 + s));
        }
        hero.set_selectedskinid(std::to_string(r * 100));
    }
    for (int c = 0; c < kCards; ++c)
    {
        commons::DeckItemEntry& card = *state.add_owneddeckitems();
        card.set_deckitemid(20001 + c);
        card.set_level(2);
        card.set_count(c);
        if (c < 6)
        {
            state.add_equippeddeckitemids(20001 + c);
        }
    }
    // The values mix -1, zero and positive numbers: task_0 gets -1, task_7 gets 0 and task_8 gets
    // 1.
    for (int t = 0; t < kTasks; ++t)
    {
        (*state.mutable_claimabletasks())["task_" + std::to_string(t)] = t % 3 == 0 ? -1 : t % 7;
    }
    state.set_selectedheroid("1");
    state.set_selectedskinid("100");
    for (int m = 1; m <= 5; ++m)
    {
        // Each pass appends one mission to either list, so the daily and the pass missions share
        // the ids mission_1 to mission_5.
        for (auto* mission : {state.add_dailymissions(), state.add_passmissions()})
        {
            mission->set_taskid("mission_" + std::to_string(m));
            Stamp(*mission->mutable_expiration(), 1'800'000'000);
            mission->mutable_record()->set_measurevalue(m);
        }
    }
    Stamp(*state.mutable_weeklymissionexpiration(), 1'800'000'000);
    // One day (86,400 s) after the other expirations.
    Stamp(*state.mutable_welcomeattendanceexpiration(), 1'800'086'400);
    for (int a = 0; a < 2; ++a)
    {
        commons::RewardedAd& ad = *state.add_rewardedads();
        ad.set_taskid("ad_" + std::to_string(a));
        Stamp(*ad.mutable_expiration(), 1'800'000'000);
    }
    commons::BattlePass& pass = *state.mutable_battlepass();
    pass.set_season_id("S1");
    pass.set_type("VIP");
    Stamp(*pass.mutable_stock_refill_time(), 1'800'000'000);
    return state;
}

// The conversion of a 50-runner, 200-task state into the account model (target: under 100 µs median).
void BM_UserStateConversion(benchmark::State& bench)
{
    Platform::Engine engine;
    Engine::Data::GameDataAsset game;
    for (int c = 0; c < kCards; ++c)
    {
        game.Items.Add(20001 + c, std::make_shared<Engine::Data::ItemData>());
    }
    Engine::Data::DataManager::Instance().ConvertToData(game);
    const commons::UserState state = LargeState();

    for (auto _ : bench)
    {
        // The pointer is dropped at the end of each pass, so letting go of the account counts
        // towards the measured time.
        std::shared_ptr<Engine::UserData> account = Engine::UserStateExtensions::GetUserData(state);
        benchmark::DoNotOptimize(account.get());
    }
}
BENCHMARK(BM_UserStateConversion)->Unit(benchmark::kMicrosecond)->Repetitions(9)->ReportAggregatesOnly(true);

} // namespace
