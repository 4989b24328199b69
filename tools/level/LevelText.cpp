#include "tools/level/LevelText.h"

#include "level/MapUtils.h"
#include "level/UserLevelSerializer.h"
#include "platform/serial/NrbfLimits.h"
#include "tools/level/LevelTextError.h"

#include <nlohmann/json.hpp>

#include <set>

namespace Vantrel::Tools
{
namespace
{

using Json = nlohmann::ordered_json;
using namespace Engine::UserLevelEditor;

// ---- printing

Json GridText(const std::optional<Grid>& grid)
{
    return grid ? Json::array({grid->X, grid->Y}) : Json(nullptr);
}

Json OptionalText(const std::optional<std::string>& text)
{
    return text ? Json(*text) : Json(nullptr);
}

template <class T, class F> Json ListText(const SaveList<T>& list, F element)
{
    if (!list)
    {
        return nullptr;
    }
    Json result = Json::array();
    for (const T& item : *list)
    {
        result.push_back(element(item));
    }
    return result;
}

// ---- reading

[[noreturn]] void Fail(const std::string& path, const std::string& what)
{
    throw LevelTextError(path + ": " + what);
}

void RequireMembers(const Json& object, const std::string& path, std::initializer_list<const char*> allowed)
{
    if (!object.is_object())
    {
        Fail(path, "expected an object");
    }
    const std::set<std::string> names(allowed.begin(), allowed.end());
    for (const auto& [key, value] : object.items())
    {
        if (!names.count(key))
        {
            Fail(path.empty() ? key : path + "." + key, "unknown member");
        }
    }
}

const Json* Member(const Json& object, const char* name)
{
    return object.contains(name) ? &object.at(name) : nullptr;
}

std::string Join(const std::string& path, const std::string& name)
{
    return path.empty() ? name : path + "." + name;
}

std::int32_t IntOf(const Json& value, const std::string& path)
{
    if (!value.is_number_integer())
    {
        Fail(path, "expected a whole number");
    }
    const auto number = value.get<std::int64_t>();
    if (number < INT32_MIN || number > INT32_MAX)
    {
        Fail(path, "number out of range");
    }
    return static_cast<std::int32_t>(number);
}

// An enum's number: only the values the level reader takes.
std::int32_t IntIn(const Json& value, const std::string& path, std::int32_t low, std::int32_t high)
{
    const std::int32_t number = IntOf(value, path);
    if (number < low || number > high)
    {
        Fail(path, std::to_string(number) + " is not one of the values " + std::to_string(low) + " to " +
                       std::to_string(high));
    }
    return number;
}

std::optional<std::string> OptionalStringOf(const Json& value, const std::string& path)
{
    if (value.is_null())
        return std::nullopt;
    if (!value.is_string())
        Fail(path, "expected a text or null");
    std::string text = value.get<std::string>();
    const std::size_t limit = Platform::Serial::NrbfLimits{}.MaxStringBytes;
    if (text.size() > limit)
    {
        Fail(path, "a text of " + std::to_string(text.size()) + " bytes is longer than the " +
                       std::to_string(limit) + " a level file may hold");
    }
    return text;
}

std::optional<Grid> GridOf(const Json& value, const std::string& path)
{
    if (value.is_null())
        return std::nullopt;
    if (!value.is_array() || value.size() != 2)
        Fail(path, "expected a grid [x, y]");
    return Grid(IntOf(value[0], path + "[0]"), IntOf(value[1], path + "[1]"));
}

template <class E, std::size_t N>
E NameOf(const Json& value, const std::string& path, const std::array<E, N>& values, const char* kind)
{
    if (value.is_string())
    {
        for (E candidate : values)
        {
            if (ToString(candidate) == value.get<std::string>())
                return candidate;
        }
        Fail(path, std::string("unknown ") + kind + " \"" + value.get<std::string>() + "\"");
    }
    Fail(path, std::string("expected the name of a ") + kind);
}

template <class T, class F> SaveList<T> ListOf(const Json* value, const std::string& path, F element)
{
    if (!value)
        return std::vector<T>{};
    if (value->is_null())
        return std::nullopt;
    if (!value->is_array())
        Fail(path, "expected a list or null");
    std::vector<T> result;
    for (std::size_t i = 0; i < value->size(); ++i)
    {
        result.push_back(element((*value)[i], path + "[" + std::to_string(i) + "]"));
    }
    return result;
}

constexpr std::array TileTypes{Engine::TileBlockType::NONE,     Engine::TileBlockType::Block,
                               Engine::TileBlockType::RampLeft, Engine::TileBlockType::RampRight,
                               Engine::TileBlockType::EaveLeft, Engine::TileBlockType::EaveRight};
constexpr std::array Directions{Engine::SpawnPointDirection::Right, Engine::SpawnPointDirection::Left};

} // namespace

std::string LevelText::Print(const UserLevelData& level, bool withMetaData)
{
    UserLevelData held;
    held.FlagData = level.FlagData;
    held.Name = level.Name;
    held.CreatorId = level.CreatorId;
    held.CreatorTag = level.CreatorTag;
    held.ThemeID = level.ThemeID;
    held.ModeType = level.ModeType;
    held.CameraMode = level.CameraMode;
    held.DeadZoneOn = level.DeadZoneOn;
    held.ChunkSaves = level.ChunkSaves;
    held.SpawnPointSaves = level.SpawnPointSaves;
    held.CheckPointSaves = level.CheckPointSaves;
    held.GoalAreaSaves = level.GoalAreaSaves;
    if (!(held == level))
    {
        throw LevelTextError("the level holds records the text form cannot hold (only chunks, spawn points, "
                             "checkpoints and goal areas, every other list empty, no earlier author names)");
    }

    Json text;
    text["WithMetaData"] = withMetaData;
    text["FlagData"] = static_cast<std::int32_t>(level.FlagData);
    text["Name"] = OptionalText(level.Name);
    text["CreatorId"] = OptionalText(level.CreatorId);
    text["CreatorTag"] = OptionalText(level.CreatorTag);
    text["ThemeID"] = level.ThemeID;
    text["ModeType"] = static_cast<std::int32_t>(level.ModeType);
    text["CameraMode"] = static_cast<std::int32_t>(level.CameraMode);
    text["DeadZoneOn"] = level.DeadZoneOn;
    text["ChunkSaves"] = ListText(level.ChunkSaves,
                                  [](const ChunkSave& chunk)
                                  {
                                      Json result;
                                      result["ChunkGrid"] = GridText(chunk.ChunkGrid);
                                      result["TileSaves"] = ListText(chunk.TileSaves,
                                                                     [](const TileSave& tile)
                                                                     {
                                                                         Json t;
                                                                         t["ID"] = tile.ID;
                                                                         t["Grid"] = GridText(tile.Grid);
                                                                         t["TileType"] =
                                                                             ToString(tile.TileType);
                                                                         return t;
                                                                     });
                                      return result;
                                  });
    text["SpawnPointSaves"] = ListText(level.SpawnPointSaves,
                                       [](const UserSpawnPointSave& spawn)
                                       {
                                           Json result;
                                           result["Grid"] = GridText(spawn.Grid);
                                           if (spawn.SubPoints)
                                           {
                                               result["SubPoints"] = Json::array();
                                               for (const auto& point : *spawn.SubPoints)
                                                   result["SubPoints"].push_back(GridText(point));
                                           }
                                           else
                                           {
                                               result["SubPoints"] = nullptr;
                                           }
                                           result["Direction"] = ToString(spawn.Direction);
                                           return result;
                                       });
    text["CheckPointSaves"] = ListText(level.CheckPointSaves,
                                       [](const UserCheckPointSave& checkPoint)
                                       {
                                           Json result;
                                           result["Grid"] = GridText(checkPoint.Grid);
                                           result["CheckPointSize"] = checkPoint.CheckPointSize;
                                           return result;
                                       });
    text["GoalAreaSaves"] = ListText(level.GoalAreaSaves,
                                     [](const UserGoalAreaSave& goal)
                                     {
                                         Json result;
                                         result["Grid"] = GridText(goal.Grid);
                                         return result;
                                     });
    return text.dump(2) + "\n";
}

std::string LevelText::PrintFile(std::span<const std::uint8_t> levelBytes)
{
    std::vector<std::string> warnings;
    return PrintFile(levelBytes, warnings);
}

std::string LevelText::PrintFile(std::span<const std::uint8_t> levelBytes, std::vector<std::string>& warnings)
{
    std::optional<UserLevelData> level;
    try
    {
        level = UserLevelSerializer::DeserializeLevel(levelBytes, warnings);
    }
    catch (const std::exception& e)
    {
        throw LevelTextError(std::string("the level file does not decode: ") + e.what());
    }
    if (!level)
    {
        throw LevelTextError("the file does not hold a level");
    }
    return Print(*level);
}

UserLevelData LevelText::Parse(std::string_view source, bool& withMetaData)
{
    Json text;
    try
    {
        text = Json::parse(source.begin(), source.end());
    }
    catch (const Json::parse_error& e)
    {
        throw LevelTextError("the text is not JSON (at byte " + std::to_string(e.byte) + ")");
    }
    RequireMembers(text, "",
                   {"WithMetaData", "FlagData", "Name", "CreatorId", "CreatorTag", "ThemeID", "ModeType",
                    "CameraMode", "DeadZoneOn", "ChunkSaves", "SpawnPointSaves", "CheckPointSaves",
                    "GoalAreaSaves"});
    UserLevelData level;
    withMetaData = false;
    if (const Json* value = Member(text, "WithMetaData"))
    {
        if (!value->is_boolean())
            Fail("WithMetaData", "expected true or false");
        withMetaData = value->get<bool>();
    }
    if (const Json* value = Member(text, "FlagData"))
        level.FlagData = static_cast<UserLevelDataFlag>(IntOf(*value, "FlagData"));
    if (const Json* value = Member(text, "Name"))
        level.Name = OptionalStringOf(*value, "Name");
    if (const Json* value = Member(text, "CreatorId"))
        level.CreatorId = OptionalStringOf(*value, "CreatorId");
    if (const Json* value = Member(text, "CreatorTag"))
        level.CreatorTag = OptionalStringOf(*value, "CreatorTag");
    if (const Json* value = Member(text, "ThemeID"))
        level.ThemeID = IntOf(*value, "ThemeID");
    if (const Json* value = Member(text, "ModeType"))
        level.ModeType = static_cast<Engine::Data::ModeType>(
            IntIn(*value, "ModeType", 0, static_cast<std::int32_t>(Engine::Data::ModeType::All)));
    if (const Json* value = Member(text, "CameraMode"))
        level.CameraMode = static_cast<Core::CameraMode>(
            IntIn(*value, "CameraMode", static_cast<std::int32_t>(Core::CameraMode::Share),
                  static_cast<std::int32_t>(Core::CameraMode::Personal)));
    if (const Json* value = Member(text, "DeadZoneOn"))
    {
        if (!value->is_boolean())
            Fail("DeadZoneOn", "expected true or false");
        level.DeadZoneOn = value->get<bool>();
    }
    level.ChunkSaves = ListOf<ChunkSave>(
        Member(text, "ChunkSaves"), "ChunkSaves",
        [](const Json& value, const std::string& path)
        {
            RequireMembers(value, path, {"ChunkGrid", "TileSaves"});
            ChunkSave chunk;
            if (const Json* grid = Member(value, "ChunkGrid"))
                chunk.ChunkGrid = GridOf(*grid, Join(path, "ChunkGrid"));
            chunk.TileSaves = ListOf<TileSave>(
                Member(value, "TileSaves"), Join(path, "TileSaves"),
                [](const Json& tileValue, const std::string& tilePath)
                {
                    RequireMembers(tileValue, tilePath, {"ID", "Grid", "TileType"});
                    TileSave tile;
                    if (const Json* id = Member(tileValue, "ID"))
                        tile.ID = IntOf(*id, Join(tilePath, "ID"));
                    if (const Json* grid = Member(tileValue, "Grid"))
                        tile.Grid = GridOf(*grid, Join(tilePath, "Grid"));
                    if (const Json* type = Member(tileValue, "TileType"))
                        tile.TileType = NameOf(*type, Join(tilePath, "TileType"), TileTypes, "tile type");
                    return tile;
                });
            return chunk;
        });
    level.SpawnPointSaves = ListOf<UserSpawnPointSave>(
        Member(text, "SpawnPointSaves"), "SpawnPointSaves",
        [](const Json& value, const std::string& path)
        {
            RequireMembers(value, path, {"Grid", "SubPoints", "Direction"});
            UserSpawnPointSave spawn;
            if (const Json* grid = Member(value, "Grid"))
                spawn.Grid = GridOf(*grid, Join(path, "Grid"));
            if (const Json* points = Member(value, "SubPoints"))
            {
                if (points->is_null())
                    spawn.SubPoints = std::nullopt;
                else if (!points->is_array())
                    Fail(Join(path, "SubPoints"), "expected a list of grids or null");
                else
                {
                    spawn.SubPoints = GridArray{};
                    for (std::size_t i = 0; i < points->size(); ++i)
                        spawn.SubPoints->push_back(
                            GridOf((*points)[i], Join(path, "SubPoints") + "[" + std::to_string(i) + "]"));
                }
            }
            if (const Json* direction = Member(value, "Direction"))
                spawn.Direction = NameOf(*direction, Join(path, "Direction"), Directions, "spawn direction");
            return spawn;
        });
    level.CheckPointSaves =
        ListOf<UserCheckPointSave>(Member(text, "CheckPointSaves"), "CheckPointSaves",
                                   [](const Json& value, const std::string& path)
                                   {
                                       RequireMembers(value, path, {"Grid", "CheckPointSize"});
                                       UserCheckPointSave checkPoint;
                                       if (const Json* grid = Member(value, "Grid"))
                                           checkPoint.Grid = GridOf(*grid, Join(path, "Grid"));
                                       if (const Json* size = Member(value, "CheckPointSize"))
                                           checkPoint.CheckPointSize =
                                               IntOf(*size, Join(path, "CheckPointSize"));
                                       return checkPoint;
                                   });
    level.GoalAreaSaves = ListOf<UserGoalAreaSave>(Member(text, "GoalAreaSaves"), "GoalAreaSaves",
                                                   [](const Json& value, const std::string& path)
                                                   {
                                                       RequireMembers(value, path, {"Grid"});
                                                       UserGoalAreaSave goal;
                                                       if (const Json* grid = Member(value, "Grid"))
                                                           goal.Grid = GridOf(*grid, Join(path, "Grid"));
                                                       return goal;
                                                   });
    return level;
}

LevelFiles LevelText::Build(std::string_view text)
{
    bool withMetaData = false;
    const UserLevelData level = Parse(text, withMetaData);
    LevelFiles files;
    files.Level = UserLevelSerializer::Serialize(level);
    RequireReadsBack(level, files.Level);
    if (withMetaData)
    {
        const UserLevelMetaData meta = level.GetMetaData();
        files.MetaData = UserLevelSerializer::Serialize(meta);
        RequireReadsBack(meta, *files.MetaData);
    }
    return files;
}

void LevelText::RequireReadsBack(const UserLevelData& level, std::span<const std::uint8_t> bytes)
{
    if (bytes.size() > static_cast<std::size_t>(MapUtils::MAX_BYTES))
    {
        throw LevelTextError("the level file would take " + std::to_string(bytes.size()) +
                             " bytes, more than the " + std::to_string(MapUtils::MAX_BYTES) +
                             " the game reads");
    }
    std::vector<std::string> warnings;
    std::optional<UserLevelData> read;
    try
    {
        read = UserLevelSerializer::DeserializeLevel(bytes, warnings);
    }
    catch (const std::exception& e)
    {
        throw LevelTextError(std::string("the level file would not read back: ") + e.what());
    }
    if (!warnings.empty())
    {
        throw LevelTextError("the level file would read back with a warning: " + warnings.front());
    }
    if (!read || !(*read == level))
    {
        throw LevelTextError("the level file would not read back as the same level");
    }
}

void LevelText::RequireReadsBack(const UserLevelMetaData& meta, std::span<const std::uint8_t> bytes)
{
    std::vector<std::string> warnings;
    std::optional<UserLevelMetaData> read;
    try
    {
        read = UserLevelSerializer::DeserializeMetaData(bytes, warnings);
    }
    catch (const std::exception& e)
    {
        throw LevelTextError(std::string("the metadata file would not read back: ") + e.what());
    }
    if (!warnings.empty() || !read || !(*read == meta))
    {
        throw LevelTextError("the metadata file would not read back as the same metadata");
    }
}

} // namespace Vantrel::Tools
