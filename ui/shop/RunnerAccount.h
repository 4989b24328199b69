#pragma once

#include "match/core/backend/UserHero.h"

#include <cstdint>
#include <memory>

namespace Vantrel::Engine
{
struct UserData;
class UserDataManager;
} // namespace Vantrel::Engine

namespace Vantrel::UI
{

// The runner screens' view of the held account: owned runners, their levels, skins and the shared card count.
// Every look-up answers as for an empty account while no account manager is registered.
class RunnerAccount
{
public:
    RunnerAccount() = delete;

    // The process's account manager, null without one.
    static Engine::UserDataManager* Manager();
    // The held account for the screens that change it (null when none is held).
    static std::shared_ptr<Engine::UserData> Held();
    // The owned runner, null when the account does not own it.
    static const Engine::UserHero* Owned(std::int32_t heroId);
    // The owned runner's worn skin, else the hero table's default skin (0 for an unknown runner).
    static std::int32_t EquippedSkin(std::int32_t heroId);
    // The owned runner lists the skin among its owned skins.
    static bool HasSkin(std::int32_t heroId, std::int32_t skinId);
    static std::int32_t SelectedHeroId();
    static std::int32_t HeroMaterial();
    static std::int32_t Gold();
    // Replaces the held account in memory (the backend's answer is the account now).
    static void Replace(std::shared_ptr<Engine::UserData> account);
};

} // namespace Vantrel::UI
