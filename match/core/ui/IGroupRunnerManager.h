#pragma once

#include "platform/async/Task.h"

namespace Vantrel::UI
{

// The party state of the local player. It registers itself as the process's one instance.
class IGroupRunnerManager
{
public:
    virtual ~IGroupRunnerManager() = default;

    // Drops the party: party off, name and search text emptied, runner, invite and request tables emptied.
    virtual void Clear() = 0;

    // The reloads the backend's presence notifications ask for (started without being awaited):
    // the pending friend requests, the pending party invites (each with a toast for the first new one when
    // `showToast`), and the friends with their states (which syncs the account first).
    virtual Platform::Task<void> AsyncRequestsData(bool showToast) = 0;
    virtual Platform::Task<void> AsyncInvitesData(bool showToast) = 0;
    virtual Platform::Task<void> AsyncRunnerData() = 0;

    // The lobby's calls when the player leaves a room: ResetGroup sets the launcher's lobby state back to
    // none and leaves the party without waiting; CancelGroup ends a member's running wait for the party's
    // match (nothing when none runs), before the room code panel raises ExitRoom.
    virtual void ResetGroup() = 0;
    virtual void CancelGroup() = 0;

    static IGroupRunnerManager* Instance() { return Slot(); }
    static void SetInstance(IGroupRunnerManager* instance) { Slot() = instance; }

private:
    static IGroupRunnerManager*& Slot()
    {
        static IGroupRunnerManager* instance = nullptr;
        return instance;
    }
};

} // namespace Vantrel::UI
