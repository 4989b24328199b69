#pragma once

// Runners whose movement step runs once per tick on Bullet geometry built by the tests: boxes on the layer
// "Ground" (floors, steps, ledges, slopes) and walls tagged "WallArea". Each tick the agent runs the test's
// script (steering, jumps, boosts), then the step, and writes down what the step did. The settings keep
// the values the movement component has before the stats and constants are applied.

#include "data/tables/DataManager.h"
#include "data/tables/GameDataAsset.h"
#include "framework/sound/SoundManager.h"
#include "hero/VTNetworkObjectController.h"
#include "hero/movement/HeroMovementController.h"
#include "match/core/levelobjects/model/OrbAcquireDelayTimer.h"
#include "match/core/levelobjects/model/VTObject.h"
#include "match/core/modes/StatsManager.h"
#include "match/core/skills/AgentManager.h"
#include "platform/engine/Cloneable.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/net/NetworkObject.h"
#include "platform/net/NetworkRunner.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CharacterController.h"
#include "platform/physics/LayerMask.h"
#include "platform/physics/Physics.h"
#include "tests/hero/movement/MovingAgent.h"
#include "tests/session/support/SessionTestSupport.h"

#include <gtest/gtest.h>

#include <bit>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Vantrel::Engine::Testing
{

// One peer on the loopback (a single-player session unless a test starts more), with the content set's
// tables loaded for the rank rows, and helpers for geometry and runners.
class MovementPeers : public LoopbackPeers
{
protected:
    void SetUp() override
    {
        LoopbackPeers::SetUp();
        AgentManager::Clear();
        StatsManager::Instance().Initialize();
        auto asset = Data::GameDataAsset::Load(VANTREL_GAME_DATA_ASSET);
        Data::DataManager::Instance().ConvertToData(*asset);
        _template = &MakeTemplate<MovingAgent>("Runner",
                                               [](Platform::GameObject& root)
                                               {
                                                   auto& controller =
                                                       root.AddComponent<Platform::CharacterController>();
                                                   controller.SetHeight(2.0f);
                                                   controller.SetRadius(0.5f);
                                                   controller.SetCenter({0.0f, 1.0f, 0.0f});
                                                   root.AddComponent<HeroMovementController>();
                                                   Platform::GameObject& model =
                                                       Platform::GameObject::Create("Model");
                                                   model.transform().SetParent(&root.transform());
                                                   model.AddComponent<VTObject>();
                                                   model.AddComponent<OrbAcquireDelayTimer>();
                                               });
    }

    void TearDown() override
    {
        _peer = nullptr;
        LoopbackPeers::TearDown();
        AgentManager::Clear();
        StatsManager::Instance().Initialize();
    }

    // A box of level geometry on the layer "Ground", turned about z by `angle` degrees.
    static Platform::BoxCollider& AddBox(const Vector3& center, const Vector3& size, float angle = 0.0f,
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
        Platform::BoxCollider& box = object.AddComponent<Platform::BoxCollider>();
        box.SetSize(size);
        return box;
    }

    // A floor whose top is at y = 0 from x = left to x = right.
    static void AddFloor(float left = -200.0f, float right = 200.0f)
    {
        AddBox({(left + right) * 0.5f, -0.5f, 0.0f}, {right - left, 1.0f, 10.0f});
    }

    // A "WallArea" wall whose face towards the runner is at x = face, from the floor up to `height`.
    static void AddWall(float face, float height = 20.0f, bool facingLeft = true)
    {
        const float centerX = facingLeft ? face + 0.5f : face - 0.5f;
        AddBox({centerX, height * 0.5f, 0.0f}, {1.0f, height, 10.0f}, 0.0f, "WallArea");
    }

    // A runner standing at `position`, facing +x, started on a single-player peer when none is running.
    MovingAgent& SpawnAgent(const Vector3& position = {}, Platform::Net::NetworkRunner* peer = nullptr,
                            std::optional<Platform::Net::PlayerRef> owner = std::nullopt)
    {
        if (peer == nullptr)
        {
            if (_peer == nullptr)
            {
                _peer = &StartPeer(Platform::Net::GameMode::Single);
                Step();
            }
            peer = _peer;
        }
        Platform::Net::NetworkObject* object =
            peer->Spawn(*_template, position, Platform::Quaternion::Euler({0.0f, 90.0f, 0.0f}),
                        owner.value_or(peer->LocalPlayer()),
                        [](Platform::Net::NetworkRunner&, Platform::Net::NetworkObject& o)
                        { o.GetComponent<MovingAgent>()->SetState(NetState::Active); });
        EXPECT_NE(object, nullptr);
        return *object->GetComponent<MovingAgent>();
    }

    // Steps frames until the agent has made `count` more forward steps (false when it does not).
    bool RunSteps(MovingAgent& agent, std::size_t count)
    {
        const std::size_t target = agent.journal.size() + count;
        return StepUntil([&] { return agent.journal.size() >= target; }, static_cast<int>(count) * 4 + 60) >=
               0;
    }

    static HeroMovementController& Movement(MovingAgent& agent) { return *agent.NetworkCC(); }

    // Takes the runner out of the session (steps until it is gone).
    void DespawnAgent(MovingAgent& agent)
    {
        _peer->Despawn(*agent.Object());
        Step();
    }

    Platform::Net::NetworkObject* _template = nullptr;
    Platform::Net::NetworkRunner* _peer = nullptr;
};

} // namespace Vantrel::Engine::Testing
