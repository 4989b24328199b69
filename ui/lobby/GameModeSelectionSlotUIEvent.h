#pragma once

#include "platform/toolkit/BusEvent.h"

#include <cstdint>

namespace Vantrel::UI::Lobby
{

// A game mode is chosen in the help popup: the selection screen's slots move their marker. The index counts
// modes from 0.
struct GameModeSelectionSlotUIEvent : Platform::BusEvent<GameModeSelectionSlotUIEvent>
{
    std::int32_t SelectedGameModeIdx = 0;

    static void Trigger(std::int32_t idx)
    {
        Instance().SelectedGameModeIdx = idx;
        Raise();
    }
};

} // namespace Vantrel::UI::Lobby
