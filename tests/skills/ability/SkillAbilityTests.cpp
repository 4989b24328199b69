/*
 * Follows a skill from SkillAbility::Use through the queue of AnimationEventHandler to the network
 * effects it spawns, on a host and on the client that controls the runner. Without an animation
 * the effect rows go to the handler at once; with one, the ability keeps them and releases one for
 * each RenderProcessAbility call. Ability, handler and model must be linked by Prepare on both
 * peers before a skill is used. Both peers live in one process, so effects are counted by the
 * runner they belong to.
 */
#include "data/tables/AnimationDataAsset.h"
#include "framework/core/INetworkObjectPoolManager.h"
#include "skills/AnimationEventHandler.h"
#include "skills/SkillAbility.h"
#include "skills/effect/VTNetworkEffect.h"
#include "tests/hero/agent/AgentTestSupport.h"

#include <map>

namespace Vantrel::Engine::Testing
{
namespace
{

class SpawnedEffect final : public Platform::Cloneable<SpawnedEffect, VTNetworkEffect>
{
public:
    SpawnedEffect() = default;
    // Passes the source on to Cloneable; a hand-written copy constructor that left this out would
    // default-construct the base instead of copying it.
    SpawnedEffect(const SpawnedEffect& other) : Cloneable(other) {}
    bool IsActivated() const override { return true; }
};

// The network-object pool as the handler reads it: one template for every effect path.
class OneTemplatePool final : public Core::INetworkObjectPoolManager
{
public:
    // Not owned. Get returns null until SetUp fills this in, which it does before the pool goes
    // into the locator.
    Platform::GameObject* templ = nullptr;
    bool TryGetPool(const std::string&, std::vector<Platform::GameObject*>&) override { return false; }
    // Ignores the path, so different effect rows yield copies of the same template and can be told
    // apart only by their data, not by their type.
    Platform::GameObject* Get(const std::string&) override { return templ; }
};

// A host and a client; the client's runner carries its model with the skill ability, the animation-event
// handler and the "Root" the effect rows hang from. Vuva's skill 101 has an animation and the rows 101 and
// 102 (no delay); Ruzavi's 201 has no animation and the rows 201 and 202.
class SkillAbilityPeers : public AgentPeers
{
protected:
    void SetUp() override
    {
        AgentPeers::SetUp();
        // Dereferenced at once, so the asset must load. Its content goes into the shared
        // DataManager before a runner exists that could look up a skill.
        Data::AnimationDataAsset animations = *Data::AnimationDataAsset::Load(VANTREL_ANIMATION_DATA_ASSET);
        Data::DataManager::Instance().ConvertToData(animations);
        _skillRunner =
            &MakeTemplate<TestAgent>("SkillRunner",
                                     [](Platform::GameObject& root)
                                     {
                                         root.AddComponent<Platform::CharacterController>();
                                         root.AddComponent<HeroMovementController>();
                                         // The skill components sit on this child and not on the
                                         // root with the agent, which is why the tests search with
                                         // GetComponentInChildren.
                                         Platform::GameObject& model = Platform::GameObject::Create("Model");
                                         model.transform().SetParent(&root.transform());
                                         model.AddComponent<VTObject>();
                                         model.AddComponent<OrbAcquireDelayTimer>();
                                         model.AddComponent<SkillAbility>();
                                         model.AddComponent<AnimationEventHandler>();
                                         Platform::GameObject& anchor = Platform::GameObject::Create("Root");
                                         anchor.transform().SetParent(&model.transform());
                                     });
        pool->templ = &MakeTemplate<SpawnedEffect>("Effect").gameObject();
        Core::VT::SetNetworkObjectPoolManager(
            std::static_pointer_cast<Core::INetworkObjectPoolManager>(pool));
        host = &StartPeer(GameMode::Host);
        Step();
        client = &JoinClient();
        // The host spawns the runner but the client gets input authority, so both peers have a
        // reason to simulate it.
        NetworkObject* object =
            host->Spawn(*_skillRunner, Platform::Vector3(), std::nullopt, client->LocalPlayer(),
                        [](NetworkRunner&, NetworkObject& o)
                        {
                            auto& agent = *o.GetComponent<TestAgent>();
                            agent.DataID = 1;
                            agent.SetState(NetState::Active);
                        });
        runner = object->GetComponent<TestAgent>();
        copy = &CopyOn(*client, *runner);
        ability = Prepare(*runner);
        // The links made by Prepare are set on one peer's objects only, so the client's copy needs
        // its own call.
        copyAbility = Prepare(*copy);
    }
    void TearDown() override
    {
        // Takes the pool out of the locator so that it does not reach a later test.
        Core::VT::SetNetworkObjectPoolManager(std::shared_ptr<Core::INetworkObjectPoolManager>());
        AgentPeers::TearDown();
    }
    // Links both ways: the handler learns its model and the model its handler. A missing model or
    // handler is dereferenced here, but a missing ability comes back as null, which the first test
    // asserts against.
    static SkillAbility* Prepare(TestAgent& agent)
    {
        VTObject& model = *agent.GetComponentInChildren<VTObject>();
        auto* handler = model.GetComponent<AnimationEventHandler>();
        handler->Initialize(model);
        model.InitializeAnimationEvent(handler);
        return model.FindAbility<SkillAbility>();
    }
    int Effects(NetworkRunner& peer) const
    {
        int count = 0;
        for (SpawnedEffect* effect : Platform::Object::FindObjectsOfType<SpawnedEffect>())
        {
            // The search finds the objects of both peers. After replication the host and the
            // client hold two effects each, so without the runner check the count would be 4.
            // Objects without network state are left out.
            count += effect->Runner() == &peer && effect->HasState() ? 1 : 0;
        }
        return count;
    }

