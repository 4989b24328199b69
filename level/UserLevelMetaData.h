#pragma once

#include "data/tables/ModeType.h"
#include "framework/display/CameraMode.h"
#include "level/UserLevelDataFlag.h"

#include <cstdint>
#include <optional>
#include <string>

namespace Vantrel::Engine::UserLevelEditor
{

// The root record of a metadata file (".kmmeta"): the first nine members of UserLevelData, same names, types
// and order; all zero or nothing in a new record.
class UserLevelMetaData
{
public:
    UserLevelDataFlag FlagData = UserLevelDataFlag::None;
    std::optional<std::string> Name;
    std::optional<std::string> CreatorId;
    std::optional<std::string> CreatorTag;
    std::int32_t ThemeID = 0;
    Data::ModeType ModeType = Data::ModeType::Main;
    Core::CameraMode CameraMode = Core::CameraMode::Share;

    const std::optional<std::string>& AuthorId() const { return _authorId; }
    const std::optional<std::string>& AuthorNickname() const { return _authorNickname; }

    // True when the creator id is exactly "Vantrel" (ordinal comparison).
    bool IsOfficial() const;
    // Upgrade of a record of the earlier layout: a missing creator id or tag takes the author id or nickname.
    void Init();

    bool operator==(const UserLevelMetaData&) const = default;

private:
    friend class UserLevelSerializer;

    std::optional<std::string> _authorId;
    std::optional<std::string> _authorNickname;
};

} // namespace Vantrel::Engine::UserLevelEditor
