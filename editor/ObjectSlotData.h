#pragma once

#include "level/InteractionType.h"

#include <string>

namespace Vantrel::Engine::UserLevelEditor
{

// One slot of the HUD's object palette: the kind and the name of its icon sprite.
struct ObjectSlotData
{
    InteractionType Type = InteractionType::SpawnPoint;
    std::string IconPath;

    bool operator==(const ObjectSlotData&) const = default;
};

} // namespace Vantrel::Engine::UserLevelEditor
