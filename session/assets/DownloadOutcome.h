#pragma once

#include <string>
#include <vector>

namespace Vantrel::Engine
{

// How the start-up download ended: finished, or failed with every reason it met along the way.
struct DownloadOutcome
{
    bool Succeeded = false;
    std::vector<std::string> Failures;

    // The reasons joined for a message ("; " between them).
    std::string Reason() const
    {
        std::string text;
        for (const auto& failure : Failures)
        {
            text += (text.empty() ? "" : "; ") + failure;
        }
        return text;
    }
};

} // namespace Vantrel::Engine
