#pragma once

#include "editor/grid/InteractionAngleType.h"
#include "editor/grid/InteractionDragType.h"
#include "editor/grid/InteractionTileType.h"
#include "editor/kinds/InteractionKindTemplate.h"
#include "platform/engine/Cloneable.h"
#include "platform/engine/FieldDeclaration.h"
#include "platform/engine/FieldEnumNames.h"
#include "platform/engine/math/Vector2Int.h"

#include <optional>
#include <string>

VANTREL_ENUM_FIELD_NAMES(Vantrel::Engine::UserLevelEditor::InteractionAngleType,
                         {"None", Vantrel::Engine::UserLevelEditor::InteractionAngleType::NONE},
                         {"Orientation", Vantrel::Engine::UserLevelEditor::InteractionAngleType::Orientation},
                         {"Horizontal", Vantrel::Engine::UserLevelEditor::InteractionAngleType::Horizontal},
                         {"Vertical", Vantrel::Engine::UserLevelEditor::InteractionAngleType::Vertical},
                         {"Degree90", Vantrel::Engine::UserLevelEditor::InteractionAngleType::Degree90},
                         {"Degree45", Vantrel::Engine::UserLevelEditor::InteractionAngleType::Degree45});
VANTREL_ENUM_FIELD_NAMES(Vantrel::Engine::UserLevelEditor::InteractionDragType,
                         {"Single", Vantrel::Engine::UserLevelEditor::InteractionDragType::Single},
                         {"Multiple", Vantrel::Engine::UserLevelEditor::InteractionDragType::Multiple},
                         {"Area", Vantrel::Engine::UserLevelEditor::InteractionDragType::Area},
                         {"Rail", Vantrel::Engine::UserLevelEditor::InteractionDragType::Rail});
VANTREL_ENUM_FIELD_NAMES(Vantrel::Engine::UserLevelEditor::InteractionTileType,
                         {"Ignore", Vantrel::Engine::UserLevelEditor::InteractionTileType::Ignore},
                         {"Remove", Vantrel::Engine::UserLevelEditor::InteractionTileType::Remove});

namespace Vantrel::Engine::UserLevelEditor
{

// The placement rules on the root of a kind's editor template (prefab class "InteractionPlacementTemplate",
// content/prefabs/editor/kinds/<Kind>.json): the kind by name, its footprint in cells, how rotate turns it,
// how a drag creates it and whether it displaces the tiles under it. The template nests the level object a
// match places for the kind.
class InteractionPlacementTemplate final : public Platform::Cloneable<InteractionPlacementTemplate>
{
public:
    InteractionPlacementTemplate() = default;
    InteractionPlacementTemplate(const InteractionPlacementTemplate& other) = default;
    InteractionPlacementTemplate& operator=(const InteractionPlacementTemplate&) = delete;

    const std::string& KindName() const { return _kind; }
    // The rules as the editor's kind template, the other members at their defaults; nothing for a kind name
    // that names no level-object kind.
    std::optional<InteractionKindTemplate> KindTemplate() const;

private:
    std::string _kind;
    VANTREL_FIELD(InteractionPlacementTemplate, _kind);
    Platform::Vector2Int _size{1, 1};
    VANTREL_FIELD(InteractionPlacementTemplate, _size);
    InteractionAngleType _angleType = InteractionAngleType::NONE;
    VANTREL_FIELD(InteractionPlacementTemplate, _angleType);
    InteractionDragType _dragType = InteractionDragType::Single;
    VANTREL_FIELD(InteractionPlacementTemplate, _dragType);
    InteractionTileType _tileType = InteractionTileType::Remove;
    VANTREL_FIELD(InteractionPlacementTemplate, _tileType);
};

} // namespace Vantrel::Engine::UserLevelEditor
