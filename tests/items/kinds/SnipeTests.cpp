// The sniper shot on a host, two clients and a bot with the shipped runners: it picks the best-placed runner
// other than its user that can be targeted (an unranked one before the leader, a hidden one passed over);
// every peer with a main camera shows the crosshair over that runner until the effect ends; after its delay,
// or at its life's end when that comes first, every runner inside its box at the target's head gets the
// level's buffs and damage; a target that died is not shot, and no target ends it at once.

#include "tests/items/kinds/ItemKindSpawns.h"
#include "tests/support/match/BuffIds.h"

#include "data/tables/BuffType.h"
#include "data/tables/EffectUIData.h"
#include "items/kinds/Snipe.h"
#include "match/core/session/players/IPlayer.h"
#include "match/core/session/players/PlayerManager.h"
#include "match/core/session/pools/PoolManager.h"
#include "platform/engine/PrefabRegistry.h"
#include "platform/render/Camera.h"
#include "ui/hud/SnipeCrosshairEffectUI.h"

#include <map>

namespace Vantrel::Engine::Testing
{
namespace
{

using namespace BuffIds;

using Item::Snipe;

constexpr std::int32_t kSnipeItem = 20006;
// Added: the sniper's row ending before its shot delay (1.5 s).
constexpr int kShortLivedRow = 29006;

class SnipePeers : public ItemKindSpawns
{
protected:
    void Rank(const IAgent& agent, std::uint8_t rank)
    {
        IPlayer* player = PlayerManager::Get(agent.PlayerRef());
        ASSERT_NE(player, nullptr);
        player->SetLastRank(rank);
    }
    // The registry's runners: the user first, then the others in the registry's order.
    std::vector<IAgent*> UserFirst(PlayerRef user) const
    {
        std::vector<IAgent*> agents{&Agent(user)};
        for (IAgent* agent : AgentManager::AllAgents())
        {
            if (agent->PlayerRef() != user)
            {
                agents.push_back(agent);
            }
        }
        return agents;
    }
    static IAgent& Agent(PlayerRef player) { return *AgentManager::Get(player); }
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
    void MainCamera()
    {
        Platform::GameObject& eye = Platform::GameObject::Create("Main Camera");
        eye.SetTag(Platform::Camera::kMainCameraTag);
        eye.AddComponent<Platform::Camera>();
        const std::string path = CrosshairPath();
        if (!PoolManager::Instance().Exist(path))
        {
            // The shipped crosshair, as the match scene pools it.
            Platform::GameObject* widget = Platform::PrefabRegistry::Instantiate(path);
            ASSERT_NE(widget, nullptr) << path;
            widget->SetActive(false);
            PoolManager::Instance().MakePool(path, nullptr, *widget, 4);
        }
    }
    static std::string CrosshairPath()
    {
        const Data::DataManager& data = Data::DataManager::Instance();
        const Data::EffectData& row =
            **data.EffectData().Find((*data.Items().Find(kSnipeItem))->EffectIds.front());
        return (*data.EffectUIData().Find(row.StartUIEffectId))->Path;
    }
};

struct TargetCase
{
    const char* name;
    std::vector<std::uint8_t> ranks; // the user's, then the others'
    std::vector<std::size_t> hidden; // indices as in ranks
    int target;                      // index as in ranks, or -1 for none
};

TEST_F(SnipePeers, ItTargetsTheBestPlacedRunnerOtherThanItsUserThatCanBeTargeted)
{
    const TargetCase cases[] = {
        {"its user leads: the second", {1, 2, 3, 4}, {}, 1},
        {"its user second: the leader", {2, 3, 1, 4}, {}, 2},
        {"the second hidden: the third", {1, 2, 3, 4}, {1}, 2},
        {"an unranked runner before the leader", {2, 1, 0, 3}, {}, 2},
        {"all others hidden: none, and it ends without a shot", {1, 2, 3, 4}, {1, 2, 3}, -1},
    };
    Start();
    const PlayerRef user = FirstClient();
    const std::vector<IAgent*> agents = UserFirst(user);
    ASSERT_EQ(agents.size(), 4u);
    for (const TargetCase& c : cases)
    {
        SCOPED_TRACE(c.name);
        for (std::size_t i = 0; i < agents.size(); ++i)
        {
            Rank(*agents[i], c.ranks[i]);
        }
        for (std::size_t i : c.hidden)
        {
            VTNetworkObjectController& runner = RunnerOnHost(agents[i]->PlayerRef());
            runner.ApplyEffects({Buff(runner, kStealth, 1.0f)});
        }
        const Platform::Net::NetworkId shot = SpawnItemEffect(kSnipeItem, user);
        const Snipe* onHost = On<Snipe>(*_server, shot);
        ASSERT_NE(onHost, nullptr);
        if (c.target < 0)
        {
            EXPECT_FALSE(onHost->TargetPlayerRef.Get().IsRealPlayer());
            EXPECT_EQ(onHost->Target(), nullptr);
            ASSERT_GE(StepUntil([&] { return GoneEverywhere(shot); }, 10), 0) << "ended at once";
        }
        else
        {
            const PlayerRef expected = agents[static_cast<std::size_t>(c.target)]->PlayerRef();
            EXPECT_EQ(onHost->TargetPlayerRef.Get(), expected);
            ASSERT_GE(StepUntil([&] { return OnEveryPeer<Snipe>(shot); }), 0);
            for (NetworkRunner* peer : Peers())
            {
                const Snipe& copy = *On<Snipe>(*peer, shot);
                ASSERT_NE(copy.Target(), nullptr) << "every peer knows the target";
                EXPECT_EQ(copy.Target()->PlayerRef(), expected);
            }
            _server->Despawn(*On<NetworkObject>(*_server, shot));
            ASSERT_GE(StepUntil([&] { return GoneEverywhere(shot); }), 0);
        }
        ASSERT_GE(StepUntil([&] { return !AnyHidden(); }, 60 * 3), 0);
    }
}

TEST_F(SnipePeers, EveryPeerWithACameraShowsTheCrosshairOverTheTargetUntilTheEffectEndsAndThenItsHit)
{
    CountVisual("VP_vfx_snipe_hit");
    Start();
    const PlayerRef user = FirstClient();
    const IAgent& target = OtherThan(user);
    Rank(Agent(user), 2);
    Rank(target, 1);
    // Without a camera no peer has a screen to show it on.
    const Platform::Net::NetworkId blind = SpawnItemEffect(kSnipeItem, user);
    ASSERT_GE(StepUntil([&] { return OnEveryPeer<Snipe>(blind); }), 0);
    for (NetworkRunner* peer : Peers())
    {
        EXPECT_EQ(On<Snipe>(*peer, blind)->Crosshair(), nullptr);
    }
    ASSERT_GE(StepUntil([&] { return GoneEverywhere(blind); }, 60 * 3), 0);
    EXPECT_EQ(ShownVisuals("VP_vfx_snipe_hit"), 0) << "nor its hit";

    MainCamera();
    const Platform::Net::NetworkId shot = SpawnItemEffect(kSnipeItem, user);
    ASSERT_GE(StepUntil([&] { return OnEveryPeer<Snipe>(shot); }), 0);
    std::vector<const Platform::GameObject*> shown;
    for (NetworkRunner* peer : Peers())
    {
        const Platform::GameObject* widget = On<Snipe>(*peer, shot)->Crosshair();
        ASSERT_NE(widget, nullptr);
        EXPECT_TRUE(widget->ActiveSelf());
        const auto* crosshair = widget->GetComponent<UI::SnipeCrosshairEffectUI>();
        ASSERT_NE(crosshair, nullptr);
        EXPECT_NE(crosshair->EffectUIData(), nullptr);
        // Over this peer's copy of the target.
        const IAgent* copy = On<Snipe>(*peer, shot)->Target();
        ASSERT_NE(copy, nullptr);
        EXPECT_EQ(crosshair->Target(), copy);
        shown.push_back(widget);
    }
    ASSERT_GE(StepUntil([&] { return GoneEverywhere(shot); }, 60 * 3), 0) << "it ends by itself";
    for (const Platform::GameObject* widget : shown)
    {
        EXPECT_FALSE(widget->ActiveSelf()) << "hidden and given back at the end";
    }
    EXPECT_EQ(ShownVisuals("VP_vfx_snipe_hit"), static_cast<int>(Peers().size())) << "the hit, on every peer";
}

struct ShotCase
{
    const char* name;
    bool shortLife;   // the effect's life ends before its delay
    bool secondInBox; // another runner stands at the target's head
    bool targetDies;  // the target dies during the delay
    bool ignoreOwner; // the row spares its user
    bool userInBox;   // the user stands at the target's head
};

TEST_F(SnipePeers, TheShotHitsEveryRunnerInItsBoxAtTheTargetsHeadUnlessTheTargetDied)
{
    const ShotCase cases[] = {
        {"after its delay: the target", false, false, false, true, false},
        {"at its life's end, before the delay: the target", true, false, false, true, false},
        {"two runners in the box: both", false, true, false, true, false},
        {"its user in the box, the row sparing him: spared", false, false, false, true, true},
        {"its user in the box, the row not sparing him: hit", false, false, false, false, true},
        {"the target died: nobody", false, false, true, true, false},
    };
    Start();
    const PlayerRef user = FirstClient();
    std::vector<IAgent*> agents = UserFirst(user);
    VTNetworkObjectController& owner = RunnerOnHost(user);
    VTNetworkObjectController& target = RunnerOnHost(agents[1]->PlayerRef());
    VTNetworkObjectController& second = RunnerOnHost(agents[2]->PlayerRef());
    Rank(*agents[0], 3);
    Rank(*agents[1], 1);
    Rank(*agents[2], 2);
    Rank(*agents[3], 4);
    const float damage = 20.0f; // "target_damage" of the content set's first level
    int row = kShortLivedRow;
    for (const ShotCase& c : cases)
    {
        SCOPED_TRACE(c.name);
        AddEffectRow(kSnipeItem, ++row,
                     [&](Data::EffectData& r)
                     {
                         r.IgnoreOwner = c.ignoreOwner;
                         if (c.shortLife)
                         {
                             r.LifeTime = 0.5f;
                         }
                     });
        // The target stands apart; the others beside it or far off.
        const Platform::Vector3 spot = target.transform().Position();
        second.NetworkCC()->Teleport(spot + Platform::Vector3(c.secondInBox ? 0.2f : 12.0f, 0.0f, 0.0f));
        owner.NetworkCC()->Teleport(spot + Platform::Vector3(c.userInBox ? -0.2f : -12.0f, 0.0f, 0.0f));
        Step();
        const float before[] = {target.CurrentHp(), second.CurrentHp(), owner.CurrentHp()};
        const std::int32_t spawnedAt = _server->Tick().Raw;
        const Platform::Net::NetworkId shot = SpawnItemEffect(kSnipeItem, user, 1, row);
        ASSERT_EQ(On<Snipe>(*_server, shot)->TargetPlayerRef.Get(), target.PlayerRef());
        EXPECT_EQ(On<Snipe>(*_server, shot)->CachedBuffs().count(kStun), 1u);
        if (c.targetDies)
        {
            Step(10);
            target.OnDead();
        }
        ASSERT_GE(StepUntil([&] { return GoneEverywhere(shot); }, 60 * 3), 0);
        const int lived = _server->Tick().Raw - spawnedAt;
        const int delayTicks = static_cast<int>(std::ceil((c.shortLife ? 0.5f : 1.5f) * _server->TickRate()));
        if (c.targetDies)
        {
            EXPECT_LT(lived, delayTicks) << "it ends as soon as its target is dead";
        }
        else
        {
            EXPECT_GE(lived, delayTicks);
        }
        const bool targetHit = !c.targetDies;
        const bool secondHit = targetHit && c.secondInBox;
        const bool ownerHit = targetHit && c.userInBox && !c.ignoreOwner;
        // A dead runner leaves the race: its runner is gone.
        EXPECT_EQ(!c.targetDies && target.HasNetworkBuff(Data::BuffType::Stun), targetHit);
        EXPECT_EQ(second.HasNetworkBuff(Data::BuffType::Stun), secondHit);
        EXPECT_EQ(owner.HasNetworkBuff(Data::BuffType::Stun), ownerHit);
        if (c.targetDies)
        {
            break; // the last case: the dead runner stays down
        }
        EXPECT_GE(before[0] - target.CurrentHp(), damage - 1e-3f) << "once per collider of it in the box";
        EXPECT_EQ(before[1] - second.CurrentHp() > damage - 1e-3f, secondHit);
        EXPECT_EQ(before[2] - owner.CurrentHp() > damage - 1e-3f, ownerHit);
        // Every runner free of the stun, and as sound as before, for the next case.
        VTNetworkObjectController* runners[] = {&target, &second, &owner};
        for (std::size_t i = 0; i < 3; ++i)
        {
            runners[i]->SetCurrentHp(before[i]);
            ASSERT_GE(StepUntil([&] { return BuffEverywhere(*runners[i], kStun, false); }, 60 * 4), 0);
        }
    }
}

// The target's runner leaves during the delay (despawned and destroyed): no copy of the shot reads it from
// then on, and the shot ends unshot on every peer.
TEST_F(SnipePeers, AShotWhoseTargetsRunnerIsDespawnedDuringItsDelayForgetsItOnEveryPeerAndEndsUnshot)
{
    Start();
    const PlayerRef user = FirstClient();
    std::vector<IAgent*> agents = UserFirst(user);
    for (std::size_t i = 0; i < agents.size(); ++i)
    {
        Rank(*agents[i], static_cast<std::uint8_t>(i == 0 ? 2 : i == 1 ? 1 : i + 1));
    }
    VTNetworkObjectController& target = RunnerOnHost(agents[1]->PlayerRef());
    const Platform::Net::NetworkId runnerId = target.Object()->Id();
    const Platform::Net::NetworkId shot = SpawnItemEffect(kSnipeItem, user);
    ASSERT_GE(StepUntil([&] { return OnEveryPeer<Snipe>(shot); }), 0);
    // The peer whose copy of the runner each peer's shot holds.
    std::map<NetworkRunner*, NetworkRunner*> heldOn;
    for (NetworkRunner* peer : Peers())
    {
        const auto* held = dynamic_cast<const VTNetworkObjectController*>(On<Snipe>(*peer, shot)->Target());
        ASSERT_NE(held, nullptr);
        ASSERT_EQ(held->Object()->Id(), runnerId);
        heldOn[peer] = held->Runner();
    }
    Step(10);
    _server->Despawn(*target.Object());
    int forgotten = 0;
    ASSERT_GE(StepUntil(
                  [&]
                  {
                      for (NetworkRunner* peer : Peers())
                      {
                          const Snipe* copy = On<Snipe>(*peer, shot);
                          if (copy != nullptr &&
                              On<VTNetworkObjectController>(*heldOn[peer], runnerId) == nullptr)
                          {
                              EXPECT_EQ(copy->Target(), nullptr) << "the copy of the runner it held is gone";
                              EXPECT_FALSE(copy->IsTargetValid());
                              ++forgotten;
                          }
                      }
                      return GoneEverywhere(shot);
                  },
                  60 * 3),
              0);
    EXPECT_GT(forgotten, 0);
    for (IAgent* agent : AgentManager::AllAgents())
    {
        EXPECT_FALSE(RunnerOnHost(agent->PlayerRef()).HasNetworkBuff(Data::BuffType::Stun)) << "nobody shot";
    }
}

} // namespace
} // namespace Vantrel::Engine::Testing
