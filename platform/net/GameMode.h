#pragma once

namespace Vantrel::Platform::Net
{

// How a runner takes part in a session.
enum class GameMode
{
    Single = 0, // one local player, no network; the local peer is the state authority
    Server = 1, // dedicated server: state authority without a local player
    Host = 2,   // state authority with a local player, other peers connect to it
    Client = 3, // connects to a server or host
};

const char* GameModeName(GameMode mode);

} // namespace Vantrel::Platform::Net
