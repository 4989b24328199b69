/*
 * Turns a level into JSON text and back, with nlohmann building the text and simdjson reading it.
 * Write walks the level and dumps one object whose keys Read then matches by name, so a key or
 * member changed in one must be changed in the other. Read handles the nested chunks itself and
 * passes the interaction lists to ReadList, which binds the Grid they share and leaves the other
 * members to a lambda for each kind. An empty optional travels as null in both directions. The
 * parser works forward through the text, so values are taken as the loops reach them.
 */
#pragma once

// The content of the benchmark's level as compact JSON, and the binding of that JSON back into the level's
// records with simdjson's on-demand parser: the same records and members the level file's decoder fills, so
// the two decoders do the same work from two encodings.

#include "level/UserLevelData.h"

#include <nlohmann/json.hpp>
#include <simdjson.h>

#include <string>

namespace Vantrel::Bench
{

class LevelJson
{
public:
    using Level = Engine::UserLevelEditor::UserLevelData;
    using Grid = Engine::UserLevelEditor::Grid;

    // Builds the whole document as a tree and dumps it at the end. The name, the creator fields,
    // the grids and SubPoints may be empty and become null; the other lists are dereferenced
    // without a test, so the level must hold them.
    static std::string Write(const Level& level)
    {
        using Json = nlohmann::json;
        const auto grid = [](const std::optional<Grid>& g) {
            return g ? Json::array({g->X, g->Y}) : Json(nullptr);
        };
        Json out;
        out["Name"] = level.Name ? Json(*level.Name) : Json(nullptr);
        out["CreatorId"] = level.CreatorId ? Json(*level.CreatorId) : Json(nullptr);
        out["CreatorTag"] = level.CreatorTag ? Json(*level.CreatorTag) : Json(nullptr);
        Json chunks = Json::array();
        for (const auto& chunk : *level.ChunkSaves)
        {
            Json tiles = Json::array();
            for (const auto& tile : *chunk.TileSaves)
            {
                // A list of pairs that each start with a string becomes a JSON object. Its keys
                // are kept sorted, so a tile comes out as {"Grid":[28,44],"ID":0,"TileType":3},
                // not in the order given here.
                tiles.push_back({{"ID", tile.ID},
                                 {"Grid", grid(tile.Grid)},
                                 {"TileType", static_cast<int>(tile.TileType)}});
            }
            chunks.push_back({{"ChunkGrid", grid(chunk.ChunkGrid)}, {"TileSaves", tiles}});
        }
        out["ChunkSaves"] = chunks;
        Json boxes = Json::array();
        for (const auto& box : *level.ItemBoxSaves)
            boxes.push_back({{"Grid", grid(box.Grid)}});
        out["ItemBoxSaves"] = boxes;
        Json checks = Json::array();
        for (const auto& check : *level.CheckPointSaves)
            checks.push_back({{"Grid", grid(check.Grid)}, {"CheckPointSize", check.CheckPointSize}});
        out["CheckPointSaves"] = checks;
        Json platforms = Json::array();
        for (const auto& moving : *level.MovingPlatformSaves)
        {
            Json path = Json::array();
            for (const auto& point : *moving.PathInfos)
                path.push_back(Json::array({point.X, point.Y}));
            platforms.push_back({{"Grid", grid(moving.Grid)},
                                 {"Speed", moving.Speed},
                                 {"Duration", moving.Duration},
                                 {"Mode", static_cast<int>(moving.Mode)},
                                 {"PathInfos", path}});
        }
        out["MovingPlatformSaves"] = platforms;
        Json windmills = Json::array();
        for (const auto& windmill : *level.WindmillSaves)
            windmills.push_back({{"Grid", grid(windmill.Grid)},
                                 {"Angle", windmill.Angle},
                                 {"ForceMultiplier", windmill.ForceMultiplier},
                                 {"DelayLaunch", windmill.DelayLaunch},
                                 {"DelayLoop", windmill.DelayLoop},
                                 {"IsTriggerAction", windmill.IsTriggerAction}});
        out["WindmillSaves"] = windmills;
        Json spawns = Json::array();
        for (const auto& spawn : *level.SpawnPointSaves)
        {
            // Starts as null and becomes an array only if the list exists, so a missing list and
            // an empty one stay different after reading.
            Json points = nullptr;
            if (spawn.SubPoints)
            {
                points = Json::array();
                // The points are optional themselves, so a single one can be null inside the
                // array.
                for (const auto& point : *spawn.SubPoints)
                    points.push_back(grid(point));
            }
            spawns.push_back({{"Grid", grid(spawn.Grid)},
                              {"SubPoints", points},
                              {"Direction", static_cast<int>(spawn.Direction)}});
        }
        out["SpawnPointSaves"] = spawns;
        // Without an indent argument dump writes no spaces or line breaks, which keeps the text
        // compact.
        return out.dump();
    }

