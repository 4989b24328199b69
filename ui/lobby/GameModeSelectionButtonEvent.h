#pragma once

#include "platform/toolkit/BusEvent.h"

#include <cstdint>

namespace Vantrel::UI::Lobby
{

// A game mode is chosen (in a slot or in the help popup). The index counts modes from 0.
struct GameModeSelectionButtonEvent : Platform::BusEvent<GameModeSelectionButtonEvent>
{
    std::int32_t SelectedGameModeIdx = 0;

    static void Trigger(std::int32_t idx)
    {
        Instance().SelectedGameModeIdx = idx;
        Raise();
    }
};

} // namespace Vantrel::UI::Lobby
