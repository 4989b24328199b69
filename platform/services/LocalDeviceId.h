#pragma once

#include <filesystem>
#include <string>

namespace Vantrel::Platform::Services
{

// The device's unique identifier for this installation: 32 random hexadecimal digits drawn once and kept in
// a file of the data folder. Nothing of the machine goes into it.
class LocalDeviceId
{
public:
    LocalDeviceId() = delete;

    static constexpr const char* FileName = "device_id";

    // The kept identifier, drawn and written on first use (a file that does not hold one is replaced).
    // Throws std::runtime_error when it can be neither read nor written.
    static std::string Get(const std::filesystem::path& folder);
};

} // namespace Vantrel::Platform::Services
