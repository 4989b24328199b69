#pragma once

#include "editor/kinds/InteractionLevelSave.h"
#include "level/SpawnPointDirection.h"
#include "platform/engine/math/Vector2Int.h"

#include <array>
#include <cstdint>

namespace Vantrel::Engine::UserLevelEditor
{

// The editor's values of a spawn point; a new record holds the editor's defaults.
struct SpawnPointLevelSave : InteractionLevelSave
{
    static constexpr UserLevelEditor::InteractionType Kind = UserLevelEditor::InteractionType::SpawnPoint;

    std::array<Platform::Vector2Int, 4> SubPoints{};
    ::Vantrel::Engine::SpawnPointDirection Direction = ::Vantrel::Engine::SpawnPointDirection::Right;

    SpawnPointLevelSave() { InteractionType = Kind; }

    bool operator==(const SpawnPointLevelSave&) const = default;
};

} // namespace Vantrel::Engine::UserLevelEditor
