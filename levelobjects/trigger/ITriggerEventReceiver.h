#pragma once

namespace Vantrel::Engine::LevelObjects
{

// A level object that reacts when a trigger area's trigger id it is registered under fires (on every peer).
class ITriggerEventReceiver
{
public:
    virtual ~ITriggerEventReceiver() = default;
    virtual void OnTrigger() = 0;
};

} // namespace Vantrel::Engine::LevelObjects
