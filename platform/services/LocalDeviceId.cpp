/*
 * Returns the kept id if the file holds a well-formed one, and otherwise draws a new one and
 * stores it. A missing file reads as empty text and so takes the same path as a damaged one. The
 * new id goes to a side file that is then renamed over the real name, so that a half-written id
 * does not appear there.
 */
#include "platform/services/LocalDeviceId.h"

#include "platform/services/SecureRandom.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <iterator>
#include <stdexcept>

namespace Vantrel::Platform::Services
{

namespace
{

bool IsDeviceId(const std::string& text)
{
    // Upper-case digits are refused because Get draws from lower-case ones.
    return text.size() == 32 &&
           std::all_of(text.begin(), text.end(),
                       [](unsigned char c) { return std::isxdigit(c) != 0 && !std::isupper(c); });
}

} // namespace

std::string LocalDeviceId::Get(const std::filesystem::path& folder)
{
    const auto path = folder / FileName;
    {
        std::ifstream in(path, std::ios::binary);
        std::string kept((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        // The file holds 33 bytes, 32 digits and a newline, and the length check expects 32.
        while (!kept.empty() && (kept.back() == '\n' || kept.back() == '\r'))
        {
            kept.pop_back();
        }
        if (IsDeviceId(kept))
        {
            return kept;
        }
    }
    const std::string drawn = SecureRandom::Text(32, "0123456789abcdef");
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    const auto temporary = folder / (std::string(FileName) + ".tmp");
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out << drawn << '\n';
        if (!out.good())
        {
            throw std::runtime_error("the device id could not be written to " + path.string());
        }
    }
    std::filesystem::rename(temporary, path, error);
    if (error)
    {
        throw std::runtime_error("the device id could not be kept in " + path.string() + ": " +
                                 error.message());
    }
    return drawn;
}

} // namespace Vantrel::Platform::Services
