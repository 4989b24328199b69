/*
 * Builds the level of a RunnerLayout from game objects with box colliders and character
 * controllers, the counterpart of the Bullet level. The constructor places and lands the runners;
 * afterwards the caller alternates MoveAll with Physics::Simulate, since MoveAll itself never
 * steps the world.
 */
#pragma once

#include "RunnerLayout.h"

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CharacterController.h"
#include "platform/physics/LayerMask.h"
#include "platform/physics/Physics.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace Vantrel::Bench
{

using namespace Vantrel::Platform;

// The runner level on our physics layer, its runners landed.
class OurRunnerLevel
{
public:
    explicit OurRunnerLevel(int runners) : _layout(runners)
    {
        // Steps come only from explicit Simulate calls, so a benchmark decides what falls inside
        // its timing.
        Physics::SetAutoSimulation(false);
        GameObject& root = GameObject::Create("LevelPool");
        const int ground = LayerMask::NameToLayer("Ground");
        for (const btVector3& at : _layout.tiles)
        {
            GameObject& tile = GameObject::Create("Tile", &root.Transform());
            tile.SetLayer(ground);
            tile.Transform().SetLocalPosition({at.x(), at.y(), at.z()});
            tile.AddComponent<BoxCollider>();
        }
        const int player = LayerMask::NameToLayer("Player");
        for (const btVector3& feet : _layout.feet)
        {
            GameObject& object = GameObject::Create("Runner");
            object.SetLayer(player);
            object.Transform().SetPosition({feet.x(), feet.y(), feet.z()});
            CharacterController& controller = object.AddComponent<CharacterController>();
            controller.SetRadius(kRadius);
            controller.SetHeight(kHeight);
            controller.SetStepOffset(kStepOffset);
            // Lifts the capsule by half its height, so that the object's position is at the feet,
            // as the layout gives it.
            controller.SetCenter({0.0f, kHeight * 0.5f, 0.0f});
            _controllers.push_back(&controller);
        }
        Physics::IgnoreLayerCollision(player, player);
        Physics::Simulate(kTick);
        for (int i = 0; i < 30; ++i)
        {
            MoveAll();
            Physics::Simulate(kTick);
        }
    }

    // The downward part is the speed gained in one tick times the tick. No fall speed builds up
    // between calls, so the 30 landing moves lower a runner by at most 30 such amounts.
    void MoveAll()
    {
        for (std::size_t i = 0; i < _controllers.size(); ++i)
        {
            CharacterController& controller = *_controllers[i];
            const float dx = _layout.Step(i, controller.transform().Position().x);
            benchmark::DoNotOptimize(controller.Move({dx, -kGravity * kTick * kTick, 0.0f}));
        }
    }

private:
    // Declared first so that it exists before the constructor creates objects and outlives the
    // other members.
    Engine _engine;
    RunnerLayout _layout;
    // Not owned; the index matches the runner's index in the layout.
    std::vector<CharacterController*> _controllers;
};

} // namespace Vantrel::Bench
