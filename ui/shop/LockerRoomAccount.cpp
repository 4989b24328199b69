/*
 * Answers the locker room's questions about ownership, selection and session state by reading the
 * user data manager and the launcher anew on each call. Nothing is cached here, so an answer holds
 * only for the account held at that moment. A missing manager, account or launcher gives null,
 * false or 0.
 */
#include "ui/shop/LockerRoomAccount.h"

#include "match/core/backend/IUserDataManager.h"
#include "match/core/backend/UserData.h"
#include "session/launcher/GameLauncher.h"
#include "session/launcher/LobbySessionStateExtension.h"

#include <algorithm>
#include <memory>

namespace Vantrel::UI
{

namespace
{
// Hands out shared ownership, so a caller that keeps the result in a local can walk the account's
// records even if the manager lets go of it meanwhile.
std::shared_ptr<const Engine::UserData> LockerHeldAccount()
{
    const Engine::IUserDataManager* accounts = Engine::IUserDataManager::Instance();
    return accounts != nullptr ? accounts->UserDataPtr() : nullptr;
}
} // namespace

const Engine::UserHero* LockerRoomAccount::HeroRecord(std::int32_t runnerId)
{
    const Engine::IUserDataManager* accounts = Engine::IUserDataManager::Instance();
    if (accounts == nullptr || accounts->UserDataPtr() == nullptr)
    {
        return nullptr;
    }
    // The manager keeps the account alive while it holds it; a record is read before the next account
    // replaces it.
    const std::vector<Engine::UserHero>& heroes = accounts->UserData().Heroes;
    const auto found =
        std::find_if(heroes.begin(), heroes.end(),
                     [runnerId](const Engine::UserHero& hero) { return hero.HeroId == runnerId; });
    // Points into the account's own vector, so callers must not store it or delete it.
    return found != heroes.end() ? &*found : nullptr;
}

bool LockerRoomAccount::OwnsSkin(const Engine::UserHero* record, std::int32_t skinId)
{
    return record != nullptr && std::find(record->OwnedSkinIds.begin(), record->OwnedSkinIds.end(), skinId) !=
                                    record->OwnedSkinIds.end();
}

bool LockerRoomAccount::AnyRunnerOwnsSkin(std::int32_t skinId)
{
    const std::shared_ptr<const Engine::UserData> account = LockerHeldAccount();
    if (account == nullptr)
    {
        return false;
    }
    // Stops at the first runner that lists the skin; an account with no runners gives false.
    return std::any_of(account->Heroes.begin(), account->Heroes.end(),
                       [skinId](const Engine::UserHero& hero) { return OwnsSkin(&hero, skinId); });
}

std::int32_t LockerRoomAccount::SelectedHeroId()
{
    const std::shared_ptr<const Engine::UserData> account = LockerHeldAccount();
    return account != nullptr ? account->SelectedHeroId() : 0;
}

bool LockerRoomAccount::InLobbySession()
{
    const Engine::GameLauncher* launcher = Engine::GameLauncher::Instance();
    // Without a launcher this is false, the same answer as outside a session.
    return launcher != nullptr &&
           Engine::LobbySessionStateExtension::IsLobbySession(launcher->LobbySessionState());
}

} // namespace Vantrel::UI
