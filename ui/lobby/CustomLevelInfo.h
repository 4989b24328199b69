#pragma once

#include "data/tables/ModeType.h"
#include "level/UserLevelDataFlag.h"

#include <memory>
#include <string>

namespace Vantrel::Platform
{
class Sprite;
}

namespace Vantrel::UI::Lobby
{

// One level of the own-level list, read from its metadata file, with its picture when it has one.
struct CustomLevelInfo
{
    std::shared_ptr<Platform::Sprite> Thumbnail;
    std::string MapName;
    std::string CreatorId;
    std::string CreatorTag;
    Engine::UserLevelEditor::UserLevelDataFlag FlagData = Engine::UserLevelEditor::UserLevelDataFlag::None;
    Engine::Data::ModeType ModeType = Engine::Data::ModeType::Main;
    // The level's files without their extension: FilePath + ".km", ".kmmeta" and ".png".
    std::string FilePath;
};

} // namespace Vantrel::UI::Lobby
