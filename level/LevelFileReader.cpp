/*
 * Loads a level file in two stages: ReadBytes takes the bytes from disk under a size limit, then
 * Read decodes them and checks the result. Failures leave as exceptions, while an empty result
 * means that the bytes decoded to something other than a level. The file's kind is tested twice,
 * by path before opening and by descriptor afterwards.
 */
#include "level/LevelFileReader.h"

#include "level/LevelFileDescriptor.h"
#include "level/LevelFileError.h"
#include "level/LevelLimitCheck.h"
#include "level/MapUtils.h"
#include "level/UserLevelFormatError.h"
#include "level/UserLevelSerializer.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <system_error>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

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
    // Read to the end, not to the size the file states: files of the kernel state 0 bytes and hold more, or
    // fail to be read at all.
    const LevelFileDescriptor opened(::open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
    const int descriptor = opened.Get();
    if (descriptor < 0)
    {
        throw LevelFileError(file, "cannot be read (" + std::string(std::strerror(errno)) + ")");
    }
    struct stat info
    {
    };
    // Asked of the open descriptor, since the path may have come to name something else after the
    // first check. O_NONBLOCK keeps the open itself from waiting if that is a pipe.
    if (::fstat(descriptor, &info) != 0 || !S_ISREG(info.st_mode))
    {
        throw LevelFileError(file, "is not a regular file");
    }
    const auto limit = static_cast<std::size_t>(MapUtils::MAX_BYTES);
    if (static_cast<std::uintmax_t>(info.st_size) > limit)
    {
        throw LevelFileError(file, "is larger than the level size limit (" +
                                       std::to_string(MapUtils::MAX_BYTES) + " bytes)");
    }
    // The extra byte lets the end be seen without growing the buffer: a file of 100 bytes gets
    // 101, and the read after its last byte returns 0.
    std::vector<std::uint8_t> bytes(std::min(static_cast<std::size_t>(info.st_size), limit) + 1);
    std::size_t filled = 0;
    while (true)
    {
        if (filled == bytes.size())
        {
            // The buffer never exceeds limit + 1 bytes, so filling it to that size proves the file
            // too large.
            if (filled > limit)
            {
                throw LevelFileError(file, "is larger than the level size limit (" +
                                               std::to_string(MapUtils::MAX_BYTES) + " bytes)");
            }
            // From a stated size of 0 the buffer grows 1, 2, 4, 8 and so on, capped at limit + 1.
            bytes.resize(std::min(bytes.size() * 2, limit + 1));
        }
        const ssize_t got = ::read(descriptor, bytes.data() + filled, bytes.size() - filled);
        // A signal broke in before any byte arrived, so the read is repeated.
        if (got < 0 && errno == EINTR)
        {
            continue;
        }
        if (got < 0)
        {
            throw LevelFileError(file, "cannot be read (" + std::string(std::strerror(errno)) + ")");
        }
        if (got == 0)
        {
            break;
        }
        filled += static_cast<std::size_t>(got);
    }
    bytes.resize(filled);
    return bytes;
}

std::optional<UserLevelData> LevelFileReader::Read(const fs::path& file, std::vector<std::string>& warnings)
{
    const std::size_t before = warnings.size();
    std::optional<UserLevelData> level = UserLevelSerializer::DeserializeLevel(ReadBytes(file), warnings);
    // Starts at the old count, so that a warning the caller already held does not refuse this
    // file.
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
