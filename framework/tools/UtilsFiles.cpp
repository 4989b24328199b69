/*
 * Reads, writes, copies and lists files, with failures to open reported as exceptions. Writes go
 * through a ReplacingFile and take effect with Commit, so the target is replaced as a whole. The
 * two tasks open their files before the first wait and move the transfer to the thread pool.
 * Listing filters a folder's entries through the wildcard matcher.
 */
#include "framework/tools/UtilsFiles.h"

#include "framework/tools/ReplacingFile.h"
#include "platform/async/ThreadSwitch.h"

#include <cerrno>
#include <fstream>
#include <iterator>
#include <memory>
#include <system_error>

namespace Vantrel::Tools::Utils
{

using Platform::Task;

std::string ReadAllText(const std::filesystem::path& path)
{
    std::ifstream stream(path, std::ios::binary | std::ios::in);
    // A stream need not set errno when it fails to open, so a zero falls back to ENOENT; otherwise
    // the exception would carry a code that means success.
    if (!stream.is_open())
    {
        throw std::filesystem::filesystem_error(
            "Cannot open the file", path,
            std::error_code(errno != 0 ? errno : ENOENT, std::generic_category()));
    }
    return std::string(std::istreambuf_iterator<char>(stream), std::istreambuf_iterator<char>());
}

void WriteAllText(const std::filesystem::path& path, std::string_view text)
{
    ReplacingFile file(path);
    file.Stream().write(text.data(), static_cast<std::streamsize>(text.size()));
    file.Commit();
}

bool MatchesPattern(std::string_view name, std::string_view pattern)
{
    // Iterative wildcard match with one back-tracking point for the last '*'.
    std::size_t n = 0;
    std::size_t p = 0;
    std::size_t starP = std::string_view::npos;
    std::size_t starN = 0;
    while (n < name.size())
    {
        if (p < pattern.size() && (pattern[p] == '?' || pattern[p] == name[n]))
        {
            ++n;
            ++p;
        }
        else if (p < pattern.size() && pattern[p] == '*')
        {
            // The star first stands for an empty run: p moves past it while n stays, and both
            // places are kept for a later retry.
            starP = p++;
            starN = n;
        }
        else if (starP != std::string_view::npos)
        {
            // On a mismatch the last star takes one more character and matching resumes after it.
            // With "a*bc" and "abbc", the first 'b' matches but 'c' then meets the second 'b', so
            // the star absorbs the first 'b' and the rest fits.
            p = starP + 1;
            n = ++starN;
        }
        else
        {
            return false;
        }
    }
    // Stars left over match an empty run, so "log*" accepts "log"; anything else left in the
    // pattern means the name was too short.
    while (p < pattern.size() && pattern[p] == '*')
    {
        ++p;
    }
    return p == pattern.size();
}

std::vector<std::filesystem::path> MatchingFiles(const std::string& folder, const std::string& searchPattern)
{
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
    {
        // The pattern sees the file name without its folder, and subfolders are neither listed nor
        // entered.
        if (entry.is_regular_file() && MatchesPattern(entry.path().filename().string(), searchPattern))
        {
            files.push_back(entry.path());
        }
    }
    return files;
}

Task<void> WriteBytesToFile(std::vector<std::uint8_t> bytes, std::string path)
{
    auto file = std::make_shared<ReplacingFile>(path);
    // The lambda may refer to bytes because the parameter lives in the coroutine frame, which
    // stays suspended at the co_await until the write has ended.
    Task<void> write = Platform::RunOnThreadPool(
        [file, &bytes]
        {
            file->Stream().write(reinterpret_cast<const char*>(bytes.data()),
                                 static_cast<std::streamsize>(bytes.size()));
            file->Commit();
        });
    co_await write;
}

Task<void> CopyFile(std::string src, std::string dst)
{
    // The source is only read, so a read-only source copies and the source is never changed.
    auto source = std::make_shared<std::ifstream>(src, std::ios::binary | std::ios::in);
    if (!source->is_open())
    {
        throw std::filesystem::filesystem_error(
            "Cannot open the file", src,
            std::error_code(errno != 0 ? errno : ENOENT, std::generic_category()));
    }
    // Created after the source has opened, so a source that cannot be opened throws before any
    // work on dst begins.
    auto target = std::make_shared<ReplacingFile>(dst);
    Task<void> copy = Platform::RunOnThreadPool(
        [source, target, src]
        {
            target->Stream() << source->rdbuf();
            const bool readFailed = source->bad();
            source->close();
            if (readFailed)
            {
                target->Discard();
                throw std::filesystem::filesystem_error("Cannot read the file", src,
                                                        std::make_error_code(std::errc::io_error));
            }
            target->Commit();
        });
    co_await copy;
}

} // namespace Vantrel::Tools::Utils
