/*
 * Builds keys of decimal digits in two ways. One draws random bytes and turns them into digits;
 * the other formats a time, hashes that text and cuts a prefix from the result, so equal times
 * give equal keys. Both reject a length they cannot supply, and a failing OpenSSL call becomes a
 * runtime_error.
 */
#include "framework/tools/UtilsKeys.h"

#include <openssl/evp.h>
#include <openssl/rand.h>

#include <cstdio>
#include <stdexcept>

namespace Vantrel::Tools::Utils
{

std::string FormatKeyTime(std::chrono::system_clock::time_point utcNow)
{
    using namespace std::chrono;
    // Flooring to the day gives the calendar date, and the remainder is the time of day, which
    // stays non-negative even for times before 1970.
    const auto days = floor<std::chrono::days>(utcNow);
    const year_month_day date{days};
    const hh_mm_ss time{floor<milliseconds>(utcNow - days)};
    const int year = static_cast<int>(date.year());
    char buffer[32];
    // Zero padding keeps the fields at fixed widths, 17 characters for a four-digit year: 5 March
    // 2024, 07:08:09.045 becomes 20240305070809045.
    std::snprintf(buffer, sizeof(buffer), "%04d%02u%02u%02d%02d%02d%03d", year,
                  static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()),
                  static_cast<int>(time.hours().count()), static_cast<int>(time.minutes().count()),
                  static_cast<int>(time.seconds().count()), static_cast<int>(time.subseconds().count()));
    return buffer;
}

std::string GenerateUniqueHashKey(int digits)
{
    if (digits < 0 || digits > kMaxUniqueHashKeyDigits)
    {
        throw std::out_of_range("Index and length must refer to a location within the string. (Parameter "
                                "'length')");
    }
    std::string key;
    key.reserve(static_cast<std::size_t>(digits));
    // Twice the longest key, so one fill is nearly always enough although some bytes are dropped;
    // the outer loop refills when it is not.
    unsigned char pool[kMaxUniqueHashKeyDigits * 2];
    while (key.size() < static_cast<std::size_t>(digits))
    {
        if (RAND_bytes(pool, static_cast<int>(sizeof(pool))) != 1)
        {
            throw std::runtime_error("the cryptographic random source failed");
        }
        for (const unsigned char byte : pool)
        {
            // 250 is the largest multiple of 10 within a byte: the bytes above it are dropped, so that every
            // digit is equally likely.
            if (byte < 250 && key.size() < static_cast<std::size_t>(digits))
            {
                // Byte 137 gives '7'. The values 0 to 249 hold each last digit exactly 25 times.
                key.push_back(static_cast<char>('0' + byte % 10));
            }
        }
    }
    return key;
}

std::string GenerateUniqueHashKey(int digits, std::chrono::system_clock::time_point utcNow)
{
    // Hashed before the length check because the limit is the length of this text, which varies
    // with the digest.
    const std::string hash = ComputeSHA256Hash(FormatKeyTime(utcNow));
    if (digits < 0 || static_cast<std::size_t>(digits) > hash.size())
    {
        throw std::out_of_range("Index and length must refer to a location within the string. (Parameter "
                                "'length')");
    }
    return hash.substr(0, static_cast<std::size_t>(digits));
}

std::string ComputeSHA256Hash(std::string_view input)
{
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    if (EVP_Digest(input.data(), input.size(), digest, &length, EVP_sha256(), nullptr) != 1)
    {
        throw std::runtime_error("SHA-256 digest failed");
    }
    std::string text;
    text.reserve(length * 3);
    for (unsigned int i = 0; i < length; ++i)
    {
        // No padding or separator is added: bytes 7, 42 and 255 give "742255". Byte boundaries are
        // lost, so 1, 23 and 12, 3 both read "123".
        text += std::to_string(static_cast<unsigned>(digest[i]));
    }
    return text;
}

} // namespace Vantrel::Tools::Utils
