// The fire ball on a host, two clients and a bot with the shipped runners: every peer throws it on an arc
// whose pull is a change of velocity per tick, its body one tick ahead of the networked position; whatever
// ends it (a runner, its lifetime in the air), the host spawns its end effect where it was, once.

#include "tests/items/kinds/ItemKindSpawns.h"
#include "tests/items/kinds/ItemLevelRecords.h"

#include "items/kinds/FireBallThrowingEffect.h"
#include "items/kinds/Stealth.h"
#include "skills/heroes/SkillLevelValues.h"

namespace Vantrel::Engine::Testing
{
namespace
{

constexpr std::int32_t kThrownFireBall = 20003;
constexpr std::int32_t kStealthRow = 20021;
// Added rows: the fire ball with a still end effect, so that the end effect's place can be read.
constexpr int kBallRow = 29003;
constexpr int kEndRow = 29032;
constexpr int kThrowLevel = 21;

class FireBall : public ItemKindSpawns
{
protected:
    void SetUp() override
    {
        ItemKindSpawns::SetUp();
        AddItemLevels(kThrownFireBall, {{{"level", kThrowLevel}, {"move_speed", 14}, {"gravity", -0.5}}});
        AddEffectRow(kStealthRow, kEndRow,
                     [](Data::EffectData& row)
                     {
                         row.ParentName.clear();
                         row.Position = Platform::Vector3();
                         row.LifeTime = 5.0f;
                     });
        AddEffectRow(kThrownFireBall, kBallRow, [](Data::EffectData& row) { row.EndEffectId = kEndRow; });
    }

    // The end effects on the host.
    std::vector<Stealth*> EndEffects() const
    {
        std::vector<Stealth*> found;
        for (Stealth* effect : Platform::Object::FindObjectsOfType<Stealth>())
        {
            if (effect->Runner() == _server && effect->HasState() &&
                effect->NetworkData.Get().EffectDataId == kEndRow)
            {
                found.push_back(effect);
            }
        }
        return found;
    }
};

TEST_F(FireBall, EveryPeerThrowsItOnAnArcThatLosesTheGravityEachTick)
{
    Start();
    const Platform::Net::NetworkId ball =
        SpawnAt(kThrownFireBall, FirstClient(), Platform::Vector3(0.0f, 90.0f, 0.0f), kThrowLevel, kBallRow);
    ASSERT_GE(StepUntil([&] { return OnEveryPeer<FireBallThrowingEffect>(ball); }), 0);
    const FireBallThrowingEffect& onHost = *On<FireBallThrowingEffect>(*_server, ball);
    EXPECT_FLOAT_EQ(onHost.Downforce().y, -0.5f);
    const Platform::Vector3 before = onHost.NetworkData.Get().InitialSpeed;
    const std::int32_t from = _server->Tick().Raw;
    Step(30);
    const Platform::Vector3 after = onHost.NetworkData.Get().InitialSpeed;
    const std::int32_t ticks = _server->Tick().Raw - from;
    ASSERT_GT(ticks, 0);
    EXPECT_NEAR(after.y - before.y, -0.5f * static_cast<float>(ticks), 1e-3f);
    EXPECT_FLOAT_EQ(after.x, before.x) << "nothing but the pull changes its velocity";
    // 60 ticks a second: 30 units a second of vertical speed lost each second.
    EXPECT_NEAR((after.y - before.y) / (static_cast<float>(ticks) * _server->DeltaTime()), -30.0f, 1e-2f);
    for (NetworkRunner* peer : Peers())
    {
        const FireBallThrowingEffect& copy = *On<FireBallThrowingEffect>(*peer, ball);
        const VTEffectData& record = copy.NetworkData.Get();
        EXPECT_GT(record.Position.x, 1.0f) << "it flies on every peer";
        const Platform::Vector3 ahead = record.Position + record.InitialSpeed * peer->DeltaTime();
        EXPECT_LT((copy.transform().Position() - ahead).Magnitude(), 1e-3f)
            << "its body is one tick ahead of the networked position";
    }
}

struct ThrowEndCase
{
    const char* name;
    bool atARunner;
    float lifeTime;
};

TEST_F(FireBall, WhateverEndsItTheHostSpawnsItsEndEffectOnceWhereItWas)
{
    const ThrowEndCase cases[] = {{"a runner", true, 3.0f}, {"its lifetime, in the air", false, 0.5f}};
    Start();
    float x = 0.0f;
    for (const ThrowEndCase& c : cases)
    {
        SCOPED_TRACE(c.name);
        AddEffectRow(kThrownFireBall, kBallRow,
                     [&](Data::EffectData& row)
                     {
                         row.EndEffectId = kEndRow;
                         row.LifeTime = c.lifeTime;
                     });
        Platform::Vector3 at(x, 90.0f, 0.0f);
        x += 40.0f;
        if (c.atARunner)
        {
            IAgent& victim = OtherThan(FirstClient());
            at = victim.AgentTransform().Position() + Platform::Vector3(0.0f, 1.0f, 0.0f);
        }
        const Platform::Net::NetworkId ball =
            SpawnAt(kThrownFireBall, FirstClient(), at, kThrowLevel, kBallRow);
        Platform::Vector3 last = at;
        Platform::Vector3 velocity;
        ASSERT_GE(StepUntil(
                      [&]
                      {
                          const auto* onHost = On<FireBallThrowingEffect>(*_server, ball);
                          if (onHost == nullptr)
                          {
                              return true;
                          }
                          last = onHost->transform().Position();
                          velocity = onHost->NetworkData.Get().InitialSpeed;
                          return false;
                      },
                      60 * 5),
                  0);
        const std::vector<Stealth*> ends = EndEffects();
        ASSERT_EQ(ends.size(), 1u) << "one end effect, on the host";
        const Stealth& end = *ends.front();
        EXPECT_EQ(end.Object()->InputAuthority(), FirstClient()) << "with the ball's input authority";
        EXPECT_EQ(end.ItemId(), 0);
        EXPECT_EQ(end.NetworkData.Get().SkillLevel, kThrowLevel);
        // Where the ball was at its end: within the one tick it may have flown since it was last seen.
        EXPECT_LT((end.transform().Position() - last).Magnitude(),
                  velocity.Magnitude() * _server->DeltaTime() * 1.5f + 1e-3f);
        const Platform::Net::NetworkId endId = end.Object()->Id();
        ASSERT_GE(StepUntil([&] { return GoneEverywhere(ball) && OnEveryPeer<Stealth>(endId); }), 0);
        _server->Despawn(*On<NetworkObject>(*_server, endId));
        ASSERT_GE(StepUntil([&] { return GoneEverywhere(endId); }), 0);
    }
}

} // namespace
} // namespace Vantrel::Engine::Testing
