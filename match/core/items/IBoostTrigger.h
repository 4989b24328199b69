#pragma once

namespace Vantrel::Engine
{
class IAgent;
class HeroMovementController;
} // namespace Vantrel::Engine

namespace Vantrel::Engine::Item
{

// The timing boosts that follow a runner's movement states (slope jumps, the wall-jump chain). The boost
// service registers the process's one instance; without one no timing boost happens.
class IBoostTrigger
{
public:
    virtual ~IBoostTrigger() = default;

    // Resets the wall-jump timing state of the agent's runner.
    virtual void Initialize(IAgent& agent) = 0;
    // After a movement-state change: may start a timing boost, otherwise advances the wall-jump chain and
    // invokes the agent's movement-state hook.
    virtual void OnMovementStateChanged(IAgent& agent) = 0;

    static IBoostTrigger* Instance() { return Slot(); }
    static void SetInstance(IBoostTrigger* trigger) { Slot() = trigger; }

private:
    static IBoostTrigger*& Slot()
    {
        static IBoostTrigger* instance = nullptr;
        return instance;
    }
};

} // namespace Vantrel::Engine::Item
