// The homing missile on a host, two clients and a bot with the shipped runners: it homes on the first
// runner of the agent registry other than its user that can be targeted (none while all are hidden, found
// at the next search once one can be), speeds up to its top speed and never past it, and its explosion
// gives the runners inside its box the level's buffs; the row spares only friends, and in a race of each for
// himself the owner is none of his own.

#include "tests/items/kinds/ItemKindSpawns.h"
#include "tests/items/kinds/ItemLevelRecords.h"
#include "tests/support/match/BuffIds.h"

#include "data/tables/BuffType.h"
#include "hero/movement/HeroMovementController.h"
#include "items/kinds/HomingMissile.h"

#include <algorithm>

namespace Vantrel::Engine::Testing
{
namespace
{

using namespace BuffIds;

constexpr std::int32_t kMissileItem = 20002;
// Added: the missile's row placed without an offset, sparing friends or not.
constexpr int kMissileRow = 29002;

class Missile : public ItemKindSpawns
{
protected:
    // The registry's runners other than the user's, in its order.
    std::vector<IAgent*> Others(PlayerRef user) const
    {
        std::vector<IAgent*> others;
        for (IAgent* agent : AgentManager::AllAgents())
        {
            if (agent->PlayerRef() != user)
            {
                others.push_back(agent);
            }
        }
        return others;
    }
    bool AnyHidden()
    {
        for (IAgent* agent : AgentManager::AllAgents())
        {
            if (RunnerOnHost(agent->PlayerRef()).HasNetworkBuff(Data::BuffType::Stealth))
            {
                return true;
            }
        }
        return false;
    }
    int SearchTicks() const
    {
        return static_cast<int>(std::nearbyint(0.2f * static_cast<float>(_server->TickRate())));
    }
};

struct TargetCase
{
    const char* name;
    std::vector<std::size_t> hidden; // indices among the others
    int target;                      // index among the others, or -1 for none
};

TEST_F(Missile, ItHomesOnTheFirstRunnerThatCanBeTargetedAndFindsOneOnceItCan)
{
    const TargetCase cases[] = {
        {"nobody hidden", {}, 0},
        {"the first hidden", {0}, 1},
        {"all but its user hidden", {0, 1, 2}, -1},
    };
    Start();
    const PlayerRef user = FirstClient();
    const std::vector<IAgent*> others = Others(user);
    ASSERT_EQ(others.size(), 3u);
    float x = 0.0f;
    for (const TargetCase& c : cases)
    {
        SCOPED_TRACE(c.name);
        for (std::size_t i : c.hidden)
        {
            VTNetworkObjectController& runner = RunnerOnHost(others[i]->PlayerRef());
            runner.ApplyEffects({Buff(runner, kStealth, 1.5f)});
        }
        const Platform::Net::NetworkId missile =
            SpawnAt(kMissileItem, user, Platform::Vector3(x, 120.0f, 0.0f), 1);
        x += 60.0f;
        const HomingMissile& onHost = *On<HomingMissile>(*_server, missile);
        const Platform::Vector3 heading = onHost.NetworkData.Get().Direction;
        Step(SearchTicks() + 10);
        const Platform::Net::NetworkId expected =
            c.target >= 0 ? others[static_cast<std::size_t>(c.target)]->NetworkId()
                          : Platform::Net::NetworkId();
        EXPECT_EQ(onHost.NetworkData.Get().TargetId, expected);
        if (c.target < 0)
        {
            EXPECT_LT((onHost.NetworkData.Get().Direction - heading).Magnitude(), 1e-5f)
                << "it flies straight";
            // Once the first runner shows again it is found at the next search.
            ASSERT_GE(StepUntil([&] { return !AnyHidden(); }, 60 * 3), 0);
            EXPECT_LE(StepUntil([&] { return onHost.NetworkData.Get().TargetId == others[0]->NetworkId(); },
                                SearchTicks() + 2),
                      SearchTicks() + 1);
        }
        // Every peer places it where the host steers it. A client places its copy in its own tick, so in a
        // frame where a snapshot came in after that tick the copy stands one tick behind its networked place.
        ASSERT_GE(StepUntil([&] { return OnEveryPeer<HomingMissile>(missile); }), 0);
        const auto placed = [&]
        {
            for (NetworkRunner* peer : Peers())
            {
                const HomingMissile& copy = *On<HomingMissile>(*peer, missile);
                if ((copy.transform().Position() - copy.NetworkData.Get().Position).Magnitude() >= 1e-3f)
                {
                    return false;
                }
            }
            return true;
        };
        EXPECT_GE(StepUntil(placed, 60), 0) << "some peer's copy never stands at its networked place";
        _server->Despawn(*On<NetworkObject>(*_server, missile));
        ASSERT_GE(StepUntil([&] { return GoneEverywhere(missile) && !AnyHidden(); }, 60 * 3), 0);
    }
}

struct SpeedCase
{
    const char* name;
    int level;
    float top;
};

TEST_F(Missile, ItSpeedsUpToItsTopSpeedAndNeverPastIt)
{
    AddItemLevels(kMissileItem, {{{"level", 31}, {"move_speed", 30}, {"maximum_move_speed", 22}},
                                 {{"level", 32}, {"move_speed", 8}, {"maximum_move_speed", 22}}});
    const SpeedCase cases[] = {
        {"the content set's first level: 8 speeding up by 20 to 22", 1, 22.0f},
        {"no acceleration, starting above the top: cut to it", 31, 22.0f},
        {"no acceleration, starting below the top: kept", 32, 8.0f},
    };
    Start();
    float x = 0.0f;
    for (const SpeedCase& c : cases)
    {
        SCOPED_TRACE(c.name);
        const Platform::Net::NetworkId missile =
            SpawnAt(kMissileItem, FirstClient(), Platform::Vector3(x, 120.0f, 0.0f), c.level);
        x += 80.0f;
        const HomingMissile& onHost = *On<HomingMissile>(*_server, missile);
        float previous = 0.0f;
        bool rising = true;
        for (int frame = 0; frame < 60; ++frame)
        {
            Step();
            if (onHost.IsActivated() && _server->Tick().Raw > onHost.NetworkData.Get().StartTick.Raw + 3)
            {
                const float speed = onHost.NetworkData.Get().Speed;
                EXPECT_LE(speed, 22.0f + 1e-4f);
                rising = rising && speed + 1e-5f >= previous;
                previous = speed;
            }
        }
        EXPECT_TRUE(rising) << "its speed never falls";
        EXPECT_NEAR(onHost.NetworkData.Get().Speed, c.top, 1e-4f);
        _server->Despawn(*On<NetworkObject>(*_server, missile));
        ASSERT_GE(StepUntil([&] { return GoneEverywhere(missile); }), 0);
    }
}

struct ExplosionCase
{
    const char* name;
    bool sparesOwner;
    bool atOwner;
    bool ownerHit;
    bool otherHit;
};

TEST_F(Missile, ItsExplosionGivesTheRunnersInsideItsBoxTheLevelsBuffs)
{
    const ExplosionCase cases[] = {
        {"at another runner", true, false, false, true},
        {"at its owner, the row sparing friends: he is none of his own", true, true, true, false},
        {"at its owner, the row not sparing him", false, true, true, false},
    };
    Start();
    const PlayerRef user = FirstClient();
    VTNetworkObjectController& owner = RunnerOnHost(user);
    VTNetworkObjectController& other = RunnerOnHost(OtherThan(user).PlayerRef());
    for (const ExplosionCase& c : cases)
    {
        SCOPED_TRACE(c.name);
        // The other runner stands well apart from the owner.
        other.NetworkCC()->Teleport(owner.transform().Position() + Platform::Vector3(8.0f, 0.0f, 0.0f));
        Step();
        AddEffectRow(kMissileItem, kMissileRow,
                     [&](Data::EffectData& row)
                     {
                         row.Position = Platform::Vector3();
                         row.IgnoreOwner = c.sparesOwner;
                     });
        const Platform::Vector3 at =
            (c.atOwner ? owner : other).transform().Position() + Platform::Vector3(0.0f, 1.0f, 0.0f);
        const Platform::Net::NetworkId missile = SpawnAt(kMissileItem, user, at, 1, kMissileRow);
        EXPECT_NEAR(On<HomingMissile>(*_server, missile)->ExplosionAreaSize().x, 2.0f, 1e-4f)
            << "the level's box, read from its vector text";
        // Ended at once, where it was spawned.
        _server->Despawn(*On<NetworkObject>(*_server, missile));
        Step(2);
        EXPECT_EQ(owner.HasNetworkBuff(Data::BuffType::Airborne), c.ownerHit);
        EXPECT_EQ(other.HasNetworkBuff(Data::BuffType::Airborne), c.otherHit);
        if (c.ownerHit || c.otherHit)
        {
            const VTNetworkObjectController& hit = c.ownerHit ? owner : other;
            EXPECT_GE(StepUntil([&] { return BuffEverywhere(hit, kAirborne, true); }), 0)
                << "every peer sees the buff";
        }
        ASSERT_GE(StepUntil(
                      [&]
                      {
                          return GoneEverywhere(missile) && BuffEverywhere(owner, kAirborne, false) &&
                                 BuffEverywhere(other, kAirborne, false);
                      },
                      60 * 4),
                  0);
    }
}

} // namespace
} // namespace Vantrel::Engine::Testing
