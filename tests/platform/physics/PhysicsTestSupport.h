/*
 * Provides the fixture, level builders and trigger recorder that the physics tests share.
 * PhysicsLevel owns an engine and turns auto-simulation off, so a test decides itself when the
 * physics steps. Its helpers create and place the objects, and TriggerLog writes the callbacks it
 * gets into a journal that the test reads afterwards.
 */
#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/engine/math/Quaternion.h"
#include "platform/engine/math/Vector3.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CharacterController.h"
#include "platform/physics/ITriggerHandler.h"
#include "platform/physics/LayerMask.h"
#include "platform/physics/Physics.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace Vantrel::Platform::Testing
{

inline constexpr float kTick = 1.0f / 60.0f;

// A small scripted level: boxes, controllers, and the helpers that build them. Auto-simulation is off, so a
// test steps the physics itself.
class PhysicsLevel : public ::testing::Test
{
protected:
    // The engine is a member and so already exists when SetUp is called.
    void SetUp() override { Physics::SetAutoSimulation(false); }

    BoxCollider& AddBox(const std::string& name, const Vector3& center, const Vector3& size,
                        const std::string& layer = "Ground",
                        const Quaternion& rotation = Quaternion::Identity())
    {
        GameObject& object = GameObject::Create(name);
        object.SetLayer(LayerMask::NameToLayer(layer));
        object.Transform().SetPositionAndRotation(center, rotation);
        BoxCollider& box = object.AddComponent<BoxCollider>();
        // Full edge lengths, not halves: a height of 0.5 around a centre at y -0.25 spans -0.5 to
        // 0.
        box.SetSize(size);
        return box;
    }

    // A floor whose top is at y = 0.
    BoxCollider& AddFloor(float top = 0.0f)
    {
        // The floor is 1 thick, so its centre lies 0.5 below the wanted top.
        return AddBox("Floor", {0.0f, top - 0.5f, 0.0f}, {60.0f, 1.0f, 6.0f});
    }

    // A runner-sized controller: height 2, radius 0.5, its feet at the transform's position.
    CharacterController& AddController(const std::string& name, const Vector3& feet)
    {
        GameObject& object = GameObject::Create(name);
        object.SetLayer(LayerMask::NameToLayer("Player"));
        object.Transform().SetPosition(feet);
        CharacterController& controller = object.AddComponent<CharacterController>();
        controller.SetHeight(2.0f);
        controller.SetRadius(0.5f);
        // Half the height, which puts the capsule's bottom at the transform's position. Feet
        // depends on this when it returns that position.
        controller.SetCenter({0.0f, 1.0f, 0.0f});
        return controller;
    }

    // Lets a controller fall until it stands.
    static void Settle(CharacterController& controller)
    {
        // At most 20 moves of 0.5, enough for a drop of 10. A controller that is already grounded
        // is not moved.
        for (int i = 0; i < 20 && !controller.IsGrounded(); ++i)
        {
            controller.Move({0.0f, -0.5f, 0.0f});
        }
        // A failed ASSERT returns from Settle alone; the calling test goes on with the failure
        // recorded.
        ASSERT_TRUE(controller.IsGrounded());
    }

    static Vector3 Feet(const CharacterController& controller) { return controller.transform().Position(); }

    // Destroyed after the members of a derived fixture, which may therefore still use it while
    // they end.
    Engine _engine;
};

// Records the trigger callbacks a component receives, as "<tag>.<Kind>:<other object's name>".
class TriggerLog : public Behaviour, public ITriggerHandler
{
public:
    TriggerLog(std::shared_ptr<std::vector<std::string>> journal, std::string tag)
        : _journal(std::move(journal)), _tag(std::move(tag))
    {
    }

    void OnTriggerEnter(Collider& other) override { Write("Enter", other); }
    void OnTriggerStay(Collider& other) override { Write("Stay", other); }
    void OnTriggerExit(Collider& other) override { Write("Exit", other); }

private:
    void Write(const char* kind, const Collider& other)
    {
        _journal->push_back(_tag + "." + kind + ":" + other.gameObject().Name());
    }

    // Shared ownership keeps the journal alive for a component that outlasts the test body, as the
    // fixture's engine does.
    std::shared_ptr<std::vector<std::string>> _journal;
    std::string _tag;
};

} // namespace Vantrel::Platform::Testing
