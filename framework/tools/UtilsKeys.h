#pragma once

#include <chrono>
#include <string>
#include <string_view>

// Hash keys of Vantrel::Tools::Utils.
namespace Vantrel::Tools::Utils
{

// The longest key GenerateUniqueHashKey(digits) makes.
inline constexpr int kMaxUniqueHashKeyDigits = 64;

// `digits` decimal digits, each drawn from the cryptographic random source, uniform over 0-9 and independent
// of the others and of the time (room and party names: two made in the same millisecond differ as any two
// do). std::out_of_range when digits is negative or above kMaxUniqueHashKeyDigits; std::runtime_error when
// the random source fails.
std::string GenerateUniqueHashKey(int digits);
// The first `digits` characters of the hash text of the UTC time written as yyyyMMddHHmmssfff: the same
// for every call within one millisecond and skewed towards low leading digits, so never a name.
// std::out_of_range when digits is negative or longer than the hash text.
std::string GenerateUniqueHashKey(int digits, std::chrono::system_clock::time_point utcNow);
// The UTC time as yyyyMMddHHmmssfff.
std::string FormatKeyTime(std::chrono::system_clock::time_point utcNow);
// The SHA-256 digest of the text's bytes, each of the 32 byte values written in unsigned decimal one after
// the other (32 to 96 digits).
std::string ComputeSHA256Hash(std::string_view input);

} // namespace Vantrel::Tools::Utils
