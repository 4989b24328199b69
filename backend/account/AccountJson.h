#pragma once

#include "match/core/backend/DateTime.h"
#include "match/core/backend/MissionInfo.h"
#include "match/core/backend/RewardedAd.h"
#include "match/core/backend/UserData.h"
#include "match/core/backend/UserHero.h"
#include "match/core/skills/deck/DeckItem.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

// The saved form of the account model: the player preference "UserData" and its element objects. The element
// converters are found by nlohmann's lookup; each element object carries its public members in declaration
// order, the computed ones ("ExpFromCurLevel", "Unlocked", "Owned") written and ignored when read. A member
// of the wrong kind throws nlohmann::json::exception; a missing element member takes its default.
namespace Vantrel::Engine
{

// ISO 8601 with the zone: "2026-12-29T06:38:25Z", the fraction of a second (up to seven digits, trailing
// zeros dropped) only when there is one.
std::string FormatDateTime(DateTime value);
// The same form back; an offset instead of Z is taken into account, a text without a zone is read as UTC.
// Throws std::invalid_argument for any other text.
DateTime ParseDateTime(std::string_view text);

// The shortest decimal that reads back as the same float, as a JSON number.
nlohmann::ordered_json FloatNumber(float value);

void to_json(nlohmann::ordered_json& json, const UserHero& hero);
void from_json(const nlohmann::json& json, UserHero& hero);
// "Unlocked" is computed for the level of the account the card belongs to.
nlohmann::ordered_json DeckItemToJson(const DeckItem& item, std::int32_t accountLevel);
void from_json(const nlohmann::json& json, DeckItem& item);
void to_json(nlohmann::ordered_json& json, const RewardedAd& ad);
void from_json(const nlohmann::json& json, RewardedAd& ad);
void to_json(nlohmann::ordered_json& json, const MissionInfo& mission);
void from_json(const nlohmann::json& json, MissionInfo& mission);

// The seven saved members of the account, in order: "_heroes", "_selectedHeroId", "_selectedSkinId",
// "_deckItems", "_runnerCards", "_rewardedAds", "_missions".
nlohmann::ordered_json UserDataToJson(const UserData& account);
// An account restored from the saved members through the tolerant readers (a missing list gives an empty
// one), nothing saved; the equipped cards are the restored ones marked equipped, the equipped ids stay empty.
std::shared_ptr<UserData> UserDataFromJson(const nlohmann::json& info);

} // namespace Vantrel::Engine
