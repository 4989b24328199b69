#pragma once

#include "platform/engine/GameObject.h"
#include "platform/net/NetworkObject.h"
#include "platform/net/NetworkRunner.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CharacterController.h"
#include "platform/physics/Physics.h"
#include "tests/platform/net/NetTestSupport.h"
#include "tests/platform/net/PredictedRunner.h"
#include "tests/platform/net/ScriptedRunnerInput.h"

#include <map>
#include <memory>

namespace Vantrel::Platform::Net::Testing
{

// A session over the loopback with the predicted test runner's template and a small level: a floor, a wall
// and a step. All peers share one physics world here, so each peer's runners stand on a layer of their own
// that does not collide with the other peers' layers (the level collides with all of them).
class PredictionSession : public LoopbackSession
{
protected:
    static constexpr int kFirstPeerLayer = 24;
    static constexpr int kPeerLayers = 6;

    void SetUp() override
    {
        LoopbackSession::SetUp();
        for (int a = 0; a < kPeerLayers; ++a)
        {
            for (int b = 0; b < kPeerLayers; ++b)
            {
                if (a != b)
                {
                    Physics::IgnoreLayerCollision(kFirstPeerLayer + a, kFirstPeerLayer + b, true);
                }
            }
        }
        AddBox("Floor", {0.0f, -0.5f, 0.0f}, {40.0f, 1.0f, 40.0f});
        AddBox("Wall", {1.7f, 1.0f, 0.0f}, {1.0f, 2.0f, 6.0f});
        AddBox("Step", {0.0f, 0.125f, 1.1f}, {6.0f, 0.25f, 1.0f});
        // A gate the walk passes once per square, back and forth.
        AddBox("Gate", {-0.35f, 1.0f, 0.0f}, {0.1f, 2.0f, 10.0f}).SetIsTrigger(true);

        GameObject& templateObject = GameObject::Create("RunnerTemplate");
        templateObject.SetActive(false);
        templateObject.AddComponent<NetworkObject>("Runner");
        CharacterController& controller = templateObject.AddComponent<CharacterController>();
        controller.SetHeight(2.0f);
        controller.SetRadius(0.5f);
        controller.SetCenter({0.0f, 1.0f, 0.0f});
        PredictedRunner& runner = templateObject.AddComponent<PredictedRunner>();
        runner.onSpawned = [this](PredictedRunner& spawned)
        { spawned.gameObject().SetLayer(LayerOf(*spawned.Runner())); };
        _templates.Register(*templateObject.GetComponent<NetworkObject>());
        _runnerTemplate = templateObject.GetComponent<NetworkObject>();
    }

    void TearDown() override
    {
        LoopbackSession::TearDown();
        _inputs.clear();
    }

    static BoxCollider& AddBox(const char* name, const Vector3& center, const Vector3& size)
    {
        GameObject& object = GameObject::Create(name);
        object.Transform().SetPosition(center);
        BoxCollider& box = object.AddComponent<BoxCollider>();
        box.SetSize(size);
        return box;
    }

    int LayerOf(const NetworkRunner& runner)
    {
        const auto [it, added] =
            _layers.try_emplace(&runner, kFirstPeerLayer + static_cast<int>(_layers.size()));
        (void)added;
        return it->second;
    }

    // A server, and a client that walks with the scripted input for `movingTicks` ticks.
    void StartServerAndWalker(LinkConditions link, int movingTicks, std::uint32_t seed = 7,
                              const std::function<void(StartGameArgs&)>& customiseServer = {})
    {
        UseNetwork(link, seed);
        _server = &AddPeer(GameMode::Server, 4, "room", customiseServer);
        _client = &JoinClient(400);
        ASSERT_TRUE(_lastStart.IsCompleted() && _lastStart.GetResult().Ok);
        _client->callbacks->provideInput = false;
        _inputs.push_back(std::make_unique<ScriptedRunnerInput>(movingTicks));
        _walk = _inputs.back().get();
        _client->runner->AddCallbacks(*_walk);
    }

    // The server spawns a runner with the player of `owner` as its input authority and waits until every
    // other peer has it.
    NetworkId SpawnRunner(Peer& owner, const std::function<void(PredictedRunner&)>& onServer = {})
    {
        NetworkObject* object =
            _server->runner->Spawn(*_runnerTemplate, Vector3(), std::nullopt, owner.runner->LocalPlayer());
        EXPECT_NE(object, nullptr);
        if (object == nullptr)
        {
            return NetworkId();
        }
        if (onServer)
        {
            onServer(*object->GetComponent<PredictedRunner>());
        }
        const NetworkId id = object->Id();
        const int frames = StepUntil(
            [&]
            {
                for (const auto& peer : _peers)
                {
                    if (RunnerOf(*peer->runner, id) == nullptr)
                    {
                        return false;
                    }
                }
                return true;
            });
        EXPECT_GE(frames, 0);
        return id;
    }

    static PredictedRunner* RunnerOf(NetworkRunner& runner, NetworkId id)
    {
        NetworkObject* object = nullptr;
        return runner.TryFindObject(id, object) && object->IsSpawned()
                   ? object->GetComponent<PredictedRunner>()
                   : nullptr;
    }

    static std::vector<std::uint32_t> WordsOf(const PredictedRunner& runner)
    {
        return std::vector<std::uint32_t>(runner.StateWords(), runner.StateWords() + runner.StateWordCount());
    }

    NetworkObject* _runnerTemplate = nullptr;
    Peer* _server = nullptr;
    Peer* _client = nullptr;
    ScriptedRunnerInput* _walk = nullptr;
    std::vector<std::unique_ptr<ScriptedRunnerInput>> _inputs;
    std::map<const NetworkRunner*, int> _layers;
};

} // namespace Vantrel::Platform::Net::Testing
