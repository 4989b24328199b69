#include "ui/shop/RunnerAccount.h"

#include "backend/account/UserDataManager.h"
#include "match/core/backend/IUserDataManager.h"
#include "match/core/backend/UserData.h"

namespace Vantrel::UI
{

Engine::UserDataManager* RunnerAccount::Manager()
{
    return dynamic_cast<Engine::UserDataManager*>(Engine::IUserDataManager::Instance());
}

std::shared_ptr<Engine::UserData> RunnerAccount::Held()
{
    Engine::UserDataManager* manager = Manager();
    return manager != nullptr ? manager->HeldUserData() : nullptr;
}

const Engine::UserHero* RunnerAccount::Owned(std::int32_t heroId)
{
    Engine::UserDataManager* manager = Manager();
    return manager != nullptr ? manager->GetHeroData(heroId) : nullptr;
}

std::int32_t RunnerAccount::EquippedSkin(std::int32_t heroId)
{
    Engine::IUserDataManager* manager = Engine::IUserDataManager::Instance();
    return manager != nullptr ? manager->GetHeroEquippedSkin(heroId) : 0;
}

bool RunnerAccount::HasSkin(std::int32_t heroId, std::int32_t skinId)
{
    Engine::UserDataManager* manager = Manager();
    return manager != nullptr && manager->HasHeroSkin(heroId, skinId);
}

std::int32_t RunnerAccount::SelectedHeroId()
{
    Engine::IUserDataManager* manager = Engine::IUserDataManager::Instance();
    return manager != nullptr ? manager->UserData().SelectedHeroId() : 0;
}

std::int32_t RunnerAccount::HeroMaterial()
{
    Engine::IUserDataManager* manager = Engine::IUserDataManager::Instance();
    return manager != nullptr ? manager->UserData().HeroMaterial() : 0;
}

std::int32_t RunnerAccount::Gold()
{
    Engine::IUserDataManager* manager = Engine::IUserDataManager::Instance();
    return manager != nullptr ? manager->UserData().Gold() : 0;
}

void RunnerAccount::Replace(std::shared_ptr<Engine::UserData> account)
{
    if (Engine::IUserDataManager* manager = Engine::IUserDataManager::Instance();
        manager != nullptr && account)
    {
        manager->SetUserData(std::move(account));
    }
}

} // namespace Vantrel::UI
