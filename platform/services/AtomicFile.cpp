/*
 * Replaces a file by filling a temporary one beside it and renaming that over the target, so a
 * failure while writing leaves the old target in place. Write and Copy differ only in the callback
 * they give WriteThrough.
 */
#include "platform/services/AtomicFile.h"

#include <atomic>
#include <fstream>
#include <system_error>
#include <unistd.h>
#include <vector>

namespace Vantrel::Platform::Services
{
namespace
{

// The same directory keeps the rename within one file system. Process id and counter keep
// concurrent writers apart: save.bin may become .save.bin.tmp-412-0.
std::filesystem::path TemporaryBeside(const std::filesystem::path& target)
{
    static std::atomic<unsigned> counter{0};
    return target.parent_path() / ("." + target.filename().string() + ".tmp-" + std::to_string(::getpid()) +
                                   "-" + std::to_string(counter.fetch_add(1)));
}

template <class Fill> void WriteThrough(const std::filesystem::path& target, Fill fill)
{
    const std::filesystem::path temporary = TemporaryBeside(target);
    try
    {
        {
            // The inner block ends the stream's life, and so closes the file, before the rename.
            std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
            if (!out)
            {
                throw std::filesystem::filesystem_error("cannot create file", temporary,
                                                        std::make_error_code(std::errc::io_error));
            }
            fill(out);
            // Pushes out buffered bytes so that a failed write shows in the stream state before
            // the target is replaced.
            out.flush();
            if (!out)
            {
                throw std::filesystem::filesystem_error("cannot write file", temporary,
                                                        std::make_error_code(std::errc::io_error));
            }
        }
        std::filesystem::rename(temporary, target);
    }
    catch (...)
    {
        // The error_code overload does not throw, so the original exception is the one passed on.
        std::error_code ignored;
        std::filesystem::remove(temporary, ignored);
        throw;
    }
}

} // namespace

void AtomicFile::Write(const std::filesystem::path& target, std::span<const std::uint8_t> bytes)
{
    WriteThrough(target,
                 [&bytes](std::ofstream& out) {
                     out.write(reinterpret_cast<const char*>(bytes.data()),
                               static_cast<std::streamsize>(bytes.size()));
                 });
}

void AtomicFile::Copy(const std::filesystem::path& source, const std::filesystem::path& target)
{
    // Opened before any temporary file exists, so a missing source leaves nothing to clean up.
    std::ifstream in(source, std::ios::binary);
    if (!in)
    {
        throw std::filesystem::filesystem_error("cannot open file for reading", source,
                                                std::make_error_code(std::errc::no_such_file_or_directory));
    }
    WriteThrough(target,
                 [&in, &source](std::ofstream& out)
                 {
                     std::vector<char> buffer(64 * 1024);
                     while (in)
                     {
                         in.read(buffer.data(), static_cast<std::streamsize>(buffer.size()));
                         // The last read usually falls short and sets the fail state, yet gcount
                         // still tells how much arrived: 150000 bytes go out as 65536, 65536 and
                         // 18928.
                         out.write(buffer.data(), in.gcount());
                     }
                     // Reaching the end sets eof and fail but not bad, so only a real read error
                     // throws, and WriteThrough then removes the temporary file.
                     if (in.bad())
                     {
                         throw std::filesystem::filesystem_error("cannot read file", source,
                                                                 std::make_error_code(std::errc::io_error));
                     }
                 });
}

} // namespace Vantrel::Platform::Services
