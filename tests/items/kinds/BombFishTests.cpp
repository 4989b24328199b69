// The bomb fish on a host, two clients and a bot with the shipped runners: it falls to the ground under it
// for its height over its "gravity", installs at once over no ground, chooses the best placed runner in
// reach other than its owner, rises over its launch delay less 0.2 seconds and launches for its victim with
// what is left of its life; a despawn ends the rise with it. The launch's explosion gives the runners in its
// box the level's buffs, its owner too unless the row spares him.

#include "tests/items/kinds/ItemKindSpawns.h"
#include "tests/items/kinds/ItemLevelRecords.h"
#include "tests/support/match/BuffIds.h"

#include "data/tables/BuffType.h"
#include "hero/movement/HeroMovementController.h"
#include "items/kinds/BombFish.h"
#include "items/kinds/BombFishLaunch.h"
#include "match/core/session/players/IPlayer.h"
#include "match/core/session/players/PlayerManager.h"
#include "platform/physics/LayerMask.h"
#include "platform/physics/Physics.h"
#include "platform/physics/RaycastHit.h"

namespace Vantrel::Engine::Testing
{
namespace
{

using namespace BuffIds;

using Item::BombFish;
using Item::BombFishLaunch;

// Each test runs a table of cases or one scenario against a single started match, and drives it by
// stepping ticks until a condition holds. The fixture adds two level records before a test calls
// Start, one that finds runners and one that finds none, so that falling can be watched without a
// rise. Fish and launches are spawned or looked up on the host, whose timers and positions give
// the exact figures, while the clients' copies are waited for because they may lag. Cases share
// the match, so each one despawns what it made and waits for it to go before the next begins.
constexpr std::int32_t kBombFishItem = 20004;
constexpr int kFishRow = 20042;
constexpr int kLaunchRow = 20043;
// This row is added only by the explosion test, as kLaunchRow with IgnoreOwner switched off.
constexpr int kOpenLaunchRow = 29043;
constexpr int kLevel = 21;
// The same, reaching no runner.
constexpr int kBlindLevel = 22;

// The fixture's helpers read the host's state or the content rows directly, so a test can work out
// an expected place or count by itself and compare the fish with it.
class BombFishPeers : public ItemKindSpawns
{
protected:
    void SetUp() override
    {
        ItemKindSpawns::SetUp();
        // Falls at 8 units a second; reaches far (or nowhere); rises for 0.8 s and holds 0.2 s.
        nlohmann::json level = {{"level", kLevel},
                                {"gravity", 8},
                                {"search_range_radius", 60},
                                {"entire_life_time", 12},
                                {"launch_delay", 1.0},
                                {"floating_height", 1.5},
                                {"explosion_size", "(2.5, 2.5, 2.5)"},
                                {"move_speed", 6},
                                {"maximum_move_speed", 18},
                                {"move_acceleration", 24},
                                {"rotate_speed", 360},
                                {"buffs", {{{"buff_id", kAirborne}, {"buff_duration", 1.0}}}}};
        // The blind record differs only in its number and its search radius of 0. Fall speed and
        // lifetime stay equal, so what the first test measures with it holds for kLevel too, but
        // no victim is chosen and the fish stays where it landed.
        nlohmann::json blind = level;
        blind["level"] = kBlindLevel;
        blind["search_range_radius"] = 0;
        AddItemLevels(kBombFishItem, {level, blind});
    }

