#include "level/LevelFileReader.h"

#include "level/LevelFileError.h"
#include "level/LevelLimitCheck.h"
#include "level/MapUtils.h"
#include "level/UserLevelFormatError.h"
#include "level/UserLevelSerializer.h"

#include <fstream>
#include <system_error>

namespace Vantrel::Engine::UserLevelEditor
{

namespace fs = std::filesystem;

std::vector<std::uint8_t> LevelFileReader::ReadBytes(const fs::path& file)
{
    std::error_code error;
    const fs::file_status status = fs::status(file, error);
    if (!fs::exists(status))
    {
        throw LevelFileError(file, "does not exist");
    }
    if (error)
    {
        throw LevelFileError(file, "cannot be read (" + error.message() + ")");
    }
    if (!fs::is_regular_file(status))
    {
        throw LevelFileError(file, "is not a regular file");
    }
    const std::uintmax_t size = fs::file_size(file, error);
    if (error)
    {
        throw LevelFileError(file, "cannot be read (" + error.message() + ")");
    }
    if (size > static_cast<std::uintmax_t>(MapUtils::MAX_BYTES))
    {
        throw LevelFileError(file, "is larger than the level size limit (" +
                                       std::to_string(MapUtils::MAX_BYTES) + " bytes)");
    }
    std::ifstream in(file, std::ios::binary);
    if (!in)
    {
        throw LevelFileError(file, "cannot be read");
    }
    std::vector<std::uint8_t> bytes(static_cast<std::size_t>(size));
    in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    if (in.gcount() != static_cast<std::streamsize>(bytes.size()))
    {
        throw LevelFileError(file, "cannot be read");
    }
    return bytes;
}

std::optional<UserLevelData> LevelFileReader::Read(const fs::path& file, std::vector<std::string>& warnings)
{
    const std::size_t before = warnings.size();
    std::optional<UserLevelData> level = UserLevelSerializer::DeserializeLevel(ReadBytes(file), warnings);
    for (std::size_t i = before; i < warnings.size(); ++i)
    {
        if (warnings[i].starts_with(UserLevelSerializer::UnknownMemberWarning))
        {
            throw UserLevelFormatError(warnings[i]);
        }
    }
    if (level)
    {
        LevelLimitCheck::Check(*level);
    }
    return level;
}

} // namespace Vantrel::Engine::UserLevelEditor
