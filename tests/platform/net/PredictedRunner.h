#pragma once

#include "platform/engine/Cloneable.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/math/Vector3.h"
#include "platform/net/NetworkObject.h"
#include "platform/net/NetworkRunner.h"
#include "platform/net/NetworkTransform.h"
#include "platform/net/Networked.h"
#include "platform/net/Rpc.h"
#include "platform/physics/CharacterController.h"
#include "platform/physics/CollisionFlags.h"
#include "platform/physics/ITriggerHandler.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <vector>

namespace Vantrel::Platform::Net::Testing
{

// The input record of the predicted test runner.
struct RunnerInput
{
    float MoveX = 0.0f;
    float MoveZ = 0.0f;
    std::int32_t Stamp = 0; // the tick the input was made for
};

// What one peer's runner did, for the tests to compare.
struct RunnerJournal
{
    // The runner's state words after every tick this peer ran, the newest run of each tick.
    std::map<std::int32_t, std::vector<std::uint32_t>> words;
    // Forward ticks whose input did not show in the state at the end of the same tick.
    int lateInputs = 0;
    int forwardTicks = 0;
    // Values of Moves at each change callback.
    std::vector<std::int32_t> movesSeen;
    // Calls of RPC_Report made in forward ticks and in re-run ticks (by tick), and the ticks received.
    std::vector<std::int32_t> reportsForward;
    int reportsInResimulation = 0;
    std::vector<std::int32_t> reportsReceived;
    // Trigger contacts the runner entered, and those reported while ticks were run again.
    int triggerEnters = 0;
    int triggersInResimulation = 0;
};

// A runner driven by its input authority's input: a character controller that walks where the input points
// at 4 units per second and falls with gravity, against the level's walls and steps. The peers that run it
// (the server and the predicting client) must reach the same state bit for bit. The server may push it at
// one tick in a way no client can foresee.
class PredictedRunner : public Cloneable<PredictedRunner, NetworkTransform>, public ITriggerHandler
{
public:
    static constexpr float kSpeed = 4.0f;

    Networked<float, RawCodec<float>> VerticalSpeed{this, "VerticalSpeed"};
    Networked<std::int32_t> InputStamp{this, "InputStamp"};
    Networked<std::int32_t> Moves{this, "Moves", &PredictedRunner::OnMovesChanged};
    Rpc<RpcSources::InputAuthority, RpcTargets::StateAuthority, std::int32_t> RPC_Report{
        this, "RPC_Report", &PredictedRunner::OnReport};

    std::shared_ptr<RunnerJournal> journal = std::make_shared<RunnerJournal>();
    // Server only: the push and the tick it happens at.
    std::int32_t pushAtTick = 0;
    Vector3 push;
    // The input authority calls RPC_Report in every tick it runs.
    bool reportEveryTick = false;
    // Runs when the runner spawns on a peer (the fixture puts each peer's runner on a layer of its own).
    std::function<void(PredictedRunner&)> onSpawned;

    PredictedRunner() = default;
    PredictedRunner(const PredictedRunner& other)
        : Cloneable<PredictedRunner, NetworkTransform>(other), reportEveryTick(other.reportEveryTick),
          onSpawned(other.onSpawned)
    {
    }

    void Spawned() override
    {
        if (onSpawned)
        {
            onSpawned(*this);
        }
        NetworkTransform::Spawned();
    }

    void FixedUpdateNetwork() override
    {
        NetworkRunner& runner = *Runner();
        const float dt = runner.DeltaTime();
        RunnerInput input;
        Vector3 motion;
        if (GetInput(input))
        {
            InputStamp = input.Stamp;
            motion = Vector3(input.MoveX, 0.0f, input.MoveZ) * (kSpeed * dt);
            if (input.MoveX != 0.0f || input.MoveZ != 0.0f)
            {
                Moves = Moves.Get() + 1;
            }
        }
        const float vertical = VerticalSpeed.Get() - 9.81f * dt;
        motion.y = vertical * dt;
        if (HasStateAuthority() && pushAtTick == runner.Tick().Raw)
        {
            motion = motion + push;
        }
        CharacterController* controller = GetComponent<CharacterController>();
        const CollisionFlags flags = controller->Move(motion);
        VerticalSpeed = HasFlags(flags, CollisionFlags::Below) ? -1.0f : vertical;
        if (reportEveryTick && HasInputAuthority())
        {
            if (runner.IsResimulation())
            {
                ++journal->reportsInResimulation;
            }
            else
            {
                journal->reportsForward.push_back(runner.Tick().Raw);
            }
            RPC_Report(runner.Tick().Raw);
        }
    }

    void OnTriggerEnter(Collider&) override
    {
        ++journal->triggerEnters;
        if (Runner() != nullptr && Runner()->IsResimulation())
        {
            ++journal->triggersInResimulation;
        }
    }

protected:
    void NetworkAfterTick() override
    {
        NetworkTransform::NetworkAfterTick();
        NetworkRunner& runner = *Runner();
        const std::int32_t tick = runner.Tick().Raw;
        journal->words[tick].assign(StateWords(), StateWords() + StateWordCount());
        if (runner.IsClient() && runner.IsForward())
        {
            ++journal->forwardTicks;
            RunnerInput input;
            if (GetInput(input) && InputStamp.Get() != tick)
            {
                ++journal->lateInputs;
            }
        }
    }

private:
    void OnMovesChanged() { journal->movesSeen.push_back(Moves.Get()); }
    void OnReport(std::int32_t tick) { journal->reportsReceived.push_back(tick); }
};

} // namespace Vantrel::Platform::Net::Testing
