#pragma once

#include "hero/bots/BotTriggerRules.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"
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

namespace Vantrel::Platform::Net
{
class NetworkObject;
class NetworkRunner;
} // namespace Vantrel::Platform::Net

namespace Vantrel::App
{

// Plays the local runner without a player, through the keyboard as a player would: on the runner's object
// it hears the level's bot trigger volumes and follows the bots' own rules for them (a perfectly accurate
// bot that skips no button), holding the right or left key the last volume gave (right from the start),
// pressing jump where a volume says so, and the skill key at random intervals of one to five seconds with
// the bots' chance. Every draw comes from its own source, seeded by the match's seed, and every wait is
// counted in the runner's ticks: the frames and game time that pass before a match starts depend on how
// long its loading took, so a pilot timed by them would press its keys at other ticks of the same race.
class WindowlessPilot final : public Platform::Behaviour, public Platform::ITriggerHandler
{
public:
    static constexpr float SkillChance = 0.3f;
    static constexpr float SkillIntervalSpread = 5.0f;

    // Drives the runner whose networked object is `runner` (its ticks time the pilot) through `input`.
    void Drive(Platform::InputSystem& input, Platform::Net::NetworkObject& runner, std::int32_t seed);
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
        std::int32_t tick = 0;
        Engine::BotTriggerAction action{};
    };

    void Run(Engine::BotTriggerAction action);
    void Hold(Platform::KeyCode key);
    // The session the runner is in (none once the runner is gone).
    const Platform::Net::NetworkRunner* Session() const;
    // The runner's tick (on a joined client the tick it predicts, whose input it collects); none once the
    // runner is gone or its session is over.
    std::optional<std::int32_t> Tick() const;
    int TickRate() const;

    Platform::InputSystem* _input = nullptr;
    Platform::Ref<Platform::Net::NetworkObject> _runner;
    Platform::Random _random;
    Engine::BotTriggerRules _rules;
    std::optional<Platform::KeyCode> _held;
    std::vector<Pending> _pending;
    std::optional<std::int32_t> _nextSkill;
};

} // namespace Vantrel::App
