#include "ui/lobby/CustomLevelFolder.h"

#include "framework/debug/DebugPrint.h"
#include "level/UserLevelSerializer.h"
#include "ui/lobby/GameSelectLevelFolder.h"

#include <algorithm>
#include <cstdint>
#include <exception>
#include <fstream>
#include <iterator>
#include <optional>
#include <system_error>

namespace Vantrel::UI::Lobby
{
namespace
{

namespace fs = std::filesystem;
using Engine::UserLevelEditor::UserLevelMetaData;
using Engine::UserLevelEditor::UserLevelSerializer;

std::optional<UserLevelMetaData> ReadOwnMetaData(const fs::path& file)
{
    std::ifstream stream(file, std::ios::binary);
    if (!stream)
    {
        Core::DebugPrint::LogWarning(CustomLevelFolder::kLogTag, "could not read " + file.string());
        return std::nullopt;
    }
    const std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(stream)),
                                          std::istreambuf_iterator<char>());
    if (stream.bad())
    {
        Core::DebugPrint::LogWarning(CustomLevelFolder::kLogTag, "could not read " + file.string());
        return std::nullopt;
    }
    try
    {
        std::optional<UserLevelMetaData> meta = UserLevelSerializer::DeserializeMetaData(bytes);
        if (!meta)
        {
            Core::DebugPrint::LogWarning(CustomLevelFolder::kLogTag,
                                         "not a level metadata record, skipped: " + file.string());
        }
        return meta;
    }
    catch (const std::exception& error)
    {
        Core::DebugPrint::LogWarning(CustomLevelFolder::kLogTag, "unreadable level metadata, skipped: " +
                                                                     file.string() + ": " + error.what());
        return std::nullopt;
    }
}

} // namespace

std::vector<CustomLevelInfo> CustomLevelFolder::Read(const fs::path& folder, std::string_view userId)
{
    std::vector<CustomLevelInfo> infos;
    std::error_code error;
    fs::create_directories(folder, error);
    if (error)
    {
        Core::DebugPrint::LogWarning(kLogTag, "could not create " + folder.string() + ": " + error.message());
        return infos;
    }
    std::vector<fs::path> metaFiles;
    for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error))
    {
        if (it->is_regular_file(error) && it->path().extension() == ".kmmeta")
        {
            metaFiles.push_back(it->path());
        }
    }
    std::sort(metaFiles.begin(), metaFiles.end());
    for (const fs::path& file : metaFiles)
    {
        std::optional<UserLevelMetaData> meta = ReadOwnMetaData(file);
        if (!meta)
        {
            continue;
        }
        CustomLevelInfo info;
        info.MapName = meta->Name.value_or("");
        info.CreatorId = meta->CreatorId.value_or("");
        info.CreatorTag = meta->CreatorTag.value_or("");
        info.FlagData = meta->FlagData;
        info.ModeType = meta->ModeType;
        if (userId.empty() || info.CreatorId != userId)
        {
            continue;
        }
        fs::path stem = file;
        stem.replace_extension();
        info.FilePath = stem.string();
        fs::path picture = file;
        picture.replace_extension(".png");
        info.Thumbnail = GameSelectLevelFolder::LoadThumbnail(picture);
        infos.push_back(std::move(info));
    }
    return infos;
}

bool CustomLevelFolder::DeleteFiles(const std::string& filePath)
{
    bool removed = true;
    for (const char* extension : {".km", ".kmmeta", ".png"})
    {
        const fs::path file = filePath + extension;
        std::error_code error;
        fs::remove(file, error);
        if (error)
        {
            Core::DebugPrint::LogWarning(kLogTag,
                                         "could not delete " + file.string() + ": " + error.message());
            removed = false;
        }
    }
    return removed;
}

} // namespace Vantrel::UI::Lobby
