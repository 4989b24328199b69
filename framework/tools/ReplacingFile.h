#pragma once

#include <filesystem>
#include <fstream>

namespace Vantrel::Tools
{

// Writes a whole file without ever leaving a half-written target: the bytes go to a temporary file in the
// target's folder, and Commit renames it over the target. A writer that is destroyed without a successful
// Commit removes its temporary file, and the target keeps what it held.
class ReplacingFile
{
public:
    // Creates the temporary file; throws std::filesystem::filesystem_error when it cannot be created (missing
    // folder, no permission).
    explicit ReplacingFile(std::filesystem::path target);
    ~ReplacingFile();
    ReplacingFile(const ReplacingFile&) = delete;
    ReplacingFile& operator=(const ReplacingFile&) = delete;

    std::ofstream& Stream() { return _stream; }
    const std::filesystem::path& Target() const { return _target; }
    const std::filesystem::path& TemporaryPath() const { return _temporary; }

    // Flushes and closes the temporary file and renames it over the target; throws
    // std::filesystem::filesystem_error when writing or renaming failed (the target is then unchanged).
    void Commit();
    // Closes and removes the temporary file (also done by the destructor when not committed).
    void Discard() noexcept;

private:
    std::filesystem::path _target;
    std::filesystem::path _temporary;
    std::ofstream _stream;
    bool _finished = false;
};

} // namespace Vantrel::Tools
