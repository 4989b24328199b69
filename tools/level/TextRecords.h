#pragma once

#include "level/UserLevelData.h"
#include "level/UserLevelMetaData.h"
#include "tools/level/TextJson.h"

#include <string>

namespace Vantrel::Tools
{

// The text form of the two root records of the level files: an object with one member per member of the
// record, under the record's member names and in the file's order (the earlier author names included), every
// list and record nested the same way. Reading takes any subset of the members: a member the text leaves out
// keeps the value of a new record. Faults throw LevelTextError naming the member's path.
class TextRecords
{
public:
    static TextJson Print(const Engine::UserLevelEditor::UserLevelData& level);
    static TextJson Print(const Engine::UserLevelEditor::UserLevelMetaData& meta);

    // The level's members of a text object; names listed in extra are allowed and left to the caller.
    static Engine::UserLevelEditor::UserLevelData ReadLevel(const TextJson& text, const std::string& path,
                                                            const std::vector<std::string_view>& extra);
    static Engine::UserLevelEditor::UserLevelMetaData ReadMetaData(const TextJson& text,
                                                                   const std::string& path);
};

} // namespace Vantrel::Tools
