#pragma once

#include "editor/grid/InteractionAngleType.h"
#include "editor/grid/InteractionDragType.h"
#include "editor/grid/InteractionTileType.h"
#include "level/InteractionType.h"
#include "platform/engine/math/Vector2Int.h"

namespace Vantrel::Engine::UserLevelEditor
{

// What the editor template of a kind says of its placements: the footprint, how rotate turns it, how a drag
// creates it, whether it displaces the tiles under it, the select pop's peak scale, and for the spawn point
// the number of markers beyond which it takes its larger footprint.
struct InteractionKindTemplate
{
    InteractionType Type = InteractionType::SpawnPoint;
    Platform::Vector2Int Size{1, 1};
    InteractionAngleType AngleType = InteractionAngleType::NONE;
    InteractionDragType DragType = InteractionDragType::Single;
    InteractionTileType TileType = InteractionTileType::Remove;
    float FeedbackScaleMultiplier = 1.5f;
    int SpawnPointCheckCount = 1;
    Platform::Vector2Int SpawnGridSingleSize{1, 1};
    Platform::Vector2Int SpawnGridMultiSize{3, 3};

    bool operator==(const InteractionKindTemplate&) const = default;
};

} // namespace Vantrel::Engine::UserLevelEditor
