/*
 * Feeds key presses to the input system in place of a player, timed by the ticks of the runner's
 * session. Drive stores the input and the runner and holds the right key; after that OnTriggerStay
 * queues actions for a later tick, and Update runs those that are due and draws for the skill key.
 * Stop clears the input pointer, which makes both callbacks return early until Drive is called
 * again.
 */
#include "app/race/WindowlessPilot.h"

#include "framework/tools/NetworkExtensions.h"
#include "match/core/levelobjects/model/BotTriggerData.h"
#include "platform/engine/GameObject.h"
#include "platform/input/InputSystem.h"
#include "platform/net/NetworkObject.h"
#include "platform/net/NetworkRunner.h"
#include "platform/physics/Collider.h"

#include <algorithm>
#include <cmath>

namespace Vantrel::App
{

using Engine::BotTriggerAction;
using Engine::BotTriggerRules;

void WindowlessPilot::Drive(Platform::InputSystem& input, Platform::Net::NetworkObject& runner,
                            std::int32_t seed)
{
    _input = &input;
    _runner = Platform::Ref<Platform::Net::NetworkObject>(&runner);
    _random.InitState(seed);
    // Without a readable tick here, the first skill tick is left to Update, which fills a missing
    // _nextSkill in the same way.
    if (const std::optional<std::int32_t> tick = Tick())
    {
        _nextSkill = *tick + TickRate();
    }
    Hold(Platform::KeyCode::RightArrow);
}

const Platform::Net::NetworkRunner* WindowlessPilot::Session() const
{
    const Platform::Net::NetworkObject* object = _runner.Get();
    return object != nullptr ? object->Runner() : nullptr;
}

std::optional<std::int32_t> WindowlessPilot::Tick() const
{
    const Platform::Net::NetworkRunner* runner = Session();
    if (runner == nullptr || !runner->IsRunning())
    {
        return std::nullopt;
    }
    return runner->PredictedTick().Raw;
}

int WindowlessPilot::TickRate() const
{
    const Platform::Net::NetworkRunner* runner = Session();
    // The fallback of 60 also covers a rate of zero or less, which keeps 1 / rate in OnTriggerStay
    // from dividing by zero.
    return runner != nullptr && runner->TickRate() > 0 ? runner->TickRate() : 60;
}

void WindowlessPilot::OnTriggerStay(Platform::Collider& other)
{
    const std::string& tag = other.gameObject().Tag();
    const std::optional<BotTriggerAction> action =
        BotTriggerRules::IsBotTriggerTag(tag) ? BotTriggerRules::ActionOf(tag) : std::nullopt;
    const std::optional<std::int32_t> tick = Tick();
    if (_input == nullptr || !action || !tick)
    {
        return;
    }
    const std::int32_t volume = other.InstanceId();
    // The callback repeats while the runner stays inside a volume. A volume still cooling down is
    // left out before Evaluate gets the random source, so repeats do not disturb the seeded
    // sequence.
    if (_rules.IsCoolingDown(volume, *tick))
    {
        return;
    }
    const auto* data = other.gameObject().GetComponent<Engine::BotTriggerData>();
    if (data == nullptr)
    {
        return;
    }
    const BotTriggerRules::Bot perfect{Engine::BotDifficultyType::All, 0.0f, 1.0f};
    const int rate = TickRate();
    if (const auto fire = _rules.Evaluate(*action, volume, *data, perfect, *tick, rate, _random))
    {
        // The delay is turned into a tick: at 60 ticks a second, a delay of 0.5 seconds seen at
        // tick 600 falls due around tick 630.
        _pending.push_back({Tools::NetworkExtensions::AfterSeconds(*tick, 1.0f / static_cast<float>(rate),
                                                                   fire->delaySeconds),
                            fire->action});
    }
}

void WindowlessPilot::Update()
{
    const std::optional<std::int32_t> tick = Tick();
    if (_input == nullptr || !tick)
    {
        return;
    }
    std::vector<Pending> due;
    std::erase_if(_pending,
                  [&](const Pending& pending)
                  {
                      // An action waits until the tick reaches or passes its own, so one due at
                      // 630 still runs if the next update sees 632.
                      if (pending.tick > *tick)
                      {
                          return false;
                      }
                      due.push_back(pending);
                      return true;
                  });
    for (const Pending& pending : due)
    {
        Run(pending.action);
    }
    if (!_nextSkill)
    {
        _nextSkill = *tick + TickRate();
    }
    if (*tick >= *_nextSkill)
    {
        // A draw of 0.5 gives 2.5, floored to 2, plus 1: three seconds, or 180 ticks at 60 a
        // second. The interval is drawn before the chance; swapping the two would change the
        // presses a given seed produces.
        const int wholeSeconds = static_cast<int>(std::floor(_random.Value() * SkillIntervalSpread)) + 1;
        _nextSkill = *tick + wholeSeconds * TickRate();
        if (_random.Value() <= SkillChance)
        {
            _input->TapKey(Platform::KeyCode::X);
        }
    }
}

void WindowlessPilot::Run(BotTriggerAction action)
{
    switch (action)
    {
    case BotTriggerAction::Left:
        Hold(Platform::KeyCode::LeftArrow);
        break;
    case BotTriggerAction::Right:
        Hold(Platform::KeyCode::RightArrow);
        break;
    case BotTriggerAction::Jump:
        _input->TapKey(Platform::KeyCode::Space);
        break;
    }
}

void WindowlessPilot::Hold(Platform::KeyCode key)
{
    if (_held == key)
    {
        return;
    }
    // The old key is let go before the new one goes down, so the pilot does not hold left and
    // right together.
    if (_held)
    {
        _input->ReleaseKey(*_held);
    }
    _input->PressKey(key);
    _held = key;
}

void WindowlessPilot::Stop()
{
    if (_input != nullptr && _held)
    {
        _input->ReleaseKey(*_held);
    }
    // With no held key and no input left, a second call releases nothing, so OnDestroy may call
    // this after an earlier Stop.
    _held.reset();
    _pending.clear();
    _input = nullptr;
}

void WindowlessPilot::OnDestroy()
{
    Stop();
}

} // namespace Vantrel::App
