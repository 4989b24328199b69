#pragma once

#include "level/UserLevelData.h"
#include "level/UserLevelMetaData.h"
#include "tools/level/LevelFiles.h"

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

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
    // Decodes a level file and prints it; LevelTextError when it does not decode. The reader's warnings
    // (list elements it dropped) are added to warnings.
    static std::string PrintFile(std::span<const std::uint8_t> levelBytes);
    static std::string PrintFile(std::span<const std::uint8_t> levelBytes,
                                 std::vector<std::string>& warnings);

    static Engine::UserLevelEditor::UserLevelData Parse(std::string_view text, bool& withMetaData);
    // The files of a level text. Every file it returns reads back as the same record without a warning and
    // within the game's size limit; otherwise LevelTextError.
    static LevelFiles Build(std::string_view text);

    // Throws LevelTextError unless the bytes read back as the record without a warning.
    static void RequireReadsBack(const Engine::UserLevelEditor::UserLevelData& level,
                                 std::span<const std::uint8_t> bytes);
    static void RequireReadsBack(const Engine::UserLevelEditor::UserLevelMetaData& meta,
                                 std::span<const std::uint8_t> bytes);
};

} // namespace Vantrel::Tools
