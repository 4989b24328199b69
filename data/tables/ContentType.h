/*
 * Gives every kind of content a fixed number and a text name. The table of names lets readers of
 * the data accept either form, while DataJson writes the number.
 */
#pragma once

#include "data/tables/EnumTraits.h"

#include <array>
#include <cstdint>

namespace Vantrel::Engine::Data
{

// Kind of a content a player can own or collect.
enum class ContentType : int32_t
{
    // The numbers are part of the data format: renumbering a member changes the meaning of assets
    // that already store it.
    Gold = 0,
    Gem = 1,
    PowerUp = 2,
    RunnerCard = 3,
    RunnerSkin = 4,
    LootBox = 5,
    BattlePassVIP = 6,
    BattlePassVVIP1 = 7,
    BattlePassVVIP2 = 8,
    AccountExp = 9,
    WeeklyMissionPoint = 10,
    WelcomeAttendancePoint = 11,
    BattlePassPoint = 12,
    BattlePassSkip = 13,
    RunnerMaterial = 14,
    BoxTicket = 15,
};

template <> struct EnumTraits<ContentType>
{
    // The length has to grow with the enum, because more entries than 16 do not compile. A member
    // left out of the table still works as a number, but its name is not found when a text is
    // read.
    static constexpr std::array<EnumEntry<ContentType>, 16> Entries{{
        EnumEntry<ContentType>{ContentType::Gold, "Gold"},
        EnumEntry<ContentType>{ContentType::Gem, "Gem"},
        EnumEntry<ContentType>{ContentType::PowerUp, "PowerUp"},
        EnumEntry<ContentType>{ContentType::RunnerCard, "RunnerCard"},
        EnumEntry<ContentType>{ContentType::RunnerSkin, "RunnerSkin"},
        EnumEntry<ContentType>{ContentType::LootBox, "LootBox"},
        EnumEntry<ContentType>{ContentType::BattlePassVIP, "BattlePassVIP"},
        EnumEntry<ContentType>{ContentType::BattlePassVVIP1, "BattlePassVVIP1"},
        EnumEntry<ContentType>{ContentType::BattlePassVVIP2, "BattlePassVVIP2"},
        EnumEntry<ContentType>{ContentType::AccountExp, "AccountExp"},
        EnumEntry<ContentType>{ContentType::WeeklyMissionPoint, "WeeklyMissionPoint"},
        EnumEntry<ContentType>{ContentType::WelcomeAttendancePoint, "WelcomeAttendancePoint"},
        EnumEntry<ContentType>{ContentType::BattlePassPoint, "BattlePassPoint"},
        EnumEntry<ContentType>{ContentType::BattlePassSkip, "BattlePassSkip"},
        EnumEntry<ContentType>{ContentType::RunnerMaterial, "RunnerMaterial"},
        EnumEntry<ContentType>{ContentType::BoxTicket, "BoxTicket"},
    }};
};

} // namespace Vantrel::Engine::Data
