#pragma once

#include "platform/net/ShutdownReason.h"

#include <string>

namespace Vantrel::Engine
{

// The text shown and reported for each reason a session shut down.
class ShutdownTexts
{
public:
    ShutdownTexts() = delete;

    static std::string TextOf(Platform::Net::ShutdownReason reason);
    // Never for a normal end or a return to the lobby.
    static bool IsShownFor(Platform::Net::ShutdownReason reason);
};

} // namespace Vantrel::Engine
