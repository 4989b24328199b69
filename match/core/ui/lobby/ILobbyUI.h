#pragma once

#include "platform/net/GameMode.h"

#include <functional>

namespace Vantrel::UI
{

// The lobby hub screen, as the lobby scene and the launcher reach it. The screen registers itself as the
// process's one instance.
class ILobbyUI
{
public:
    using GameModeCallback = std::function<void(Platform::Net::GameMode mode)>;

    virtual ~ILobbyUI() = default;

    virtual void Open() = 0;
    virtual void Refresh() = 0;
    // Called with the network game mode the player picks; the launcher sets its own game mode from it.
    virtual void SetOnGameModeUpdated(GameModeCallback callback) = 0;

    static ILobbyUI* Instance() { return Slot(); }
    static void SetInstance(ILobbyUI* instance) { Slot() = instance; }

private:
    static ILobbyUI*& Slot()
    {
        static ILobbyUI* instance = nullptr;
        return instance;
    }
};

} // namespace Vantrel::UI
