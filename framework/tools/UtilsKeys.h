#pragma once

#include <chrono>
#include <string>
#include <string_view>

// Hash keys of Vantrel::Tools::Utils.
namespace Vantrel::Tools::Utils
{

// The first `digits` characters of the hash text of the current UTC time written as yyyyMMddHHmmssfff.
// std::out_of_range when digits is negative or longer than the hash text.
std::string GenerateUniqueHashKey(int digits);
std::string GenerateUniqueHashKey(int digits, std::chrono::system_clock::time_point utcNow);
// The UTC time as yyyyMMddHHmmssfff.
std::string FormatKeyTime(std::chrono::system_clock::time_point utcNow);
// The SHA-256 digest of the text's bytes, each of the 32 byte values written in unsigned decimal one after
// the other (32 to 96 digits).
std::string ComputeSHA256Hash(std::string_view input);

} // namespace Vantrel::Tools::Utils
