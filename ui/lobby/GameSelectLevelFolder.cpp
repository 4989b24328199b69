#include "ui/lobby/GameSelectLevelFolder.h"

#include "framework/debug/DebugPrint.h"
#include "level/UserLevelSerializer.h"
#include "platform/render/Sprite.h"
#include "platform/render/Texture2D.h"
#include "ui/lobby/GameSelectFilter.h"

#include <algorithm>
#include <cstdint>
#include <exception>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <system_error>

namespace Vantrel::UI::Lobby
{
namespace
{

namespace fs = std::filesystem;
using Engine::UserLevelEditor::UserLevelMetaData;
using Engine::UserLevelEditor::UserLevelSerializer;

std::optional<std::vector<std::uint8_t>> ReadBytes(const fs::path& file)
{
    std::ifstream stream(file, std::ios::binary);
    if (!stream)
    {
        return std::nullopt;
    }
    std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(stream)),
                                    std::istreambuf_iterator<char>());
    if (stream.bad())
    {
        return std::nullopt;
    }
    return bytes;
}

std::optional<UserLevelMetaData> ReadMetaData(const fs::path& file)
{
    const std::optional<std::vector<std::uint8_t>> bytes = ReadBytes(file);
    if (!bytes)
    {
        Core::DebugPrint::LogWarning(GameSelectLevelFolder::kLogTag, "could not read " + file.string());
        return std::nullopt;
    }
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

} // namespace

std::shared_ptr<Platform::Sprite> GameSelectLevelFolder::LoadThumbnail(const fs::path& file)
{
    std::error_code error;
    if (!fs::is_regular_file(file, error))
    {
        return nullptr;
    }
    const std::optional<std::vector<std::uint8_t>> bytes = ReadBytes(file);
    if (!bytes || bytes->empty())
    {
        return nullptr;
    }
    auto texture = std::make_shared<Platform::Texture2D>(1, 1);
    if (!texture->LoadImage(*bytes))
    {
        Core::DebugPrint::LogWarning(kLogTag, "not a picture: " + file.string());
        return nullptr;
    }
    texture->Apply();
    const Platform::Rect whole(0.0f, 0.0f, static_cast<float>(texture->Width()),
                               static_cast<float>(texture->Height()));
    return Platform::Sprite::Create(std::move(texture), whole, {0.5f, 0.5f});
}

std::vector<GameSelectInfo> GameSelectLevelFolder::Read(const fs::path& folder, std::string_view userId)
{
    std::vector<GameSelectInfo> infos;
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
        std::optional<UserLevelMetaData> meta = ReadMetaData(file);
        if (!meta)
        {
            continue;
        }
        GameSelectInfo info;
        info.MapName = meta->Name.value_or("");
        info.MapCreatorId = meta->CreatorId.value_or("");
        info.MapCreatorTag = meta->CreatorTag.value_or("");
        info.FlagData = meta->FlagData;
        info.ModeType = meta->ModeType;
        if (!GameSelectFilter::IsHostable(info, userId))
        {
            continue;
        }
        fs::path picture = file;
        picture.replace_extension(".png");
        info.Thumbnail = LoadThumbnail(picture);
        infos.push_back(std::move(info));
    }
    return infos;
}

std::vector<GameSelectInfo> GameSelectLevelFolder::ReadAll(const fs::path& persistentDataPath,
                                                           std::string_view userId)
{
    std::vector<GameSelectInfo> infos = Read(persistentDataPath / kOfficialFolder, userId);
    std::vector<GameSelectInfo> custom = Read(persistentDataPath / kCustomFolder, userId);
    infos.insert(infos.end(), std::make_move_iterator(custom.begin()), std::make_move_iterator(custom.end()));
    return infos;
}

} // namespace Vantrel::UI::Lobby
