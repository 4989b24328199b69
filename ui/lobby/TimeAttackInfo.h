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

// One community level of the time attack list: the backend's entry with what its downloaded metadata says,
// and its picture when it has one.
struct TimeAttackInfo
{
    std::shared_ptr<Platform::Sprite> Thumbnail;
    std::string MapName;
    std::string CreatorId;
    std::string CreatorTag;
    Engine::UserLevelEditor::UserLevelDataFlag FlagData = Engine::UserLevelEditor::UserLevelDataFlag::None;
    Engine::Data::ModeType ModeType = Engine::Data::ModeType::TimeAttack;
};

} // namespace Vantrel::UI::Lobby