    // The ground under a place, or nothing.
    static std::optional<Platform::Vector3> GroundUnder(const Platform::Vector3& at)
    {
        Platform::RaycastHit hit;
        // The mask keeps runners and other bodies from being taken for ground, and the unlimited
        // length means that nullopt stands for no ground at all below the point, not for ground
        // that is too far down.
        if (!Platform::Physics::Raycast(at, Platform::Vector3::Down(), hit, Platform::Physics::kInfinity,
                                        Platform::LayerMask::GetMask({"Ground"})))
        {
            return std::nullopt;
        }
        return hit.point;
    }
    float HalfHeight() const
    {
        // A landed fish has its centre this far above the ground. The row must exist in the
        // content set, since the result of Find is dereferenced unchecked.
        return (*Data::DataManager::Instance().EffectData().Find(kFishRow))->Scale.y * 0.5f;
    }
    std::vector<BombFishLaunch*> LaunchesOnHost() const
    {
        std::vector<BombFishLaunch*> found;
        // The peers share this process, so the search also finds the clients' copies. Without the
        // Runner check one launch would be counted once per peer, and without HasState objects
        // that hold no network state would count too.
        for (BombFishLaunch* launch : Platform::Object::FindObjectsOfType<BombFishLaunch>())
        {
            if (launch->Runner() == _server && launch->HasState())
            {
                found.push_back(launch);
            }
        }
        return found;
    }
    // A missing player fails the test and ends this helper before the null pointer is used.
    // ASSERT_NE returns from the helper only, not from the test that called it.
    void Rank(IAgent& agent, std::uint8_t rank)
    {
        IPlayer* player = PlayerManager::Get(agent.PlayerRef());
        ASSERT_NE(player, nullptr);
        player->SetLastRank(rank);
    }
};

TEST_F(BombFishPeers, ItFallsForItsHeightOverItsGravityOrInstallsAtOnceOverNoGround)
{
    Start();
    const PlayerRef user = FirstClient();
    // The ray starts one unit above the runner's position, so that it begins over the ground's
    // surface and not on it.
    const Platform::Vector3 nearUser = RunnerOnHost(user).transform().Position() + Platform::Vector3(0, 1, 0);
    const std::optional<Platform::Vector3> ground = GroundUnder(nearUser);
    ASSERT_TRUE(ground.has_value());
    struct Case
    {
        const char* name;
        Platform::Vector3 at;
        float fallingTime;
    };
    // The fall is measured to this centre height, not to the ground itself. Starting 4 units above
    // it at 8 units a second gives 4 / 8 = 0.5 s; treating 8 as an acceleration would give a full
    // second.
    const Platform::Vector3 landing = *ground + Platform::Vector3(0.0f, HalfHeight(), 0.0f);
    const Case cases[] = {
        {"4 units above the ground at 8 a second", landing + Platform::Vector3(0.0f, 4.0f, 0.0f), 0.5f},
        {"over no ground", Platform::Vector3(5000.0f, 50.0f, 5000.0f), 0.0f},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        // The blind level keeps the fish from rising, so its position after landing can be
        // compared exactly on all peers.
        const Platform::Net::NetworkId fish = SpawnAt(kBombFishItem, user, c.at, kBlindLevel, kFishRow);
        const BombFish& onHost = *On<BombFish>(*_server, fish);
        EXPECT_NEAR(onHost.FallingTime(), c.fallingTime, 1e-4f);
        // With no ground below, the fish's landing position is its spawn point.
        const Platform::Vector3 expected = c.fallingTime > 0.0f ? landing : c.at;
        EXPECT_LT((onHost.LandingPosition() - expected).Magnitude(), 1e-3f);
        EXPECT_FALSE(onHost.LifeTimer.Get().IsRunning()) << "its life starts when it lands";
        const int ticks = onHost.FallingTimer.Get().RemainingTicks(*_server).value_or(0);
        // The timer counts whole ticks, rounded up: 0.5 s at 60 ticks a second is 30. Over no
        // ground both sides are 0, with value_or covering a timer that has no remaining ticks to
        // report.
        EXPECT_EQ(ticks,
                  static_cast<int>(std::ceil(c.fallingTime * static_cast<float>(_server->TickRate()))));
        if (c.fallingTime > 0.0f)
        {
            // Half of 30 ticks is 0.25 s, or about 2 units of the 4. That leaves the fish well
            // clear of both 0.5 margins, so neither a late start nor an instant landing passes.
            Step(ticks / 2);
            const float y = onHost.transform().Position().y;
            EXPECT_LT(y, c.at.y - 0.5f) << "on its way down";
            EXPECT_GT(y, landing.y + 0.5f);
            EXPECT_FALSE(onHost.Installed());
        }
        ASSERT_GE(StepUntil([&] { return onHost.Installed(); }, ticks + 10), 0);
        EXPECT_LT((onHost.transform().Position() - expected).Magnitude(), 1e-3f);
        // The full 12 s of "entire_life_time" must still be there right after landing; the 0.1 s
        // allows for the ticks between installing and reading.
        EXPECT_NEAR(onHost.LifeTimer.Get().RemainingTime(*_server).value_or(0.0f), 12.0f, 0.1f);
        // Every peer installs it at its landing point.
        ASSERT_GE(StepUntil(
                      [&]
                      {
                          // This is a condition to wait for and not an expectation, because a
                          // client may not have its copy yet or may still show it falling. The
                          // null check must come first for the same reason.
                          for (NetworkRunner* peer : Peers())
                          {
                              const BombFish* copy = On<BombFish>(*peer, fish);
                              if (copy == nullptr || !copy->Installed() ||
                                  (copy->transform().Position() - expected).Magnitude() > 1e-3f)
                              {
                                  return false;
                              }
                          }
                          return true;
                      }),
                  0);
        _server->Despawn(*On<NetworkObject>(*_server, fish));
        ASSERT_GE(StepUntil([&] { return GoneEverywhere(fish); }), 0);
    }
}

// The smallest rank number wins. The three rows put it at index 1, 0 and 2, so a choice by
// registry order would fail; the equal ranks are only among losers, so no order between ties is
// tested.
struct VictimCase
{
    const char* name;
    std::uint8_t ranks[3]; // of the other runners, in the registry's order
    std::size_t victim;
};

TEST_F(BombFishPeers, ItChoosesTheBestPlacedRunnerInReachButNeverItsOwnerAndLaunchesForIt)
{
    const VictimCase cases[] = {
        {"ranked 5, 2 and 3", {5, 2, 3}, 1},
        {"ranked 1, 4 and 4", {1, 4, 4}, 0},
        {"ranked 4, 4 and 2", {4, 4, 2}, 2},
    };
    Start();
    const PlayerRef user = FirstClient();
    std::vector<IAgent*> others;
    for (IAgent* agent : AgentManager::AllAgents())
    {
        if (agent->PlayerRef() != user)
        {
            others.push_back(agent);
        }
    }
    // The ranks array has three entries and is indexed by position in this list, so any other
    // count must stop the test here.
    ASSERT_EQ(others.size(), 3u);
    VTNetworkObjectController& owner = RunnerOnHost(user);
    for (const VictimCase& c : cases)
    {
        SCOPED_TRACE(c.name);
        Rank(*AgentManager::Get(user), 1); // its owner ranks first and is still not chosen
        // Ranks are set before the spawn, so they are in place when the landed fish makes its
        // choice.
        for (std::size_t i = 0; i < others.size(); ++i)
        {
            Rank(*others[i], c.ranks[i]);
        }
        // A start 3 units up takes at most about 3 / 8 = 0.375 s to fall, far inside the 120 ticks
        // allowed for choosing a victim.
        const Platform::Vector3 at = owner.transform().Position() + Platform::Vector3(0.0f, 3.0f, 0.0f);
        const Platform::Net::NetworkId fish = SpawnAt(kBombFishItem, user, at, kLevel, kFishRow);
        const BombFish& onHost = *On<BombFish>(*_server, fish);
        ASSERT_GE(StepUntil([&] { return onHost.Victim() != nullptr; }, 120), 0);
        EXPECT_EQ(onHost.Victim()->PlayerRef(), others[c.victim]->PlayerRef());
        // This is read when the victim is first seen and compared with the launch's timer about
        // 1.2 s later: with 12.0 s left here, the launch should start with about 10.8 s.
        const float lifeLeft = onHost.LifeTimer.Get().RemainingTime(*_server).value_or(0.0f);
        // Rise (0.8 s of ticks), hold (0.2 s), then the launch takes over.
        ASSERT_GE(StepUntil([&] { return !LaunchesOnHost().empty(); }, 90), 0);
        // Exactly one launch can be expected only because the previous row despawned its own and
        // waited for it to go.
        ASSERT_EQ(LaunchesOnHost().size(), 1u);
        const BombFishLaunch& launch = *LaunchesOnHost().front();
        EXPECT_EQ(launch.NetworkData.Get().TargetId, others[c.victim]->NetworkId());
        // The launch still belongs to the fish's user and item, although the fish created it and
        // not a direct spawn for that player.
        EXPECT_EQ(launch.Object()->InputAuthority(), user);
        EXPECT_EQ(launch.ItemId(), kBombFishItem);
        EXPECT_NEAR(launch.LifeTimer.Get().RemainingTime(*_server).value_or(0.0f), lifeLeft - 1.2f, 0.05f)
            << "what was left of the fish's life";
        EXPECT_NEAR(launch.ExplosionAreaSize().x, 2.5f, 1e-4f);
        // The id is copied out first, since the launch reference must not be used once the object
        // is despawned.
        const Platform::Net::NetworkId launchId = launch.Object()->Id();
        // The host has dropped the fish by the time its launch exists, but clients may still hold
        // a copy, which the wait below covers.
        EXPECT_TRUE(GoneEverywhere(fish) || On<BombFish>(*_server, fish) == nullptr);
        _server->Despawn(*On<NetworkObject>(*_server, launchId));
        ASSERT_GE(StepUntil([&] { return GoneEverywhere(launchId) && GoneEverywhere(fish); }), 0);
        // Despawning a launch sets off its explosion, which the explosion test relies on. The next
        // row takes its spawn point from the owner's position, so no lift may still be running on
        // him.
        ASSERT_GE(StepUntil([&] { return BuffEverywhere(owner, kAirborne, false); }, 60 * 3), 0);
    }
}

TEST_F(BombFishPeers, ItRisesOverItsDelayLessTheHoldAndLaunchesAfterTheDelay)
{
    Start();
    const PlayerRef user = FirstClient();
    const Platform::Vector3 at =
        RunnerOnHost(user).transform().Position() + Platform::Vector3(0.0f, 3.0f, 0.0f);
    const Platform::Net::NetworkId fish = SpawnAt(kBombFishItem, user, at, kLevel, kFishRow);
    const BombFish& onHost = *On<BombFish>(*_server, fish);
    ASSERT_GE(StepUntil([&] { return onHost.Victim() != nullptr; }, 120), 0);
    const float ground = onHost.LandingPosition().y;
    // Ticks are counted from the moment the choice is seen, which is why the bounds further down
    // leave 3 ticks either way.
    const std::int32_t chosen = _server->Tick().Raw;
    Step(24); // 0.4 s of the 0.8 s rise
    // Half of the rise time should give half of "floating_height", 1.5 / 2 = 0.75, measured from
    // the landing height and not from the ground.
    EXPECT_NEAR(onHost.transform().Position().y - ground, 0.75f, 0.1f);
    Step(30); // risen, holding
    // By now 24 + 30 = 54 ticks, or 0.9 s, have passed, so the rise is complete while the launch
    // is still some 18 ticks away.
    EXPECT_NEAR(onHost.transform().Position().y - ground, 1.5f, 1e-3f);
    EXPECT_TRUE(On<BombFish>(*_server, fish) != nullptr) << "still holding";
    ASSERT_GE(StepUntil([&] { return !LaunchesOnHost().empty(); }, 60), 0);
    const int ticks = _server->Tick().Raw - chosen;
    // The launch is due 72 ticks after the choice, 1.2 s at 60 ticks a second. The generous wait
    // above only finds it; these two bounds check its time.
    EXPECT_GE(ticks, 72 - 3) << "1.0 s of rise and 0.2 s of hold";
    EXPECT_LE(ticks, 72 + 3);
    const Platform::Net::NetworkId launch = LaunchesOnHost().front()->Object()->Id();
    _server->Despawn(*On<NetworkObject>(*_server, launch));
    ASSERT_GE(StepUntil([&] { return GoneEverywhere(launch) && GoneEverywhere(fish); }), 0);
}

TEST_F(BombFishPeers, AFishThatEndsDuringItsRiseLaunchesNothing)
{
    Start();
    const PlayerRef user = FirstClient();
    const Platform::Vector3 at =
        RunnerOnHost(user).transform().Position() + Platform::Vector3(0.0f, 3.0f, 0.0f);
    const Platform::Net::NetworkId fish = SpawnAt(kBombFishItem, user, at, kLevel, kFishRow);
    const BombFish& onHost = *On<BombFish>(*_server, fish);
    ASSERT_GE(StepUntil([&] { return onHost.Victim() != nullptr; }, 120), 0);
    // Ten ticks is about 0.17 s, well within the rise and long before a launch is due.
    Step(10);
    _server->Despawn(*On<NetworkObject>(*_server, fish));
    ASSERT_GE(StepUntil([&] { return GoneEverywhere(fish); }), 0);
    // 90 ticks are 1.5 s, longer than the 1.2 s from choice to launch, so a launch still pending
    // after the despawn would have appeared by now.
    Step(90);
    EXPECT_TRUE(LaunchesOnHost().empty());
    // Copies of all peers are searched here, not just the host's. An object may still be found, as
    // long as it holds no network state.
    for (BombFish* copy : Platform::Object::FindObjectsOfType<BombFish>())
    {
        EXPECT_FALSE(copy->HasState()) << "no copy goes on rising";
    }
}

// sparesOwner picks the launch row and atOwner the place of the blast; the last two fields are the
// expected outcome. No row expects both runners to be hit, which the buff check in the loop relies
// on.
struct BlastCase
{
    const char* name;
    bool sparesOwner;
    bool atOwner;
    bool ownerHit;
    bool otherHit;
};

TEST_F(BombFishPeers, TheLaunchsExplosionGivesTheRunnersInItsBoxTheLevelsBuffs)
{
    // The row has to be added before Start, and only IgnoreOwner differs, so the last two cases
    // show the effect of that flag alone.
    AddEffectRow(kLaunchRow, kOpenLaunchRow, [](Data::EffectData& row) { row.IgnoreOwner = false; });
    const BlastCase cases[] = {
        {"at another runner", true, false, false, true},
        {"at its owner, the row sparing him", true, true, false, false},
        {"at its owner, the row not sparing him", false, true, true, false},
    };
    Start();
    const PlayerRef user = FirstClient();
    VTNetworkObjectController& owner = RunnerOnHost(user);
    VTNetworkObjectController& other = RunnerOnHost(OtherThan(user).PlayerRef());
    for (const BlastCase& c : cases)
    {
        SCOPED_TRACE(c.name);
        // The other runner stands well apart from the owner.
        other.NetworkCC()->Teleport(owner.transform().Position() + Platform::Vector3(8.0f, 0.0f, 0.0f));
        Step();
        const Platform::Vector3 at =
            (c.atOwner ? owner : other).transform().Position() + Platform::Vector3(0, 1, 0);
        const int row = c.sparesOwner ? kLaunchRow : kOpenLaunchRow;
        const Data::EffectData& launchRow = **Data::DataManager::Instance().EffectData().Find(row);
        // The row's own offset is taken off because the spawn adds it again, which puts the body
        // exactly at the chosen point.
        const Platform::Net::NetworkId launch =
            SpawnAt(kBombFishItem, user, at - launchRow.Position, kLevel, row);
        // The explosion goes off when the launch is despawned. Doing that at once keeps it at the
        // spawn point, with no flight to move the box.
        _server->Despawn(*On<NetworkObject>(*_server, launch));
        Step(2);
        // Both runners are checked in each row, so a blast that reaches too far fails as surely as
        // one that misses.
        EXPECT_EQ(owner.HasNetworkBuff(Data::BuffType::Airborne), c.ownerHit);
        EXPECT_EQ(other.HasNetworkBuff(Data::BuffType::Airborne), c.otherHit);
        if (c.ownerHit || c.otherHit)
        {
            EXPECT_GE(StepUntil([&] { return BuffEverywhere(c.ownerHit ? owner : other, kAirborne, true); }),
                      0);
        }
        // The buff lasts 1 s and must have run out on all peers, or the next row would read a
        // leftover as a new hit; 240 ticks leave ample time.
        ASSERT_GE(StepUntil(
                      [&]
                      {
                          return GoneEverywhere(launch) && BuffEverywhere(owner, kAirborne, false) &&
                                 BuffEverywhere(other, kAirborne, false);
                      },
                      60 * 4),
                  0);
    }
}

} // namespace
} // namespace Vantrel::Engine::Testing
