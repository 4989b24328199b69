#pragma once

#include "hero/layouts/VTInputManager.h"
#include "hero/movement/GameplayInput.h"
#include "platform/engine/math/Vector2.h"

#include <array>
#include <cstdint>
#include <optional>

namespace Vantrel::Engine
{

// Builds a human runner's input record of each tick from the stick value, the swipe, the direction button,
// the auto-run switch and the presses cached since the last record. The record persists from tick to
// tick: a press field keeps its tick until the next press of its action.
class GameplayInputBuilder
{
public:
    using InputType = VTInputManager::VTInputType;

    // What the record of one tick is built from.
    struct Sources
    {
        // The runner exists with its networked object and is Active.
        bool active = false;
        InputType inputType = InputType::JOYSTICK;
        bool autoRunning = false;
        // The swipe reader's direction (TOUCH only).
        Platform::Vector2 swipe;
        // The direction button's direction; none when the layout has no button.
        std::optional<Platform::Vector2> directionButton;
        // The movement component's auto-run direction, turned by steering while auto-running; may be null.
        Platform::Vector2* autoRunDirection = nullptr;
        std::int32_t tick = 0;
    };

    // Per-axis minimum of the normalised steering direction.
    float MinimumInputX = 0.5f;
    float MinimumInputY = 0.5f;

    // The on-screen stick's value and its release.
    void SetJoystickMovement(const Platform::Vector2& movement) { _moveDelta = movement; }
    void ResetMovement() { _moveDelta = Platform::Vector2(); }
    const Platform::Vector2& MoveDelta() const { return _moveDelta; }

    // A press of the action since the last record (AutoRun is not a press and is ignored).
    void CachePress(GameplayAction action);
    // The action's cached press, cleared by reading.
    bool PressCached(GameplayAction action);

    // The record of this tick; an inactive runner's is empty and its stick value is dropped.
    const GameplayInput& Build(const Sources& sources);
    const GameplayInput& Record() const { return _record; }
    void Reset() { _record.Reset(); }

private:
    static Platform::Vector2 Normalised(const Platform::Vector2& value);
    static std::size_t Slot(GameplayAction action);

    GameplayInput _record;
    Platform::Vector2 _moveDelta;
    Platform::Vector2 _prevVirtualJoystick;
    std::array<bool, 9> _pressed{};
};

} // namespace Vantrel::Engine
