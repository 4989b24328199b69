#pragma once

#include "match/core/backend/UserDataSyncEvent.h"
#include "platform/toolkit/EventListener.h"
#include "tutorial/observers/TutorialConditionObserver.h"

namespace Vantrel::Engine::Tutorial
{

// Re-checks its conditions on every account synchronisation; the conditions read the held account.
class UserDataSyncObserver final : public TutorialConditionObserver,
                                   public Platform::EventListener<UserDataSyncEvent>
{
public:
    UserDataSyncObserver();
    ~UserDataSyncObserver() override;
    void Dispose() override;
    void OnEvent(const UserDataSyncEvent& event) override;
};

} // namespace Vantrel::Engine::Tutorial
