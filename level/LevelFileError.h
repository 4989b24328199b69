#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>

namespace Vantrel::Engine::UserLevelEditor
{

// A level file that cannot be taken from disk: missing, not a regular file, over the level size limit or not
// readable. The message names the file (its control characters shown escaped) and the reason: "the level
// file <path> does not exist".
class LevelFileError : public std::runtime_error
{
public:
    LevelFileError(const std::filesystem::path& file, const std::string& reason);
};

} // namespace Vantrel::Engine::UserLevelEditor
