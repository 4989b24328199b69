#pragma once

// Real runners from the shipped prefab on Bullet, over the loopback, with the content set's data: a host (or
// a server and a predicting client), boxes of level geometry on the layer "Ground" (plain floors, slopes and
// "WireArea" surfaces), a player that holds the wire button for set ticks, and a per-tick log of every
// peer's wire state.

#include "hero/VTHeroController.h"
#include "hero/input/InputController.h"
#include "hero/movement/GameplayInput.h"
#include "hero/movement/HeroMovementController.h"
#include "items/wire/WireAbility.h"
#include "items/wire/WireAbilityNetworkState.h"
#include "items/wire/WireHook.h"
#include "match/core/items/boost/IBoostStarter.h"
#include "platform/engine/Cloneable.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/net/INetworkRunnerCallbacks.h"
#include "platform/net/NetworkBehaviour.h"
#include "platform/net/NetworkInput.h"
#include "platform/net/NetworkRunner.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/LayerMask.h"
#include "tests/hero/runner/RunnerSessionSupport.h"
#include "tests/support/match/TickLog.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace Vantrel::Engine::Testing
{

using Item::WireAbility;
using Item::WireAbilityData;
using Item::WireAbilityNetworkState;
using WireStates = Item::IWireAbility::WireState;
using Platform::Vector3;

// The runner's player: steers along x and holds the wire button in the ticks it is told to.
class WirePlayer final : public Platform::Net::INetworkRunnerCallbacks
{
public:
    float moveX = 0.0f;
    bool wireHeld = false;
    // Ticks from which the button is held, and released again (exclusive); both 0 for neither.
    std::int32_t holdFrom = 0;
    std::int32_t holdUntil = 0;

    void OnInput(Platform::Net::NetworkRunner& runner, Platform::Net::NetworkInput& input) override
    {
        const std::int32_t tick = runner.Tick().Raw;
        _input.MoveDirection = Platform::Vector2(moveX, 0.0f);
        const bool held = wireHeld || (holdFrom != 0 && tick >= holdFrom && tick < holdUntil);
        if (held)
        {
            // A held button is a new press in every tick it is down.
            _input.Press(GameplayAction::Wire, tick);
        }
        input.Set(_input);
    }

private:
    GameplayInput _input;
};

// Records every boost the wire starts.
class RecordingBoosts final : public Item::IBoostStarter
{
public:
    struct Call
    {
        IAgent* agent = nullptr;
        Item::BoostKindType kind = Item::BoostKindType::Instant;
        Vector3 velocity;
        float angle = 0.0f;
    };
    std::vector<Call> calls;

    void StartBoost(IAgent& agent, Item::BoostKindType kind, const Vector3& velocity, float angle) override
    {
        calls.push_back({&agent, kind, velocity, angle});
    }
};

class WireRunners : public RunnerSession
{
protected:
    void SetUp() override
    {
        RunnerSession::SetUp();
        _scenes.scene = SceneType::GAME_LOBBY; // runners are controllable from their spawn
        Item::IBoostStarter::SetInstance(&boosts);
    }

    void TearDown() override
    {
        Item::IBoostStarter::SetInstance(nullptr);
        RunnerSession::TearDown();
    }

    // A box of level geometry on the layer "Ground", turned about z by `angle` degrees.
    static Platform::GameObject& AddBox(const Vector3& center, const Vector3& size, float angle = 0.0f,
                                        const std::string& tag = {})
    {
        Platform::GameObject& object = Platform::GameObject::Create(tag.empty() ? "Ground" : tag);
        object.SetLayer(Platform::LayerMask::NameToLayer("Ground"));
        if (!tag.empty())
        {
            object.SetTag(tag);
        }
        object.Transform().SetPosition(center);
        object.Transform().SetEulerAngles({0.0f, 0.0f, angle});
        object.AddComponent<Platform::BoxCollider>().SetSize(size);
        return object;
    }

    // A floor whose top is at y = 0.
    static void AddFloor(float left = -100.0f, float right = 100.0f)
    {
        AddBox({(left + right) * 0.5f, -0.5f, 0.0f}, {right - left, 1.0f, 10.0f});
    }

    // A "WireArea" ceiling whose underside is at y = bottom, from x = left to x = right.
    static Platform::GameObject& AddWireCeiling(float bottom, float left, float right)
    {
        return AddBox({(left + right) * 0.5f, bottom + 0.5f, 0.0f}, {right - left, 1.0f, 10.0f}, 0.0f,
                      "WireArea");
    }

    Platform::Net::NetworkRunner& StartPeer(Platform::Net::GameMode mode)
    {
        Platform::Net::NetworkRunner& peer = StartRunner(mode, true);
        if (peer.IsPlayer())
        {
            peer.AddCallbacks(player);
        }
        return peer;
    }

    // The host's or server's runner for `owner`, spawned at x facing +x (or -x), with the scripted player in
    // place of the runner's own input controller on every peer; steps until `peers` all have it.
    VTHeroController& SpawnRunner(Platform::Net::NetworkRunner& authority, Platform::Net::PlayerRef owner,
                                  float x, bool facingRight,
                                  const std::vector<Platform::Net::NetworkRunner*>& peers)
    {
        AddPlayer(owner, 1, 101, 1);
        Platform::GameObject& point = Platform::GameObject::Create("SpawnPoint");
        point.Transform().SetPosition({x, 0.0f, 0.0f});
        point.Transform().SetEulerAngles({0.0f, facingRight ? 90.0f : -90.0f, 0.0f});
        SpawnSpawner(authority).SpawnHero(1, 101, owner, &point.Transform());
        EXPECT_GE(StepUntil(
                      [&]
                      {
                          for (Platform::Net::NetworkRunner* peer : peers)
                          {
                              if (RunnerOf(*peer, owner) == nullptr)
                              {
                                  return false;
                              }
                          }
                          return true;
                      }),
                  0);
        for (Platform::Net::NetworkRunner* peer : peers)
        {
            Platform::Object::Destroy(RunnerOf(*peer, owner)->GetComponent<InputController>());
        }
        Step(20); // the runner settles on the floor
        return *RunnerOf(authority, owner);
    }

    // A log object given to `owner`, so that its predicting client runs it in every tick it predicts.
    void SpawnTickLog(Platform::Net::NetworkRunner& authority, Platform::Net::PlayerRef owner)
    {
        Platform::GameObject& logTemplate = Platform::GameObject::Create("TickLog");
        logTemplate.SetActive(false);
        Platform::Net::NetworkObject& logObject =
            logTemplate.AddComponent<Platform::Net::NetworkObject>("TickLog");
        logTemplate.AddComponent<TickLog>();
        _templates.Register(logObject);
        ASSERT_NE(authority.Spawn(logObject, Platform::Vector3(), std::nullopt, owner), nullptr);
    }

    static TickLog* TickLogOf(Platform::Net::NetworkRunner& peer)
    {
        const auto objects = ObjectsOf(peer, "TickLog");
        return objects.empty() ? nullptr : objects.front()->GetComponent<TickLog>();
    }

    static WireAbility& Wire(VTHeroController& runner) { return *runner.GetComponent<WireAbility>(); }
    static WireAbilityNetworkState& WireState(VTHeroController& runner)
    {
        return *runner.GetComponent<WireAbilityNetworkState>();
    }
    static HeroMovementController& Movement(VTHeroController& runner) { return *runner.NetworkCC(); }

    // Steps until the wire is in the state (false when it does not get there).
    bool StepUntilState(VTHeroController& runner, WireStates state, int frames = 240)
    {
        return StepUntil([&] { return Wire(runner).State() == state; }, frames) >= 0;
    }

    RecordingBoosts boosts;
    WirePlayer player; // outlives the peers, which call it until they shut down
};

} // namespace Vantrel::Engine::Testing
