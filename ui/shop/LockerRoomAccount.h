#pragma once

#include "match/core/backend/UserHero.h"

#include <cstdint>

namespace Vantrel::UI
{

// What the locker room reads of the held account: the runners it owns, their skins and balances.
class LockerRoomAccount
{
public:
    LockerRoomAccount() = delete;

    // The account's record of the runner (the first of that id), null when the runner is not owned or no
    // account is held.
    static const Engine::UserHero* HeroRecord(std::int32_t runnerId);
    // The record lists the skin among its owned ones; false without a record.
    static bool OwnsSkin(const Engine::UserHero* record, std::int32_t skinId);
    // Any runner record of the account owns the skin.
    static bool AnyRunnerOwnsSkin(std::int32_t skinId);
    // The account's selected runner, 0 without an account.
    static std::int32_t SelectedHeroId();
    // The launcher is in a lobby session, where purchases are refused.
    static bool InLobbySession();
};

} // namespace Vantrel::UI
