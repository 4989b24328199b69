// The fire ball's blast on a host, two clients and a bot with the shipped runners: the fire ball leaves it
// where it ended; it stays for its lifetime and gives an opposing runner inside its level's buffs and damage
// once, every peer seeing them; a runner already under one of its buffs takes nothing of it, now or later; a
// teammate inside boosts the user once for every accepted contact, every 0.25 s.

#include "tests/items/kinds/ItemKindSpawns.h"
#include "tests/items/kinds/ItemLevelRecords.h"
#include "tests/items/kinds/ItemTeams.h"
#include "tests/support/match/BuffIds.h"

#include "hero/movement/HeroMovementController.h"
#include "items/kinds/FireBallCollisionEffect.h"
#include "items/kinds/FireBallThrowingEffect.h"
#include "skills/heroes/SkillBuffList.h"
#include "skills/heroes/SkillLevelValues.h"

#include <algorithm>
#include <cmath>

namespace Vantrel::Engine::Testing
{
namespace
{

using namespace BuffIds;

constexpr std::int32_t kFireBallItem = 20003;
constexpr int kBlastRow = 20032;
// The blast with friendly contacts let through (the content set's row ignores them).
constexpr int kFriendlyBlastRow = 29321;
// A level of the fire ball's skill whose blast slows, then stuns.
constexpr int kTwoBuffLevel = 31;
constexpr float kTwoBuffDamage = 7.0f;

class FireBallBlast : public ItemKindSpawns
{
protected:
    void SetUp() override
    {
        ItemKindSpawns::SetUp();
        _teams = std::make_shared<ItemTeams>();
        Core::VT::SetTeamManager(std::static_pointer_cast<Core::ITeamManager>(_teams));
        AddItemLevels(
            kFireBallItem,
            {{{"level", kTwoBuffLevel},
              {"target_damage", kTwoBuffDamage},
              {"buffs",
               {{{"buff_id", kSlow}, {"buff_duration", 1}}, {{"buff_id", kStun}, {"buff_duration", 1}}}}}});
        AddEffectRow(kBlastRow, kFriendlyBlastRow, [](Data::EffectData& row) { row.IgnoreOwner = false; });
    }
    void TearDown() override
    {
        Core::VT::SetTeamManager(std::shared_ptr<Core::ITeamManager>());
        ItemKindSpawns::TearDown();
    }

    // The user's runner and every runner but the one at `at` moved away from it, apart from each other.
    void ClearAround(const Platform::Vector3& at, PlayerRef stays)
    {
        float x = 30.0f;
        for (IAgent* agent : AgentManager::AllAgents())
        {
            if (agent->PlayerRef() != stays)
            {
                RunnerOnHost(agent->PlayerRef()).NetworkCC()->Teleport(at + Platform::Vector3(x, 0.0f, 0.0f));
                x += 6.0f;
            }
        }
    }
    // A runner that is neither the user nor the host's bot: the second client's.
    VTNetworkObjectController& Victim() { return RunnerOnHost(_clients.back()->LocalPlayer()); }
    // The level's values of the fire ball at level 1.
    static const nlohmann::json* Level()
    {
        const Data::ItemData& item = **Data::DataManager::Instance().Items().Find(kFireBallItem);
        return Data::DataManager::Instance().GetSkillLevelData(item.SkillID, 1);
    }
    bool HpEverywhere(const VTNetworkObjectController& onHost, float hp)
    {
        for (NetworkRunner* peer : Peers())
        {
            const auto* copy = On<VTNetworkObjectController>(*peer, onHost.NetworkId());
            if (copy == nullptr || std::abs(copy->CurrentHp() - hp) > 1e-3f)
            {
                return false;
            }
        }
        return true;
    }

