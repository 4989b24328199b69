#pragma once

#include <cstdint>
#include <string>

namespace Vantrel::Engine
{

// The deployment stage the backend clients talk to. Only these two have names.
enum class Stage : std::int32_t
{
    Unknown = 0,
    Prod = 4,
};

// "Unknown", "Prod", or the number for a value without a name.
inline std::string StageName(Stage stage)
{
    switch (stage)
    {
    case Stage::Unknown:
        return "Unknown";
    case Stage::Prod:
        return "Prod";
    }
    return std::to_string(static_cast<std::int32_t>(stage));
}

} // namespace Vantrel::Engine
