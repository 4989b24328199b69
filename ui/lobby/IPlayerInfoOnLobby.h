#pragma once

namespace Vantrel::UI::Lobby
{

// The local player's card on the lobby hub. It registers itself as the process's one instance.
class IPlayerInfoOnLobby
{
public:
    virtual ~IPlayerInfoOnLobby() = default;

    // Redraws the card from the account.
    virtual void RefreshLocalPlayerInfo() = 0;

    static IPlayerInfoOnLobby* Instance() { return Slot(); }
    static void SetInstance(IPlayerInfoOnLobby* instance) { Slot() = instance; }

private:
    static IPlayerInfoOnLobby*& Slot()
    {
        static IPlayerInfoOnLobby* instance = nullptr;
        return instance;
    }
};

} // namespace Vantrel::UI::Lobby
