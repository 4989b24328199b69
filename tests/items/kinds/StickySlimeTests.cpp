// The sticky slime on a host, two clients and a bot with the shipped runners and the content set's slime:
// thrown at a wall or onto a floor it drops straight down once its next step would enter ground and then
// sticks where it touches ground, on every peer; the first runner it touches gets the level's buffs and
// damage and bursts it, its thrower only after "activation_check_owner_delay"; it bursts on every peer when
// it goes while still in play, and goes silently when its lifetime ends.

#include "tests/items/kinds/GroundBlocks.h"
#include "tests/items/kinds/ItemKindSpawns.h"
#include "tests/items/kinds/ItemLevelRecords.h"

#include "items/kinds/StickySlime.h"
#include "skills/heroes/SkillBuffList.h"
#include "skills/heroes/SkillLevelValues.h"

#include <nlohmann/json.hpp>

namespace Vantrel::Engine::Testing
{
namespace
{

constexpr std::int32_t kSlimeItem = 20016;
constexpr int kSlimeRow = 20016;
// Added: the content set's first level thrown with no speed, so that it drops where it is thrown.
constexpr int kDroppedLevel = 21;
// Added: the slime's row with a short lifetime, long enough for every client to see it on a loaded machine.
constexpr int kShortRow = 29016;
constexpr const char* kBurst = "VP_vfx_slime_burst";
const Platform::Vector3 kThrowFrom(4990.0f, 2.0f, 0.0f);
constexpr float kWallFace = 4994.5f;
constexpr float kFloorTop = 0.5f;

class SlimePeers : public ItemKindSpawns
{
protected:
    void SetUp() override
    {
        ItemKindSpawns::SetUp();
        nlohmann::json dropped = *Data::DataManager::Instance().GetSkillLevelData(kSlimeItem, 1);
        dropped["level"] = kDroppedLevel;
        dropped["move_speed"] = 0;
        AddItemLevels(kSlimeItem, {dropped});
        AddEffectRow(kSlimeRow, kShortRow, [](Data::EffectData& row) { row.LifeTime = 2.0f; });
        GroundBlock({5000.0f, 0.0f, 0.0f}, {40.0f, 1.0f, 40.0f});
        GroundBlock({kWallFace + 0.5f, 5.0f, 0.0f}, {1.0f, 10.0f, 10.0f});
        CountVisual(kBurst);
    }
    const Data::EffectData& Row() const
    {
        return **Data::DataManager::Instance().EffectData().Find(kSlimeRow);
    }
    // The content set's buffs of the slime's first level.
    static std::vector<std::pair<std::int32_t, float>> Buffs()
    {
        return SkillBuffList::Read(Data::DataManager::Instance().GetSkillLevelData(kSlimeItem, 1),
                                   SkillBuffList::Target);
    }
};

struct StickCase
{
    const char* name;
    Platform::Vector3 from;
    bool atTheWall;
};

TEST_F(SlimePeers, ItDropsStraightDownBeforeItEntersGroundAndSticksWhereItTouchesIt)
{
    const StickCase cases[] = {{"thrown at a wall", kThrowFrom, true},
                               {"thrown onto the floor", {5002.0f, 1.5f, 0.0f}, false}};
    Start();
    const float halfX = Row().Size.x * 0.5f;
    const float halfY = Row().Size.y * 0.5f;
    for (const StickCase& c : cases)
    {
        SCOPED_TRACE(c.name);
        const Platform::Net::NetworkId slime = SpawnAt(kSlimeItem, FirstClient(), c.from, 1);
        ASSERT_GE(StepUntil([&] { return OnEveryPeer<StickySlime>(slime); }), 0);
        const StickySlime& onHost = *On<StickySlime>(*_server, slime);
        EXPECT_LT(onHost.Downforce(), 0.0f) << "the content set's pull is downwards";
        std::optional<float> dropX;
        ASSERT_GE(StepUntil(
                      [&]
                      {
                          const Platform::Vector3 at = onHost.NetworkData.Get().Position;
                          if (onHost.IsFalling() && !dropX)
                          {
                              dropX = at.x;
                          }
                          return onHost.IsGroundOnPosition(at);
                      },
                      60 * 3),
                  0);
        EXPECT_TRUE(onHost.IsFalling()) << "it stopped its flight before it entered ground";
        const Platform::Vector3 stuck = onHost.NetworkData.Get().Position;
        if (dropX)
        {
            EXPECT_FLOAT_EQ(stuck.x, *dropX) << "straight down from where it stopped";
        }
        EXPECT_LT(stuck.y - halfY, kFloorTop) << "on the floor";
        EXPECT_GT(stuck.y - halfY, kFloorTop - 0.5f);
        if (c.atTheWall)
        {
            EXPECT_LE(stuck.x + halfX, kWallFace + 1e-3f) << "short of the wall";
            EXPECT_GT(stuck.x + halfX, kWallFace - 1.0f);
        }
        Step(30);
        for (NetworkRunner* peer : Peers())
        {
            const StickySlime& copy = *On<StickySlime>(*peer, slime);
            EXPECT_EQ(copy.NetworkData.Get().Position, stuck) << "it never moves again";
            EXPECT_LT((copy.transform().Position() - stuck).Magnitude(), 1e-4f) << "on every peer";
        }
        _server->Despawn(*On<NetworkObject>(*_server, slime));
        ASSERT_GE(StepUntil([&] { return GoneEverywhere(slime); }), 0);
    }
}

struct CatchCase
{
    const char* name;
    bool theThrower;
};

TEST_F(SlimePeers, TheFirstRunnerItTouchesGetsItsBuffsAndDamageItsThrowerOnlyAfterTheDelay)
{
    const CatchCase cases[] = {{"another runner", false}, {"its thrower", true}};
    Start();
    const PlayerRef user = FirstClient();
    const std::vector<std::pair<std::int32_t, float>> buffs = Buffs();
    ASSERT_FALSE(buffs.empty());
    const float damage = SkillLevelValues::Float(
        Data::DataManager::Instance().GetSkillLevelData(kSlimeItem, 1), "target_damage");
    ASSERT_GT(damage, 0.0f);
    float x = 5008.0f;
    for (const CatchCase& c : cases)
    {
        SCOPED_TRACE(c.name);
        VTNetworkObjectController& victim =
            c.theThrower ? RunnerOnHost(user) : RunnerOnHost(OtherThan(user).PlayerRef());
        // Alone on the floor, away from the others.
        victim.NetworkCC()->Teleport(Platform::Vector3(x, kFloorTop + 1.0f, 0.0f));
        x += 5.0f;
        Step(30);
        const float hpBefore = victim.CurrentHp();
        const Platform::Net::NetworkId slime =
            SpawnAt(kSlimeItem, user, victim.transform().Position(), kDroppedLevel);
        const StickySlime& onHost = *On<StickySlime>(*_server, slime);
        const int ownerDelayTicks = onHost.CheckOwnerDelayTimer.Get().RemainingTicks(*_server).value_or(0);
        EXPECT_EQ(ownerDelayTicks,
                  static_cast<int>(std::ceil(
                      SkillLevelValues::Float(onHost.SkillLevelData(), "activation_check_owner_delay") *
                      static_cast<float>(_server->TickRate()))));
        const std::int32_t spared = onHost.CheckOwnerDelayTimer.Get().TargetTick().Raw;
        ASSERT_GE(StepUntil([&] { return GoneEverywhere(slime); }, 120), 0) << "it bursts on its victim";
        const StatusEffect::IStatusEffect* status = victim.GetStatusEffect(buffs.front().first);
        ASSERT_NE(status, nullptr) << "the level's buff";
        if (c.theThrower)
        {
            EXPECT_GE(status->Data().StartTick.Raw, spared) << "the thrower is spared for the delay";
        }
        else
        {
            EXPECT_LT(status->Data().StartTick.Raw, spared) << "another runner is caught at once";
        }
        ASSERT_GE(StepUntil([&] { return BuffEverywhere(victim, buffs.front().first, true); }), 0);
        EXPECT_NEAR(victim.CurrentHp(), hpBefore - damage, 1e-3f);
        ASSERT_GE(StepUntil([&] { return BuffEverywhere(victim, buffs.front().first, false); }, 60 * 5), 0);
    }
}

struct EndCase
{
    const char* name;
    bool expires;
};

TEST_F(SlimePeers, ItBurstsOnEveryPeerWhenItGoesInPlayAndGoesSilentlyWhenItExpires)
{
    const EndCase cases[] = {{"its lifetime ends", true}, {"despawned from outside", false}};
    Start();
    for (const EndCase& c : cases)
    {
        SCOPED_TRACE(c.name);
        const Platform::Net::NetworkId slime = SpawnAt(kSlimeItem, FirstClient(), kThrowFrom, 1, kShortRow);
        ASSERT_GE(StepUntil([&] { return OnEveryPeer<StickySlime>(slime); }), 0);
        if (!c.expires)
        {
            _server->Despawn(*On<NetworkObject>(*_server, slime));
        }
        ASSERT_GE(StepUntil([&] { return GoneEverywhere(slime); }), 0);
        EXPECT_EQ(ShownVisuals(kBurst), c.expires ? 0 : static_cast<int>(Peers().size()));
    }
}

} // namespace
} // namespace Vantrel::Engine::Testing
