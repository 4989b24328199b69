#pragma once

#include "level/UserLevelData.h"
#include "level/UserLevelMetaData.h"
#include "tools/level/LevelFiles.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Vantrel::Tools
{

// The text form of level files: JSON in a fixed layout (TextLayout), so that diffs read well. The root object
// holds "WithMetaData" (true asks for a metadata file too), optionally "MetaData" (the metadata record, when
// it is not the one the level gives), and then every member of the level record in file order, every list
// and record nested the same way (TextRecords): tiles, wires, climbs, decorations, every interaction kind
// with all its fields, the connections and the earlier author names. Cells are [x, y]; enum values are
// their names; a list or text written as null is absent in the file; a member left out keeps the value of a
// new record. A metadata file alone is the text {"MetaData": {...}}.
//
// Printing holds every record of a file, so a level file printed and built again gives the same bytes.
// Reading names the member that is wrong and what was expected (unknown members, wrong types, unknown names
// of kinds, values out of range).
class LevelText
{
public:
    static std::string Print(const Engine::UserLevelEditor::UserLevelData& level, bool withMetaData = false);
    // A level with its metadata file.
    static std::string Print(const Engine::UserLevelEditor::UserLevelData& level,
                             const Engine::UserLevelEditor::UserLevelMetaData& meta);
    // A metadata file alone: {"MetaData": {...}}.
    static std::string Print(const Engine::UserLevelEditor::UserLevelMetaData& meta);
    // Decodes a level file, or a metadata file alone, and prints it; LevelTextError when it does not decode.
    // The reader's warnings (list elements it dropped) are added to warnings.
    static std::string PrintFile(std::span<const std::uint8_t> levelBytes);
    static std::string PrintFile(std::span<const std::uint8_t> levelBytes,
                                 std::vector<std::string>& warnings);
    // A level file with its metadata file.
    static std::string PrintFiles(std::span<const std::uint8_t> levelBytes,
                                  std::span<const std::uint8_t> metaBytes,
                                  std::vector<std::string>& warnings);

    static Engine::UserLevelEditor::UserLevelData Parse(std::string_view text, bool& withMetaData);
    // Also the metadata record the text asks for: nothing without "WithMetaData", the text's "MetaData"
    // when it has one, otherwise the level's own.
    static Engine::UserLevelEditor::UserLevelData
    Parse(std::string_view text, std::optional<Engine::UserLevelEditor::UserLevelMetaData>& meta);
    // The files of a level text. Every file it returns reads back as the same record without a warning and
    // within the game's size limit; otherwise LevelTextError.
    static LevelFiles Build(std::string_view text);
    // The metadata file of a metadata text (a root holding "MetaData" alone), read back as Build checks;
    // nothing when the text is not one.
    static std::optional<std::vector<std::uint8_t>> BuildMetaDataOnly(std::string_view text);

    // Throws LevelTextError unless the bytes read back as the record without a warning.
    static void RequireReadsBack(const Engine::UserLevelEditor::UserLevelData& level,
                                 std::span<const std::uint8_t> bytes);
    static void RequireReadsBack(const Engine::UserLevelEditor::UserLevelMetaData& meta,
                                 std::span<const std::uint8_t> bytes);
};

} // namespace Vantrel::Tools
