#include "framework/tools/ReplacingFile.h"

#include <atomic>
#include <cerrno>
#include <string>
#include <system_error>
#include <unistd.h>

namespace Vantrel::Tools
{
namespace
{
std::filesystem::path TemporaryPathFor(const std::filesystem::path& target)
{
    static std::atomic<unsigned> counter{0};
    std::filesystem::path name = target.filename();
    name += "." + std::to_string(::getpid()) + "." + std::to_string(counter.fetch_add(1)) + ".tmp";
    return target.parent_path() / name;
}
} // namespace

ReplacingFile::ReplacingFile(std::filesystem::path target)
    : _target(std::move(target)), _temporary(TemporaryPathFor(_target))
{
    _stream.open(_temporary, std::ios::binary | std::ios::out | std::ios::trunc);
    if (!_stream.is_open())
    {
        const int error = errno != 0 ? errno : ENOENT;
        throw std::filesystem::filesystem_error("Cannot create the file", _target,
                                                std::error_code(error, std::generic_category()));
    }
}

ReplacingFile::~ReplacingFile()
{
    if (!_finished)
    {
        Discard();
    }
}

void ReplacingFile::Commit()
{
    _stream.flush();
    const bool written = static_cast<bool>(_stream);
    _stream.close();
    if (!written || _stream.fail())
    {
        Discard();
        throw std::filesystem::filesystem_error("Cannot write the file", _target,
                                                std::make_error_code(std::errc::io_error));
    }
    std::error_code error;
    std::filesystem::rename(_temporary, _target, error);
    if (error)
    {
        Discard();
        throw std::filesystem::filesystem_error("Cannot replace the file", _temporary, _target, error);
    }
    _finished = true;
}

void ReplacingFile::Discard() noexcept
{
    if (_stream.is_open())
    {
        _stream.close();
    }
    std::error_code ignored;
    std::filesystem::remove(_temporary, ignored);
    _finished = true;
}

} // namespace Vantrel::Tools
