#pragma once

#include "level/SignalType.h"
#include "levelobjects/registry/IGroupEventReceiver.h"
#include "platform/engine/math/Vector3.h"

namespace Vantrel::Platform::Net
{
class NetworkRunner;
}

namespace Vantrel::Engine::LevelObjects
{

class IGroupReceivers;

// The barrier between two path-blocker points, as the level builder sets it up: it keeps the session,
// registers with the group manager under its current group id, and then takes the start point's group,
// signal type and the end point's centre (it turns and stretches itself toward it).
class IPathBlockerLine : public IGroupEventReceiver
{
public:
    virtual void SetRunner(Platform::Net::NetworkRunner* session) = 0;
    virtual void SetManager(IGroupReceivers& manager) = 0;
    virtual void SetConnection(int groupId, SignalType signalType, const Platform::Vector3& end) = 0;
};

} // namespace Vantrel::Engine::LevelObjects
