/*
 * Builds one protobuf user state from fixed values, so equal shapes give equal states. The shape
 * sets the profile's rating, account level and tag and how many heroes and claimable tasks are
 * made; the rest is constant. No clock is read: every expiry is an offset from one fixed moment.
 */
#include "tests/support/backend/UserStateSamples.h"

namespace Vantrel::Testing
{
namespace
{

constexpr std::int64_t kDay = 24 * 60 * 60;
constexpr std::int64_t kSomeDay = 1'900'000'000; // 2030-03-17, well after any test's clock

// Fills an entry the caller has just added to a repeated field, so daily and pass missions differ
// only in id and expiry.
void AddMission(commons::DailyMission& mission, const std::string& taskId, std::int64_t expiresAt)
{
    mission.set_taskid(taskId);
    mission.mutable_expiration()->set_seconds(expiresAt);
    mission.set_type(commons::Mission_Type(1));
    mission.mutable_record()->set_measurevalue(3);
}

} // namespace

commons::UserState UserStateSamples::Accepted(const Shape& shape)
{
    commons::UserState state;
    commons::UserData& profile = *state.mutable_userdata();
    profile.set_userid("user-1");
    profile.set_nickname("Runner One");
    profile.set_gold(1200);
    profile.set_gem(30);
    profile.set_mmr(shape.mmr);
    profile.set_accountlevel(shape.accountLevel);
    profile.set_accountexp(450);
    profile.set_runnertag(shape.runnerTag);
    profile.add_friendrunnertags("FRIEND-1");
    profile.add_friendrunnertags("FRIEND-2");
    profile.set_heromaterial(7);
    profile.set_boxticket(2);
    profile.set_ranked(true);

    // Ids count from 1 while the other values cycle, so neighbours differ: runner 1 gets level 2,
    // one card and skins 101 and 102; runner 4 wraps to no cards and runner 5 to level 1.
    for (int runner = 1; runner <= shape.runners; ++runner)
    {
        commons::HeroEntry& hero = *state.add_heroes();
        hero.set_heroid(std::to_string(runner));
        hero.set_level(1 + runner % 5);
        hero.set_masterylevel(1 + runner % 3);
        hero.set_masteryexp(10 * runner);
        hero.set_cardcount(runner % 4);
        hero.add_ownedskinids(std::to_string(100 * runner + 1));
        hero.add_ownedskinids(std::to_string(100 * runner + 2));
        hero.set_selectedskinid(std::to_string(100 * runner + 1));
    }
    // Fixed ids that match the loop's first hero and its first skin, so they name an owned hero
    // only when the shape asks for at least one runner.
    state.set_selectedheroid("1");
    state.set_selectedskinid("101");

    for (const int item : {11, 12, 13})
    {
        commons::DeckItemEntry& entry = *state.add_owneddeckitems();
        entry.set_deckitemid(item);
        entry.set_level(2);
        entry.set_count(5);
    }
    state.add_equippeddeckitemids(11);
    state.add_equippeddeckitemids(13);

    // Levels run from 1 to 5 and start again, except that every seventh task holds -1: task-4 gets
    // 5, task-5 gets 1, task-6 gets -1. A shape needs at least seven tasks to include a -1; the
    // default three give 1, 2 and 3.
    for (int task = 0; task < shape.claimableTasks; ++task)
    {
        (*state.mutable_claimabletasks())["task-" + std::to_string(task)] = task % 7 == 6 ? -1 : 1 + task % 5;
    }
    for (int slot = 1; slot <= 5; ++slot)
    {
        AddMission(*state.add_dailymissions(), "daily-" + std::to_string(slot), kSomeDay + kDay);
        AddMission(*state.add_passmissions(), "pass-" + std::to_string(slot), kSomeDay + 7 * kDay);
    }
    state.set_weeklymissionpoint(40);
    // Calling the mutable accessor is what makes a nested message present, so dropping such a line
    // removes the whole field, not just its seconds.
    state.mutable_weeklymissionexpiration()->set_seconds(kSomeDay + 7 * kDay);
    state.set_welcomeattendancepoint(3);
    state.mutable_welcomeattendanceexpiration()->set_seconds(kSomeDay + kDay);
    for (int ad = 1; ad <= 2; ++ad)
    {
        commons::RewardedAd& rewarded = *state.add_rewardedads();
        rewarded.set_taskid("ad-" + std::to_string(ad));
        rewarded.mutable_expiration()->set_seconds(kSomeDay + ad * kDay);
    }
    commons::BattlePass& pass = *state.mutable_battlepass();
    pass.set_season_id("season-1");
    pass.set_type("VIP");
    pass.set_level(4);
    pass.set_pass_points(120);
    pass.mutable_stock_refill_time()->set_seconds(kSomeDay + kDay);
    pass.mutable_season_end_date()->set_seconds(kSomeDay + 30 * kDay);
    state.mutable_boxticketstockrefilltime()->set_seconds(kSomeDay + kDay);
    state.set_missionrerollcost(50);
    state.set_currentmissionrerollcount(1);
    return state;
}

} // namespace Vantrel::Testing
