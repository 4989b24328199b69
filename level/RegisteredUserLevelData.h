#pragma once

#include <optional>
#include <string>

namespace Vantrel::Engine::UserLevelEditor
{

// A registered level's id and key: a serialisable record that no operation builds or reads.
struct RegisteredUserLevelData
{
    std::optional<std::string> GUID;
    std::optional<std::string> Key;

    bool operator==(const RegisteredUserLevelData&) const = default;
};

} // namespace Vantrel::Engine::UserLevelEditor
