/*
 * Builds an account from the loaded data tables and registers it as the process's user data
 * manager. The tables must be loaded before the constructor runs, since it copies heroes and deck
 * out of them once.
 */
#include "app/race/LocalAccount.h"

#include "data/tables/DataManager.h"
#include "data/tables/HeroData.h"
#include "data/tables/ItemData.h"
#include "modes/bots/BotDataGenerator.h"

#include <algorithm>

namespace Vantrel::App
{

std::vector<Engine::UserHero> LocalAccount::OwnedHeroes()
{
    std::vector<Engine::UserHero> heroes;
    for (const auto& hero : Engine::Data::DataManager::Instance().AllHeroes())
    {
        if (hero && hero->Playable)
        {
            Engine::UserHero owned;
            owned.HeroId = hero->ID;
            owned.SelectedSkinId = hero->DefaultSkin;
            // Only the id and the skin are set here; the other fields keep the defaults of
            // UserHero.
            heroes.push_back(owned);
        }
    }
    return heroes;
}

std::vector<Engine::DeckItem> LocalAccount::EquippedDeck()
{
    std::vector<Engine::DeckItem> deck;
    for (const auto& [id, item] : Engine::Data::DataManager::Instance().Items())
    {
        // Once the deck is full the loop runs on without adding; a table with fewer allowed items
        // gives a shorter deck.
        if (item != nullptr && id != Engine::BotDataGenerator::BannedDeckId && deck.size() < DeckSize)
        {
            deck.emplace_back(id, true, 1, 1, 1);
        }
    }
    return deck;
}

LocalAccount::LocalAccount(std::string nickname)
{
    _account.SetNickname(std::move(nickname));
    _account.Heroes = OwnedHeroes();
    _account.EquippedDeckItems = EquippedDeck();
    // With no playable hero there is no front element to read, and the selection stays at its
    // default.
    if (!_account.Heroes.empty())
    {
        _account.SetSelectedHeroId(_account.Heroes.front().HeroId);
    }
    Engine::IUserDataManager::SetInstance(this);
}

LocalAccount::~LocalAccount()
{
    // Another manager may have been registered since; it must stay.
    if (Engine::IUserDataManager::Instance() == this)
    {
        Engine::IUserDataManager::SetInstance(nullptr);
    }
}

std::int32_t LocalAccount::GetHeroEquippedSkin(std::int32_t heroId) const
{
    const auto owned = std::find_if(_account.Heroes.begin(), _account.Heroes.end(),
                                    [heroId](const Engine::UserHero& hero) { return hero.HeroId == heroId; });
    if (owned != _account.Heroes.end())
    {
        return owned->SelectedSkinId;
    }
    // A hero the account does not own falls back to the table's default skin, and an unknown id to
    // 0.
    const Engine::Data::HeroData* hero = Engine::Data::DataManager::Instance().GetHero(heroId);
    return hero != nullptr ? hero->DefaultSkin : 0;
}

} // namespace Vantrel::App
