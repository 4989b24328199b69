/*
 * Builds the level list from disk in two passes. The first reads the metadata files one after
 * another and keeps the hostable levels; the second decodes their pictures on several threads. Two
 * parallel vectors link the passes: entry i of the picture paths belongs to entry i of the levels.
 * A file that fails costs its own level or picture and not the rest of the list, and picture
 * warnings are held back until the threads have finished.
 */
#include "ui/lobby/GameSelectLevelFolder.h"

#include "framework/debug/DebugPrint.h"
#include "level/UserLevelSerializer.h"
#include "platform/render/Sprite.h"
#include "platform/render/Texture2D.h"
#include "ui/lobby/GameSelectFilter.h"

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <exception>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <system_error>
#include <thread>

namespace Vantrel::UI::Lobby
{
namespace
{

namespace fs = std::filesystem;
using Engine::UserLevelEditor::UserLevelMetaData;
using Engine::UserLevelEditor::UserLevelSerializer;

// Nothing means the file could not be read; an empty file gives an empty vector, so callers can
// tell the two apart.
std::optional<std::vector<std::uint8_t>> ReadBytes(const fs::path& file)
{
    std::ifstream stream(file, std::ios::binary);
    if (!stream)
    {
        return std::nullopt;
    }
    // The extra parentheses around the first argument keep this from being parsed as a function
    // declaration.
    std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(stream)),
                                    std::istreambuf_iterator<char>());
    if (stream.bad())
    {
        return std::nullopt;
    }
    return bytes;
}

// The picture as a sprite, without logging (it runs on the decoding threads); `undecodable` tells a file that
// holds bytes but no picture.
std::shared_ptr<Platform::Sprite> DecodeThumbnail(const fs::path& file, bool& undecodable)
{
    undecodable = false;
    std::error_code error;
    // The error_code overload returns false on failure where the other would throw, and an
    // exception that leaves a worker thread's function ends the program.
    if (!fs::is_regular_file(file, error))
    {
        return nullptr;
    }
    const std::optional<std::vector<std::uint8_t>> bytes = ReadBytes(file);
    // A picture that is absent, unreadable or empty leaves `undecodable` false, so the level goes
    // without a picture and without a warning.
    if (!bytes || bytes->empty())
    {
        return nullptr;
    }
    auto texture = std::make_shared<Platform::Texture2D>(1, 1);
    if (!texture->LoadImage(*bytes))
    {
        undecodable = true;
        return nullptr;
    }
    // Measured after LoadImage, so that the rectangle covers the decoded picture and not the 1 by
    // 1 starting size, and before the texture is moved from below.
    const Platform::Rect whole(0.0f, 0.0f, static_cast<float>(texture->Width()),
                               static_cast<float>(texture->Height()));
    return Platform::Sprite::Create(std::move(texture), whole, {0.5f, 0.5f});
}

void LogUndecodable(const fs::path& file)
{
    Core::DebugPrint::LogWarning(GameSelectLevelFolder::kLogTag, "not a picture: " + file.string());
}

} // namespace

std::vector<fs::path> GameSelectLevelFolder::MetaDataFiles(const fs::path& folder)
{
    std::vector<fs::path> metaFiles;
    std::error_code error;
    // The return value is false for a folder that already exists too, so `error` is what tells a
    // failure.
    fs::create_directories(folder, error);
    if (error)
    {
        Core::DebugPrint::LogWarning(kLogTag, "could not create " + folder.string() + ": " + error.message());
        return metaFiles;
    }
    // A failure to open or advance the walk ends it without an exception, and the files found so
    // far are returned.
    for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error))
    {
        // The comparison is exact, so a file ending in ".KMMETA" is not taken.
        if (it->is_regular_file(error) && it->path().extension() == ".kmmeta")
        {
            metaFiles.push_back(it->path());
        }
    }
    // Directory iteration has no specified order; sorting keeps the rows in the same order from
    // one opening to the next.
    std::sort(metaFiles.begin(), metaFiles.end());
    return metaFiles;
}

std::optional<UserLevelMetaData> GameSelectLevelFolder::ReadMetaData(const fs::path& file)
{
    const std::optional<std::vector<std::uint8_t>> bytes = ReadBytes(file);
    if (!bytes)
    {
        Core::DebugPrint::LogWarning(GameSelectLevelFolder::kLogTag, "could not read " + file.string());
        return std::nullopt;
    }
    // The serializer can refuse a record by returning nothing or by throwing. Both end in a
    // warning and an empty result, so the caller needs a single check.
    try
    {
        std::optional<UserLevelMetaData> meta = UserLevelSerializer::DeserializeMetaData(*bytes);
        if (!meta)
        {
            Core::DebugPrint::LogWarning(GameSelectLevelFolder::kLogTag,
                                         "not a level metadata record, skipped: " + file.string());
        }
        return meta;
    }
    catch (const std::exception& error)
    {
        Core::DebugPrint::LogWarning(GameSelectLevelFolder::kLogTag, "unreadable level metadata, skipped: " +
                                                                         file.string() + ": " + error.what());
        return std::nullopt;
    }
}

