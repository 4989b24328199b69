/*
 * Fills the level, decoration, spawn point and bot trigger pools from the lists of one shared
 * level record. The level step hands the chunks to SpawnChunk one at a time and then places wires
 * and climbs, while the decoration step starts one PlaceDecoration per record and awaits them
 * together. These load templates and may suspend in the middle; the spawn point and bot trigger
 * steps create their objects directly and suspend once, at the end. All template loads share one
 * cache, which another step may clear during a suspension, so a template is instantiated right
 * after its await or looked up again. The theme must be loaded before the level and decoration
 * steps run.
 */
#include "level/UserLevelData.h"
#include "levelobjects/build/LevelObject.h"
#include "levelobjects/build/LevelSpawner.h"
#include "levelobjects/build/VTSpawnPoint.h"
#include "match/core/levelobjects/model/BotTriggerData.h"
#include "platform/async/Waits.h"
#include "platform/async/WhenAll.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/engine/math/Quaternion.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/LayerMask.h"
#include "platform/render/StaticMeshCombiner.h"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace Vantrel::Engine::UserLevelEditor
{

using Platform::GameObject;
using Platform::Transform;
using Platform::Vector3;

namespace
{

// Makes the name a failing record is reported under: list "WireSaves" and index 2 give
// "WireSaves[2]".
std::string RecordName(const char* list, std::size_t index)
{
    return std::string(list) + "[" + std::to_string(index) + "]";
}

// Returns a reference into the record's own optional, not a copy, so the level record has to
// outlive its use. The steps ensure this by holding the record's shared_ptr as a coroutine
// parameter across every await.
const Grid& CellOf(const std::optional<Grid>& cell, const std::string& record)
{
    if (!cell)
    {
        throw std::invalid_argument(record + ": no cell");
    }
    return *cell;
}

// As above, the record's name made only when it is needed.
const Grid& CellOf(const std::optional<Grid>& cell, const std::string& list, std::size_t index)
{
    if (!cell)
    {
        throw std::invalid_argument(RecordName(list.c_str(), index) + ": no cell");
    }
    return *cell;
}

} // namespace

Platform::Task<void> LevelSpawner::SpawnLevel(std::shared_ptr<UserLevelData> levelData)
{
    _levelPool = CreatePool("LevelPool");
    const UserThemeData& theme = Theme("Spawning Level");
    if (levelData->ChunkSaves)
    {
        // Each chunk is finished, its meshes merged, before the next one starts.
        for (std::size_t chunk = 0; chunk < levelData->ChunkSaves->size(); ++chunk)
        {
            auto spawn = SpawnChunk(levelData, chunk);
            co_await spawn;
        }
    }
    // Cleared after the last chunk rather than inside the loop, so chunks that use the same asset
    // can share one loaded template.
    _cache->Clear();

    // Lets two record types go through one loop. Each row sets exactly one of the two pointers,
    // and every choice below tests `wires`, so a third kind needs its own pointer and a change to
    // each of those choices.
    const struct
    {
        const char* list;
        const SaveList<WireSave>* wires;
        const SaveList<ClimbSave>* climbs;
    } kinds[] = {{"WireSaves", &levelData->WireSaves, nullptr},
                 {"ClimbSaves", nullptr, &levelData->ClimbSaves}};
    for (const auto& kind : kinds)
    {
        // An absent list counts as zero records, so the double dereferences in the loop are never
        // reached for it.
        const std::size_t count = kind.wires != nullptr ? (*kind.wires ? (*kind.wires)->size() : 0)
                                                        : (*kind.climbs ? (*kind.climbs)->size() : 0);
        for (std::size_t i = 0; i < count; ++i)
        {
            const std::string record = RecordName(kind.list, i);
            const std::int32_t id = kind.wires != nullptr ? (**kind.wires)[i].ID : (**kind.climbs)[i].ID;
            const std::optional<Grid>& cell =
                kind.wires != nullptr ? (**kind.wires)[i].Grid : (**kind.climbs)[i].Grid;
            const UserBrush& brush = kind.wires != nullptr ? theme.WireBrush : theme.ClimbBrush;
            const Grid& at = CellOf(cell, record);
            const UserBrushStyle* style = nullptr;
            try
            {
                style = &brush.GetBrushStyleByID(id, kind.wires != nullptr ? "wire" : "climb");
            }
            catch (const std::out_of_range& error)
            {
                // The brush knows only the id it was asked for; rethrowing with the record in
                // front tells which entry of the level holds the unknown style.
                throw std::out_of_range(record + ": " + error.what());
            }
            auto take = TakeTemplate(style->TargetObjectReference, record);
            GameObject* asset = co_await take;
            Platform::Object::Instantiate(*asset, GetCellCenter(asset->GetComponent<LevelObject>(), at),
                                          &_levelPool->transform());
        }
        _cache->Clear();
    }
    // Reached only when every tile, wire and climb has been placed; a step that throws earlier
    // never sets the mode.
    Services().SetLevelMode(levelData);
}

Platform::Task<void> LevelSpawner::SpawnChunk(std::shared_ptr<UserLevelData> levelData, std::size_t chunk)
{
    const UserThemeData& theme = Theme("Spawning Level");
    const ChunkSave& save = (*levelData->ChunkSaves)[chunk];
    if (!save.TileSaves)
    {
        // A chunk without a tile list is valid and simply places nothing.
        co_return;
    }
    const auto& tiles = *save.TileSaves;
    // A tile error names both levels of the record: tile 7 of chunk 3 is reported as
    // "ChunkSaves[3].TileSaves[7]".
    const std::string list = "ChunkSaves[" + std::to_string(chunk) + "].TileSaves";
    // Every style and cell is checked before anything of the chunk is placed.
    std::vector<const UserBrushStyle*> styles;
    // Runs parallel to `tiles`: styles[i] belongs to tiles[i] in all the loops below. The pointers
    // lead into the theme, which must therefore stay in place until the last tile is placed.
    styles.reserve(tiles.size());
    std::vector<std::pair<std::int32_t, std::int32_t>> cells;
    for (std::size_t i = 0; i < tiles.size(); ++i)
    {
        const Grid& cell = CellOf(tiles[i].Grid, list, i);
        try
        {
            styles.push_back(&theme.TileBrush.GetBrushStyleByID(tiles[i].ID, "tile"));
        }
        catch (const std::out_of_range& error)
        {
            throw std::out_of_range(RecordName(list.c_str(), i) + ": " + error.what());
        }
        cells.emplace_back(cell.X, cell.Y);
    }
    // The chunk's templates load together, one load per asset.
    std::vector<Platform::Task<GameObject*>> loads;
    std::vector<std::string> started;
    for (std::size_t i = 0; i < tiles.size(); ++i)
    {
        const std::string& guid = styles[i]->TargetObjectReference.AssetGuid();
        // Tiles whose assets are A, B, A start two loads, for tiles 0 and 1; a failed load is thus
        // reported under the first tile that uses the asset.
        if (std::find(started.begin(), started.end(), guid) == started.end())
        {
            started.push_back(guid);
            loads.push_back(TakeTemplate(styles[i]->TargetObjectReference, RecordName(list.c_str(), i)));
        }
    }
    auto all = Platform::WhenAll(std::move(loads));
    // The returned templates are not kept, since they match the distinct assets and not the tiles;
    // each tile finds its own in the cache by guid.
    co_await all;

    // The tiles' meshes merge into one per material; the tile parts that carried them go.
    Platform::StaticMeshCombiner merger(Platform::StaticMeshCombiner::Removal::Objects);
    for (std::size_t i = 0; i < tiles.size(); ++i)
    {
        // Loaded above; only a template another step's Clear released meanwhile is taken again.
        const Platform::Content::ContentReference& reference = styles[i]->TargetObjectReference;
        GameObject* asset =
            _cache->Contains(reference.AssetGuid()) ? _cache->Get(reference.AssetGuid()) : nullptr;
        if (asset == nullptr)
        {
            auto take = TakeTemplate(reference, RecordName(list.c_str(), i));
            asset = co_await take;
        }
        // Placed before it wakes, so its colliders enter the physics world where the tile stands.
        GameObject& copy = Platform::Object::Instantiate(
            *asset, GetCellCenter(asset->GetComponent<LevelObject>(), *tiles[i].Grid),
            &_levelPool->transform());
        merger.Add(copy);
    }
    // Runs once per chunk, after its last tile was added, so tiles of different chunks never share
    // a mesh.
    merger.Combine(_levelPool->transform(), Platform::LayerMask::NameToLayer("Ground"));
}

Platform::Task<void> LevelSpawner::SpawnDecoration(std::shared_ptr<UserLevelData> levelData)
{
    if (!levelData->DecorationSaves)
    {
        // Leaves before the pool is made, so a level without this list gets no new decoration
        // pool; an empty list still gets one.
        co_return;
    }
    _decorationPool = CreatePool("DecorationPool");
    std::vector<Platform::Task<GameObject*>> places;
    for (std::size_t i = 0; i < levelData->DecorationSaves->size(); ++i)
    {
        places.push_back(PlaceDecoration(levelData, i));
    }
    auto all = Platform::WhenAll(std::move(places));
    std::vector<GameObject*> placed = co_await all;
    // The decorations finish in any order; they stand in the pool in the level's order.
    for (std::size_t i = 0; i < placed.size(); ++i)
    {
        // Going upwards matters: each move leaves the earlier ones at the front. If records 2, 0,
        // 1 finished in that order, moving 0 gives 0, 2, 1 and moving 1 gives 0, 1, 2.
        placed[i]->transform().SetSiblingIndex(static_cast<int>(i));
    }
    _cache->Clear();
}

// Places one decoration and returns its copy, so that the caller can order the copies once all are
// done. The decoration pool must exist before this runs, and many of these may be in flight at
// once.
Platform::Task<GameObject*> LevelSpawner::PlaceDecoration(std::shared_ptr<UserLevelData> levelData,
                                                          std::size_t index)
{
    const DecorationSave& save = (*levelData->DecorationSaves)[index];
    const std::string record = RecordName("DecorationSaves", index);
    const Grid& cell = CellOf(save.Grid, record);
    // Looked up before the load, so an unknown id fails without taking a template.
    const DecorationData* data = Theme("Spawning Decoration").FindDecoration(save.ID);
    if (data == nullptr)
    {
        throw std::invalid_argument(record + ": decoration " + std::to_string(save.ID) +
                                    " is not in the theme");
    }
    auto take = TakeTemplate(data->PrefabReference, record);
    GameObject* asset = co_await take;
    GameObject& copy = Platform::Object::Instantiate(*asset, &_decorationPool->transform(), false);
    // Position and rotation are set after parenting, and in world space, so they replace whatever
    // the template carried. The centre depends on the decoration's size from the theme, not on the
    // cell alone.
    copy.transform().SetPosition(GetCellCenter(cell, data->Size));
    copy.transform().SetRotation(Platform::Quaternion::Euler(0.0f, 0.0f, save.Angle));
    co_return &copy;
}

Platform::Task<void> LevelSpawner::SpawnSpawnPoint(std::shared_ptr<UserLevelData> levelData)
{
    _spawnPointPool = CreatePool("SpawnPointPool");
    if (levelData->SpawnPointSaves)
    {
        const auto& saves = *levelData->SpawnPointSaves;
        for (std::size_t i = 0; i < saves.size(); ++i)
        {
            const auto& save = saves[i];
            const std::string record = RecordName("SpawnPointSaves", i);
            const Grid& cell = CellOf(save.Grid, record);
            GameObject& point = GameObject::Create("SpawnPoint");
            auto& spawn = point.AddComponent<VTSpawnPoint>();
            point.transform().SetPosition(GetSpawnPointCenter(cell));
            // Keeps the world position set just before.
            point.transform().SetParent(&_spawnPointPool->transform(), true);
            const bool right = save.Direction == SpawnPointDirection::Right;
            if (save.SubPoints)
            {
                for (std::size_t s = 0; s < save.SubPoints->size(); ++s)
                {
                    const auto& offset = (*save.SubPoints)[s];
                    if (!offset)
                    {
                        // The point itself and its earlier children are already in the pool when
                        // this throws, and they stay there.
                        throw std::invalid_argument(record + ".SubPoints[" + std::to_string(s) +
                                                    "]: no offset");
                    }
                    GameObject& child = GameObject::Create("ChildPoint", &point.transform());
                    const float x = static_cast<float>(offset->X);
                    // Offsets are stored for a point facing right and mirrored in x otherwise:
                    // offset (2, 1) becomes (2, 1) with a yaw of 90 degrees, or (-2, 1) with a yaw
                    // of -90.
                    child.transform().SetLocalPosition(
                        Vector3(right ? x : -x, static_cast<float>(offset->Y), 0.0f));
                    child.transform().SetLocalRotation(
                        Platform::Quaternion::Euler(0.0f, right ? 90.0f : -90.0f, 0.0f));
                    spawn.ChildPoints.push_back(&child.transform());
                }
            }
            // The first record supplies the starting point. With no records, `_startingPoint`
            // keeps what it held before.
            if (i == 0)
            {
                _startingPoint = &point.transform();
            }
        }
    }
    // Without a live starting point the camera is left alone, as it is in CrownChaser mode.
    if (Transform* start = _startingPoint.Get();
        start != nullptr && Services().Mode() != Data::ModeType::CrownChaser)
    {
        Services().SetCameraSpawnPoint(start->Position());
    }
    // The only suspension of this step: all points and their children are made in one go before
    // it.
    auto yield = Platform::Yield();
    co_await yield;
}

Platform::Task<void> LevelSpawner::SpawnBotTrigger(std::shared_ptr<UserLevelData> levelData)
{
    _botTriggerPool = CreatePool("BotTriggerPool");
    if (levelData->BotTriggerSaves)
    {
        const int layer = Platform::LayerMask::NameToLayer("TriggerBlock");
        const auto& saves = *levelData->BotTriggerSaves;
        for (std::size_t i = 0; i < saves.size(); ++i)
        {
            const auto& save = saves[i];
            const Grid& cell = CellOf(save.Grid, RecordName("BotTriggerSaves", i));
            GameObject& trigger = GameObject::Create("BotTrigger");
            trigger.SetTag(save.GetTagName());
            auto& data = trigger.AddComponent<BotTriggerData>();
            data.Probability = save.Probability;
            data.BotDifficultyType = save.BotDifficultyType;
            data.Cooldown = save.Cooldown;
            data.Delay = save.Delay;
            data.DelayRandomSize = save.DelayRandomSize;
            trigger.AddComponent<Platform::BoxCollider>().SetIsTrigger(true);
            trigger.transform().SetPosition(GetBotTriggerCenter(cell));
            trigger.transform().SetParent(&_botTriggerPool->transform(), true);
            // A negative index means the project has no such layer; the trigger then stays on the
            // layer it was created with.
            if (layer >= 0)
            {
                trigger.SetLayer(layer);
            }
        }
    }
    auto yield = Platform::Yield();
    co_await yield;
}

} // namespace Vantrel::Engine::UserLevelEditor
