// The speed shield and the slime shield on a host, two clients and a bot with the shipped runners: each
// gives its user the level's owner buff on every peer; a speed shield ended by a block pushes its user
// along his facing by "boost_speed", one that simply ends gives no push; however a slime shield ends, the
// host spawns its explosion in its place, which every peer sees, which never hits its own user and hits an
// opposing runner once while he stays inside, again after he left and came back.

#include "tests/items/kinds/ItemKindPeers.h"
#include "tests/support/match/BuffIds.h"

#include "hero/movement/HeroMovementController.h"
#include "items/kinds/SlimeShield.h"
#include "items/kinds/SlimeShieldExplosionEffect.h"
#include "items/kinds/SpeedShield.h"
#include "session/pools/NetworkObjectPool.h"

#include <cmath>

namespace Vantrel::Engine::Testing
{
namespace
{

using namespace BuffIds;

// The ids are keys into the shipped item and effect tables, and kBoostSpeed is the push the first
// test expects at full facing. kApart is how far along x SetApart moves the user.
constexpr std::int32_t kSpeedShieldItem = 20018;
constexpr std::int32_t kSlimeShieldItem = 20019;
constexpr int kExplosionRow = 20192;
constexpr float kBoostSpeed = 12.0f;
constexpr float kApart = 8.0f;

class ShieldItems : public ItemKindPeers
{
protected:
    // The base fixture is set up first, then the pool gets its template table before it is
    // registered globally, so whoever fetches the pool through Core::VT finds it able to look
    // templates up.
    void SetUp() override
    {
        ItemKindPeers::SetUp();
        Platform::GameObject& pools = Platform::GameObject::Create("NetworkObjectPool");
        _pool = &pools.AddComponent<NetworkObjectPool>();
        _pool->SetTemplates(&_templates);
        Core::VT::SetNetworkObjectPoolManager(static_cast<Core::INetworkObjectPoolManager*>(_pool));
    }
    // Undoes SetUp in reverse: the global pointer is cleared before the base fixture is torn down,
    // so nothing reaches this fixture's pool through it afterwards. The cast gives the null its
    // interface type.
    void TearDown() override
    {
        Core::VT::SetNetworkObjectPoolManager(static_cast<Core::INetworkObjectPoolManager*>(nullptr));
        ItemKindPeers::TearDown();
    }

    // The explosion's template in the network pool, as the match scene pools the effects it lists.
    void PoolExplosion()
    {
        // The template is found through the effect row's path, and the pool is made under that
        // same path. It needs the _pool that SetUp creates. It returns void because gtest's ASSERT
        // macros require that.
        const Data::EffectData& row = **Data::DataManager::Instance().EffectData().Find(kExplosionRow);
        Platform::Net::NetworkPrefabId id;
        ASSERT_TRUE(_templates.TryGetId(row.EffectPath, id)) << row.EffectPath;
        _pool->MakePool(row.EffectPath, *_templates.TryGetTemplate(id), 2);
    }

    // The live explosions on the peer.
    static std::vector<SlimeShieldExplosionEffect*> Explosions(NetworkRunner& peer)
    {
        // All peers run in one process, so the search finds every peer's copies together, and the
        // Runner check keeps those of the peer asked for. Inactive copies and those without a
        // network object are skipped, which leaves out explosions resting in the pool.
        std::vector<SlimeShieldExplosionEffect*> live;
        for (SlimeShieldExplosionEffect* e :
             Platform::Object::FindObjectsOfType<SlimeShieldExplosionEffect>())
        {
            if (e->Runner() == &peer && e->gameObject().ActiveInHierarchy() && e->Object() != nullptr)
            {
                live.push_back(e);
            }
        }
        return live;
    }
    // True only with exactly one live explosion on each peer: a missing copy and a duplicate both
    // give false, so a wait on this also fails when a peer keeps two.
    bool ExplosionEverywhere()
    {
        for (NetworkRunner* peer : Peers())
        {
            if (Explosions(*peer).size() != 1)
            {
                return false;
            }
        }
        return true;
    }
    // The host's runner of the bot (the one player without a peer of its own).
    VTNetworkObjectController& BotOnHost()
    {
        // An agent is human when some peer that is a player has the agent's PlayerRef as its local
        // player. IsPlayer is asked first, so LocalPlayer is read only from peers that have one.
        // The first agent without a match is taken as the bot.
        for (IAgent* agent : AgentManager::AllAgents())
        {
            bool human = false;
            for (NetworkRunner* peer : Peers())
            {
                human = human || (peer->IsPlayer() && peer->LocalPlayer() == agent->PlayerRef());
            }
            if (!human)
            {
                return RunnerOnHost(agent->PlayerRef());
            }
        }
        throw std::runtime_error("no bot in the match");
    }
    // The user a few steps ahead of the others, so that nobody touches his shell before the test says so.
    void SetApart(VTNetworkObjectController& user)
    {
        // Only x changes, so the user keeps his height and depth. The 30 steps let the move take
        // effect before the caller spawns a shell.
        const Platform::Vector3 at = user.transform().Position();
        user.NetworkCC()->Teleport(Platform::Vector3(at.x + kApart, at.y, at.z));
        Step(30);
    }
    static bool Holds(const VTNetworkObjectController& runner, std::int32_t buff)
    {
        return runner._networkStatusEffects.ContainsKey(buff);
    }

