#include "framework/tools/ReplacingFile.h"

#include <system_error>

namespace Vantrel::Tools
{

ReplacingFile::ReplacingFile(std::filesystem::path target) : _file(std::move(target)) {}

void ReplacingFile::Commit()
{
    if (!_stream)
    {
        _file.Discard();
        throw std::filesystem::filesystem_error("Cannot write the file", _file.Target(),
                                                std::make_error_code(std::errc::io_error));
    }
    try
    {
        _file.Append(_stream.view());
    }
    catch (...)
    {
        _file.Discard();
        throw;
    }
    _file.Commit();
}

void ReplacingFile::Discard() noexcept
{
    _file.Discard();
}

} // namespace Vantrel::Tools
