#pragma once

#include "platform/net/ShutdownReason.h"

#include <string>

namespace Vantrel::Platform::Net
{

// The outcome of NetworkRunner::StartGame.
struct StartGameResult
{
    bool Ok = false;
    // Why it did not start (Ok when it did).
    ShutdownReason Reason = ShutdownReason::Ok;
    std::string ErrorMessage;
};

} // namespace Vantrel::Platform::Net
