// The bola on a host, two clients and a bot with the shipped runners: for its first 0.05 s it neither moves
// nor meets anything; then it flies straight at its level's speed without gravity on every peer; the first
// runner it touches gets the level's buffs and damage once and a peer that sees the contact stops it there at
// once; the ground ends it right after its delay; an end by a hit shows the
// end visual on every peer, an end by its lifetime none.

#include "tests/items/kinds/ItemKindSpawns.h"
#include "tests/items/kinds/ItemTeams.h"
#include "tests/support/match/BuffIds.h"

#include "hero/movement/HeroMovementController.h"
#include "items/kinds/Bola.h"
#include "skills/heroes/SkillLevelValues.h"

#include <cmath>
#include <map>

namespace Vantrel::Engine::Testing
{
namespace
{

using namespace BuffIds;

constexpr std::int32_t kBolaItem = 20009;
constexpr const char* kEndVisual = "VP_vfx_bola_hit";

class BolaPeers : public ItemKindSpawns
{
protected:
    void SetUp() override
    {
        ItemKindSpawns::SetUp();
        _teams = std::make_shared<ItemTeams>();
        Core::VT::SetTeamManager(std::static_pointer_cast<Core::ITeamManager>(_teams));
        CountVisual(kEndVisual);
    }
    void TearDown() override
    {
        Core::VT::SetTeamManager(std::shared_ptr<Core::ITeamManager>());
        ItemKindSpawns::TearDown();
    }

    // The second client's runner standing alone: every other runner moved away along x.
    VTNetworkObjectController& LoneVictim()
    {
        VTNetworkObjectController& victim = RunnerOnHost(_clients.back()->LocalPlayer());
        const Platform::Vector3 at = victim.transform().Position();
        float x = 30.0f;
        for (IAgent* agent : AgentManager::AllAgents())
        {
            if (agent->PlayerRef() != victim.PlayerRef())
            {
                RunnerOnHost(agent->PlayerRef()).NetworkCC()->Teleport(at + Platform::Vector3(x, 0.0f, 0.0f));
                x += 6.0f;
            }
        }
        EXPECT_GE(StepUntil([&] { return victim.IsGrounded(); }), 0);
        return victim;
    }
    // A bola of the content set's row whose body starts at the point.
    Platform::Net::NetworkId ThrowFrom(const Platform::Vector3& body, float angle = 0.0f)
    {
        const Data::EffectData& row = **Data::DataManager::Instance().EffectData().Find(kBolaItem);
        return SpawnAt(kBolaItem, FirstClient(), body - row.Position, 1, 0, angle);
    }
    static const nlohmann::json* Level()
    {
        const Data::ItemData& item = **Data::DataManager::Instance().Items().Find(kBolaItem);
        return Data::DataManager::Instance().GetSkillLevelData(item.SkillID, 1);
    }

