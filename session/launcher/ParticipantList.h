#pragma once

#include <cstdint>
#include <string>

namespace Vantrel::Engine
{

class GameManager;

// Reading the game manager's participant list (`AllPlayerInfo`) and its loaded-players table as the world
// spawn registers into them.
class ParticipantList
{
public:
    ParticipantList() = delete;

    // The key a new entry is stored under: the number of entries, or the next one not taken after it.
    static std::int32_t NextKey(const GameManager& gm);
    static bool IsFull(const GameManager& gm);
    // The entries' user ids joined with ",".
    static std::string UidsText(const GameManager& gm);
    // The loaded players' user ids joined with ",".
    static std::string LoadedText(const GameManager& gm);
};

} // namespace Vantrel::Engine
