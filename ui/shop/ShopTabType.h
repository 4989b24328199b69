/*
 * Defines the section categories and lists a text name for each, so the enum and the list below
 * have to change together. Cards return one of these values from Category() to choose the section
 * refreshed after a purchase.
 */
#pragma once

#include "platform/engine/FieldEnumNames.h"

#include <cstdint>

namespace Vantrel::UI
{

// The shop's section categories; the shop's layout names its sections by these names.
enum class ShopTabType : std::int32_t
{
    // For this value ShopSubSlotUI::Tap passes an empty after-purchase action.
    None = 0,
    SpecialOffer = 1,
    BattlePass = 2,
    TodayItem = 3,
    LockerRoom = 4,
    RunnerSkin = 5,
    RunnerAndItem = 6,
    Currency = 7,
    BoxTicket = 8,
    LootBox = 9,
};

} // namespace Vantrel::UI

// Each string repeats its enumerator's spelling. The list stands outside the namespace, so the
// names are fully qualified; a new enumerator needs its own pair here.
VANTREL_ENUM_FIELD_NAMES(Vantrel::UI::ShopTabType, {"None", Vantrel::UI::ShopTabType::None},
                         {"SpecialOffer", Vantrel::UI::ShopTabType::SpecialOffer},
                         {"BattlePass", Vantrel::UI::ShopTabType::BattlePass},
                         {"TodayItem", Vantrel::UI::ShopTabType::TodayItem},
                         {"LockerRoom", Vantrel::UI::ShopTabType::LockerRoom},
                         {"RunnerSkin", Vantrel::UI::ShopTabType::RunnerSkin},
                         {"RunnerAndItem", Vantrel::UI::ShopTabType::RunnerAndItem},
                         {"Currency", Vantrel::UI::ShopTabType::Currency},
                         {"BoxTicket", Vantrel::UI::ShopTabType::BoxTicket},
                         {"LootBox", Vantrel::UI::ShopTabType::LootBox});