    // Binds the JSON into a level; false when it does not hold one.
    static bool Read(simdjson::ondemand::parser& parser, const simdjson::padded_string& text, Level& level)
    {
        using namespace simdjson;
        // The document and the values taken from it point into the parser and the text, so both
        // must outlive this call's work, and the parser can serve only one document at a time.
        ondemand::document doc;
        if (parser.iterate(text).get(doc))
            return false;
        ondemand::object root;
        if (doc.get_object().get(root))
            return false;
        for (auto field : root)
        {
            std::string_view key;
            // Errors in opening the document, its root object and its keys are tested and return
            // false. Further down, results are converted straight to their type, and simdjson
            // reports a failed conversion by throwing simdjson_error.
            if (field.unescaped_key().get(key))
                return false;
            // A key that matches no branch is passed over: its value is left unread and the parser
            // skips it on the way to the next field.
            ondemand::value value = field.value();
            if (key == "Name")
                level.Name = OptionalText(value);
            else if (key == "CreatorId")
                level.CreatorId = OptionalText(value);
            else if (key == "CreatorTag")
                level.CreatorTag = OptionalText(value);
            else if (key == "ChunkSaves")
            {
                // Replaces whatever list the level held, so reading into a used level does not
                // append to its old chunks.
                level.ChunkSaves = std::vector<Engine::UserLevelEditor::ChunkSave>{};
                for (auto chunkValue : value.get_array())
                {
                    Engine::UserLevelEditor::ChunkSave chunk;
                    for (auto member : chunkValue.get_object())
                    {
                        const std::string_view name = member.unescaped_key();
                        if (name == "ChunkGrid")
                            chunk.ChunkGrid = GridOf(member.value());
                        else if (name == "TileSaves")
                        {
                            // Refers into the chunk, so it may be used only until the chunk is
                            // moved into the level below. It also needs a default ChunkSave to
                            // hold a tile list.
                            auto& tiles = *chunk.TileSaves;
                            for (auto tileValue : member.value().get_array())
                            {
                                Engine::UserLevelEditor::TileSave tile;
                                for (auto tileMember : tileValue.get_object())
                                {
                                    const std::string_view tileName = tileMember.unescaped_key();
                                    // Integers are read as 64 bits and then narrowed to 32, the
                                    // width the record takes.
                                    if (tileName == "ID")
                                        tile.ID = static_cast<std::int32_t>(tileMember.value().get_int64());
                                    else if (tileName == "Grid")
                                        tile.Grid = GridOf(tileMember.value());
                                    else if (tileName == "TileType")
                                        tile.TileType = static_cast<Engine::TileBlockType>(
                                            static_cast<std::int32_t>(tileMember.value().get_int64()));
                                }
                                tiles.push_back(tile);
                            }
                        }
                    }
                    level.ChunkSaves->push_back(std::move(chunk));
                }
            }
            else if (key == "ItemBoxSaves")
                ReadList(value, *level.ItemBoxSaves, [](auto&, std::string_view, ondemand::value) {});
            else if (key == "CheckPointSaves")
                ReadList(value, *level.CheckPointSaves,
                         [](auto& r, std::string_view name, ondemand::value v)
                         {
                             // Grid never arrives here, because ReadList has already taken it.
                             if (name == "CheckPointSize")
                                 r.CheckPointSize = static_cast<std::int32_t>(v.get_int64());
                         });
            else if (key == "MovingPlatformSaves")
                ReadList(value, *level.MovingPlatformSaves,
                         [](auto& r, std::string_view name, ondemand::value v)
                         {
                             // simdjson gives doubles. Write stored the float widened to a double
                             // and printed enough digits to restore it, so narrowing returns the
                             // same float: 0.1f is written as 0.10000000149011612 and comes back
                             // as 0.1f.
                             if (name == "Speed")
                                 r.Speed = static_cast<float>(double(v.get_double()));
                             else if (name == "Duration")
                                 r.Duration = static_cast<float>(double(v.get_double()));
                             else if (name == "Mode")
                                 r.Mode = static_cast<Engine::MovingPlatformMode>(
                                     static_cast<std::int32_t>(v.get_int64()));
                             else if (name == "PathInfos")
                             {
                                 // Starts a fresh list, so points from the record's default are
                                 // not mixed with those read.
                                 r.PathInfos = std::vector<Grid>{};
                                 // Path points are plain grids, so GridOf's result is dereferenced
                                 // and a null point is not allowed here. Write puts only
                                 // coordinate pairs in this array.
                                 for (auto point : v.get_array())
                                     r.PathInfos->push_back(*GridOf(point.value()));
                             }
                         });
            else if (key == "WindmillSaves")
                ReadList(value, *level.WindmillSaves,
                         [](auto& r, std::string_view name, ondemand::value v)
                         {
                             if (name == "Angle")
                                 r.Angle = static_cast<float>(double(v.get_double()));
                             else if (name == "ForceMultiplier")
                                 r.ForceMultiplier = static_cast<float>(double(v.get_double()));
                             else if (name == "DelayLaunch")
                                 r.DelayLaunch = static_cast<float>(double(v.get_double()));
                             else if (name == "DelayLoop")
                                 r.DelayLoop = static_cast<float>(double(v.get_double()));
                             else if (name == "IsTriggerAction")
                                 r.IsTriggerAction = bool(v.get_bool());
                         });
            else if (key == "SpawnPointSaves")
                ReadList(value, *level.SpawnPointSaves,
                         [](auto& r, std::string_view name, ondemand::value v)
                         {
                             if (name == "Direction")
                                 r.Direction = static_cast<Engine::SpawnPointDirection>(
                                     static_cast<std::int32_t>(v.get_int64()));
                             else if (name == "SubPoints")
                             {
                                 // Null has to be tested before the value is opened as an array.
                                 if (v.is_null())
                                 {
                                     r.SubPoints = std::nullopt;
                                     // Leaves only this lambda; ReadList goes on with the record's
                                     // next field.
                                     return;
                                 }
                                 r.SubPoints = Engine::UserLevelEditor::GridArray{};
                                 // Unlike path points, these are stored as optionals, so a null
                                 // entry is kept as an empty one and the positions of the others
                                 // do not shift.
                                 for (auto point : v.get_array())
                                     r.SubPoints->push_back(GridOf(point.value()));
                             }
                         });
        }
        // Also reached when some keys are absent; their members then keep what the level held
        // before. The text {} returns true and changes nothing.
        return true;
    }

private:
    static std::optional<std::string> OptionalText(simdjson::ondemand::value value)
    {
        if (value.is_null())
            return std::nullopt;
        // The view points into the parser's string buffer, which the next document overwrites, so
        // the text is copied into a string of its own.
        return std::string(std::string_view(value.get_string()));
    }

