/*
 * Builds a runner whose animation advances when a test says so, with a controller given as JSON
 * and doubles for the agent and the effect pool. Constructing the runner makes its animator the
 * clock of the pool, so each requested effect is noted with the animation time of the request. A
 * test plays a state, advances the animator and reads the pool's list; the runner built last on a
 * pool is the one that supplies the time.
 */
#pragma once

#include "framework/core/VT.h"
#include "hero/anim/HeroAnimatorControllerLoader.h"
#include "hero/anim/IAnimationAgent.h"
#include "hero/anim/IEffectEmitter.h"
#include "platform/anim/Animator.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "skills/effects/IEffectPoolManager.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Vantrel::Engine::Testing
{

class TestEmitter final : public Platform::Behaviour, public IEffectEmitter
{
public:
    void SetEmissionEnabled(bool enabled) override { emitting = enabled; }
    bool IsEmissionEnabled() const override { return emitting; }
    // Off at first, so a true value shows that the code under test switched it on.
    bool emitting = false;
};

// Hands out a new inactive effect object with one emitter per request and notes when it was asked.
class AnimEffectPools final : public IEffectPoolManager
{
public:
    struct Shown
    {
        std::string path;
        Platform::GameObject* object;
        // Counts loops as well as the position within one: 1.5 is halfway through the second loop.
        float normalizedTime;
    };

    void MakePool(const std::string&, Platform::GameObject*, int) override {}
    Platform::GameObject* Get(const std::string& effectPath) override
    {
        Platform::GameObject& effect = Platform::GameObject::Create(effectPath);
        effect.AddComponent<TestEmitter>();
        // Handed out inactive, so an active effect proves that the caller went on to place and
        // show it.
        effect.SetActive(false);
        // Without a clock the time is noted as 0.
        shown.push_back(
            {effectPath, &effect, clock ? clock->GetCurrentAnimatorStateInfo(0).normalizedTime : 0.0f});
        return &effect;
    }
    void Clear() override { shown.clear(); }

    const Platform::Animator* clock = nullptr;
    std::vector<Shown> shown;
};

class FakeAnimationAgent final : public Platform::Behaviour, public IAnimationAgent
{
public:
    ObjectStates::MovementStates AnimMovementState() const override { return state; }
    void SetAnimMovementState(ObjectStates::MovementStates value) override { state = value; }
    bool IsAnimAgentValid() const override { return valid; }
    bool IsAnimAgentGrounded() const override { return grounded; }
    float AnimHorizontalVelocity() const override { return velocityX; }
    bool IsHiddenFromThisPeer() const override { return hidden; }
    Platform::Event<>& DisableAction() override { return disabled; }

    // The defaults describe a valid, grounded, visible runner at rest, so a test changes just the
    // condition it is about.
    ObjectStates::MovementStates state = ObjectStates::MovementStates::Idle;
    bool valid = true;
    bool grounded = true;
    float velocityX = 0.0f;
    bool hidden = false;
    Platform::Event<> disabled;
};

// A runner with an agent and, below it, a model whose animator runs on a driven clock, with the points
// "Root" and "Root/FootL" below the model.
class AnimatedRunner
{
public:
    explicit AnimatedRunner(const std::string& controllerJson, AnimEffectPools& pools)
    {
        Platform::GameObject& runner = Platform::GameObject::Create("Runner");
        agent = &runner.AddComponent<FakeAnimationAgent>();
        Platform::GameObject& model = Platform::GameObject::Create("Model", &runner.transform());
        Platform::GameObject& root = Platform::GameObject::Create("Root", &model.transform());
        root.transform().SetLocalPosition({0.0f, 1.0f, 0.0f});
        Platform::GameObject& foot = Platform::GameObject::Create("FootL", &root.transform());
        // With Root one unit up, the foot ends at (0.2, 0, 0) relative to the model. That differs
        // from Root's own place, so an effect put on the wrong point is noticed.
        foot.transform().SetLocalPosition({0.2f, -1.0f, 0.0f});
        footL = &foot.transform();
        animator = &model.AddComponent<Platform::Animator>();
        // Animation time passes through Update calls alone, which keeps it independent of engine
        // steps.
        animator->SetUpdateMode(Platform::Animator::UpdateMode::Manual);
        animator->SetController(HeroAnimatorControllerLoader::Parse(controllerJson, "test controller"));
        pools.clock = animator;
    }

    // Makes separate updates instead of one long one, so state behaviours run at each step.
    void Advance(int updates, float deltaTime)
    {
        for (int i = 0; i < updates; ++i)
        {
            animator->Update(deltaTime);
        }
    }

    FakeAnimationAgent* agent = nullptr;
    Platform::Animator* animator = nullptr;
    Platform::Transform* footL = nullptr;
};

// A one-layer controller: the default state "Idle" without a clip, and `state` with a clip of the given
// length and loop flag carrying one behaviour.
inline std::string ControllerWith(const std::string& state, const std::string& behaviour,
                                  float clipLength = 1.0f, bool loop = true)
{
    // The behaviour text is inserted as it stands and must be valid JSON itself. The length is
    // written out as a decimal, for example 1.0f as 1.000000, and the loop flag as a JSON word
    // rather than 1 or 0.
    return R"({"name": "Test", "parameters": [{"name": "IdleIndex", "type": "Int"}],
               "clips": [{"name": "clip", "length": )" +
           std::to_string(clipLength) + R"(, "loop": )" + (loop ? "true" : "false") + R"(}],
               "layers": [{"name": "Base Layer", "defaultState": "Idle", "states": [
                   {"name": "Idle"},
                   {"name": ")" +
           state + R"(", "clip": "clip", "behaviours": [)" + behaviour + R"(]}]}]})";
}

} // namespace Vantrel::Engine::Testing
