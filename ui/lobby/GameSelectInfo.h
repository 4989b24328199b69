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

// One level of the game select list, read from its metadata file, with its picture when it has one.
struct GameSelectInfo
{
    std::shared_ptr<Platform::Sprite> Thumbnail;
    std::string MapName;
    std::string MapCreatorId;
    std::string MapCreatorTag;
    Engine::UserLevelEditor::UserLevelDataFlag FlagData = Engine::UserLevelEditor::UserLevelDataFlag::None;
    Engine::Data::ModeType ModeType = Engine::Data::ModeType::Main;
};

} // namespace Vantrel::UI::Lobby