    std::shared_ptr<ItemTeams> _teams;
};

TEST_F(FireBallBlast, TheFireBallLeavesItWhereItEndedAndEveryPeerSeesTheRunnerItHit)
{
    Start();
    VTNetworkObjectController& victim = Victim();
    ClearAround(victim.transform().Position(), victim.PlayerRef());
    ASSERT_GE(StepUntil([&] { return victim.IsGrounded(); }), 0);
    const Platform::Vector3 at = victim.transform().Position();
    const float damage = SkillLevelValues::Float(Level(), "target_damage");
    ASSERT_GT(damage, 0.0f);
    const float hp = victim.CurrentHp();
    // Thrown from the runner's middle: the row's offset taken back.
    const Data::EffectData& ballRow = **Data::DataManager::Instance().EffectData().Find(kFireBallItem);
    const Platform::Net::NetworkId ball =
        SpawnAt(kFireBallItem, FirstClient(), at + Platform::Vector3(0.0f, 1.0f, 0.0f) - ballRow.Position, 1);
    ASSERT_GE(StepUntil([&] { return GoneEverywhere(ball); }, 60), 0)
        << "the runner ends the ball, long before its life would";
    std::vector<FireBallCollisionEffect*> blasts;
    for (FireBallCollisionEffect* blast : Platform::Object::FindObjectsOfType<FireBallCollisionEffect>())
    {
        if (blast->Runner() == _server && blast->HasState())
        {
            blasts.push_back(blast);
        }
    }
    ASSERT_EQ(blasts.size(), 1u) << "one blast, on the host";
    const Platform::Net::NetworkId blast = blasts.front()->Object()->Id();
    EXPECT_EQ(blasts.front()->NetworkData.Get().EffectDataId, kBlastRow);
    ASSERT_GE(StepUntil([&] { return OnEveryPeer<FireBallCollisionEffect>(blast); }), 0);
    ASSERT_GE(StepUntil([&]
                        { return BuffEverywhere(victim, kStun, true) && HpEverywhere(victim, hp - damage); },
                        60),
              0)
        << "stunned and harmed on every peer";
    // It stays for its lifetime (2 s) and harms the runner inside only once.
    ASSERT_GE(StepUntil([&] { return GoneEverywhere(blast); }, 60 * 3), 0);
    EXPECT_FLOAT_EQ(victim.CurrentHp(), hp - damage);
}

TEST_F(FireBallBlast, AFireBallThrownIntoTheGroundLeavesTheBlastWhereItStruck)
{
    Start();
    VTNetworkObjectController& victim = Victim();
    ClearAround(victim.transform().Position(), victim.PlayerRef());
    ASSERT_GE(StepUntil([&] { return victim.IsGrounded(); }), 0);
    const Platform::Vector3 feet = victim.transform().Position();
    victim.NetworkCC()->Teleport(feet + Platform::Vector3(-12.0f, 0.0f, 0.0f));
    Step(5);
    const Data::EffectData& ballRow = **Data::DataManager::Instance().EffectData().Find(kFireBallItem);
    const Platform::Vector3 body = feet - Platform::Vector3(0.0f, 0.5f, 0.0f);
    const Platform::Net::NetworkId ball = SpawnAt(kFireBallItem, FirstClient(), body - ballRow.Position, 1);
    ASSERT_GE(StepUntil([&] { return On<FireBallThrowingEffect>(*_server, ball) == nullptr; }, 10), 0)
        << "the ground ends it at once";
    std::vector<FireBallCollisionEffect*> blasts;
    for (FireBallCollisionEffect* blast : Platform::Object::FindObjectsOfType<FireBallCollisionEffect>())
    {
        if (blast->Runner() == _server && blast->HasState())
        {
            blasts.push_back(blast);
        }
    }
    ASSERT_EQ(blasts.size(), 1u);
    // Within the few ticks of flight before the ground's contact (its life would carry it some 40 units).
    EXPECT_LT((blasts.front()->transform().Position() - body).Magnitude(), 2.0f);
    const Platform::Net::NetworkId blast = blasts.front()->Object()->Id();
    ASSERT_GE(StepUntil([&] { return GoneEverywhere(blast); }, 60 * 3), 0);
}

struct BlastContactCase
{
    const char* name;
    // The runner at the blast is the user's teammate.
    bool teammate;
    // Seconds of the blast's second buff (the stun) the runner already carries (0: none).
    float carrying;
    bool harmed;
};

TEST_F(FireBallBlast, EachRunnerInsideIsHitOnceUnlessAlreadyUnderItsBuffAndATeammateBoostsTheUser)
{
    const BlastContactCase cases[] = {
        {"an opponent", false, 0.0f, true},
        {"an opponent already stunned, whose stun ends while the blast stays: not even slowed", false, 0.5f,
         false},
        {"a teammate", true, 0.0f, false},
    };
    Start();
    VTNetworkObjectController& victim = Victim();
    ClearAround(victim.transform().Position(), victim.PlayerRef());
    ASSERT_GE(StepUntil([&] { return victim.IsGrounded(); }), 0);
    for (const BlastContactCase& c : cases)
    {
        SCOPED_TRACE(c.name);
        ASSERT_GE(
            StepUntil(
                [&] { return BuffEverywhere(victim, kStun, false) && BuffEverywhere(victim, kSlow, false); },
                60 * 3),
            0);
        _teams->friends.clear();
        if (c.teammate)
        {
            _teams->friends.emplace_back(FirstClient(), victim.PlayerRef());
        }
        if (c.carrying > 0.0f)
        {
            victim.ApplyEffects({Buff(victim, kStun, c.carrying)});
            ASSERT_TRUE(victim.HasStatusEffect(kStun));
        }
        const float hp = victim.CurrentHp();
        const Platform::Net::NetworkId blast =
            SpawnAt(kFireBallItem, FirstClient(), victim.transform().Position(), kTwoBuffLevel,
                    c.teammate ? kFriendlyBlastRow : kBlastRow);
        ASSERT_GE(StepUntil([&] { return OnEveryPeer<FireBallCollisionEffect>(blast); }), 0);
        bool slowedEverywhere = false;
        int firstBoostTick = -1;
        int lastSeenTick = -1;
        int boosts = 0;
        std::size_t colliders = 0;
        ASSERT_GE(StepUntil(
                      [&]
                      {
                          const auto* live = On<FireBallCollisionEffect>(*_server, blast);
                          if (live == nullptr)
                          {
                              return true;
                          }
                          if (live->FriendlyBoosts() > 0 && firstBoostTick < 0)
                          {
                              firstBoostTick = _server->Tick().Raw;
                          }
                          lastSeenTick = _server->Tick().Raw;
                          boosts = live->FriendlyBoosts();
                          colliders = std::max(colliders, live->TickCollisionCount());
                          slowedEverywhere = slowedEverywhere || BuffEverywhere(victim, kSlow, true);
                          EXPECT_EQ(victim.HasStatusEffect(kSlow) && !c.harmed, false) << "never slowed";
                          return false;
                      },
                      60 * 3),
                  0)
            << "its lifetime ends it";

        EXPECT_FLOAT_EQ(victim.CurrentHp(), c.harmed ? hp - kTwoBuffDamage : hp);
        EXPECT_EQ(slowedEverywhere, c.harmed) << "both buffs, seen on every peer, or none";
        EXPECT_TRUE(HpEverywhere(victim, victim.CurrentHp()));
        if (c.teammate)
        {
            // Each of the teammate's colliders inside is accepted again 0.25 s (15 ticks) after its last
            // contact, while he stays.
            ASSERT_GT(firstBoostTick, 0);
            ASSERT_GE(colliders, 1u);
            const int ticks = lastSeenTick - firstBoostTick;
            ASSERT_GT(ticks, 60);
            const int k = static_cast<int>(colliders);
            EXPECT_GE(boosts, k * (1 + ticks / 16));
            EXPECT_LE(boosts, k * (2 + ticks / 15));
            EXPECT_FALSE(victim.HasStatusEffect(kStun)) << "a teammate is never hit";
        }
        else
        {
            EXPECT_EQ(boosts, 0);
        }
    }
}

} // namespace
} // namespace Vantrel::Engine::Testing
