#pragma once

#include "levelobjects/managers/IndexRegistry.h"
#include "levelobjects/managers/LevelObjectManager.h"
#include "levelobjects/windmill/Windmill.h"
#include "platform/engine/Cloneable.h"

namespace Vantrel::Engine::LevelObjects
{

// Runs the windmills on every peer: enabled when this peer's race runs (loop-mode ones then wait their loop
// delay before the first warning), reset at a round's or the match's result, reset and run again when the
// only runner of a time-attack or goal match died; a runner that died leaves every wind area. It sends
// nothing: every peer times its own windmills, and only the server's push runners.
class WindmillManager final : public Platform::Cloneable<WindmillManager, LevelObjectManager>
{
public:
    WindmillManager() = default;
    WindmillManager(const WindmillManager& other) : Cloneable(other) {}

    // Appends the windmill unless it is listed.
    void AddWindmill(Windmill& windmill);
    void Remove(Windmill& windmill);
    void Clear() { _windmills.Clear(); }
    int Count() const { return _windmills.Count(); }

    // Every peer takes its phase entries and the runners' deaths itself.
    void OnEvent(const GamePhaseChangedEvent& event) override;
    void OnEvent(const PlatformObjectEvent& event) override;

protected:
    void TickStep() override;

private:
    IndexRegistry<Windmill> _windmills{"WindmillManager"};
    GamePhase _enteredPhase = GamePhase::None;
};

} // namespace Vantrel::Engine::LevelObjects