    std::shared_ptr<ItemTeams> _teams;
};

TEST_F(BolaPeers, ARunnerItTouchesIsHitOnceAfterTheDelayAndAPeerThatSeesTheContactStopsItThere)
{
    Start();
    const float damage = SkillLevelValues::Float(Level(), "target_damage");
    ASSERT_GT(damage, 0.0f);
    VTNetworkObjectController& victim = LoneVictim();
    const float hp = victim.CurrentHp();
    const Platform::Net::NetworkId id =
        ThrowFrom(victim.transform().Position() + Platform::Vector3(0.0f, 1.0f, 0.0f));
    const Bola& onHost = *On<Bola>(*_server, id);
    const Platform::Vector3 start = onHost.transform().Position();
    const std::int32_t activation = onHost.ActivationDelayTimer.Get().TargetTick().Raw;
    ASSERT_GT(activation, _server->Tick().Raw);

    // Until its delay has passed it neither moves nor hits the runner it starts in.
    ASSERT_GE(StepUntil(
                  [&]
                  {
                      const Bola* live = On<Bola>(*_server, id);
                      if (live == nullptr || _server->Tick().Raw >= activation - 1)
                      {
                          return true;
                      }
                      EXPECT_LT((live->transform().Position() - start).Magnitude(), 1e-5f);
                      EXPECT_FALSE(live->StoppedHere());
                      return false;
                  }),
              0);
    ASSERT_NE(On<Bola>(*_server, id), nullptr);
    EXPECT_FLOAT_EQ(victim.CurrentHp(), hp) << "nothing during the delay";

    // Each peer's copy: where it stood when it first saw the contact.
    std::map<NetworkRunner*, Platform::Vector3> stoppedAt;
    ASSERT_GE(StepUntil(
                  [&]
                  {
                      for (NetworkRunner* peer : Peers())
                      {
                          const Bola* copy = On<Bola>(*peer, id);
                          if (copy == nullptr || !copy->StoppedHere())
                          {
                              continue;
                          }
                          if (!stoppedAt.contains(peer))
                          {
                              stoppedAt[peer] = copy->transform().Position();
                          }
                          EXPECT_LT((copy->transform().Position() - stoppedAt[peer]).Magnitude(), 1e-5f)
                              << "a stopped copy moves no further";
                      }
                      return GoneEverywhere(id);
                  },
                  120),
              0);
    // Only the host's runners take part in this process's physics, and a client's copy follows the host's
    // record, so here the host sees every contact first; a client that sees it too stops there as well.
    ASSERT_TRUE(stoppedAt.contains(_server)) << "the host stops it at the runner";
    EXPECT_LT((stoppedAt[_server] - start).Magnitude(), 1.0f);
    EXPECT_FLOAT_EQ(victim.CurrentHp(), hp - damage) << "hit once";
    ASSERT_GE(StepUntil([&] { return BuffEverywhere(victim, kShackle, true); }, 30), 0);
    // A loaded peer may show its end visual a few ticks after the others.
    const int peers = static_cast<int>(Peers().size());
    EXPECT_GE(StepUntil([&] { return TimesShown(kEndVisual) >= peers; }, 60), 0);
    EXPECT_EQ(TimesShown(kEndVisual), peers) << "the end visual on every peer, once";
}

struct EndCase
{
    const char* name;
    // Thrown from inside the ground (else high in the air, upwards).
    bool inGround;
    bool endVisual;
};

TEST_F(BolaPeers, TheGroundEndsItRightAfterItsDelayAndInTheAirItFliesStraightUntilItsLifeEnds)
{
    const EndCase cases[] = {{"inside the ground", true, true}, {"in the air", false, false}};
    Start();
    const float speed = SkillLevelValues::Float(Level(), "move_speed");
    ASSERT_GT(speed, 0.0f);
    VTNetworkObjectController& victim = LoneVictim();
    const Platform::Vector3 feet = victim.transform().Position();
    // The runner stands far off: nothing but the ground or the air meets the bola.
    victim.NetworkCC()->Teleport(feet + Platform::Vector3(-12.0f, 0.0f, 0.0f));
    Step(5);
    int shown = 0;
    for (const EndCase& c : cases)
    {
        SCOPED_TRACE(c.name);
        const Platform::Vector3 body = c.inGround ? feet - Platform::Vector3(0.0f, 0.5f, 0.0f)
                                                  : feet + Platform::Vector3(0.0f, 40.0f, 0.0f);
        const std::int32_t from = _server->Tick().Raw;
        const Platform::Net::NetworkId id = ThrowFrom(body, c.inGround ? 0.0f : 90.0f);
        const std::int32_t activation = On<Bola>(*_server, id)->ActivationDelayTimer.Get().TargetTick().Raw;
        std::int32_t gone = 0;
        bool checkedFlight = false;
        ASSERT_GE(StepUntil(
                      [&]
                      {
                          const Bola* live = On<Bola>(*_server, id);
                          if (live == nullptr)
                          {
                              gone = _server->Tick().Raw;
                              return true;
                          }
                          if (!c.inGround && !checkedFlight && OnEveryPeer<Bola>(id) &&
                              _server->Tick().Raw > activation + 20)
                          {
                              checkedFlight = true;
                              EXPECT_NEAR(live->NetworkData.Get().InitialSpeed.y, speed, 1e-3f);
                              EXPECT_NEAR(live->NetworkData.Get().InitialSpeed.x, 0.0f, 1e-3f);
                              for (NetworkRunner* peer : Peers())
                              {
                                  const Bola& copy = *On<Bola>(*peer, id);
                                  const Platform::Vector3 moved = copy.transform().Position() - body;
                                  EXPECT_GT(moved.y, 1.0f) << "it flies on every peer";
                                  EXPECT_LT(std::abs(moved.x) + std::abs(moved.z), 1e-3f) << "straight up";
                                  EXPECT_FALSE(copy.StoppedHere());
                              }
                          }
                          return false;
                      },
                      60 * 5),
                  0);
        const Data::EffectData& row = **Data::DataManager::Instance().EffectData().Find(kBolaItem);
        if (c.inGround)
        {
            EXPECT_LE(gone, activation + 2) << "the first physics step after the delay ends it";
        }
        else
        {
            EXPECT_TRUE(checkedFlight);
            EXPECT_GE(static_cast<float>(gone - from) * _server->DeltaTime(), row.LifeTime - 0.05f)
                << "only its lifetime ends it";
        }
        ASSERT_GE(StepUntil([&] { return GoneEverywhere(id); }, 60), 0);
        shown += c.endVisual ? static_cast<int>(Peers().size()) : 0;
        // A slow peer may show its end visual a few frames after its copy went.
        EXPECT_GE(StepUntil([&] { return TimesShown(kEndVisual) >= shown; }, 60), 0);
        EXPECT_EQ(TimesShown(kEndVisual), shown);
    }
}

} // namespace
} // namespace Vantrel::Engine::Testing
