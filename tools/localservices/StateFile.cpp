#include "tools/localservices/StateFile.h"

#include "platform/engine/AtomicFile.h"
#include "tools/localservices/StateFileError.h"

#include <fstream>
#include <sstream>

namespace Vantrel::LocalServices
{

namespace
{

// The largest state read back: thousands of accounts fit many times over.
constexpr std::uintmax_t kMaxStateBytes = 256U * 1024U * 1024U;

} // namespace

std::optional<nlohmann::json> StateFile::Read() const
{
    std::error_code error;
    const auto status = std::filesystem::status(_path, error);
    if (status.type() == std::filesystem::file_type::not_found)
    {
        return std::nullopt;
    }
    const std::string name = _path.string();
    if (error)
    {
        throw StateFileError(name, error.message());
    }
    if (status.type() != std::filesystem::file_type::regular)
    {
        throw StateFileError(name, "not a regular file");
    }
    const auto size = std::filesystem::file_size(_path, error);
    if (error)
    {
        throw StateFileError(name, error.message());
    }
    if (size > kMaxStateBytes)
    {
        throw StateFileError(name, "larger than 256 MiB");
    }
    std::ifstream in(_path, std::ios::binary);
    if (!in)
    {
        throw StateFileError(name, "cannot be opened for reading");
    }
    std::ostringstream text;
    text << in.rdbuf();
    try
    {
        return nlohmann::json::parse(text.str());
    }
    catch (const nlohmann::json::parse_error& parseError)
    {
        throw StateFileError(name, std::string("not JSON: ") + parseError.what());
    }
}

void StateFile::Write(const nlohmann::json& state) const
{
    Platform::AtomicFile::Write(_path, state.dump(1) + "\n");
}

} // namespace Vantrel::LocalServices
