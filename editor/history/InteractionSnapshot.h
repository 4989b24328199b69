#pragma once

#include "editor/kinds/AnyLevelSave.h"
#include "level/InteractionType.h"

namespace Vantrel::Engine::UserLevelEditor
{

// A placed level object as a value: its kind and the record of its cell and current values, enough to place
// it again.
struct InteractionSnapshot
{
    InteractionType Type = InteractionType::SpawnPoint;
    AnyLevelSave Data;

    bool operator==(const InteractionSnapshot&) const = default;
};

} // namespace Vantrel::Engine::UserLevelEditor
