/*
 * Stands between the account syncs and the conditions: OnEvent replaces the contents of the two
 * sets, and the accessors show them to the re-check that follows.
 */
#pragma once

#include "match/core/backend/UserDataSyncEvent.h"
#include "platform/toolkit/EventListener.h"
#include "tutorial/observers/TutorialConditionObserver.h"

#include <string>
#include <unordered_set>

namespace Vantrel::Engine::Tutorial
{

// Keeps the claimable and the claimed task ids of the last synchronised account.
class TaskClaimableObserver final : public TutorialConditionObserver,
                                    public Platform::EventListener<UserDataSyncEvent>
{
public:
    TaskClaimableObserver();
    ~TaskClaimableObserver() override;
    // Stops listening; the sets keep their last contents.
    void Dispose() override;
    void OnEvent(const UserDataSyncEvent& event) override;

    // Refers to the live set, which the next sync empties and refills.
    const std::unordered_set<std::string>& ClaimableTaskIds() const { return _claimable; }
    const std::unordered_set<std::string>& ClaimedTaskIds() const { return _claimed; }

private:
    std::unordered_set<std::string> _claimable;
    std::unordered_set<std::string> _claimed;
};

} // namespace Vantrel::Engine::Tutorial
