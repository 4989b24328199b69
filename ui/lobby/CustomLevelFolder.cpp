#include "ui/lobby/CustomLevelFolder.h"

#include "framework/debug/DebugPrint.h"
#include "ui/lobby/GameSelectLevelFolder.h"

#include <optional>
#include <system_error>

namespace Vantrel::UI::Lobby
{
namespace
{

namespace fs = std::filesystem;
using Engine::UserLevelEditor::UserLevelMetaData;

} // namespace

std::vector<CustomLevelInfo> CustomLevelFolder::Read(const fs::path& folder, std::string_view userId)
{
    std::vector<CustomLevelInfo> infos;
    for (const fs::path& file : GameSelectLevelFolder::MetaDataFiles(folder))
    {
        std::optional<UserLevelMetaData> meta = GameSelectLevelFolder::ReadMetaData(file);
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
