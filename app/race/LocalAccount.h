#pragma once

#include "match/core/backend/IUserDataManager.h"
#include "match/core/backend/UserData.h"

#include <string>
#include <vector>

namespace Vantrel::App
{

// The local account until the backend client comes: made from the content set's tables, it owns every
// playable hero at level 1 in its default skin and races with the first of them (in table order), under
// the given nickname, with a deck of the first DeckSize items a bot's deck may hold (in table order) at
// level 1. Its game options are the defaults and are not saved.
class LocalAccount final : public Engine::IUserDataManager
{
public:
    // The account's user id when the player gives none.
    static constexpr const char* LocalUserId = "local-player";

    explicit LocalAccount(std::string nickname);
    ~LocalAccount() override;
    LocalAccount(const LocalAccount&) = delete;
    LocalAccount& operator=(const LocalAccount&) = delete;

    // Every playable hero of the hero table, in table order, at level 1 in its default skin: what the
    // account owns, and what a server expecting a local account reserves for it.
    static std::vector<Engine::UserHero> OwnedHeroes();
    // The equipped deck: what an item box draws from in the modes that draw from decks.
    static constexpr std::size_t DeckSize = 6;
    static std::vector<Engine::DeckItem> EquippedDeck();

    const Engine::UserData& UserData() const override { return _account; }

    // The account is held by value: the pointer does not own it.

    std::shared_ptr<const Engine::UserData> UserDataPtr() const override
    {
        return {std::shared_ptr<void>{}, &_account};
    }

    void SetUserData(std::shared_ptr<Engine::UserData> data) override
    {
        _account = data ? *data : Engine::UserData{};
    }

    // Nothing of the account is kept on the device.

    void SaveUserData() override {}
    std::int32_t GetHeroEquippedSkin(std::int32_t heroId) const override;
    void LoadGameOptionData() override {}
    void SetGameQualitySetting() override {}
    int GameOptionInputType() const override { return _inputType; }
    void SetGameOptionInputType(int inputType) override { _inputType = inputType; }
    void SaveGameOptions() override {}

private:
    Engine::UserData _account;
    int _inputType = 0;
};

} // namespace Vantrel::App
