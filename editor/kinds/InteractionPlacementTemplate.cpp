/*
 * Turns the fields of an editor prefab into the InteractionKindTemplate that placements work with,
 * giving nothing when the kind name does not resolve.
 */
#include "editor/kinds/InteractionPlacementTemplate.h"

#include "data/tables/EnumTraits.h"

namespace Vantrel::Engine::UserLevelEditor
{

std::optional<InteractionKindTemplate> InteractionPlacementTemplate::KindTemplate() const
{
    const std::optional<InteractionType> type = Data::EnumFromName<InteractionType>(_kind);
    // MAX is a member of the enum but no kind, so it is refused like an unknown name.
    if (!type || *type == InteractionType::MAX)
    {
        return std::nullopt;
    }
    InteractionKindTemplate kind;
    kind.Type = *type;
    kind.Size = _size;
    kind.AngleType = _angleType;
    kind.DragType = _dragType;
    kind.TileType = _tileType;
    return kind;
}

} // namespace Vantrel::Engine::UserLevelEditor