// Adds the warning that DecodeThumbnail leaves to its caller; here no other thread is involved, so
// it is logged at once.
std::shared_ptr<Platform::Sprite> GameSelectLevelFolder::LoadThumbnail(const fs::path& file)
{
    bool undecodable = false;
    std::shared_ptr<Platform::Sprite> sprite = DecodeThumbnail(file, undecodable);
    if (undecodable)
    {
        LogUndecodable(file);
    }
    return sprite;
}

namespace
{

// The hostable records of one folder, each with the path of its picture (read later).
void ReadRecords(const fs::path& folder, std::string_view userId, std::vector<GameSelectInfo>& infos,
                 std::vector<fs::path>& pictures)
{
    for (const fs::path& file : GameSelectLevelFolder::MetaDataFiles(folder))
    {
        std::optional<UserLevelMetaData> meta = GameSelectLevelFolder::ReadMetaData(file);
        if (!meta)
        {
            continue;
        }
        GameSelectInfo info;
        // Absent texts become empty strings, so a level without a name or creator is still a
        // complete entry.
        info.MapName = meta->Name.value_or("");
        info.MapCreatorId = meta->CreatorId.value_or("");
        info.MapCreatorTag = meta->CreatorTag.value_or("");
        info.FlagData = meta->FlagData;
        info.ModeType = meta->ModeType;
        // Filtered before the picture path is stored, so no picture is decoded for a level the
        // list will not offer.
        if (!GameSelectFilter::IsHostable(info, userId))
        {
            continue;
        }
        // For example, "a/level1.kmmeta" becomes "a/level1.png".
        fs::path picture = file;
        picture.replace_extension(".png");
        // The two vectors must grow together: LoadThumbnails uses one index for both.
        infos.push_back(std::move(info));
        pictures.push_back(std::move(picture));
    }
}

// Decodes the pictures on a few threads: decoding dominates the filling of a long list.
void LoadThumbnails(std::vector<GameSelectInfo>& infos, const std::vector<fs::path>& pictures)
{
    constexpr std::size_t kMaxWorkers = 4;
    // hardware_concurrency may return 0, hence the lower bound of 1. Three levels on an eight-core
    // machine give min(4, 8, 3) = 3 workers; an empty list gives 0, and no thread is started.
    const std::size_t workers =
        std::min({kMaxWorkers, std::max<std::size_t>(1, std::thread::hardware_concurrency()), infos.size()});
    std::atomic<std::size_t> next{0};
    // One flag per picture (not vector<bool>: its elements share bytes across threads).
    std::vector<char> undecodable(infos.size(), 0);
    auto work = [&]
    {
        // The atomic counter hands each index to one worker, so no two threads write the same
        // element of `infos` or `undecodable` and no lock is needed. Neither vector may change
        // size while the workers run.
        for (std::size_t i = next++; i < infos.size(); i = next++)
        {
            bool failed = false;
            infos[i].Thumbnail = DecodeThumbnail(pictures[i], failed);
            undecodable[i] = failed ? 1 : 0;
        }
    };
    {
        // The braces matter: leaving them destroys the jthreads, which joins them, so the flags
        // below are read after the last worker has finished.
        std::vector<std::jthread> threads;
        // Starts at 1 because the calling thread is a worker as well: 4 workers mean 3 new
        // threads.
        for (std::size_t i = 1; i < workers; ++i)
        {
            threads.emplace_back(work);
        }
        work();
    }
    // Runs on the calling thread alone, so the warnings come out in list order whatever order the
    // decoding took.
    for (std::size_t i = 0; i < infos.size(); ++i)
    {
        if (undecodable[i] != 0)
        {
            LogUndecodable(pictures[i]);
        }
    }
}

} // namespace

std::vector<GameSelectInfo> GameSelectLevelFolder::Read(const fs::path& folder, std::string_view userId)
{
    std::vector<GameSelectInfo> infos;
    std::vector<fs::path> pictures;
    ReadRecords(folder, userId, infos, pictures);
    LoadThumbnails(infos, pictures);
    return infos;
}

std::vector<GameSelectInfo> GameSelectLevelFolder::ReadAll(const fs::path& persistentDataPath,
                                                           std::string_view userId)
{
    std::vector<GameSelectInfo> infos;
    std::vector<fs::path> pictures;
    // Both folders append to the same vectors before any decoding starts, so official levels come
    // first and the workers share one combined list.
    ReadRecords(persistentDataPath / kOfficialFolder, userId, infos, pictures);
    ReadRecords(persistentDataPath / kCustomFolder, userId, infos, pictures);
    LoadThumbnails(infos, pictures);
    return infos;
}

} // namespace Vantrel::UI::Lobby
