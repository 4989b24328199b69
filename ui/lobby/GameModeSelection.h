#pragma once

#include <cstdint>

namespace Vantrel::Engine::Data
{
struct GameModeSelectionData;
}

namespace Vantrel::UI::Lobby
{

// The saved game-mode choice and the table rows the mode widgets show (a mode index counts from 0; its row
// has the ID index + 1).
class GameModeSelection
{
public:
    GameModeSelection() = delete;

    // The saved index (0 without saved options).
    static std::int32_t Saved();
    // Saves the index in the player's options.
    static void Save(std::int32_t idx);
    // The row of the mode, or null.
    static const Engine::Data::GameModeSelectionData* Row(std::int32_t idx);
};

} // namespace Vantrel::UI::Lobby
