#include "app/race/WindowlessPilot.h"

#include "match/core/levelobjects/model/BotTriggerData.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/input/InputSystem.h"
#include "platform/physics/Collider.h"

#include <algorithm>
#include <cmath>

namespace Vantrel::App
{

using Engine::BotTriggerAction;
using Engine::BotTriggerRules;

void WindowlessPilot::Drive(Platform::InputSystem& input, std::int32_t seed)
{
    _input = &input;
    _random.InitState(seed);
    _nextSkill = Platform::Time::GetTime() + 1.0f;
    Hold(Platform::KeyCode::RightArrow);
}

std::int32_t WindowlessPilot::Tick() const
{
    const float step = Platform::Time::FixedDeltaTime();
    return static_cast<std::int32_t>(
        std::lround(Platform::Time::GetTime() / (step > 0.0f ? step : 1.0f / 60.0f)));
}

void WindowlessPilot::OnTriggerStay(Platform::Collider& other)
{
    const std::string& tag = other.gameObject().Tag();
    const std::optional<BotTriggerAction> action =
        BotTriggerRules::IsBotTriggerTag(tag) ? BotTriggerRules::ActionOf(tag) : std::nullopt;
    if (_input == nullptr || !action)
    {
        return;
    }
    const std::int32_t volume = other.InstanceId();
    const std::int32_t tick = Tick();
    if (_rules.IsCoolingDown(volume, tick))
    {
        return;
    }
    const auto* data = other.gameObject().GetComponent<Engine::BotTriggerData>();
    if (data == nullptr)
    {
        return;
    }
    const BotTriggerRules::Bot perfect{Engine::BotDifficultyType::All, 0.0f, 1.0f};
    const float step = Platform::Time::FixedDeltaTime();
    const int tickRate = step > 0.0f ? static_cast<int>(std::lround(1.0f / step)) : 60;
    if (const auto fire = _rules.Evaluate(*action, volume, *data, perfect, tick, tickRate, _random))
    {
        _pending.push_back({Platform::Time::GetTime() + fire->delaySeconds, fire->action});
    }
}

void WindowlessPilot::Update()
{
    if (_input == nullptr)
    {
        return;
    }
    const float now = Platform::Time::GetTime();
    std::vector<Pending> due;
    std::erase_if(_pending,
                  [&](const Pending& pending)
                  {
                      if (pending.at > now)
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
    if (now >= _nextSkill)
    {
        _nextSkill = now + std::floor(_random.Value() * SkillIntervalSpread) + 1.0f;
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
    _held.reset();
    _pending.clear();
    _input = nullptr;
}

void WindowlessPilot::OnDestroy()
{
    Stop();
}

} // namespace Vantrel::App
