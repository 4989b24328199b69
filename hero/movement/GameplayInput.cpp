/*
 * Stores a button as the tick of its last press instead of a down flag, so comparing two records
 * shows which presses are new. PressField maps an action to its field; reading, writing, copying
 * and comparing go through it, with kPressActions as the list to loop over. Sanitize stands apart:
 * VantrelNetRepair runs it on records received from a peer, and it touches the direction and the
 * auto-run switch but no press.
 */
#include "hero/movement/GameplayInput.h"

#include <cmath>
#include <cstring>

namespace Vantrel::Engine
{

namespace
{

// The press fields in the order of the actions' values (AutoRun, a switch, has none).
std::int32_t* PressField(GameplayInput& input, GameplayAction action)
{
    switch (action)
    {
    case GameplayAction::ToggleReady:
        return &input.ToggleReady;
    case GameplayAction::SwitchDirection:
        return &input.SwitchDirection;
    case GameplayAction::Jump:
        return &input.Jump;
    case GameplayAction::Slide:
        return &input.Slide;
    case GameplayAction::Wire:
        return &input.Wire;
    case GameplayAction::UseSkill:
        return &input.UseSkill;
    case GameplayAction::UseItem:
        return &input.UseItem;
    case GameplayAction::AutoRun:
        break;
    }
    return nullptr;
}

// Must list just the actions for which PressField gives a field, since ResetActions writes through
// the pointer without a null check. An action left out here would be skipped by reset, copy and
// comparison.
constexpr GameplayAction kPressActions[] = {GameplayAction::ToggleReady, GameplayAction::SwitchDirection,
                                            GameplayAction::Jump,        GameplayAction::Slide,
                                            GameplayAction::Wire,        GameplayAction::UseSkill,
                                            GameplayAction::UseItem};

} // namespace

void GameplayInput::Reset()
{
    MoveDirection = Platform::Vector2();
    AutoRun = false;
    ResetActions(0);
}

void GameplayInput::ResetActions(std::int32_t tick)
{
    for (GameplayAction action : kPressActions)
    {
        *PressField(*this, action) = tick;
    }
}

void GameplayInput::CopyFrom(const GameplayInput& other)
{
    MoveDirection = other.MoveDirection;
    AutoRun = other.AutoRun;
    for (GameplayAction action : kPressActions)
    {
        Press(action, other.PressTick(action));
    }
}

// Compares presses alone; a changed direction or auto-run switch does not make a record newer.
// Jump at 12 against 9 gives true, while equal ticks throughout give false.
bool GameplayInput::IsNewerThan(const GameplayInput& other) const
{
    for (GameplayAction action : kPressActions)
    {
        if (other.PressTick(action) < PressTick(action))
        {
            return true;
        }
    }
    return false;
}

bool GameplayInput::WasPressed(GameplayAction action, const GameplayInput& previous) const
{
    return action != GameplayAction::AutoRun && PressTick(action) > previous.PressTick(action);
}

std::int32_t GameplayInput::PressTick(GameplayAction action) const
{
    // The cast lets one lookup serve const and non-const callers; the field is just read here.
    const std::int32_t* field = PressField(const_cast<GameplayInput&>(*this), action);
    return field != nullptr ? *field : 0;
}

void GameplayInput::Press(GameplayAction action, std::int32_t tick)
{
    if (std::int32_t* field = PressField(*this, action))
    {
        *field = tick;
    }
}

GameplayInput GameplayInput::HeldOver(std::int32_t tick) const
{
    GameplayInput next = *this;
    // With tick 51, a wire pressed at 50 moves to 51, so a further gap at 52 can carry it on
    // again; one pressed at 49 stays at 49.
    if (Wire == tick - 1)
    {
        next.Wire = tick;
    }
    return next;
}

std::string GameplayInput::ToString() const
{
    return MoveDirection.ToString() + " , " + std::to_string(Jump);
}

void GameplayInput::Sanitize()
{
    // The byte may hold any value when copied in from the wire; read it as a byte, not as a bool.
    std::uint8_t autoRun = 0;
    std::memcpy(&autoRun, &AutoRun, sizeof(autoRun));
    AutoRun = autoRun != 0;

    if (!std::isfinite(MoveDirection.x) || !std::isfinite(MoveDirection.y))
    {
        MoveDirection = Platform::Vector2();
        return;
    }
    // In double, so that a direction near the float range does not overflow to an infinite length.
    const double x = MoveDirection.x;
    const double y = MoveDirection.y;
    const double length = std::sqrt(x * x + y * y);
    // Shorter directions keep their length, so partial steering survives; (3, 4) has length 5 and
    // becomes (0.6, 0.8).
    if (length > 1.0)
    {
        MoveDirection = Platform::Vector2(static_cast<float>(x / length), static_cast<float>(y / length));
    }
}

} // namespace Vantrel::Engine
