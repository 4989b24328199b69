#pragma once

#include "tutorial/conditions/TutorialConditionOf.h"
#include "tutorial/observers/UserDataSyncObserver.h"

#include <cstdint>

namespace Vantrel::Engine::Tutorial
{

// The account has reached a level. Without a held account the flag stays as it was.
class AccountLevelCondition final : public TutorialConditionOf<UserDataSyncObserver>
{
public:
    std::int32_t AccountLevel() const { return _accountLevel; }
    void SetAccountLevel(std::int32_t level) { _accountLevel = level; }

protected:
    void CheckCondition(UserDataSyncObserver& observer) override;

private:
    std::int32_t _accountLevel = 0;
};

} // namespace Vantrel::Engine::Tutorial
