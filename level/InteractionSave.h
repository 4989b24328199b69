#pragma once

#include "platform/engine/math/Vector2Int.h"

namespace Vantrel::Engine::UserLevelEditor
{

// The one record still built of the older developer-level family: the editor's placements of box obstacles,
// item boxes and orbs fill `Grid` with the object's cell and hand it to the object.
struct InteractionSave
{
    Platform::Vector2Int Grid;

    bool operator==(const InteractionSave&) const = default;
};

} // namespace Vantrel::Engine::UserLevelEditor
