/*
 * Turns a game mode into its fixed name; a value outside the enum, such as 7 cast to it, gives
 * "Unknown".
 */
#include "platform/net/GameMode.h"

namespace Vantrel::Platform::Net
{

const char* GameModeName(GameMode mode)
{
    switch (mode)
    {
    case GameMode::Single:
        return "Single";
    case GameMode::Server:
        return "Server";
    case GameMode::Host:
        return "Host";
    case GameMode::Client:
        return "Client";
    }
    return "Unknown";
}

} // namespace Vantrel::Platform::Net
