#pragma once

namespace Vantrel::Engine::LevelObjects
{

// A level object that can raise its group's signal (a switch, a pressure plate).
class IGroupEventSender
{
public:
    virtual ~IGroupEventSender() = default;
};

} // namespace Vantrel::Engine::LevelObjects
