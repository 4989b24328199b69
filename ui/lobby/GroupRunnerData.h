#pragma once

#include "definition/session.pb.h"
#include "framework/ui/ISlotUIData.h"
#include "match/core/backend/DateTime.h"
#include "ui/lobby/GroupRunnerType.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Vantrel::UI::Lobby
{

// One row of the friend, search, invite or request list: a player by his runner tag ("name#code"), with his
// presence and, for an invite, the inviting party's room and the invite's expiry.
class GroupRunnerData final : public Core::UI::ISlotUIData
{
public:
    GroupRunnerData() = default;
    GroupRunnerData(GroupRunnerType type, std::int32_t id, std::string_view tag);

    // Takes the tag and splits it: the name is what stands before the first '#', the code is "#" and what
    // follows it up to the next '#'. A tag without '#' is all name, with an empty code.
    void SetTag(std::string_view tag);

    std::int32_t RunnerId = 0;
    GroupRunnerType RunnerType = GroupRunnerType::None;
    std::optional<Engine::DateTime> RunnerTimeStamp;
    bool RunnerEnable = false;
    bool RunnerSend = false;
    frontend::ClientNotificationType RunnerStatus = frontend::PING_OFFLINE;
    std::string RunnerImage;
    std::string RunnerTag;
    std::string RunnerName;
    std::string RunnerCode;
    std::string RunnerRoom;
};

} // namespace Vantrel::UI::Lobby
