/*
 * Turns steering and button presses into one input record per tick. CachePress notes presses
 * between ticks, and Build consumes them and stamps the tick into the matching fields of a record
 * that lives on between calls. Steering is normalised, cut by a minimum per axis and then split:
 * the horizontal part moves the runner or turns its auto-run, and on the touch layout the vertical
 * part triggers jump and slide.
 */
#include "hero/input/GameplayInputBuilder.h"

#include <cmath>

namespace Vantrel::Engine
{

namespace
{
constexpr float kLeastLength = 1e-5f;
}

std::size_t GameplayInputBuilder::Slot(GameplayAction action)
{
    return static_cast<std::size_t>(action);
}

void GameplayInputBuilder::CachePress(GameplayAction action)
{
    if (action != GameplayAction::AutoRun && Slot(action) < _pressed.size())
    {
        // A flag and not a count: two presses of one action before the next record become one.
        _pressed[Slot(action)] = true;
    }
}

bool GameplayInputBuilder::PressCached(GameplayAction action)
{
    if (Slot(action) >= _pressed.size())
    {
        return false;
    }
    const bool pressed = _pressed[Slot(action)];
    _pressed[Slot(action)] = false;
    return pressed;
}

Platform::Vector2 GameplayInputBuilder::Normalised(const Platform::Vector2& value)
{
    // NaN would pass the minimum tests in Build, because every comparison with it is false, and so
    // end up in the record.
    if (!std::isfinite(value.x) || !std::isfinite(value.y))
    {
        return Platform::Vector2();
    }
    const float length = value.Magnitude();
    return length > kLeastLength ? Platform::Vector2(value.x / length, value.y / length)
                                 : Platform::Vector2();
}

const GameplayInput& GameplayInputBuilder::Build(const Sources& sources)
{
    if (!sources.active)
    {
        _moveDelta = Platform::Vector2();
        // This also wipes the press ticks of earlier records, not just the direction.
        _record.Reset();
        return _record;
    }
    const bool touch = sources.inputType == InputType::TOUCH;
    Platform::Vector2 dir = Normalised(touch ? sources.swipe : _moveDelta);
    // The minimum applies to the unit direction, so the stick's deflection does not matter, only its angle.
    if (std::fabs(dir.x) < MinimumInputX)
    {
        // A stick at (0.1, 0.2) has the unit direction (0.447, 0.894); with a minimum of 0.5 the x
        // part is dropped and the y part stays.
        dir.x = 0.0f;
    }
    if (std::fabs(dir.y) < MinimumInputY)
    {
        dir.y = 0.0f;
    }

    _record.AutoRun = sources.autoRunning;
    if (sources.autoRunning)
    {
        // With no horizontal steering the old direction stands, so the runner keeps going the way
        // it last turned. The new one is written through the pointer and thus outlasts this
        // record.
        if (dir.x != 0.0f && sources.autoRunDirection != nullptr)
        {
            *sources.autoRunDirection = Platform::Vector2(dir.x >= 0.0f ? 1.0f : -1.0f, 0.0f);
        }
        if (sources.autoRunDirection != nullptr)
        {
            _record.MoveDirection = *sources.autoRunDirection;
        }
    }
    else
    {
        if ((sources.inputType == InputType::DIRECTION_BUTTONS ||
             sources.inputType == InputType::JOYSTICK_AUTORUN) &&
            sources.directionButton)
        {
            dir = dir + *sources.directionButton;
        }
        _record.MoveDirection = Platform::Vector2(dir.x, 0.0f);
    }

    bool jumpSwipe = false;
    bool slideSwipe = false;
    if (touch)
    {
        // Fires when the direction crosses into up, not while it stays there: y values of 0, 0.9,
        // 0.9 and 0 over four ticks give one jump, on the second. Going straight from up to down
        // gives a slide at once.
        jumpSwipe = dir.y > 0.0f && _prevVirtualJoystick.y <= 0.0f;
        slideSwipe = dir.y < 0.0f && _prevVirtualJoystick.y >= 0.0f;
    }
    _prevVirtualJoystick = dir;

    const std::int32_t tick = sources.tick;
    if (PressCached(GameplayAction::ToggleReady))
    {
        _record.ToggleReady = tick;
    }
    if (PressCached(GameplayAction::SwitchDirection))
    {
        _record.SwitchDirection = tick;
    }
    // The cached press is read first, so it is used up even when a swipe asks for the same jump;
    // otherwise it would cause another one on the next tick.
    if (PressCached(GameplayAction::Jump) || jumpSwipe)
    {
        _record.Jump = tick;
    }
    if (PressCached(GameplayAction::Slide) || slideSwipe)
    {
        _record.Slide = tick;
    }
    if (PressCached(GameplayAction::Wire))
    {
        _record.Wire = tick;
    }
    if (PressCached(GameplayAction::UseSkill))
    {
        _record.UseSkill = tick;
    }
    if (PressCached(GameplayAction::UseItem))
    {
        _record.UseItem = tick;
    }
    return _record;
}

} // namespace Vantrel::Engine
