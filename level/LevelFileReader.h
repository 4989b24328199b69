#pragma once

#include "level/UserLevelData.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace Vantrel::Engine::UserLevelEditor
{

// Reads a level data file from disk, as the game reads every level file: a regular file of at most
// MapUtils::MAX_BYTES bytes, read to its end whatever size it states (a file of the kernel's states none),
// then decoded by UserLevelSerializer::DeserializeLevel and held against LevelLimits.
class LevelFileReader
{
public:
    LevelFileReader() = delete;

    // The file's bytes; LevelFileError when the file is missing, not a regular file, over the limit or cannot
    // be read in full.
    static std::vector<std::uint8_t> ReadBytes(const std::filesystem::path& file);
    // The level the file holds, with the decoder's warnings; nothing when it holds another record. Throws
    // LevelFileError as ReadBytes does, the decoder's Serial::NrbfError or UserLevelFormatError for bytes
    // that do not read, UserLevelFormatError for a record member the reader does not know (a misspelt list
    // must not read as an empty one), and LevelLimitError for a level outside LevelLimits.
    static std::optional<UserLevelData> Read(const std::filesystem::path& file,
                                             std::vector<std::string>& warnings);
};

} // namespace Vantrel::Engine::UserLevelEditor
