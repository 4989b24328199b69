#pragma once

#include "level/UserLevelData.h"
#include "level/UserLevelMetaData.h"
#include "level/UserLevelSerializer.h"

namespace Vantrel::Engine::UserLevelEditor
{

// The records' members that only the level file readers and writers reach.
struct UserLevelSerializer::Access
{
    static constexpr auto LevelAuthorId = &UserLevelData::_authorId;
    static constexpr auto LevelAuthorNickname = &UserLevelData::_authorNickname;
    static constexpr auto MetaAuthorId = &UserLevelMetaData::_authorId;
    static constexpr auto MetaAuthorNickname = &UserLevelMetaData::_authorNickname;
};

} // namespace Vantrel::Engine::UserLevelEditor
