#pragma once

// A runner whose movement step runs once per tick: each tick it runs its script (steering, jumps, boosts) or
// reads its input record, then the step, and writes down what the step did. Used by the movement tests and
// by the test peer programs.

#include "framework/sound/SoundManager.h"
#include "hero/VTNetworkObjectController.h"
#include "hero/movement/HeroMovementController.h"
#include "match/core/skills/AgentManager.h"
#include "platform/engine/Cloneable.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/net/NetworkRunner.h"

#include <bit>
#include <functional>
#include <map>
#include <memory>
#include <vector>

namespace Vantrel::Engine::Testing
{

using Platform::Vector2;
using Platform::Vector3;
using MovementStates = ObjectStates::MovementStates;

// What one step did.
struct MoveSample
{
    std::int32_t tick = 0;
    bool resimulated = false;
    Vector3 position;
    Vector3 velocity;
    Vector3 motion;
    Platform::CollisionFlags flags = Platform::CollisionFlags::None;
    bool grounded = false;
    MovementStates state = MovementStates::Null;
    std::int32_t jumpedCount = 0;
    // Sounds the step asked for.
    std::uint64_t sounds = 0;
};

// The steering of one tick, as a record from the runner's input authority.
struct MoveInput
{
    float X = 0.0f;
    float Y = 0.0f;
    std::int32_t Jump = 0;
    std::int32_t Boost = 0;
};

// An agent whose tick is the runner's: the script (or the input record), then the movement step.
class MovingAgent final : public Platform::Cloneable<MovingAgent, VTNetworkObjectController>
{
public:
    using Script = std::function<void(MovingAgent& agent, std::int32_t tick)>;

    std::int32_t rank = 0;
    bool controllable = true;
    // Run at the start of every tick on every peer that simulates the agent; null for none.
    std::shared_ptr<Script> script;
    // Read the steering from the tick's input record of the input authority.
    bool fromInput = false;
    std::vector<MoveSample> journal;
    // The newest run of each tick: the agent's and the movement's state words and the position's bits.
    std::map<std::int32_t, std::vector<std::uint32_t>> words;
    // The ground cap the newest run of each tick stepped with.
    std::map<std::int32_t, float> groundCaps;
    // Runs when the agent spawns on a peer (copied with the template).
    std::function<void(MovingAgent&)> onSpawned;

    MovingAgent() = default;
    MovingAgent(const MovingAgent& other)
        : Cloneable(other), script(other.script), fromInput(other.fromInput), onSpawned(other.onSpawned)
    {
    }

    Platform::GameObject& AgentGameObject() const override { return gameObject(); }
    Platform::Transform& AgentTransform() const override { return transform(); }
    std::int32_t CheckPointIndex() const override { return 0; }
    void SetCheckPointIndex(std::int32_t) override {}
    std::int32_t TotalCheckPointIndex() const override { return 0; }
    void SetTotalCheckPointIndex(std::int32_t) override {}
    bool Controllable() const override { return controllable; }
    void SetControllable(bool v) override { controllable = v; }
    std::int32_t Rank() const override { return rank; }
    void SetRank(std::int32_t v) override { rank = v; }
    void RecoveryHp(float) override {}
    // The movement keeps its own default settings.
    void UpdateData() override {}

    void Spawned() override
    {
        VTNetworkObjectController::Spawned();
        AgentManager::Add(this);
        if (onSpawned)
        {
            onSpawned(*this);
        }
    }
    void Despawned(Platform::Net::NetworkRunner& runner, bool hasState) override
    {
        AgentManager::Remove(this);
        VTNetworkObjectController::Despawned(runner, hasState);
    }

    void FixedUpdateNetwork() override
    {
        HeroMovementController* movement = NetworkCC();
        if (movement == nullptr)
        {
            return;
        }
        const std::int32_t tick = Runner()->Tick().Raw;
        MoveInput input;
        if (fromInput && GetInput(input))
        {
            movement->InputDirection = Vector2(input.X, input.Y);
            if (input.Jump != 0)
            {
                UseJump();
            }
            if (input.Boost != 0)
            {
                movement->BuffBoost();
            }
        }
        if (script && *script)
        {
            (*script)(*this, tick);
        }
        MoveSample sample;
        movement->SetOnCollisionAction(
            [&sample](Platform::CollisionFlags flags, const Vector3& motion)
            {
                sample.flags = flags;
                sample.motion = motion;
            });
        const std::uint64_t soundsBefore = Core::SoundManager::Instance().PlayRequests();
        movement->Move();
        sample.sounds = Core::SoundManager::Instance().PlayRequests() - soundsBefore;
        sample.tick = tick;
        sample.resimulated = Runner()->IsResimulation();
        sample.position = transform().Position();
        sample.velocity = movement->Velocity.Get();
        sample.grounded = movement->IsGrounded.Get();
        sample.state = MovementState();
        sample.jumpedCount = movement->JumpedCount.Get();
        journal.push_back(sample);
        groundCaps[tick] = movement->GroundMaxSpeed;
        std::vector<std::uint32_t>& kept = words[tick];
        kept.assign(StateWords(), StateWords() + StateWordCount());
        kept.insert(kept.end(), movement->StateWords(), movement->StateWords() + movement->StateWordCount());
        for (const float f : {sample.position.x, sample.position.y, sample.position.z})
        {
            kept.push_back(std::bit_cast<std::uint32_t>(f));
        }
    }
};

} // namespace Vantrel::Engine::Testing
