#pragma once

#include "framework/core/VT.h"
#include "match/core/items/boost/IShieldObject.h"
#include "platform/engine/Cloneable.h"
#include "skills/effects/EffectPoolManager.h"
#include "skills/status/StatusEffectRegistry.h"
#include "tests/hero/agent/AgentTestSupport.h"
#include "tests/support/match/BuffIds.h"

namespace Vantrel::Engine::Testing
{

using namespace BuffIds;

// A networked shield object of a type: counts what the status effects ask of it.
class ShieldDouble final : public Platform::Cloneable<ShieldDouble>, public Item::IShieldObject
{
public:
    Data::BuffType type = Data::BuffType::Shield;
    int boosts = 0;
    int hitShows = 0;
    ShieldDouble() = default;
    ShieldDouble(const ShieldDouble& other) : Cloneable(other), type(other.type) {}
    Data::BuffType ShieldType() const override { return type; }
    void StartBoostOnBadStatusBlock() override { ++boosts; }
    void ShowHitEffect() override { ++hitShows; }
};

// A host and a client on the loopback with the content set's tables and the real status-effect kinds; the
// runner is the client's, simulated on the host. The scene's effect pools hold the stun's visual.
class StatusEffectPeers : public AgentPeers
{
protected:
    void SetUp() override
    {
        AgentPeers::SetUp();
        StatusEffect::IStatusEffectRegistry::SetInstance(&kinds);
        pools = &EffectPoolManager::Instance();
        Core::VT::SetEffectPoolManager(pools);
        Platform::GameObject& stunVisual = Platform::GameObject::Create("StunVisual");
        pools->MakePool("VP_vfx_buff_stun", &stunVisual, 2);
        _shieldTemplate = &MakeTemplate<ShieldDouble>("ShieldObject");
        host = &StartPeer(GameMode::Host);
        Step();
        client = &JoinClient();
        runner = &SpawnRunner(*host, client->LocalPlayer());
        copy = &CopyOn(*client, *runner);
    }

    // The application of a buff on the runner from now for `seconds`.
    BuffApplication Timed(std::int32_t buffId, float seconds, std::int32_t skillId = 0) const
    {
        ObjectActionData data = ActionOn(*runner, buffId);
        data.SkillId = skillId;
        data.SkillLevel = 1;
        data.StartTick = host->Tick();
        data.EndTick = Platform::Net::TickTimer::CreateFromSeconds(*host, seconds).TargetTick();
        return {Buff(buffId), data};
    }
    // A made and initialised kind for the application, not yet active.
    template <class T> std::unique_ptr<T> Made(const BuffApplication& buff)
    {
        std::unique_ptr<StatusEffect::IStatusEffect> made = kinds.Create(buff.first->Type);
        auto* typed = dynamic_cast<T*>(made.get());
        EXPECT_NE(typed, nullptr);
        made.release();
        std::unique_ptr<T> effect(typed);
        effect->Init(*host, buff.second.ToLocalData(*host));
        return effect;
    }
    // A shield object of the type spawned by the host and hung under the runner.
    ShieldDouble& SpawnShield(Data::BuffType type)
    {
        NetworkObject* object = host->Spawn(*_shieldTemplate, std::nullopt, std::nullopt, runner->PlayerRef(),
                                            [type](NetworkRunner&, NetworkObject& o)
                                            { o.GetComponent<ShieldDouble>()->type = type; });
        object->transform().SetParent(&runner->transform());
        return *object->GetComponent<ShieldDouble>();
    }
    HeroMovementController& Movement(TestAgent& agent) { return *agent.NetworkCC(); }

    StatusEffect::StatusEffectRegistry kinds;
    EffectPoolManager* pools = nullptr;
    NetworkRunner* host = nullptr;
    NetworkRunner* client = nullptr;
    TestAgent* runner = nullptr;
    TestAgent* copy = nullptr;

private:
    NetworkObject* _shieldTemplate = nullptr;
};

} // namespace Vantrel::Engine::Testing
