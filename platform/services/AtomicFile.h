#pragma once

#include <cstdint>
#include <filesystem>
#include <span>

namespace Vantrel::Platform::Services
{

// Writes files so that an interrupted write never leaves a truncated target: the bytes go to a temporary file
// in the target's folder, which is then renamed over the target. Failures throw
// std::filesystem::filesystem_error and leave the target as it was.
class AtomicFile
{
public:
    static void Write(const std::filesystem::path& target, std::span<const std::uint8_t> bytes);
    // Copies a file's content over the target, replacing it.
    static void Copy(const std::filesystem::path& source, const std::filesystem::path& target);
};

} // namespace Vantrel::Platform::Services
