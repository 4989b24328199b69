/*
 * Compares the held account's level with the target on each check; a target of 5 is met at 5 and
 * above, not at 4.
 */
#include "tutorial/conditions/AccountLevelCondition.h"

#include "match/core/backend/IUserDataManager.h"

namespace Vantrel::Engine::Tutorial
{

void AccountLevelCondition::CheckCondition(UserDataSyncObserver&)
{
    const IUserDataManager* store = IUserDataManager::Instance();
    if (store == nullptr || store->UserDataPtr() == nullptr)
    {
        return;
    }
    SetComplete(store->UserDataPtr()->AccountLevel() >= _accountLevel);
}

} // namespace Vantrel::Engine::Tutorial
