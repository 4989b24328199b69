#pragma once

#include "platform/async/CancellationToken.h"

#include <chrono>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace Vantrel::Engine
{

// What one backend call is sent with: its metadata entries (in order), its deadline counted from the start
// of the call (none: the call waits until the transport ends it), and a token that cancels it.
struct CallOptions
{
    std::vector<std::pair<std::string, std::string>> Metadata;
    std::optional<std::chrono::milliseconds> Deadline;
    Platform::CancellationToken Cancellation;
};

} // namespace Vantrel::Engine
