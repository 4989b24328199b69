#pragma once

#include "level/UserLevelData.h"
#include "tools/level/LevelFiles.h"

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace Vantrel::Tools
{

// The text form of official levels: JSON, one member per line in a fixed order, so that diffs read well.
// It holds the level's flags, names, theme, modes and dead zone, its chunks of tiles, spawn points,
// checkpoints and goal areas; "WithMetaData": true asks for a metadata file too. Grids are [x, y]; tile types
// and spawn directions are their names; a list written as null is absent in the file.
//
// The text form holds no other records: printing a level that has any (or earlier author names) fails with
// LevelTextError rather than dropping them. Reading names the member that is wrong (unknown members, wrong
// types, unknown names of kinds, values out of range).
class LevelText
{
public:
    static std::string Print(const Engine::UserLevelEditor::UserLevelData& level, bool withMetaData = false);
    // Decodes a level file and prints it; LevelTextError when it does not decode.
    static std::string PrintFile(std::span<const std::uint8_t> levelBytes);

    static Engine::UserLevelEditor::UserLevelData Parse(std::string_view text, bool& withMetaData);
    static LevelFiles Build(std::string_view text);
};

} // namespace Vantrel::Tools
