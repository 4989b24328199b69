#pragma once

#include "ui/lobby/GameSelectOpenState.h"

namespace Vantrel::UI::Lobby
{

// The level choice screen a host opens to make or change a room. It registers itself as the process's one
// instance.
class IGameSelectUI
{
public:
    virtual ~IGameSelectUI() = default;

    virtual void SetLobbyOpenState(GameSelectOpenState state) = 0;
    // Opens the screen through the screen manager.
    virtual void Open() = 0;

    static IGameSelectUI* Instance() { return Slot(); }
    static void SetInstance(IGameSelectUI* instance) { Slot() = instance; }

private:
    static IGameSelectUI*& Slot()
    {
        static IGameSelectUI* instance = nullptr;
        return instance;
    }
};

} // namespace Vantrel::UI::Lobby
