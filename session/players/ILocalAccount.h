#pragma once

#include "backend/UserData.h"

#include <cstdint>

namespace Vantrel::Engine
{

// The local account as a connected player's own record reads it to introduce itself to the state authority:
// the account's profile and the skin equipped on a hero. The account manager registers the process's one
// instance; without one a record introduces an empty profile.
class ILocalAccount
{
public:
    virtual ~ILocalAccount() = default;

    virtual const UserData& Account() const = 0;
    // The owned hero's selected skin, else the hero table's default skin.
    virtual std::int32_t GetHeroEquippedSkin(std::int32_t heroId) const = 0;

    static ILocalAccount* Instance() { return Slot(); }
    static void SetInstance(ILocalAccount* account) { Slot() = account; }

private:
    static ILocalAccount*& Slot()
    {
        static ILocalAccount* instance = nullptr;
        return instance;
    }
};

} // namespace Vantrel::Engine
