#pragma once

#include "match/core/backend/UserData.h"

#include <cstdint>
#include <memory>

namespace Vantrel::Engine
{

// The local account and its saved game options, as the session, the scenes and the control layouts need
// them. The account manager registers the process's one instance.
class IUserDataManager
{
public:
    virtual ~IUserDataManager() = default;

    // The local account (an empty one while none is held).
    virtual const Engine::UserData& UserData() const = 0;
    // The held account, null when none is held.
    virtual std::shared_ptr<const Engine::UserData> UserDataPtr() const = 0;
    // Holds the account in place of the current one, in memory only: nothing is saved.
    virtual void SetUserData(std::shared_ptr<Engine::UserData> data) = 0;
    // Writes the held account under the player preference "UserData" (nothing when none is held).
    virtual void SaveUserData() = 0;
    // The owned hero's selected skin, else the hero table's default skin of the hero.
    virtual std::int32_t GetHeroEquippedSkin(std::int32_t heroId) const = 0;

    // Reads the saved options from the player preference "GameOptionData" and applies quality, screen mode
    // and language.
    virtual void LoadGameOptionData() = 0;
    // Applies the saved quality option when it differs from the engine's quality level.
    virtual void SetGameQualitySetting() = 0;

    // The saved options' layout in use (a VTInputManager::VTInputType number).
    virtual int GameOptionInputType() const = 0;
    virtual void SetGameOptionInputType(int inputType) = 0;
    // Writes the game options as JSON under the player preference "GameOptionData".
    virtual void SaveGameOptions() = 0;

    static IUserDataManager* Instance() { return Slot(); }
    static void SetInstance(IUserDataManager* manager) { Slot() = manager; }

private:
    static IUserDataManager*& Slot()
    {
        static IUserDataManager* instance = nullptr;
        return instance;
    }
};

} // namespace Vantrel::Engine
