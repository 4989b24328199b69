#pragma once

#include "data/tables/EnumTraits.h"
#include "editor/registry/EditorRegistries.h"

#include <sstream>
#include <string>

namespace Vantrel::Tests::Editor
{

// The editor's registries as text, one line per entry in registry order: "tile (x, y) id shape", "wire (x,
// y) id", "climb (x, y) id side", "object (x, y) Kind", "decoration (x, y) id angle", then the links and the
// checkpoint order. Two dumps are equal when the registries hold the same entries.
inline std::string DumpRegistries(const Engine::UserLevelEditor::EditorRegistries& registries)
{
    using namespace Engine::UserLevelEditor;
    std::ostringstream text;
    const auto cell = [](Platform::Vector2Int c)
    { return "(" + std::to_string(c.x) + ", " + std::to_string(c.y) + ")"; };
    for (const auto& [at, tile] : registries.Tiles)
    {
        text << "tile " << cell(at) << " " << tile.ID << " " << ToString(tile.TileType) << "\n";
    }
    for (const auto& [at, wire] : registries.Wires)
    {
        text << "wire " << cell(at) << " " << wire.ID << "\n";
    }
    for (const auto& [at, climb] : registries.Climbs)
    {
        text << "climb " << cell(at) << " " << climb.ID << " " << ToString(climb.Direction) << "\n";
    }
    for (const auto& [at, info] : registries.Interactions)
    {
        text << "object " << cell(at) << " " << Engine::Data::EnumToString(info.Type) << "\n";
    }
    for (const auto& [at, decoration] : registries.Decorations)
    {
        text << "decoration " << cell(at) << " " << decoration.ID << " " << decoration.Angle << "\n";
    }
    for (const auto& [rider, link] : registries.RailConnections)
    {
        text << "rides " << cell(rider->Grid()) << " on " << cell(link.Rail->Grid()) << " "
             << static_cast<int>(link.RailMode) << "\n";
    }
    for (const auto& link : registries.PathBlockerConnections)
    {
        text << "beam " << cell(link.Start->Grid()) << " to " << cell(link.End->Grid()) << "\n";
    }
    for (const auto& link : registries.TeleportAreaConnections)
    {
        text << "teleport " << cell(link.Start->Grid()) << " to " << cell(link.End->Grid()) << "\n";
    }
    for (const auto* checkPoint : registries.CheckPoints)
    {
        text << "checkpoint " << cell(checkPoint->Grid()) << "\n";
    }
    return text.str();
}

} // namespace Vantrel::Tests::Editor
