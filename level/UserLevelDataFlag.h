#pragma once

#include <cstdint>
#include <string_view>

namespace Vantrel::Engine::UserLevelEditor
{

// Flags of a level; `Official` marks an official level. Stored in level files as
// "Vantrel.Engine.UserLevelEditor.UserLevelDataFlag".
enum class UserLevelDataFlag : std::int32_t
{
    None = 0,
    Official = 1,
    All = -1,
};

// Every combination of flags is a valid value.
constexpr bool IsDefined(UserLevelDataFlag)
{
    return true;
}

constexpr std::string_view ToString(UserLevelDataFlag value)
{
    switch (value)
    {
    case UserLevelDataFlag::None:
        return "None";
    case UserLevelDataFlag::Official:
        return "Official";
    case UserLevelDataFlag::All:
        return "All";
    }
    return {};
}

} // namespace Vantrel::Engine::UserLevelEditor
