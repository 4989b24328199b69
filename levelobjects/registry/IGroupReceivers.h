#pragma once

namespace Vantrel::Engine::LevelObjects
{

class IGroupEventReceiver;

// The group manager as the level builder feeds it: the receivers of each group id, in the order added.
class IGroupReceivers
{
public:
    virtual ~IGroupReceivers() = default;
    // Appends the receiver to the group's list; the same receiver may be added twice.
    virtual void AddReceiver(int groupId, IGroupEventReceiver& receiver) = 0;
    // Takes the receiver's first entry out of every group's list.
    virtual void RemoveReceiver(IGroupEventReceiver& receiver) = 0;
};

} // namespace Vantrel::Engine::LevelObjects
