#pragma once

#include "editor/kinds/InteractionLevelPlacement.h"
#include "level/InteractionType.h"

#include <memory>

namespace Vantrel::Engine::UserLevelEditor
{

// A placed level object of the editor: its placement, owned by the entry, and its kind.
struct InteractionInfo
{
    std::unique_ptr<InteractionLevelPlacement> LevelPlacement;
    InteractionType Type = InteractionType::SpawnPoint;
};

} // namespace Vantrel::Engine::UserLevelEditor
