// Level objects: creating and removing placements, their records and links, and decorations.
#include "editor/UserLevelEditorController.h"

#include "data/tables/EnumTraits.h"
#include "editor/kinds/InteractionKindTemplates.h"

#include <algorithm>
#include <stdexcept>

namespace Vantrel::Engine::UserLevelEditor
{

namespace
{

std::string CellName(Platform::Vector2Int cell)
{
    return "(" + std::to_string(cell.x) + ", " + std::to_string(cell.y) + ")";
}

// Links hold bare pointers, so this has to run before the placement is destroyed. A link goes when
// the placement is at either end.
template <class List> void EraseLinksOf(List& links, const InteractionLevelPlacement* placement)
{
    std::erase_if(links, [&](const PlacementLink& link)
                  { return link.Start == placement || link.End == placement; });
}

// Keeps the list free of repeats: a pair equal to a stored one is ignored.
void AddLink(std::vector<PlacementLink>& links, const InteractionLevelPlacement& start,
             const InteractionLevelPlacement& end)
{
    const PlacementLink link{&start, &end};
    if (std::find(links.begin(), links.end(), link) == links.end())
    {
        links.push_back(link);
    }
}

} // namespace

// Builds the placement from the kind's preview record and files it in the registries. The registry
// entry owns it, and the returned pointer is valid until that entry is erased. Gives null for a
// kind without a template. The object limit is not checked here: ChainRail and
// CreateConnectionTeleport test it before they call.
InteractionLevelPlacement* UserLevelEditorController::CreateInteractionPlacement(InteractionType type,
                                                                                 Platform::Vector2Int grid)
{
    const auto kindTemplate = InteractionKindTemplates::TemplateOf(type);
    if (!kindTemplate)
    {
        return nullptr;
    }
    // Compares anchors alone: an object anchored on another cell does not raise this error, even
    // if its area reaches here.
    if (_registries.Interactions.contains(grid))
    {
        throw std::invalid_argument("the cell " + CellName(grid) + " already holds a " +
                                    Data::EnumToString(_registries.Interactions.at(grid).Type));
    }
    // Works on a copy, so the preview keeps its own Grid. The kind must have a preview record,
    // since the result is dereferenced directly.
    AnyLevelSave record = *PreviewRecord(type);
    std::visit([&](auto& r) { r.Grid = grid; }, record);
    auto placement = std::make_unique<InteractionLevelPlacement>(*kindTemplate, record);
    InteractionLevelPlacement* created = placement.get();
    _registries.Interactions.emplace(grid, InteractionInfo{std::move(placement), type});
    if (type == InteractionType::CheckPoint)
    {
        // Appended, so the list stays in creation order, which CheckPointLine follows.
        _registries.CheckPoints.push_back(created);
    }
    if (type == InteractionType::TriggerArea)
    {
        _registries.TriggerAreas.insert_or_assign(grid, created);
    }
    if (_ui != nullptr)
    {
        _ui->SetInteractionCount(static_cast<std::int32_t>(_registries.Interactions.size()),
                                 GetLimitInteractionCount());
    }
    return created;
}

// Stores a record in the placement, but a spawn point's SubPoints are replaced with the configured
// ones for the current game mode, whatever the record carried.
void UserLevelEditorController::SetPlacementData(InteractionLevelPlacement& placement,
                                                 const AnyLevelSave& record)
{
    if (auto* spawn = std::get_if<SpawnPointLevelSave>(&record))
    {
        SpawnPointLevelSave withModePoints = *spawn;
        withModePoints.SubPoints = _settings.ModeSubPoints[static_cast<std::size_t>(_gameMode)];
        placement.SetData(withModePoints);
        return;
    }
    placement.SetData(record);
}

// Removes the object anchored on the cell and tells whether it did. False means the cell is no
// anchor, the object is permanent, or it is a rail and removeRails is false.
bool UserLevelEditorController::ClearInteractionInfoOnCell(Platform::Vector2Int cell, bool removeRails)
{
    auto found = _registries.Interactions.find(cell);
    if (found == _registries.Interactions.end())
    {
        return false;
    }
    const InteractionLevelPlacement* placement = found->second.LevelPlacement.get();
    // The level's first spawn point stays, and so does the goal area of a time-attack level.
    if (placement == SpawnPoint() ||
        (found->second.Type == InteractionType::GoalArea && _gameMode == UserEditorGameMode::TimeAttack))
    {
        return false;
    }
    if (found->second.Type == InteractionType::Rail)
    {
        if (!removeRails)
        {
            return false;
        }
        // The object riding the rail goes with it.
        std::vector<Platform::Vector2Int> riders;
        // Only the cells are gathered here, because removing a rider erases from RailConnections,
        // the map being walked.
        for (const auto& [rider, link] : _registries.RailConnections)
        {
            if (link.Rail == placement)
            {
                riders.push_back(rider->Grid());
            }
        }
        // Links go first: a permanent rider refuses removal below, and must not be left pointing
        // at the deleted rail.
        std::erase_if(_registries.RailConnections,
                      [&](const auto& entry) { return entry.second.Rail == placement; });
        for (const Platform::Vector2Int rider : riders)
        {
            // Passing false stops the recursion at one level, as a rail is refused before its
            // riders are looked up.
            ClearInteractionInfoOnCell(rider, false);
        }
    }
    RemovePlacementEntry(cell);
    return true;
}

// Removes the entry without the permanence and rail rules of ClearInteractionInfoOnCell. Other
// members refer to placements by bare pointer, so those are cleared first and the owning entry
// goes last.
void UserLevelEditorController::RemovePlacementEntry(Platform::Vector2Int cell)
{
    const auto found = _registries.Interactions.find(cell);
    if (found == _registries.Interactions.end())
    {
        return;
    }
    const InteractionLevelPlacement* placement = found->second.LevelPlacement.get();
    if (_selected == placement)
    {
        _selected = nullptr;
    }
    if (_cursorPlacement == placement)
    {
        _cursorPlacement = nullptr;
    }
    if (_captureTarget == placement)
    {
        _captureTarget = nullptr;
    }
    if (_replaceTarget == placement)
    {
        _replaceTarget = nullptr;
    }
    // Keyed by rider, so this ends the object's own ride; the next step finds links where it is
    // the rail.
    _registries.RailConnections.erase(placement);
    std::erase_if(_registries.RailConnections,
                  [&](const auto& entry) { return entry.second.Rail == placement; });
    EraseLinksOf(_registries.PathBlockerConnections, placement);
    EraseLinksOf(_registries.TeleportAreaConnections, placement);
    std::erase(_registries.CheckPoints, placement);
    std::erase_if(_registries.TriggerAreas, [&](const auto& entry) { return entry.second == placement; });
    _registries.Interactions.erase(found);
    if (_ui != nullptr)
    {
        _ui->SetInteractionCount(static_cast<std::int32_t>(_registries.Interactions.size()),
                                 GetLimitInteractionCount());
    }
}

// Empties the registry with the permanent spawn point and goal area included, so a caller has to
// load or create them again, as LoadLevel and ResetLevel do.
void UserLevelEditorController::ClearAllInteractions()
{
    _selected = nullptr;
    _cursorPlacement = nullptr;
    _captureTarget = nullptr;
    _replaceTarget = nullptr;
    _registries.RailConnections.clear();
    _registries.PathBlockerConnections.clear();
    _registries.TeleportAreaConnections.clear();
    _registries.CheckPoints.clear();
    _registries.TriggerAreas.clear();
    // Last, because this frees the placements that the cleared pointers referred to.
    _registries.Interactions.clear();
}

// Gives anchor cells in a list of its own, so a caller can remove objects while it loops over the
// result.
std::vector<Platform::Vector2Int>
UserLevelEditorController::TryGetInteractionsInfosOnArea(Platform::Vector2Int grid,
                                                         Platform::Vector2Int size) const
{
    std::vector<Platform::Vector2Int> cells;
    for (const auto& [cell, info] : _registries.Interactions)
    {
        if (info.LevelPlacement->HasAreaOnPlacement(grid, size))
        {
            cells.push_back(cell);
        }
    }
    return cells;
}

const AnyLevelSave* UserLevelEditorController::PreviewRecord(InteractionType type) const
{
    auto found = _previewRecords.find(type);
    return found == _previewRecords.end() ? nullptr : &found->second;
}

// Changes through this pointer reach the stored record, and so the next object created of that
// kind.
AnyLevelSave* UserLevelEditorController::PreviewRecord(InteractionType type)
{
    auto found = _previewRecords.find(type);
    return found == _previewRecords.end() ? nullptr : &found->second;
}

void UserLevelEditorController::SetPreviewRecord(const AnyLevelSave& record)
{
    _previewRecords.insert_or_assign(InteractionKindTemplates::KindOf(record), record);
}

// First spawn point in registry order, or null. ClearInteractionInfoOnCell asks this to decide
// which spawn point is permanent.
InteractionLevelPlacement* UserLevelEditorController::SpawnPoint() const
{
    for (const auto& [cell, info] : _registries.Interactions)
    {
        if (info.Type == InteractionType::SpawnPoint)
        {
            return info.LevelPlacement.get();
        }
    }
    return nullptr;
}

// Links the rider to the first rail whose box between its two ends holds the cell, replacing an
// earlier link of that rider. Throws when no rail matches.
void UserLevelEditorController::SetRailConnection(Platform::Vector2Int grid,
                                                  const InteractionLevelPlacement& rider, RailObjectMode mode)
{
    const InteractionLevelPlacement* rail = nullptr;
    for (const auto& [cell, info] : _registries.Interactions)
    {
        if (info.Type == InteractionType::Rail && info.LevelPlacement.get() != &rider)
        {
            const auto data = info.LevelPlacement->GetData();
            const auto& railRecord = std::get<InteractionRailLevelSave>(data);
            const Platform::Vector2Int a = railRecord.Grid;
            const Platform::Vector2Int b = railRecord.TargetGrid;
            // The min and max make the ends interchangeable: a rail from (4, 0) to (2, 0) spans x
            // 2 to 4, so (3, 0) is on it and (5, 0) is not.
            const bool onRail = grid.x >= std::min(a.x, b.x) && grid.x <= std::max(a.x, b.x) &&
                                grid.y >= std::min(a.y, b.y) && grid.y <= std::max(a.y, b.y);
            if (onRail)
            {
                rail = info.LevelPlacement.get();
                break;
            }
        }
    }
    if (rail == nullptr)
    {
        throw std::invalid_argument("no rail runs under the object at " + CellName(grid));
    }
    _registries.RailConnections.insert_or_assign(&rider, RailConnectionInfo{rail, mode});
}

void UserLevelEditorController::SetPathBlockerConnection(const InteractionLevelPlacement& start,
                                                         const InteractionLevelPlacement& end)
{
    AddLink(_registries.PathBlockerConnections, start, end);
}

void UserLevelEditorController::SetTeleportAreaConnection(const InteractionLevelPlacement& start,
                                                          const InteractionLevelPlacement& end)
{
    AddLink(_registries.TeleportAreaConnections, start, end);
}

// Decorations have their own registry, so one may share a cell with an interaction but not with
// another decoration. A theme must be loaded, as it supplies the size.
void UserLevelEditorController::CreateDecorationPlacement(std::int32_t id, Platform::Vector2Int grid,
                                                          float angle)
{
    const DecorationData* data = _theme->FindDecoration(id);
    if (data == nullptr)
    {
        throw std::out_of_range("decoration " + std::to_string(id) + " at " + CellName(grid) +
                                " is not one of the theme's");
    }
    if (_registries.Decorations.contains(grid))
    {
        throw std::invalid_argument("the cell " + CellName(grid) + " already holds a decoration");
    }
    _registries.Decorations.emplace(grid, DecorationInfo{id, angle, grid, grid, data->Size});
}

} // namespace Vantrel::Engine::UserLevelEditor
