// The jump pad on a host, two clients and a bot with the shipped runners and the content set's pad: it starts
// 3 units higher when it spawns inside two ground colliders, falls for its distance over its falling speed
// (whole ticks) to the ground below, and lives its lifetime from its landing; every runner who touches it is
// launched once per jump-station buff, its owner with the owner's velocity, everybody else with the others',
// turned with the runner's facing, and every peer shows the launch on the pad.

#include "tests/items/kinds/GroundBlocks.h"
#include "tests/items/kinds/ItemKindSpawns.h"
#include "tests/items/kinds/ItemLevelRecords.h"

#include "framework/tools/JsonValueExtension.h"
#include "framework/tools/StringExtensions.h"
#include "hero/movement/HeroMovementController.h"
#include "items/kinds/JumpPad.h"
#include "skills/heroes/SkillBuffList.h"

#include <cmath>
#include <functional>
#include <optional>

namespace Vantrel::Engine::Testing
{
namespace
{

constexpr std::int32_t kPadItem = 20015;
constexpr int kPadRow = 20015;
// Added: the pad's row with a lifetime of one second.
constexpr int kShortRow = 29015;
constexpr float kShortLife = 1.0f;
// Added: a level whose buff lasts longer.
constexpr int kLongBuffLevel = 21;
constexpr float kPadFloorTop = 0.5f;
constexpr float kZ = 0.0f;
constexpr const char* kDisappearVisual = "VP_vfx_jump_pad_disappear";

class JumpPadPeers : public ItemKindSpawns
{
protected:
    void SetUp() override
    {
        ItemKindSpawns::SetUp();
        AddEffectRow(kPadRow, kShortRow, [](Data::EffectData& row) { row.LifeTime = kShortLife; });
        GroundBlock({5000.0f, 0.0f, kZ}, {40.0f, 1.0f, 40.0f});
        CountVisual(kDisappearVisual);
    }
    static const Data::EffectData& Row()
    {
        return **Data::DataManager::Instance().EffectData().Find(kPadRow);
    }
    static const nlohmann::json* Level()
    {
        return Data::DataManager::Instance().GetSkillLevelData(kPadItem, 1);
    }
    static Platform::Vector3 LevelVector(const std::string& key)
    {
        Platform::Vector3 v;
        EXPECT_TRUE(
            Tools::StringExtensions::TryParseVector3(Tools::JsonValueExtension::Get(Level(), key), v));
        return v;
    }
    // Where the pad rests on the floor.
    static float RestingY() { return kPadFloorTop + Row().Scale.y * 0.5f; }
    int Ticks(float seconds) const
    {
        return static_cast<int>(std::ceil(seconds * static_cast<float>(_server->TickRate()) - 1e-4f));
    }
};

struct PlaceCase
{
    const char* name;
    float x;
    // Above its resting place on the floor.
    float height;
    int blocksInside;
    float raisedBy;
    float fallingTime;
};

TEST_F(JumpPadPeers, ItRisesOutOfGroundFallsForItsDistanceOverItsSpeedAndLivesItsLifetimeFromItsLanding)
{
    // The content's pad falls at 10 units a second.
    const PlaceCase cases[] = {
        {"5 units above the floor", 4985.0f, 5.0f, 0, 0.0f, 0.5f},
        {"less than 0.01 above its landing point", 4990.0f, 0.005f, 0, 0.0f, 0.0f},
        {"with one ground collider inside it", 4995.0f, 1.0f, 1, 0.0f, 0.1f},
        {"with two ground colliders inside it", 5000.0f, 1.0f, 2, 3.0f, 0.4f},
    };
    Start();
    for (const PlaceCase& c : cases)
    {
        SCOPED_TRACE(c.name);
        const Platform::Vector3 placed(c.x, RestingY() + c.height, kZ);
        // Small blocks in the unit box above the pad's origin, below the pad's landing point.
        for (int i = 0; i < c.blocksInside; ++i)
        {
            GroundBlock(placed + Platform::Vector3(i == 0 ? -0.3f : 0.3f, 0.3f, 0.0f), {0.2f, 0.2f, 0.2f});
        }
        const Platform::Net::NetworkId pad =
            SpawnAt(kPadItem, FirstClient(), placed - Row().Position, 1, kShortRow);
        const std::int32_t spawnTick = _server->Tick().Raw;
        const JumpPad& onHost = *On<JumpPad>(*_server, pad);
        const Platform::Vector3 start = onHost.NetworkData.Get().Position;
        EXPECT_NEAR(start.y - placed.y, c.raisedBy, 1e-4f);
        EXPECT_NEAR(onHost.FallingTime(), c.fallingTime, 1e-4f);
        const int fallTicks = onHost._fallingTimer.Get().RemainingTicks(*_server).value_or(0);
        EXPECT_EQ(fallTicks, c.fallingTime > 0.0f
                                 ? Platform::Net::TickTimer::CreateFromSeconds(*_server, onHost.FallingTime())
                                       .RemainingTicks(*_server)
                                       .value_or(-1)
                                 : 0)
            << "whole ticks";
        EXPECT_EQ(onHost.IsActivated(), fallTicks == 0) << "nothing but the fall while it falls";
        // The tick its lifetime ends, read when it is first seen installed.
        std::int32_t lifeEnd = -1;
        std::int32_t lastTick = spawnTick;
        ASSERT_GE(StepUntil(
                      [&]
                      {
                          const JumpPad* now = On<JumpPad>(*_server, pad);
                          if (now == nullptr)
                          {
                              return true;
                          }
                          lastTick = _server->Tick().Raw;
                          if (lifeEnd < 0 && now->IsInstalled.Get())
                          {
                              lifeEnd = now->LifeTimer.Get().TargetTick().Raw;
                              EXPECT_LT(std::fabs(now->NetworkData.Get().Position.y -
                                                  (c.fallingTime > 0.0f ? RestingY() : start.y)),
                                        1e-3f)
                                  << "landed";
                          }
                          return false;
                      },
                      60 * 5),
                  0);
        ASSERT_GE(lifeEnd, 0);
        // Its lifetime starts at its landing, which is once its fall is over.
        const std::int32_t installTick = lifeEnd - Ticks(kShortLife);
        EXPECT_GE(installTick - spawnTick, fallTicks);
        EXPECT_LE(installTick - spawnTick, fallTicks + 1);
        EXPECT_LE(lastTick, lifeEnd) << "and it ends with it";
        // Without a "disappear" clip its disappearing starts as its lifetime ends.
        EXPECT_GE(ShownVisuals(kDisappearVisual), 1);
        ASSERT_GE(StepUntil([&] { return GoneEverywhere(pad); }), 0);
    }
}

TEST_F(JumpPadPeers, AnInstalledPadWhoseGroundGoesFallsAgainAndStaysInstalled)
{
    Start();
    Platform::GameObject& block = GroundBlock({5010.0f, 1.5f, kZ}, {2.0f, 2.0f, 2.0f});
    const float onBlock = 2.5f + Row().Scale.y * 0.5f;
    const Platform::Vector3 placed(5010.0f, onBlock + 2.0f, kZ);
    const Platform::Net::NetworkId pad = SpawnAt(kPadItem, FirstClient(), placed - Row().Position, 1);
    const JumpPad& onHost = *On<JumpPad>(*_server, pad);
    ASSERT_GE(StepUntil([&] { return onHost.IsInstalled.Get(); }), 0);
    EXPECT_NEAR(onHost.NetworkData.Get().Position.y, onBlock, 1e-3f) << "on the block";
    Platform::Object::Destroy(&block);
    ASSERT_GE(StepUntil(
                  [&]
                  {
                      EXPECT_TRUE(onHost.IsInstalled.Get()) << "it stays installed";
                      return onHost.IsActivated() &&
                             std::fabs(onHost.NetworkData.Get().Position.y - RestingY()) < 1e-3f;
                  }),
              0)
        << "it falls again, to the floor below";
    EXPECT_NEAR(onHost.FallingTime(), (onBlock - RestingY()) / 10.0f, 1e-3f) << "for its new distance";
    ASSERT_GE(StepUntil(
                  [&]
                  {
                      for (NetworkRunner* peer : Peers())
                      {
                          const JumpPad* copy = On<JumpPad>(*peer, pad);
                          if (copy == nullptr ||
                              std::fabs(copy->transform().Position().y - RestingY()) > 1e-3f)
                          {
                              return false;
                          }
                      }
                      return true;
                  }),
              0)
        << "every peer shows it there";
    _server->Despawn(*On<NetworkObject>(*_server, pad));
    ASSERT_GE(StepUntil([&] { return GoneEverywhere(pad); }), 0);
}

// Hears the runner's velocity changes while it lives.
class VelocityWatch
{
public:
    VelocityWatch(HeroMovementController& movement, std::function<void(const Platform::Vector3&)> heard)
        : _movement(movement), _at(movement.VelocityChangedCallback.size())
    {
        movement.VelocityChangedCallback.push_back(std::move(heard));
    }
    ~VelocityWatch() { _movement.VelocityChangedCallback.at(_at) = nullptr; }
    VelocityWatch(const VelocityWatch&) = delete;
    VelocityWatch& operator=(const VelocityWatch&) = delete;

private:
    HeroMovementController& _movement;
    std::size_t _at;
};

struct LaunchCase
{
    const char* name;
    bool theOwner;
    float facingX;
};

TEST_F(JumpPadPeers, ItLaunchesItsOwnerAndTheOthersWithTheirVelocitiesTurnedWithTheirFacingOncePerBuff)
{
    const LaunchCase cases[] = {{"its owner, facing +x", true, 1.0f},
                                {"another runner, facing +x", false, 1.0f},
                                {"its owner, facing -x", true, -1.0f}};
    // The content set's first level with a jump-station buff long enough for every client to see it on a
    // loaded machine.
    nlohmann::json level = *Level();
    level["level"] = kLongBuffLevel;
    level["buffs"][0]["buff_duration"] = 3.0;
    AddItemLevels(kPadItem, {level});
    Start();
    const PlayerRef owner = FirstClient();
    const std::vector<std::pair<std::int32_t, float>> buffs = SkillBuffList::Read(
        Data::DataManager::Instance().GetSkillLevelData(kPadItem, kLongBuffLevel), SkillBuffList::Target);
    ASSERT_FALSE(buffs.empty());
    const std::int32_t jumpStation = buffs.front().first;
    float x = 4985.0f;
    for (const LaunchCase& c : cases)
    {
        SCOPED_TRACE(c.name);
        VTNetworkObjectController& runner = RunnerOnHost(c.theOwner ? owner : _server->LocalPlayer());
        const Platform::Vector3 onPad(x, RestingY(), kZ);
        x += 8.0f;
        const Platform::Net::NetworkId pad = SpawnAt(kPadItem, owner, onPad - Row().Position, kLongBuffLevel);
        ASSERT_GE(StepUntil([&] { return On<JumpPad>(*_server, pad)->IsInstalled.Get(); }), 0);
        const JumpPad& onHost = *On<JumpPad>(*_server, pad);
        // Every peer shows the launch on its copy when it hears of it, so each must hold its copy by then: a
        // spawn lost on the link comes in again later than the state of the runner it launched.
        ASSERT_GE(StepUntil([&] { return OnEveryPeer<JumpPad>(pad); }), 0);
        HeroMovementController& movement = *runner.NetworkCC();
        movement.transform().SetRotation(Platform::Quaternion::LookRotation({c.facingX, 0.0f, 0.0f}));
        // The velocity the launch gives him, as the host's movement writes it first.
        std::optional<Platform::Vector3> thrown;
        const VelocityWatch watch(movement,
                                  [&](const Platform::Vector3& v)
                                  {
                                      if (!thrown && runner.HasStatusEffect(jumpStation))
                                      {
                                          thrown = v;
                                      }
                                  });
        // Onto the pad, until it throws him.
        NetworkActionData first;
        ASSERT_GE(StepUntil(
                      [&]
                      {
                          if (runner._networkStatusEffects.TryGet(jumpStation, first))
                          {
                              return true;
                          }
                          movement.Teleport(onPad);
                          return false;
                      },
                      120),
                  0);
        const Platform::Vector3 expected =
            LevelVector(c.theOwner ? "additional_owner_boost_velocity" : "additional_other_boost_velocity");
        EXPECT_EQ(onHost.BoostVelocity(), expected);
        EXPECT_EQ(first.OwnerId, onHost.Object()->Id()) << "the status names the pad as its owner";
        const StatusEffect::IStatusEffect* status = runner.GetStatusEffect(jumpStation);
        ASSERT_NE(status, nullptr);
        const std::int32_t launchTick = status->Data().StartTick.Raw;
        const std::int32_t buffEnd = status->Data().EndTick.Raw;
        EXPECT_EQ(buffEnd - launchTick, Ticks(buffs.front().second));
        ASSERT_TRUE(thrown.has_value());
        // As the first tick after the launch leaves it: at most one tick of the air's drag.
        EXPECT_NEAR(thrown->x, expected.x * c.facingX, 0.05f) << "turned with his facing";
        EXPECT_NEAR(thrown->y, expected.y, 0.05f);
        // Every peer shows the launch on its copy of the pad.
        std::string notShown;
        ASSERT_GE(StepUntil(
                      [&]
                      {
                          notShown.clear();
                          for (NetworkRunner* peer : Peers())
                          {
                              const JumpPad* copy = On<JumpPad>(*peer, pad);
                              const Platform::Transform* shown =
                                  copy != nullptr ? copy->transform().Find("Launch") : nullptr;
                              if (shown == nullptr || !shown->gameObject().ActiveSelf())
                              {
                                  notShown += " peer " + std::to_string(peer->LocalPlayer().RawValue()) +
                                              (copy == nullptr ? " (no pad)" : "");
                              }
                          }
                          return notShown.empty();
                      }),
                  0)
            << "not shown on" << notShown;
        // Held on the pad under the buff he is not thrown again; once it ends he is.
        std::int32_t relaunch = -1;
        ASSERT_GE(StepUntil(
                      [&]
                      {
                          movement.Teleport(onPad);
                          const StatusEffect::IStatusEffect* now = runner.GetStatusEffect(jumpStation);
                          if (now != nullptr && now->Data().StartTick.Raw != launchTick)
                          {
                              relaunch = now->Data().StartTick.Raw;
                              return true;
                          }
                          return false;
                      },
                      60 * 6),
                  0);
        EXPECT_GE(relaunch, buffEnd) << "not before the first launch's buff ended";
        _server->Despawn(*On<NetworkObject>(*_server, pad));
        ASSERT_GE(StepUntil([&] { return GoneEverywhere(pad); }), 0);
        movement.Teleport(onPad + Platform::Vector3(0.0f, 0.5f, 4.0f));
        ASSERT_GE(StepUntil([&] { return !runner._networkStatusEffects.ContainsKey(jumpStation); }, 60 * 5),
                  0);
    }
}

} // namespace
} // namespace Vantrel::Engine::Testing