    // Not owned here: the component belongs to the GameObject that SetUp creates.
    NetworkObjectPool* _pool = nullptr;
};

struct SpeedShieldEnd
{
    const char* name;
    bool blocked;
};

// Each case waits until the shield and its buff are on every peer, ends the shield on the host,
// then reads the velocity at once. No step may come between the end and the reading, or movement
// would change the value under test.
TEST_F(ShieldItems, ASpeedShieldPushesItsUserAlongHisFacingOnlyWhenItBlocked)
{
    const SpeedShieldEnd cases[] = {{"ended by a block", true}, {"ended without a block", false}};
    CountVisual("VP_vfx_speed_shield_break");
    Start();
    VTNetworkObjectController& user = RunnerOnHost(FirstClient());
    HeroMovementController& movement = *user.NetworkCC();
    // The visual counter runs on across the cases, so the expected value does too: 1 after the
    // block, and still 1 after the case without one.
    int breaks = 0;
    for (const SpeedShieldEnd& c : cases)
    {
        SCOPED_TRACE(c.name);
        const Platform::Net::NetworkId shield = SpawnItemEffect(kSpeedShieldItem, FirstClient());
        ASSERT_GE(
            StepUntil(
                [&] { return OnEveryPeer<SpeedShield>(shield) && BuffEverywhere(user, kSpeedShield, true); }),
            0);
        EXPECT_NE(user.GetStatusEffect(Data::BuffType::SpeedShield), nullptr);
        for (NetworkRunner* peer : Peers())
        {
            EXPECT_TRUE(On<SpeedShield>(*peer, shield)->ModelShown());
        }
        // Speed left over from running or from the previous case's push would otherwise be mixed
        // into the reading.
        movement.Velocity = Platform::Vector3();
        const float facing = movement.transform().Forward().x;
        ASSERT_GT(std::abs(facing), 0.5f) << "a runner faces along the track";
        if (c.blocked)
        {
            user.ApplyEffects({Buff(user, kStun, 2.0f)});
            EXPECT_EQ(user.GetStatusEffect(Data::BuffType::Stun), nullptr) << "the shield blocked the stun";
            ++breaks;
        }
        else
        {
            user.RemoveStatusEffect(kSpeedShield);
        }
        const Platform::Vector3 velocity = movement.Velocity.Get();
        if (c.blocked)
        {
            // Sign times magnitude gives 12 * facing: a forward x of -0.98 expects -11.76.
            EXPECT_NEAR(velocity.x, (facing > 0.0f ? 1.0f : -1.0f) * kBoostSpeed * std::abs(facing), 1e-3f);
        }
        else
        {
            EXPECT_FLOAT_EQ(std::hypot(velocity.x, velocity.y, velocity.z), 0.0f);
        }
        ASSERT_GE(StepUntil([&] { return GoneEverywhere(shield); }), 0);
        ASSERT_GE(StepUntil([&] { return BuffEverywhere(user, kSpeedShield, false); }), 0);
        // The block's visual plays at the user where the status lives.
        EXPECT_EQ(ShownVisuals("VP_vfx_speed_shield_break"), breaks);
    }
}

enum class SlimeEnd
{
    Touch,
    StatusEnds,
    LevelObject,
    OwnLifetime
};

struct SlimeEndCase
{
    const char* name;
    SlimeEnd end;
};

// One shell per case, each ended differently, with the same checks after each. The cases share one
// match, so every pass must restore the bot's place and clear both statuses before the next.
TEST_F(ShieldItems, EveryEndOfASlimeShieldLeavesAnExplosionOnEveryPeer)
{
    const SlimeEndCase cases[] = {
        {"touched by an opposing runner", SlimeEnd::Touch},
        {"its status expires", SlimeEnd::StatusEnds},
        {"destroyed by a level object", SlimeEnd::LevelObject},
        {"its own lifetime", SlimeEnd::OwnLifetime},
    };
    constexpr int kShortLivedRow = 92019;
    AddEffectRow(kSlimeShieldItem, kShortLivedRow, [](Data::EffectData& row) { row.LifeTime = 0.5f; });
    PoolExplosion();
    Start();
    VTNetworkObjectController& user = RunnerOnHost(FirstClient());
    VTNetworkObjectController& bot = BotOnHost();
    const Platform::Vector3 away = bot.transform().Position();
    SetApart(user);
    for (const SlimeEndCase& c : cases)
    {
        SCOPED_TRACE(c.name);
        // Only the last case uses the added row with its 0.5 s life; the others pass 0 in its
        // place.
        const Platform::Net::NetworkId shell = SpawnItemEffect(
            kSlimeShieldItem, FirstClient(), 1, c.end == SlimeEnd::OwnLifetime ? kShortLivedRow : 0);
        ASSERT_GE(
            StepUntil(
                [&] { return OnEveryPeer<SlimeShield>(shell) && BuffEverywhere(user, kSlimeShield, true); }),
            0);
        EXPECT_NE(user.GetStatusEffect(Data::BuffType::SlimeShield), nullptr);
        // An explosion left from the previous case would spoil the count of one below.
        EXPECT_TRUE(Explosions(*_server).empty());
        switch (c.end)
        {
        case SlimeEnd::Touch:
            bot.NetworkCC()->Teleport(user.transform().Position());
            break;
        case SlimeEnd::StatusEnds:
            user.RemoveStatusEffect(kSlimeShield);
            break;
        case SlimeEnd::LevelObject:
            // Called directly on the host's copy, so no level object has to be placed.
            On<SlimeShield>(*_server, shell)->OnDestruction();
            break;
        // Nothing to do: the row's life runs out during the wait below.
        case SlimeEnd::OwnLifetime:
            break;
        }
        ASSERT_GE(StepUntil([&] { return GoneEverywhere(shell); }), 0);
        // A shell that outlives nothing but its own lifetime leaves the status to run out by itself.
        EXPECT_EQ(user.GetStatusEffect(Data::BuffType::SlimeShield) == nullptr,
                  c.end != SlimeEnd::OwnLifetime);
        // Matters for OwnLifetime, whose status is still running. The count follows the removal,
        // so a second explosion spawned on the spot by it would fail the test.
        user.RemoveStatusEffect(kSlimeShield);
        ASSERT_EQ(Explosions(*_server).size(), 1u) << "the host spawned one explosion";
        ASSERT_GE(StepUntil([&] { return ExplosionEverywhere(); }), 0);
        EXPECT_FALSE(Holds(user, kSlow)) << "the user is never hit by his own explosion";
        EXPECT_EQ(Holds(bot, kSlow), c.end == SlimeEnd::Touch) << "the runner who touched it stands inside";
        ASSERT_GE(StepUntil([&] { return Explosions(*_server).empty(); }), 0);
        // After Touch the bot stands where the next shell appears and may still be slowed. Left
        // so, he could touch that shell too early, or fail the next case's check that he has no
        // slow.
        bot.NetworkCC()->Teleport(away);
        bot.RemoveStatusEffect(kSlow);
        ASSERT_GE(StepUntil([&] { return BuffEverywhere(user, kSlimeShield, false); }), 0);
    }
}

// The explosion's own counter, HitShows, is followed through entering, staying, leaving and
// returning. The shell is ended by removing its status, with the bot still away, so the first hit
// comes from his teleport.
TEST_F(ShieldItems, AnExplosionHitsARunnerOnceWhileHeStaysAndAgainWhenHeComesBack)
{
    constexpr int kLongExplosionRow = 92192;
    constexpr int kShellRow = 92019;
    // Five seconds of life cover both visits of the bot; the reference to the explosion taken
    // below is used until the last wait, so it must live that long.
    AddEffectRow(kExplosionRow, kLongExplosionRow, [](Data::EffectData& row) { row.LifeTime = 5.0f; });
    AddEffectRow(kSlimeShieldItem, kShellRow,
                 [](Data::EffectData& row) { row.EndEffectId = kLongExplosionRow; });
    PoolExplosion();
    Start();
    VTNetworkObjectController& user = RunnerOnHost(FirstClient());
    VTNetworkObjectController& bot = BotOnHost();
    const Platform::Vector3 away = bot.transform().Position();
    SetApart(user);
    const Platform::Net::NetworkId shell = SpawnItemEffect(kSlimeShieldItem, FirstClient(), 1, kShellRow);
    ASSERT_GE(StepUntil([&] { return OnEveryPeer<SlimeShield>(shell); }), 0);
    user.RemoveStatusEffect(kSlimeShield);
    ASSERT_GE(StepUntil([&] { return ExplosionEverywhere(); }), 0);
    SlimeShieldExplosionEffect& explosion = *Explosions(*_server).front();
    const Platform::Vector3 centre = explosion.transform().Position();

    bot.NetworkCC()->Teleport(centre);
    // The wait is for exactly 1, so a count that jumped past it would fail here.
    ASSERT_GE(StepUntil([&] { return explosion.HitShows() == 1; }), 0);
    EXPECT_TRUE(Holds(bot, kSlow));
    // About half a second at 60 ticks a second, time enough for repeated hits to show.
    Step(30);
    EXPECT_EQ(explosion.HitShows(), 1) << "a runner who stays inside is hit once";

    bot.NetworkCC()->Teleport(away);
    // The bot must be outside for some ticks, so that the explosion can notice he left before he
    // comes back.
    Step(10);
    bot.NetworkCC()->Teleport(centre);
    ASSERT_GE(StepUntil([&] { return explosion.HitShows() == 2; }), 0);
    EXPECT_FALSE(Holds(user, kSlow));
}

} // namespace
} // namespace Vantrel::Engine::Testing
