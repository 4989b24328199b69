#pragma once

namespace Vantrel::Engine
{

// The saved game options of the local account, as the control layouts need them: the layout in use
// (a VTInputManager::VTInputType number) and saving the options. The account manager registers the
// process's one instance.
class IUserDataManager
{
public:
    virtual ~IUserDataManager() = default;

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
