#pragma once

#include "level/SignalType.h"

namespace Vantrel::Engine::LevelObjects
{

// An end point of a path blocker: the group whose signal its lines answer and how they answer it.
class IPathBlockerPoint
{
public:
    virtual ~IPathBlockerPoint() = default;
    virtual int GetGroupID() const = 0;
    virtual SignalType GetSignalType() const = 0;
};

} // namespace Vantrel::Engine::LevelObjects
