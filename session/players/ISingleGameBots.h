#pragma once

#include <cstdint>
#include <vector>

namespace Vantrel::Platform::Net
{
class NetworkRunner;
}

namespace Vantrel::Engine
{

class GameManager;

// The bots of a host's single-player game: the world spawn generates one bot per given player id (bot tier
// "Amateur3", average hero and mastery level 1, no difficulty in the nickname), registers each in the game
// manager's player list and loaded players, and spawns its bot record. The game launcher registers the
// process's one instance.
class ISingleGameBots
{
public:
    virtual ~ISingleGameBots() = default;

    virtual void AddSingleGameBots(Platform::Net::NetworkRunner& runner, GameManager& gameManager,
                                   const std::vector<std::int32_t>& botPlayerIds) = 0;

    static ISingleGameBots* Instance() { return Slot(); }
    static void SetInstance(ISingleGameBots* bots) { Slot() = bots; }

private:
    static ISingleGameBots*& Slot()
    {
        static ISingleGameBots* instance = nullptr;
        return instance;
    }
};

} // namespace Vantrel::Engine
