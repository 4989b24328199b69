#pragma once

#include "platform/net/ShutdownReason.h"

namespace Vantrel::Engine
{

// The game's own shutdown reasons, passed through the runner's shutdown beside the library's.
inline constexpr Platform::Net::ShutdownReason ShutdownReason_GameAlreadyRunning =
    static_cast<Platform::Net::ShutdownReason>(100);
// Every "return to lobby" control; never shows a popup.
inline constexpr Platform::Net::ShutdownReason ShutdownReason_ReturnToLobby =
    static_cast<Platform::Net::ShutdownReason>(101);

} // namespace Vantrel::Engine
