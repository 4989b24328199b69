// The edit history: the tools' recordings, undo and redo.
#include "editor/UserLevelEditorController.h"

#include "editor/EditorHistoryHooks.h"
#include "editor/kinds/InteractionKindTemplates.h"
#include "platform/engine/Debug.h"

#include <algorithm>
#include <string>

namespace Vantrel::Engine::UserLevelEditor
{

namespace
{

using Cell = Platform::Vector2Int;

std::string CellText(Cell cell)
{
    return "(" + std::to_string(cell.x) + ", " + std::to_string(cell.y) + ")";
}

// First half of a two-step write: all changed cells are emptied here before FillCells runs, since
// its emplace would leave an occupied cell as it is. Cells that are already empty do no harm.
template <class T>
void EraseCells(EditorRegistries::CellMap<T>& registry, const std::vector<CellChange<T>>& changes)
{
    for (const CellChange<T>& change : changes)
    {
        registry.erase(change.Cell);
    }
}

// Puts the chosen side's content of every changed cell into the registry, whose changed cells are empty.
template <class T>
void FillCells(EditorRegistries::CellMap<T>& registry, const std::vector<CellChange<T>>& changes, bool undo)
{
    for (const CellChange<T>& change : changes)
    {
        // An empty side means the cell held nothing then, so it stays empty. Undoing a placement
        // on a free cell finds no Before and simply leaves the cell erased.
        if (const std::optional<T>& content = undo ? change.Before : change.After)
        {
            registry.emplace(change.Cell, *content);
        }
    }
}

// Tiles, wires and climbs share the rule of one block per cell, so a cell is cleared in all three
// whatever kind is about to be put there.
void ClearBlockCell(EditorRegistries& registries, Cell cell)
{
    registries.Tiles.erase(cell);
    registries.Wires.erase(cell);
    registries.Climbs.erase(cell);
}

// Returns a reference into the change itself, so the result is good only while the record lives.
template <class T> const std::vector<T>& ListSide(const ListChange<T>& change, bool undo)
{
    return undo ? change.Before : change.After;
}

// The cells around a changed piece whose style a repaint may change, and some to spare.
constexpr int BlockMargin = 2;

// The blocks an object of the record at the cell may change: its footprint and the margin around it.
std::optional<CellRect> FootprintRegion(const AnyLevelSave& record, Cell cell)
{
    // Gives no region for a kind without a template; the recording then has no bounds to narrow
    // its comparison of blocks.
    const auto kindTemplate = InteractionKindTemplates::TemplateOf(InteractionKindTemplates::KindOf(record));
    if (!kindTemplate)
    {
        return std::nullopt;
    }
    // The record is moved to the cell on a copy, which leaves the caller's preview as it was.
    AnyLevelSave placed = record;
    std::visit([&](auto& r) { r.Grid = cell; }, placed);
    const InteractionLevelPlacement shape(*kindTemplate, placed);
    const Cell from = shape.GetStartPoint(cell);
    const Cell size = shape.GetSize();
    // The far corner is inclusive, hence the minus one: a footprint from (4, 4) of size (3, 2)
    // ends at (6, 5).
    return CellRect::Around(from, {from.x + size.x - 1, from.y + size.y - 1}, BlockMargin);
}

// Fills the fields the record kinds have in common. TileType, InteractionType and ID depend on the
// kind and are set by the Record methods below.
LevelEditorRecord RecordOf(LevelEditorRecordKind kind, LevelEditorRecordType type, Cell start, Cell end,
                           Cell size)
{
    LevelEditorRecord record;
    record.Kind = kind;
    record.RecordType = type;
    record.StartGrid = start;
    record.EndGrid = end;
    record.Size = size;
    return record;
}

} // namespace

// Has to be called before the blocks change, with the result kept alive across the change. The
// region reaches past the dragged cells because placing a block can also restyle its neighbours.
EditRecording UserLevelEditorController::RecordBlockPlacement(TileType type, Platform::Vector2Int start,
                                                              Platform::Vector2Int end)
{
    LevelEditorRecord record =
        RecordOf(LevelEditorRecordKind::Block, LevelEditorRecordType::None, start, end, {1, 1});
    record.TileType = type;
    return EditRecording(_history, _registries, std::move(record), CellRect::Around(start, end, BlockMargin));
}

// Passes no region, unlike a block placement: the eraser also takes objects and decorations, whose
// footprints can reach beyond the dragged rectangle.
EditRecording UserLevelEditorController::RecordEraseArea(Platform::Vector2Int start, Platform::Vector2Int end)
{
    return EditRecording(
        _history, _registries,
        RecordOf(LevelEditorRecordKind::Erase, LevelEditorRecordType::None, start, end, {1, 1}));
}

EditRecording UserLevelEditorController::RecordInteractionPlacement(const AnyLevelSave& preview,
                                                                    Platform::Vector2Int start,
                                                                    Platform::Vector2Int end,
                                                                    Platform::Vector2Int size)
{
    LevelEditorRecord record =
        RecordOf(LevelEditorRecordKind::Interaction, LevelEditorRecordType::Placement, start, end, size);
    record.InteractionType = InteractionKindTemplates::KindOf(preview);
    // A single object changes the blocks under its footprint only; a row, an area and a teleport pair are
    // compared whole.
    std::optional<CellRect> region;
    if (start == end && record.InteractionType != InteractionType::TeleportArea)
    {
        region = FootprintRegion(preview, start);
    }
    return EditRecording(_history, _registries, std::move(record), region);
}

// StartGrid takes the old cell and EndGrid the new one. RecordDecorationReplace stores them the
// other way round, so code that reads a Replace record has to look at its kind first.
EditRecording UserLevelEditorController::RecordInteractionReplace(const AnyLevelSave& moved,
                                                                  Platform::Vector2Int from,
                                                                  Platform::Vector2Int to,
                                                                  Platform::Vector2Int size)
{
    LevelEditorRecord record =
        RecordOf(LevelEditorRecordKind::Interaction, LevelEditorRecordType::Replace, from, to, size);
    record.InteractionType = InteractionKindTemplates::KindOf(moved);
    return EditRecording(_history, _registries, std::move(record), FootprintRegion(moved, to));
}

// Placing a decoration changes no blocks, so the region is empty and no block cells need
// comparing.
EditRecording UserLevelEditorController::RecordDecorationPlacement(std::int32_t id,
                                                                   Platform::Vector2Int start,
                                                                   Platform::Vector2Int size)
{
    LevelEditorRecord record =
        RecordOf(LevelEditorRecordKind::Decoration, LevelEditorRecordType::Placement, start, start, size);
    record.ID = id;
    return EditRecording(_history, _registries, std::move(record), CellRect::Nothing());
}

// StartGrid is the new cell and EndGrid the old one, which matches how
// ReplaceDecorationOnTargetGrid fills the moved DecorationInfo.
EditRecording UserLevelEditorController::RecordDecorationReplace(std::int32_t id, Platform::Vector2Int from,
                                                                 Platform::Vector2Int to,
                                                                 Platform::Vector2Int size)
{
    LevelEditorRecord record =
        RecordOf(LevelEditorRecordKind::Decoration, LevelEditorRecordType::Replace, to, from, size);
    record.ID = id;
    return EditRecording(_history, _registries, std::move(record), CellRect::Nothing());
}

// At the start of the history StepBack gives null and nothing happens. ApplyLevelChanges writes to
// the registries without making an EditRecording, so an undo does not become a new edit.
void UserLevelEditorController::Undo()
{
    if (const LevelEditorRecord* record = _history.StepBack())
    {
        ApplyLevelChanges(record->Changes, HistoryDirection::Undo);
    }
}

void UserLevelEditorController::Redo()
{
    const LevelEditorRecord* record = _history.StepForward();
    if (record == nullptr)
    {
        return;
    }
    // An edit outside the history (a load, a reset) may have filled the level since: a redo that would now
    // pass the block or object limit is refused with the limit popup, its record moving all the same.
    const EditorLevelChanges& changes = record->Changes;
    // Net change in filled cells: a new one counts 1, a removed one -1, a replaced one 0. Three
    // new cells, one replaced and one removed give 2.
    const auto growth = [](const auto& cells)
    {
        std::int64_t count = 0;
        for (const auto& change : cells)
        {
            count += (change.After ? 1 : 0) - (change.Before ? 1 : 0);
        }
        return count;
    };
    // Summed over the three block registries, so a tile that turns into a wire counts -1 and 1 and
    // needs no extra room.
    const std::int64_t blocks = growth(changes.Tiles) + growth(changes.Wires) + growth(changes.Climbs);
    const std::int64_t objects = growth(changes.Interactions);
    // Only growth is tested, so a redo that removes or swaps content passes even in a level above
    // its limit. With a limit of 100 and 99 blocks, one more is accepted and two are refused.
    if ((blocks > 0 && GetTotalBlockCount() + blocks > GetLimitTileCount()) ||
        (objects > 0 &&
         static_cast<std::int64_t>(_registries.Interactions.size()) + objects > GetLimitInteractionCount()))
    {
        if (_ui != nullptr)
        {
            _ui->ShowPopupWarningLimit();
        }
        return;
    }
    ApplyLevelChanges(changes, HistoryDirection::Redo);
}

// Writes one side of the recorded changes into the registries. The order matters: links are first
// noted as cells, then blocks and objects are rewritten, and only then are the links resolved to
// the new placements. Checkpoint order follows the same path, while decorations carry no links and
// come last.
void UserLevelEditorController::ApplyLevelChanges(const EditorLevelChanges& changes,
                                                  HistoryDirection direction)
{
    const bool undo = direction == HistoryDirection::Undo;
    // The links as they should end, by cell: the placements they point at now may be made again below.
    EditorLevelSnapshot links = EditorLevelSnapshot::TakeLinks(_registries);
    // Only the changed riders are overwritten; links the record does not mention keep the state
    // just taken from the level.
    for (const CellChange<RailLinkSnapshot>& change : changes.RailConnections)
    {
        if (const auto& link = undo ? change.Before : change.After)
        {
            links.RailConnections.insert_or_assign(change.Cell, *link);
        }
        else
        {
            links.RailConnections.erase(change.Cell);
        }
    }
    // A list that did not change is absent from the record, and the current one then stays. A
    // changed list is replaced whole.
    if (changes.PathBlockerConnections)
    {
        links.PathBlockerConnections = ListSide(*changes.PathBlockerConnections, undo);
    }
    if (changes.TeleportAreaConnections)
    {
        links.TeleportAreaConnections = ListSide(*changes.TeleportAreaConnections, undo);
    }
    if (changes.CheckPoints)
    {
        links.CheckPoints = ListSide(*changes.CheckPoints, undo);
    }

    // A cell holds one block at most, also when an edit outside the history (a reset, a load) changed the
    // level since the record: a changed block cell is emptied in all three registries before it is filled.
    for (const auto& change : changes.Tiles)
    {
        ClearBlockCell(_registries, change.Cell);
    }
    for (const auto& change : changes.Wires)
    {
        ClearBlockCell(_registries, change.Cell);
    }
    for (const auto& change : changes.Climbs)
    {
        ClearBlockCell(_registries, change.Cell);
    }
    FillCells(_registries.Tiles, changes.Tiles, undo);
    FillCells(_registries.Wires, changes.Wires, undo);
    FillCells(_registries.Climbs, changes.Climbs, undo);
    // Runs after all three registries are filled, so it sees the final blocks and not the
    // half-emptied state.
    UpdateBlockText();

    // An object whose data alone changed is removed and made again as well, so its placement gets
    // a new address. This is why the links are held as cells and not as pointers.
    for (const CellChange<InteractionSnapshot>& change : changes.Interactions)
    {
        RemovePlacementEntry(change.Cell);
    }
    for (const CellChange<InteractionSnapshot>& change : changes.Interactions)
    {
        const auto& content = undo ? change.Before : change.After;
        if (!content)
        {
            continue;
        }
        if (InteractionLevelPlacement* placement = CreateInteractionPlacement(content->Type, change.Cell))
        {
            SetPlacementData(*placement, content->Data);
        }
    }

    // The links again, from their cells; one whose placement is gone is left out.
    const auto placementOf = [&](Cell cell, InteractionType type) -> const InteractionLevelPlacement*
    {
        // The type is compared too: after an edit outside the history another kind of object may
        // stand on the cell, and a link must not attach to it.
        const auto found = _registries.Interactions.find(cell);
        return found != _registries.Interactions.end() && found->second.Type == type
                   ? found->second.LevelPlacement.get()
                   : nullptr;
    };
    const auto warn = [](const std::string& what)
    { Platform::Debug::LogWarning("UserLevelEditorController: " + what + " is gone; its link is skipped"); };
    // The map is keyed by placement pointers, some of which may belong to removed placements, so
    // it is rebuilt in full instead of patched.
    _registries.RailConnections.clear();
    for (const auto& [riderCell, link] : links.RailConnections)
    {
        // Riders can be of several kinds, so this side is found by cell alone, while the rail has
        // to be of type Rail.
        const auto rider = _registries.Interactions.find(riderCell);
        const InteractionLevelPlacement* rail = placementOf(link.Rail, InteractionType::Rail);
        if (rider == _registries.Interactions.end() || rail == nullptr)
        {
            warn("the rail at " + CellText(link.Rail) + " or its rider at " + CellText(riderCell));
            continue;
        }
        _registries.RailConnections.insert_or_assign(rider->second.LevelPlacement.get(),
                                                     RailConnectionInfo{rail, link.RailMode});
    }
    // A link needs both ends. If a beam ran from (1, 1) to (5, 1) and nothing of its type stands
    // at (5, 1), that link is dropped with a warning and the others are kept.
    const auto relink = [&](std::vector<PlacementLink>& target, const std::vector<CellLink>& cells,
                            InteractionType type, const char* what)
    {
        target.clear();
        for (const CellLink& link : cells)
        {
            const InteractionLevelPlacement* start = placementOf(link.Start, type);
            const InteractionLevelPlacement* end = placementOf(link.End, type);
            if (start == nullptr || end == nullptr)
            {
                warn(std::string("an end of the ") + what + " from " + CellText(link.Start) + " to " +
                     CellText(link.End));
                continue;
            }
            target.push_back({start, end});
        }
    };
    relink(_registries.PathBlockerConnections, links.PathBlockerConnections, InteractionType::PathBlocker,
           "beam");
    relink(_registries.TeleportAreaConnections, links.TeleportAreaConnections, InteractionType::TeleportArea,
           "teleport pair");
    // The checkpoints in the recorded order; any the order does not name keep theirs after them.
    std::vector<const InteractionLevelPlacement*> order;
    // Built in a separate vector because the second loop still reads the registry's list. With A,
    // B, C in the registry and C, A recorded, the result is C, A, B.
    order.reserve(_registries.CheckPoints.size());
    for (const Cell cell : links.CheckPoints)
    {
        const InteractionLevelPlacement* checkPoint = placementOf(cell, InteractionType::CheckPoint);
        // The search keeps a cell named twice from entering the same checkpoint twice.
        if (checkPoint != nullptr && std::find(order.begin(), order.end(), checkPoint) == order.end())
        {
            order.push_back(checkPoint);
        }
    }
    for (const InteractionLevelPlacement* checkPoint : _registries.CheckPoints)
    {
        if (std::find(order.begin(), order.end(), checkPoint) == order.end())
        {
            order.push_back(checkPoint);
        }
    }
    _registries.CheckPoints = std::move(order);

    // A moved decoration changes two cells, the old and the new. Both are emptied and the chosen
    // side fills one of them, so the decoration never ends up in both places.
    EraseCells(_registries.Decorations, changes.Decorations);
    FillCells(_registries.Decorations, changes.Decorations, undo);
    // Comes last, when the placements and the checkpoint order are final.
    EditorHistoryHooks::UpdateCheckPointPath();
}

} // namespace Vantrel::Engine::UserLevelEditor
