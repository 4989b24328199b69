// The snapshot of the edited level as a level record, its cells relative to a centre.
#include "editor/UserLevelEditorController.h"

#include "editor/kinds/KindTraits.h"
#include "editor/kinds/KindValues.h"
#include "editor/save/EditorLevelIdentity.h"

#include <algorithm>
#include <climits>
#include <stdexcept>

namespace Vantrel::Engine::UserLevelEditor
{

namespace
{

// Turns a map cell into a saved cell: with the centre at (10, 5), cell (12, 4) becomes (2, -1).
// Cells and link ends must go through the same centre, or the saved links would point beside their
// objects.
Grid Relative(Platform::Vector2Int cell, Platform::Vector2Int centre)
{
    return {cell.x - centre.x, cell.y - centre.y};
}

// Converts one editor record to its file form and appends it to the list that KindTraits names for
// that kind, so a new kind needs its traits and no change here.
template <class Record>
void AppendRecord(UserLevelData& level, const Record& record, Platform::Vector2Int centre)
{
    using Traits = KindTraits<Record>;
    typename Traits::File file;
    file.Grid = Relative(record.Grid, centre);
    // Walks the field table in order. An entry with InFile unset is skipped and leaves the file's
    // member at its default; the centre is passed along for values that hold cells themselves.
    std::apply(
        [&](const auto&... field) {
            ((field.InFile ? KindValues::ToFile(record.*(field.Editor), file.*(field.File), centre) : void()),
             ...);
        },
        Traits::Fields);
    auto& list = level.*(Traits::List);
    // The list may be absent until the first record of its kind arrives, so it is created before
    // the append.
    if (!list)
    {
        list.emplace();
    }
    list->push_back(std::move(file));
}

} // namespace

// Takes the middle of the box around the cells of five registries, so a lone decoration far out
// shifts the centre too.
Platform::Vector2Int UserLevelEditorController::GetMapCenter() const
{
    int minX = INT_MAX;
    int minY = INT_MAX;
    int maxX = INT_MIN;
    int maxY = INT_MIN;
    const auto widen = [&](const auto& registry)
    {
        for (const auto& [cell, entry] : registry)
        {
            minX = std::min(minX, cell.x);
            minY = std::min(minY, cell.y);
            maxX = std::max(maxX, cell.x);
            maxY = std::max(maxY, cell.y);
        }
    };
    widen(_registries.Tiles);
    widen(_registries.Wires);
    widen(_registries.Climbs);
    widen(_registries.Interactions);
    widen(_registries.Decorations);
    // No registry widened the box, so the map is empty and the origin serves as centre.
    if (minX == INT_MAX)
    {
        return {0, 0};
    }
    // Halving before adding keeps the sum from overflowing. Each half is cut toward zero: 3 to 8
    // gives 1 + 4 = 5, and -3 to 4 gives -1 + 2 = 1.
    return {minX / 2 + maxX / 2, minY / 2 + maxY / 2};
}

// Builds the whole level record from the registries without changing them. The caller supplies the
// centre, and each cell written below is relative to it. An unmapped game or camera mode throws,
// so no partly filled level is returned.
UserLevelData UserLevelEditorController::GetUserLevelDataSaved(Platform::Vector2Int centre) const
{
    UserLevelData level;
    // The level's identity, as the level browser handed it over.
    level.Name = EditorLevelIdentity::MapName();
    level.CreatorId = EditorLevelIdentity::CreatorId();
    level.CreatorTag = EditorLevelIdentity::CreatorTag();
    level.FlagData = _flagData;
    switch (_gameMode)
    {
    case UserEditorGameMode::BattleRoyale:
        level.ModeType = Data::ModeType::Main;
        break;
    case UserEditorGameMode::TimeAttack:
        level.ModeType = Data::ModeType::TimeAttack;
        break;
    case UserEditorGameMode::FallingSkies:
        level.ModeType = Data::ModeType::FallingSky;
        break;
    default:
        throw std::out_of_range("game mode " + std::to_string(static_cast<int>(_gameMode)) +
                                " has no level mode");
    }
    switch (_cameraMode)
    {
    case UserEditorCameraMode::Share:
        level.CameraMode = Core::CameraMode::Share;
        break;
    case UserEditorCameraMode::Personal:
        level.CameraMode = Core::CameraMode::Personal;
        break;
    default:
        throw std::out_of_range("camera mode " + std::to_string(static_cast<int>(_cameraMode)) +
                                " has no level camera mode");
    }
    level.ThemeID = _themeID;

    // Tiles in chunks of 25 x 20 over the tiles' bounding box, column by column within a chunk.
    std::vector<ChunkSave> chunks;
    if (_registries.Tiles.empty())
    {
        ChunkSave chunk;
        chunk.ChunkGrid = UserLevelEditor::Grid(0, 0);
        chunks.push_back(std::move(chunk));
    }
    else
    {
        // This box covers the tiles only, unlike the one in GetMapCenter, so chunk (0, 0) starts
        // at the lowest tile column and row and not at the centre.
        int minX = INT_MAX;
        int minY = INT_MAX;
        int maxX = INT_MIN;
        int maxY = INT_MIN;
        for (const auto& [cell, tile] : _registries.Tiles)
        {
            const Grid rel = Relative(cell, centre);
            minX = std::min(minX, rel.X);
            minY = std::min(minY, rel.Y);
            maxX = std::max(maxX, rel.X);
            maxY = std::max(maxY, rel.Y);
        }
        // The span is computed in 64 bits because the distance between two int cells can exceed an
        // int.
        const long long width = static_cast<long long>(maxX) - minX + 1;
        const long long height = static_cast<long long>(maxY) - minY + 1;
        // Rounds up so that a partial chunk counts: tiles from x = -12 to 14 are 27 wide, and (27
        // + 24) / 25 gives 2 chunks.
        const long long chunksX = (width + UserLevelData::CHUNK_SIZE_X - 1) / UserLevelData::CHUNK_SIZE_X;
        const long long chunksY = (height + UserLevelData::CHUNK_SIZE_Y - 1) / UserLevelData::CHUNK_SIZE_Y;
        // Chunk index -> the chunk's tiles, in column-then-row order of the chunk.
        std::map<std::pair<long long, long long>, std::vector<TileSave>> byChunk;
        // The pointers refer to the registry's own tiles, which stay in place while this method
        // runs.
        std::vector<std::pair<Platform::Vector2Int, const TileObjectInfo*>> ordered;
        for (const auto& [cell, tile] : _registries.Tiles)
        {
            ordered.emplace_back(cell, &tile);
        }
        // The sorted order carries over into each chunk, since tiles are appended to their chunk
        // one after another. Saved tile order therefore depends on the cells and not on the
        // registry's iteration.
        std::sort(ordered.begin(), ordered.end(),
                  [](const auto& a, const auto& b)
                  { return a.first.x != b.first.x ? a.first.x < b.first.x : a.first.y < b.first.y; });
        for (const auto& [cell, tile] : ordered)
        {
            const Grid rel = Relative(cell, centre);
            // Column and row count from the box's corner, so they are never negative and the
            // division below gives a valid chunk index. With minX = -12, a tile at x = 13 is
            // column 25 and falls in chunk 1.
            const long long column = static_cast<long long>(rel.X) - minX;
            const long long row = static_cast<long long>(rel.Y) - minY;
            TileSave save;
            save.ID = tile->ID;
            // The tile keeps its cell relative to the level's centre, not to its chunk.
            save.Grid = rel;
            save.TileType = tile->TileType;
            byChunk[{column / UserLevelData::CHUNK_SIZE_X, row / UserLevelData::CHUNK_SIZE_Y}].push_back(
                save);
        }
        // Visits the full rectangle of chunks, so one without tiles is still written, with its
        // index and no tiles added.
        for (long long cx = 0; cx < chunksX; ++cx)
        {
            for (long long cy = 0; cy < chunksY; ++cy)
            {
                ChunkSave chunk;
                chunk.ChunkGrid =
                    UserLevelEditor::Grid(static_cast<std::int32_t>(cx), static_cast<std::int32_t>(cy));
                if (auto found = byChunk.find({cx, cy}); found != byChunk.end())
                {
                    chunk.TileSaves = std::move(found->second);
                }
                chunks.push_back(std::move(chunk));
            }
        }
    }
    level.ChunkSaves = std::move(chunks);
    for (const auto& [cell, wire] : _registries.Wires)
    {
        level.WireSaves->push_back(WireSave{wire.ID, Relative(cell, centre)});
    }
    for (const auto& [cell, climb] : _registries.Climbs)
    {
        level.ClimbSaves->push_back(ClimbSave{climb.ID, Relative(cell, centre), climb.Direction});
    }

    // Checkpoints go first and in the order of their own list, which DuplicateInteraction
    // maintains. The loop over Interactions would give them in cell order or whatever order that
    // registry has.
    for (const InteractionLevelPlacement* checkPoint : _registries.CheckPoints)
    {
        AppendRecord(level, std::get<CheckPointLevelSave>(checkPoint->GetData()), centre);
    }
    for (const auto& [cell, info] : _registries.Interactions)
    {
        // Already written above; without this skip each checkpoint would be saved twice.
        if (info.Type == InteractionType::CheckPoint)
        {
            continue;
        }
        std::visit([&](const auto& record) { AppendRecord(level, record, centre); },
                   info.LevelPlacement->GetData());
    }
    for (const auto& [rider, link] : _registries.RailConnections)
    {
        // Only the rider's cell and mode are stored, not the rail.
        RailConnection save;
        save.Grid = Relative(rider->Grid(), centre);
        save.Mode = link.RailMode;
        level.RailConnections->push_back(save);
    }
    // Links hold pointers to placements in the editor, so the record names both ends by their
    // cells instead.
    for (const PlacementLink& link : _registries.PathBlockerConnections)
    {
        PathBlockerConnection save;
        save.StartGrid = Relative(link.Start->Grid(), centre);
        save.EndGrid = Relative(link.End->Grid(), centre);
        level.PathBlockerConnections->push_back(save);
    }
    for (const PlacementLink& link : _registries.TeleportAreaConnections)
    {
        TeleportAreaConnection save;
        save.StartGrid = Relative(link.Start->Grid(), centre);
        save.EndGrid = Relative(link.End->Grid(), centre);
        level.TeleportAreaConnections->push_back(save);
    }
    for (const auto& [cell, decoration] : _registries.Decorations)
    {
        DecorationSave save;
        save.ID = decoration.ID;
        save.Grid = Relative(cell, centre);
        save.Angle = decoration.Angle;
        level.DecorationSaves->push_back(save);
    }
    return level;
}

} // namespace Vantrel::Engine::UserLevelEditor
