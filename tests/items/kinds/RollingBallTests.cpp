// The rolling ball on a host, two clients and a bot with the shipped runners, on ground of the test's own far
// from the level: a ball spawned inside the ground is lifted out or stepped back; one dropped straight down
// keeps falling on flat ground and turns downhill on a slope; a wall bursts it and an upward slope does not;
// its explosion hits every runner in its box, its user too, each with its own buffs and one damage.

#include "tests/items/kinds/ItemKindSpawns.h"
#include "tests/support/match/BuffIds.h"

#include "data/tables/BuffType.h"
#include "items/kinds/RollingBall.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/LayerMask.h"
#include "platform/physics/Physics.h"
#include "tests/support/match/RecordingSounds.h"

#include <optional>

namespace Vantrel::Engine::Testing
{
namespace
{

using namespace BuffIds;

using Item::RollingBall;

constexpr std::int32_t kBallItem = 20005;

class RollingBallPeers : public ItemKindSpawns
{
protected:
    void SetUp() override
    {
        ItemKindSpawns::SetUp();
        // One process holds every peer's copy of a ball in one world: the copies must not block each other.
        const int effect = Platform::LayerMask::NameToLayer("Effect");
        Platform::Physics::IgnoreLayerCollision(effect, effect, true);
    }

    // A solid box on the layer "Ground", turned about the forward axis.
    void AddGround(const Platform::Vector3& at, const Platform::Vector3& size, float roll = 0.0f)
    {
        Platform::GameObject& ground = Platform::GameObject::Create("TestGround");
        ground.SetLayer(Platform::LayerMask::NameToLayer("Ground"));
        ground.transform().SetPosition(at);
        ground.transform().SetRotation(Platform::Quaternion::Euler(0.0f, 0.0f, roll));
        ground.AddComponent<Platform::BoxCollider>().SetSize(size);
        Platform::Physics::SyncTransforms();
    }
    // The row's placement offset, which a spawn without a root adds to the world position.
    static Platform::Vector3 RowOffset()
    {
        const Data::DataManager& data = Data::DataManager::Instance();
        return (*data.EffectData().Find((*data.Items().Find(kBallItem))->EffectIds.front()))->Position;
    }
    // The ball spawned with its lowest point at `at`, heading along the angle about the forward axis.
    Platform::Net::NetworkId BallAt(const Platform::Vector3& at, float angle)
    {
        return SpawnAt(kBallItem, FirstClient(), at - RowOffset(), 1, 0, angle);
    }
    void End(Platform::Net::NetworkId ball)
    {
        if (NetworkObject* object = On<NetworkObject>(*_server, ball))
        {
            _server->Despawn(*object);
        }
        ASSERT_GE(StepUntil([&] { return GoneEverywhere(ball); }), 0);
    }
};

struct UnstickCase
{
    const char* name;
    bool inGround;
    bool roomAbove;
    Platform::Vector3 moved; // by the row's x offset of 1
};

TEST_F(RollingBallPeers, ABallSpawnedInsideTheGroundRisesWhenThereIsRoomElseStepsBack)
{
    const UnstickCase cases[] = {
        {"in the open: left where it is", false, true, {0.0f, 0.0f, 0.0f}},
        {"in the ground with room above: raised", true, true, {0.0f, 1.0f, 0.0f}},
        {"in the ground under a ceiling: stepped back against its heading", true, false, {-1.0f, 0.0f, 0.0f}},
    };
    Start();
    ASSERT_NEAR(RowOffset().x, 1.0f, 1e-5f) << "the content set's row";
    float x = 3000.0f;
    for (const UnstickCase& c : cases)
    {
        SCOPED_TRACE(c.name);
        const Platform::Vector3 at(x, 400.0f, 0.0f);
        x += 50.0f;
        if (c.inGround)
        {
            AddGround(at, {6.0f, 1.0f, 4.0f});
        }
        if (!c.roomAbove)
        {
            AddGround(at + Platform::Vector3(0.0f, 1.5f, 0.0f), {6.0f, 1.2f, 4.0f});
        }
        const Platform::Net::NetworkId ball = BallAt(at, 0.0f);
        const RollingBall& onHost = *On<RollingBall>(*_server, ball);
        const Platform::Vector3 expected = at + c.moved;
        EXPECT_LT((onHost.transform().Position() - expected).Magnitude(), 1e-3f);
        EXPECT_LT((onHost.NetworkData.Get().Position - expected).Magnitude(), 1e-3f)
            << "the record holds it too";
        End(ball);
    }
}

struct LandingCase
{
    const char* name;
    float slope; // degrees about the forward axis; positive rises to the right
    float rolls; // the heading's x after landing; 0: still straight down
};

TEST_F(RollingBallPeers, ABallDroppedStraightDownTurnsDownhillOnASlopeAndNotOnFlatGround)
{
    const LandingCase cases[] = {
        {"flat ground: it keeps falling straight down", 0.0f, 0.0f},
        {"a slope rising to the right: it rolls left", 20.0f, -1.0f},
        {"a slope rising to the left: it rolls right", -20.0f, 1.0f},
    };
    Start();
    float x = 3000.0f;
    for (const LandingCase& c : cases)
    {
        SCOPED_TRACE(c.name);
        const Platform::Vector3 floor(x, 300.0f, 0.0f);
        x += 80.0f;
        AddGround(floor, {40.0f, 1.0f, 4.0f}, c.slope);
        const Platform::Net::NetworkId ball = BallAt(floor + Platform::Vector3(0.0f, 3.0f, 0.0f), -90.0f);
        const RollingBall& onHost = *On<RollingBall>(*_server, ball);
        ASSERT_LT((onHost.NetworkData.Get().Direction - Platform::Vector3(0.0f, -1.0f, 0.0f)).Magnitude(),
                  1e-4f);
        const float startX = onHost.transform().Position().x;
        const int turned =
            StepUntil([&] { return std::abs(onHost.NetworkData.Get().Direction.x) > 0.5f; }, 60);
        if (c.rolls == 0.0f)
        {
            EXPECT_LT(turned, 0) << "no turn on flat ground";
            EXPECT_LT(onHost.transform().Position().y, floor.y + 1.0f) << "it came down onto the ground";
            EXPECT_NEAR(onHost.transform().Position().x, startX, 1e-2f) << "and does not roll";
        }
        else
        {
            ASSERT_GE(turned, 0) << "it turned";
            EXPECT_NEAR(onHost.NetworkData.Get().Direction.x, c.rolls, 1e-5f);
            EXPECT_LT(onHost.ModelScaleX() * c.rolls, 0.0f) << "its model mirrored to face the way it rolls";
            const Platform::Vector3 speed = onHost.NetworkData.Get().InitialSpeed;
            EXPECT_GT(speed.x * c.rolls, 0.0f) << "rolling downhill";
            Step(10);
            EXPECT_GT((onHost.transform().Position().x - startX) * c.rolls, 0.5f) << "it rolled down";
        }
        // Every peer holds the ball where the host has it.
        ASSERT_GE(StepUntil([&] { return OnEveryPeer<RollingBall>(ball); }), 0);
        End(ball);
    }
}

struct BurstCase
{
    const char* name;
    float obstacle; // 90: a vertical wall; otherwise an upward ramp of that slope
    bool bursts;
};

TEST_F(RollingBallPeers, AWallAheadBurstsARollingBallAndAnUpwardSlopeDoesNot)
{
    const BurstCase cases[] = {
        {"a vertical wall", 90.0f, true},
        {"an upward slope", 20.0f, false},
    };
    Start();
    float x = 3000.0f;
    for (const BurstCase& c : cases)
    {
        SCOPED_TRACE(c.name);
        const Platform::Vector3 floor(x, 200.0f, 0.0f);
        x += 120.0f;
        AddGround(floor, {30.0f, 1.0f, 4.0f});
        const Platform::Vector3 ahead = floor + Platform::Vector3(6.0f, 0.5f, 0.0f);
        if (c.obstacle == 90.0f)
        {
            AddGround(ahead + Platform::Vector3(0.5f, 2.0f, 0.0f), {1.0f, 4.0f, 4.0f});
        }
        else
        {
            // A ramp whose lower end meets the floor ahead of the ball.
            const float length = 12.0f;
            const float radians = c.obstacle * 3.14159265f / 180.0f;
            const Platform::Vector3 middle =
                ahead + Platform::Vector3(std::cos(radians) * length * 0.5f,
                                          std::sin(radians) * length * 0.5f - 0.5f, 0.0f);
            AddGround(middle, {length, 1.0f, 4.0f}, c.obstacle);
        }
        const Platform::Net::NetworkId ball = BallAt(floor + Platform::Vector3(-6.0f, 0.6f, 0.0f), 0.0f);
        const int gone = StepUntil([&] { return On<RollingBall>(*_server, ball) == nullptr; }, 90);
        if (c.bursts)
        {
            ASSERT_GE(gone, 0) << "it burst at the wall";
            EXPECT_GE(StepUntil([&] { return GoneEverywhere(ball); }), 0);
        }
        else
        {
            EXPECT_LT(gone, 0) << "still rolling";
            const RollingBall* onHost = On<RollingBall>(*_server, ball);
            ASSERT_NE(onHost, nullptr);
            EXPECT_GT(onHost->transform().Position().y, floor.y + 1.0f) << "it climbed the slope";
            End(ball);
        }
    }
}

struct ExplosionCase
{
    const char* name;
    bool otherInside;
};

TEST_F(RollingBallPeers, ItsExplosionHitsEveryRunnerInItsBoxItsUserTooWithOneDamageEach)
{
    const ExplosionCase cases[] = {
        {"its user alone inside", false},
        {"its user and another runner inside", true},
    };
    Start();
    const PlayerRef user = FirstClient();
    VTNetworkObjectController& owner = RunnerOnHost(user);
    VTNetworkObjectController& other = RunnerOnHost(OtherThan(user).PlayerRef());
    const float damage = 10.0f; // "target_damage" of the content set's first level
    for (const ExplosionCase& c : cases)
    {
        SCOPED_TRACE(c.name);
        other.NetworkCC()->Teleport(owner.transform().Position() +
                                    Platform::Vector3(c.otherInside ? 0.8f : 9.0f, 0.0f, 0.0f));
        Step();
        const float ownerHp = owner.CurrentHp();
        const float otherHp = other.CurrentHp();
        const Platform::Net::NetworkId ball =
            BallAt(owner.transform().Position() + Platform::Vector3(0.2f, 0.5f, 0.0f), 0.0f);
        EXPECT_NEAR(On<RollingBall>(*_server, ball)->ExplosionAreaSize().x, 2.5f, 1e-4f)
            << "the level's box, read from its vector text";
        // Ended at once, before it rolled: it explodes where it was spawned.
        _server->Despawn(*On<NetworkObject>(*_server, ball));
        Step();
        EXPECT_TRUE(owner.HasNetworkBuff(Data::BuffType::Stumble)) << "its own user is hit";
        EXPECT_EQ(other.HasNetworkBuff(Data::BuffType::Stumble), c.otherInside);
        EXPECT_NEAR(ownerHp - owner.CurrentHp(), damage, 1e-3f) << "one damage";
        EXPECT_NEAR(otherHp - other.CurrentHp(), c.otherInside ? damage : 0.0f, 1e-3f);
        EXPECT_GE(StepUntil([&] { return BuffEverywhere(owner, kStumble, true); }), 0)
            << "every peer sees the buff";
        ASSERT_GE(StepUntil(
                      [&]
                      {
                          return GoneEverywhere(ball) && BuffEverywhere(owner, kStumble, false) &&
                                 BuffEverywhere(other, kStumble, false);
                      },
                      60 * 4),
                  0);
    }
}

TEST_F(RollingBallPeers, ARunnerInItsWayIsHitAgainEveryContactIntervalTheHitVisualOnlyAtTheFirst)
{
    CountVisual("VP_vfx_rolling_ball_hit");
    Start();
    const PlayerRef user = FirstClient();
    VTNetworkObjectController& victim = RunnerOnHost(OtherThan(user).PlayerRef());
    const Platform::Vector3 floor(3000.0f, 250.0f, 0.0f);
    AddGround(floor, {40.0f, 1.0f, 4.0f});
    victim.NetworkCC()->Teleport(floor + Platform::Vector3(0.0f, 0.6f, 0.0f));
    Step(5);
    const float hp = victim.CurrentHp();
    const float damage = 10.0f; // "target_damage" of the content set's first level
    const Platform::Net::NetworkId ball = BallAt(floor + Platform::Vector3(-3.0f, 0.6f, 0.0f), 0.0f);
    // From its first contact, one second in the runner's company.
    ASSERT_GE(StepUntil([&] { return victim.CurrentHp() < hp; }, 60), 0) << "it reached the runner";
    const std::int32_t first = _server->Tick().Raw;
    ASSERT_GE(StepUntil([&] { return _server->Tick().Raw - first >= _server->TickRate(); }, 120), 0);
    const float hits = (hp - victim.CurrentHp()) / damage;
    EXPECT_GE(hits, 4.0f - 1e-3f) << "every 0.25 s, each time with the full damage";
    EXPECT_LE(hits, 5.0f + 1e-3f);
    EXPECT_NEAR(hits, std::round(hits), 1e-3f);
    EXPECT_GE(ShownVisuals("VP_vfx_rolling_ball_hit"), 1);
    EXPECT_LE(ShownVisuals("VP_vfx_rolling_ball_hit"), static_cast<int>(Peers().size()))
        << "at most once on each peer";
    End(ball);
    victim.SetCurrentHp(hp);
}

TEST_F(RollingBallPeers, ABallThatExpiresWithoutAnyContactStillExplodesOnEveryPeer)
{
    constexpr int kShortLivedRow = 29005;
    CountVisual("VP_vfx_rolling_ball_explosion");
    Start();
    AddEffectRow(kBallItem, kShortLivedRow, [](Data::EffectData& row) { row.LifeTime = 0.5f; });
    const Platform::Net::NetworkId ball =
        SpawnAt(kBallItem, FirstClient(), Platform::Vector3(3000.0f, 600.0f, 0.0f), 1, kShortLivedRow);
    ASSERT_GE(StepUntil([&] { return OnEveryPeer<RollingBall>(ball); }), 0);
    EXPECT_EQ(ShownVisuals("VP_vfx_rolling_ball_explosion"), 0);
    ASSERT_GE(StepUntil([&] { return GoneEverywhere(ball); }, 60 * 2), 0) << "its lifetime ends it";
    EXPECT_EQ(ShownVisuals("VP_vfx_rolling_ball_explosion"), static_cast<int>(Peers().size()));
}

TEST_F(RollingBallPeers, ItsRollingSoundLoopsFromHalfASecondOnAndEndsWithTheBall)
{
    constexpr int kRollingRow = 29015;
    constexpr int kRollingSound = 9915; // a stand-in clip of one second
    Start();
    AddEffectRow(kBallItem, kRollingRow, [](Data::EffectData& row) { row.IdleSoundId = kRollingSound; });
    std::optional<RecordingSounds> heard(std::in_place, std::vector<int>{kRollingSound});
    ASSERT_TRUE(heard->Ready(kRollingSound));
    const Platform::Net::NetworkId ball =
        SpawnAt(kBallItem, FirstClient(), Platform::Vector3(3000.0f, 600.0f, 0.0f), 1, kRollingRow);
    const std::int32_t spawned = _server->Tick().Raw;
    const int halfSecond = _server->TickRate() / 2;
    const int started = StepUntil(
        [&]
        {
            heard->Listen();
            return heard->Played(kRollingSound);
        },
        60 * 2);
    ASSERT_GE(started, 0) << "it rolls with its sound";
    EXPECT_GE(_server->Tick().Raw - spawned, halfSecond - 1) << "not before half a second";
    End(ball);
    // Listening afresh once the ball is gone: the loop ended with it, on every peer.
    heard.reset();
    heard.emplace(std::vector<int>{kRollingSound});
    const int after = StepUntil(
        [&]
        {
            heard->Listen();
            return heard->Played(kRollingSound);
        },
        60 * 3);
    EXPECT_LT(after, 0) << "no rolling sound after the ball";
}

} // namespace
} // namespace Vantrel::Engine::Testing
