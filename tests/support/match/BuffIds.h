#pragma once

#include <cstdint>

// The buff table's ids (content/tables/Buffs.csv), by the buff types they carry, for the cases that apply
// buffs to runners. One list for every test folder: a folder's test files compile in batches, so each file
// defining its own copy would clash with its neighbours'.
namespace Vantrel::Engine::Testing::BuffIds
{

inline constexpr std::int32_t kStumble = 1001;
inline constexpr std::int32_t kStun = 1002;
inline constexpr std::int32_t kShield = 1003;
inline constexpr std::int32_t kPulling = 1004;
inline constexpr std::int32_t kKnockBack = 1005;
inline constexpr std::int32_t kSuperArmor = 1006;
inline constexpr std::int32_t kElectricity = 1007;
inline constexpr std::int32_t kSlow = 1008;
inline constexpr std::int32_t kAirborne = 1009;
inline constexpr std::int32_t kWindBoost = 1010;
inline constexpr std::int32_t kSpeedShield = 1011;
inline constexpr std::int32_t kCountShield = 1012;
inline constexpr std::int32_t kJumpStation = 1013;
inline constexpr std::int32_t kFascinate = 1014;
inline constexpr std::int32_t kStealth = 1015;
inline constexpr std::int32_t kSlimeShield = 1016;
inline constexpr std::int32_t kGroggy = 1017;
inline constexpr std::int32_t kParry = 1018;
inline constexpr std::int32_t kInvincible = 1019;
inline constexpr std::int32_t kGlide = 1020;
inline constexpr std::int32_t kSilence = 1021;
inline constexpr std::int32_t kShackle = 1022;
inline constexpr std::int32_t kBlind = 1023;

} // namespace Vantrel::Engine::Testing::BuffIds
