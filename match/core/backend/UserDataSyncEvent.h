#pragma once

#include "match/core/backend/UserData.h"
#include "platform/toolkit/BusEvent.h"

#include <memory>
#include <utility>

namespace Vantrel::Engine
{

// A newly converted account has replaced the held one. Raised by the account refresh of the frontend client
// only; the box-ticket widget, the locker-room screens and the tutorial observers listen.
struct UserDataSyncEvent : Platform::BusEvent<UserDataSyncEvent>
{
    std::shared_ptr<Engine::UserData> NewSyncedOne;

    // Stores the account and raises the event when there is one.
    static void Trigger(std::shared_ptr<Engine::UserData> newSyncedOne)
    {
        UserDataSyncEvent& e = Instance();
        e.NewSyncedOne = std::move(newSyncedOne);
        if (e.NewSyncedOne != nullptr)
        {
            Raise();
        }
    }
};

} // namespace Vantrel::Engine
