// The lightning beam on a host, two clients and a bot with the shipped runners: it charges at its user's
// runner, then its beam along the runner's facing is live on every peer until the end of its life, and a
// runner that stays on its line all the while is struck once, when the charge ends.

#include "tests/items/kinds/ItemKindSpawns.h"

#include "data/tables/BuffType.h"
#include "hero/movement/HeroMovementController.h"
#include "items/kinds/Lightning.h"

namespace Vantrel::Engine::Testing
{
namespace
{

using Item::Lightning;

constexpr std::int32_t kLightningItem = 20007;
constexpr float kCharge = 0.8f; // the beam's template

using LightningBeam = ItemKindSpawns;

TEST_F(LightningBeam, ItChargesThenStrikesEachRunnerOnItsLineOnceUntilItsLifeEnds)
{
    Start();
    const PlayerRef user = FirstClient();
    VTNetworkObjectController& owner = RunnerOnHost(user);
    VTNetworkObjectController& victim = RunnerOnHost(OtherThan(user).PlayerRef());
    const Platform::Net::NetworkId beam = SpawnItemEffect(kLightningItem, user);
    const Lightning& onHost = *On<Lightning>(*_server, beam);
    const Platform::Vector3 heading = onHost.NetworkData.Get().Direction;
    EXPECT_LT((heading - owner.transform().Forward()).Magnitude(), 1e-3f) << "along the runner's facing";
    const std::int32_t spawned = _server->Tick().Raw;
    const int chargeTicks = static_cast<int>(std::ceil(kCharge * static_cast<float>(_server->TickRate())));
    const float life = (*Data::DataManager::Instance().EffectData().Find(
                            (*Data::DataManager::Instance().Items().Find(kLightningItem))->EffectIds.front()))
                           ->LifeTime;
    std::int32_t struck = -1;
    bool liveEverywhere = false;
    ASSERT_GE(StepUntil(
                  [&]
                  {
                      const Lightning* now = On<Lightning>(*_server, beam);
                      if (now == nullptr)
                      {
                          return true;
                      }
                      // The victim stands on the beam's line, a few units along it.
                      const Platform::Vector3 on =
                          now->transform().Position() + heading * 5.0f - Platform::Vector3(0.0f, 1.0f, 0.0f);
                      victim.NetworkCC()->Teleport(on);
                      if (struck < 0 && victim.HasNetworkBuff(Data::BuffType::Electricity))
                      {
                          struck = _server->Tick().Raw;
                      }
                      if (struck >= 0 && _server->Tick().Raw > struck + 10 && !liveEverywhere)
                      {
                          liveEverywhere = true;
                          for (NetworkRunner* peer : Peers())
                          {
                              const Lightning* copy = On<Lightning>(*peer, beam);
                              liveEverywhere = liveEverywhere && copy != nullptr && copy->Shooting();
                          }
                          EXPECT_TRUE(liveEverywhere) << "the beam is live on every peer";
                          liveEverywhere = true;
                      }
                      EXPECT_LE(now->PlayersHit(), 1u) << "struck once, however long it stays on the line";
                      EXPECT_EQ(owner.HasNetworkBuff(Data::BuffType::Electricity), false);
                      return false;
                  },
                  static_cast<int>(life * 60.0f) + 30),
              0);
    ASSERT_GE(struck, 0) << "the runner on the line was struck";
    EXPECT_GE(struck - spawned, chargeTicks) << "not before the charge ends";
    EXPECT_LE(struck - spawned, chargeTicks + 3);
    EXPECT_TRUE(liveEverywhere);
    ASSERT_GE(StepUntil([&] { return GoneEverywhere(beam); }), 0);
}

} // namespace
} // namespace Vantrel::Engine::Testing
