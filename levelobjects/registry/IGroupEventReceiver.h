#pragma once

namespace Vantrel::Engine::LevelObjects
{

// A level object that answers the signal of a group of switches and pressure plates (a path-blocker line,
// a switch, a plate), driven by the group manager: reset, enabled, updated once per tick, switched.
class IGroupEventReceiver
{
public:
    virtual ~IGroupEventReceiver() = default;
    virtual void InitializeReceiver() = 0;
    virtual void EnableReceiver() = 0;
    virtual void UpdateReceiver() = 0;
    virtual void ChangeGroupEvent(bool state) = 0;
};

} // namespace Vantrel::Engine::LevelObjects