    std::shared_ptr<OneTemplatePool> pool = std::make_shared<OneTemplatePool>();
    NetworkRunner* host = nullptr;
    NetworkRunner* client = nullptr;
    TestAgent* runner = nullptr;
    TestAgent* copy = nullptr;
    SkillAbility* ability = nullptr;
    SkillAbility* copyAbility = nullptr;

private:
    NetworkObject* _skillRunner = nullptr;
};

TEST_F(SkillAbilityPeers, ASkillWithoutAnimationQueuesEveryRowAtOnceAndOnlyTheHostSpawnsThem)
{
    ASSERT_NE(ability, nullptr);
    ASSERT_NE(copyAbility, nullptr);
    ability->Use(201, 0.0f);
    copyAbility->Use(201, 0.0f); // the client simulates its own runner too
    auto* hostHandler = runner->GetComponentInChildren<AnimationEventHandler>();
    auto* clientHandler = copy->GetComponentInChildren<AnimationEventHandler>();
    // Read before any step, while rows 201 and 202 are still waiting in the queue.
    EXPECT_EQ(hostHandler->QueuedCount(), 2u);
    EXPECT_EQ(clientHandler->QueuedCount(), 2u);
    Step(2);
    EXPECT_EQ(hostHandler->QueuedCount(), 0u);
    EXPECT_EQ(clientHandler->QueuedCount(), 0u) << "the client drops what it cannot spawn";
    EXPECT_EQ(Effects(*host), 2) << "spawned once, on the host";
    // The client's effects arrive over the network, so their number is waited for rather than read
    // straight away.
    ASSERT_GE(StepUntil([&] { return Effects(*client) == 2; }), 0) << "and replicated";
    for (SpawnedEffect* effect : Platform::Object::FindObjectsOfType<SpawnedEffect>())
    {
        if (effect->Runner() == host && effect->HasState())
        {
            // The data names the skill, not the row: the effect made from row 202 also carries
            // 201. Input authority is handed down from the runner to its effects.
            EXPECT_EQ(effect->NetworkData.Get().SkillId, 201);
            EXPECT_EQ(effect->GetComponent<NetworkObject>()->InputAuthority(), client->LocalPlayer());
        }
    }
    EXPECT_EQ(_records.records.back(), (std::pair{client->LocalPlayer(), Data::MissionType::TotalSkillUse}));
}

TEST_F(SkillAbilityPeers, ASkillWithAnimationReleasesOneRowPerFrameAndEndsAfterItsLength)
{
    // Only the host's ability is used, and the network is not stepped until the rows are gone, so
    // the counts 2, 1, 0 follow from the two render calls alone.
    ability->Use(101, 0.0f);
    EXPECT_EQ(runner->MovementState(), ObjectStates::MovementStates::Skill);
    EXPECT_EQ(ability->AttackState(), SkillAbility::AttackStates::Update);
    EXPECT_EQ(ability->PendingEffectRows(), 2u);
    ability->RenderProcessAbility();
    EXPECT_EQ(ability->PendingEffectRows(), 1u) << "one row per frame";
    ability->RenderProcessAbility();
    EXPECT_EQ(ability->PendingEffectRows(), 0u);
    // Control is taken away first; otherwise finding it true at the end would not show that the
    // ability gave it back.
    runner->SetControllable(false);
    ASSERT_GE(StepUntil(
                  [&]
                  {
                      // The predicate does work as well as test: each check advances the ability
                      // by one render frame until it is idle.
                      ability->RenderProcessAbility();
                      return ability->AttackState() == SkillAbility::AttackStates::Idle;
                  },
                  120),
              0);
    EXPECT_EQ(runner->MovementState(), ObjectStates::MovementStates::Idle);
    EXPECT_TRUE(runner->Controllable()) << "control comes back at the end";
}

TEST_F(SkillAbilityPeers, RefusedUsesChangeNothingAndAStunnedRunnerDropsItsSkillWithoutEndingIt)
{
    ability->Use(0, 0.0f);
    EXPECT_EQ(ability->SkillId(), 0);
    runner->SetConditionState(ObjectStates::ObjectConditions::Damaged);
    ability->Use(101, 0.0f);
    EXPECT_EQ(ability->SkillId(), 0) << "not while damaged";
    // Each obstacle is removed before the next is set, so every refusal has a single cause.
    runner->SetConditionState(ObjectStates::ObjectConditions::Normal);
    ability->AbilityPermitted = false;
    ability->Use(101, 0.0f);
    EXPECT_EQ(ability->SkillId(), 0) << "not while not permitted";
    ability->AbilityPermitted = true;

    // The same call that was refused twice is accepted now, so the runner has a running skill to
    // lose.
    ability->Use(101, 0.0f);
    runner->SetControllable(false);
    runner->SetConditionState(ObjectStates::ObjectConditions::Stunned);
    ability->RenderProcessAbility();
    EXPECT_EQ(ability->AttackState(), SkillAbility::AttackStates::Idle);
    EXPECT_EQ(ability->PendingEffectRows(), 0u);
    // A normal end would give control back and set the movement state to Idle. Here neither
    // happens, although the attack state and the pending rows are reset.
    EXPECT_FALSE(runner->Controllable()) << "dropped, not ended";
    EXPECT_EQ(runner->MovementState(), ObjectStates::MovementStates::Skill);
}

} // namespace
} // namespace Vantrel::Engine::Testing
