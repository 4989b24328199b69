#pragma once

#include "hero/bots/BotTriggerRules.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/math/Random.h"
#include "platform/input/KeyCode.h"
#include "platform/physics/ITriggerHandler.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace Vantrel::Platform
{
class InputSystem;
}

namespace Vantrel::App
{

// Plays the local runner without a player, through the keyboard as a player would: on the runner's object
// it hears the level's bot trigger volumes and follows the bots' own rules for them (a perfectly accurate
// bot that skips no button), holding the right or left key the last volume gave (right from the start),
// pressing jump where a volume says so, and the skill key at random intervals of one to five seconds with
// the bots' chance. Every draw comes from its own source, seeded by the match's seed.
class WindowlessPilot final : public Platform::Behaviour, public Platform::ITriggerHandler
{
public:
    static constexpr float SkillChance = 0.3f;
    static constexpr float SkillIntervalSpread = 5.0f;

    void Drive(Platform::InputSystem& input, std::int32_t seed);
    // Lets go of the keys at once and drives no more (the pilot of a runner that has been replaced; its own
    // destruction comes later and must not release the keys its successor holds).
    void Stop();

    void OnTriggerStay(Platform::Collider& other) override;

protected:
    void Update() override;
    void OnDestroy() override;

private:
    struct Pending
    {
        float at = 0.0f;
        Engine::BotTriggerAction action{};
    };

    void Run(Engine::BotTriggerAction action);
    void Hold(Platform::KeyCode key);
    std::int32_t Tick() const;

    Platform::InputSystem* _input = nullptr;
    Platform::Random _random;
    Engine::BotTriggerRules _rules;
    std::optional<Platform::KeyCode> _held;
    std::vector<Pending> _pending;
    float _nextSkill = 0.0f;
};

} // namespace Vantrel::App
