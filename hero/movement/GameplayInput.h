#pragma once

#include "match/core/hero/movement/GameplayAction.h"
#include "platform/engine/math/Vector2.h"
#include "platform/net/WordCodec.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

namespace Vantrel::Engine
{

// A runner's input of one simulation tick: the steering direction, the auto-run switch and, per button, the
// tick of its last press. A press is new when this tick's record holds a later tick than the previous one.
// Carried between peers exactly as laid out in memory (40 bytes, little-endian).
struct GameplayInput
{
    using GameplayAction = Engine::GameplayAction;

    Platform::Vector2 MoveDirection;
    bool AutoRun = false;
    std::array<std::uint8_t, 3> Filler{};
    std::int32_t ToggleReady = 0;
    std::int32_t SwitchDirection = 0;
    std::int32_t Jump = 0;
    std::int32_t Slide = 0;
    std::int32_t Wire = 0;
    std::int32_t UseSkill = 0;
    std::int32_t UseItem = 0;

    // No direction, no auto-run, every press at tick 0.
    void Reset();
    // Every press at the tick, so that older presses no longer count.
    void ResetActions(std::int32_t tick);
    void CopyFrom(const GameplayInput& other);
    // Some action was pressed later here than in other.
    bool IsNewerThan(const GameplayInput& other) const;
    // The action was pressed in a later tick than in previous (false for AutoRun, which is a switch).
    bool WasPressed(GameplayAction action, const GameplayInput& previous) const;
    // The tick of the action's last press (0 for AutoRun).
    std::int32_t PressTick(GameplayAction action) const;
    // Records a press of the action at the tick (AutoRun is not a press and is ignored).
    void Press(GameplayAction action, std::int32_t tick);
    // The record standing in for a missing record of `tick`: this record, the previous tick's, with the wire
    // still down when it was down there. The wire is held by a new press in every record made while its
    // button is down, so only a wire pressed in tick - 1 is pressed again; every other press stays as old as
    // it was (nothing is pressed twice).
    GameplayInput HeldOver(std::int32_t tick) const;
    std::string ToString() const;
    // Brings a record received from another peer into range: a steering direction with a non-finite part
    // reads as zero and a longer one is shortened to length 1; any auto-run byte but 0 counts as on.
    void Sanitize();
};

// The network decoders repair every received record this way.
inline void VantrelNetRepair(GameplayInput& input)
{
    input.Sanitize();
}

static_assert(sizeof(GameplayInput) == 40);
static_assert(offsetof(GameplayInput, AutoRun) == 8);
static_assert(offsetof(GameplayInput, ToggleReady) == 12);
static_assert(offsetof(GameplayInput, UseItem) == 36);
VANTREL_NET_BLITTABLE(GameplayInput)

} // namespace Vantrel::Engine