    // The inverse of the grid lambda in Write: null gives an empty optional, and [28,44] gives X
    // 28 and Y 44.
    static std::optional<Grid> GridOf(simdjson::ondemand::value value)
    {
        if (value.is_null())
            return std::nullopt;
        Grid grid;
        int i = 0;
        for (auto coordinate : value.get_array())
        {
            // The first number goes to X and each later one to Y, so the order in the array
            // carries the meaning. The length is not checked: [1,2,3] would give X 1 and Y 3.
            const auto number = static_cast<std::int32_t>(coordinate.get_int64());
            (i++ == 0 ? grid.X : grid.Y) = number;
        }
        return grid;
    }

    // Reads an array of objects into records of type R. The Grid is bound here, and any other
    // field goes to the member callback with its name and unread value. A callback may ignore a
    // field, as the empty one for item boxes does, and the parser then skips the value.
    template <class R, class F>
    static void ReadList(simdjson::ondemand::value value, std::vector<R>& out, F member)
    {
        // Drops earlier entries, so a second read into the same level does not double the list.
        out.clear();
        for (auto element : value.get_array())
        {
            // A new record for each element, so a member absent from the JSON keeps its default
            // and not the previous element's value.
            R record;
            for (auto field : element.get_object())
            {
                const std::string_view name = field.unescaped_key();
                if (name == "Grid")
                    record.Grid = GridOf(field.value());
                else
                    member(record, name, field.value());
            }
            out.push_back(std::move(record));
        }
    }
};

} // namespace Vantrel::Bench
