#pragma once

#include <nlohmann/json.hpp>

#include <filesystem>
#include <optional>

namespace Vantrel::LocalServices
{

// The file that keeps the local services' state across runs. Read: a missing file is a first run (nothing);
// a file that is not a regular file, is unreadable, too large or not JSON throws StateFileError, and nothing
// is written to it. Write replaces the whole file atomically (a temporary file renamed over it), so a kill
// mid-write leaves the previous state.
class StateFile
{
public:
    explicit StateFile(std::filesystem::path path) : _path(std::move(path)) {}

    const std::filesystem::path& Path() const { return _path; }

    std::optional<nlohmann::json> Read() const;
    // Throws std::filesystem::filesystem_error when the file cannot be written; the old content then stays.
    void Write(const nlohmann::json& state) const;

private:
    std::filesystem::path _path;
};

} // namespace Vantrel::LocalServices
