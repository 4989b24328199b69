// The hammer on a host, two clients and a bot with the shipped runners: used facing -x it is turned round,
// facing +x it keeps its place at the runner; every runner in its area is hit once with the level's buffs
// and damage, its user never; every peer shows the hit visual at its first contact only.

#include "tests/items/kinds/ItemKindPeers.h"
#include "tests/items/kinds/ItemTeams.h"
#include "tests/support/match/BuffIds.h"

#include "hero/movement/HeroMovementController.h"
#include "items/kinds/Hammer.h"
#include "skills/heroes/SkillLevelValues.h"

#include <cmath>

namespace Vantrel::Engine::Testing
{
namespace
{

using namespace BuffIds;

constexpr std::int32_t kHammerItem = 20008;
constexpr const char* kHitVisual = "VP_vfx_hammer_hit";

class HammerPeers : public ItemKindPeers
{
protected:
    void SetUp() override
    {
        ItemKindPeers::SetUp();
        _teams = std::make_shared<ItemTeams>();
        Core::VT::SetTeamManager(std::static_pointer_cast<Core::ITeamManager>(_teams));
    }
    void TearDown() override
    {
        Core::VT::SetTeamManager(std::shared_ptr<Core::ITeamManager>());
        ItemKindPeers::TearDown();
    }

    // The user's runner on the ground, turned to face along x by the sign given.
    VTNetworkObjectController& Facing(float sign)
    {
        VTNetworkObjectController& user = RunnerOnHost(FirstClient());
        user.NetworkCC()->transform().SetRotation(
            Platform::Quaternion::LookRotation(Platform::Vector3(sign, 0.0f, 0.0f)));
        return user;
    }
    static const nlohmann::json* Level()
    {
        const Data::ItemData& item = **Data::DataManager::Instance().Items().Find(kHammerItem);
        return Data::DataManager::Instance().GetSkillLevelData(item.SkillID, 1);
    }

    std::shared_ptr<ItemTeams> _teams;
};

struct FacingCase
{
    const char* name;
    float facing;
    bool turned;
};

TEST_F(HammerPeers, UsedFacingMinusXItIsTurnedRoundAndFacingPlusXItKeepsItsPlace)
{
    const FacingCase cases[] = {{"facing +x", 1.0f, false}, {"facing -x", -1.0f, true}};
    Start();
    for (const FacingCase& c : cases)
    {
        SCOPED_TRACE(c.name);
        VTNetworkObjectController& user = Facing(c.facing);
        const Platform::Net::NetworkId id = SpawnItemEffect(kHammerItem, FirstClient());
        const Item::Hammer& hammer = *On<Item::Hammer>(*_server, id);
        const Platform::Transform* anchor = user.transform().Find("InterpolationRoot/Model/Root");
        ASSERT_NE(anchor, nullptr);
        ASSERT_EQ(hammer.transform().Parent(), anchor) << "it hangs at the runner's root";
        if (c.turned)
        {
            const Platform::Vector3 euler = hammer.transform().EulerAngles();
            EXPECT_NEAR(euler.x, 0.0f, 1e-3f);
            EXPECT_NEAR(euler.y, 180.0f, 1e-3f);
            EXPECT_NEAR(euler.z, 0.0f, 1e-3f);
        }
        else
        {
            // The row's placement at the root: its offset and no turn of its own.
            const Data::EffectData& row = **Data::DataManager::Instance().EffectData().Find(kHammerItem);
            EXPECT_LT((hammer.transform().LocalPosition() - row.Position).Magnitude(), 1e-4f);
            EXPECT_LT((hammer.transform().Forward() - anchor->Forward()).Magnitude(), 1e-4f);
        }
        ASSERT_GE(StepUntil([&] { return GoneEverywhere(id); }, 120), 0) << "its lifetime ends it";
    }
}

TEST_F(HammerPeers, ItHitsEveryRunnerInItsAreaOnceAndEveryPeerShowsTheHitVisualAtItsFirstContactOnly)
{
    CountVisual(kHitVisual);
    Start();
    const float damage = SkillLevelValues::Float(Level(), "target_damage");
    ASSERT_GT(damage, 0.0f);
    VTNetworkObjectController& user = Facing(1.0f);
    ASSERT_GE(StepUntil([&] { return user.IsGrounded(); }), 0);
    std::vector<VTNetworkObjectController*> victims;
    for (IAgent* agent : AgentManager::AllAgents())
    {
        if (agent->PlayerRef() != FirstClient())
        {
            victims.push_back(&RunnerOnHost(agent->PlayerRef()));
        }
    }
    ASSERT_EQ(victims.size(), 3u);
    std::vector<float> hp;
    for (VTNetworkObjectController* victim : victims)
    {
        hp.push_back(victim->CurrentHp());
    }
    const float userHp = user.CurrentHp();
    Facing(1.0f);
    const Platform::Net::NetworkId id = SpawnItemEffect(kHammerItem, FirstClient());
    // Three runners in the blow's area, which stands the row's x ahead of the user, clear of the user and of
    // each other: one on each side of its middle, one on top.
    const Data::EffectData& row = **Data::DataManager::Instance().EffectData().Find(kHammerItem);
    const Platform::Vector3 blow =
        user.transform().Position() + Platform::Vector3(row.Position.x, 0.0f, 0.0f);
    const Platform::Vector3 places[] = {blow + Platform::Vector3(-0.2f, 0.0f, 0.0f),
                                        blow + Platform::Vector3(1.0f, 0.0f, 0.0f),
                                        blow + Platform::Vector3(0.0f, 2.1f, 0.0f)};
    for (std::size_t i = 0; i < victims.size(); ++i)
    {
        victims[i]->NetworkCC()->Teleport(places[i]);
    }
    ASSERT_GE(StepUntil(
                  [&]
                  {
                      for (NetworkRunner* peer : Peers())
                      {
                          const auto* copy = On<Item::Hammer>(*peer, id);
                          if (copy == nullptr || !copy->HitShown())
                          {
                              return false;
                          }
                      }
                      return true;
                  },
                  20),
              0)
        << "every peer sees a contact";
    ASSERT_GE(StepUntil([&] { return GoneEverywhere(id); }, 120), 0) << "its lifetime ends it";
    EXPECT_EQ(ShownVisuals(kHitVisual), static_cast<int>(Peers().size()))
        << "one hit visual on each peer, at its first contact, however many runners it touches";
    for (std::size_t i = 0; i < victims.size(); ++i)
    {
        SCOPED_TRACE(i);
        EXPECT_FLOAT_EQ(victims[i]->CurrentHp(), hp[i] - damage) << "each runner is hit once";
    }
    EXPECT_FLOAT_EQ(user.CurrentHp(), userHp) << "its user never";
    ASSERT_GE(StepUntil(
                  [&]
                  {
                      for (VTNetworkObjectController* victim : victims)
                      {
                          if (!BuffEverywhere(*victim, kStun, true))
                          {
                              return false;
                          }
                      }
                      return true;
                  },
                  30),
              0)
        << "every peer sees each runner stunned";
}

} // namespace
} // namespace Vantrel::Engine::Testing
