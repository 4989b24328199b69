/*
 * Bytes go to a hidden sibling of the target and reach it through one rename. The constructor
 * opens the sibling, Append fills it, Stage syncs and closes it, and Commit renames it and then
 * syncs the folder; without a Commit, Discard or the destructor unlinks it. The static Write and
 * Copy run that sequence in one call, and the IfChanged forms compare contents first. Two members
 * carry the state: _descriptor is -1 once writing has ended, and _finished means the temporary
 * name is no longer this object's to remove.
 */
#include "platform/engine/AtomicFile.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <optional>
#include <random>
#include <string>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>
#include <utility>
#include <vector>

namespace Vantrel::Platform
{
namespace
{

[[noreturn]] void Fail(const char* what, const std::filesystem::path& path, int error)
{
    throw std::filesystem::filesystem_error(what, path, std::error_code(error, std::generic_category()));
}

std::filesystem::path FolderOf(const std::filesystem::path& target)
{
    const std::filesystem::path parent = target.parent_path();
    // A bare name such as "a.txt" has an empty parent, which cannot be opened as a folder, so the
    // working directory is named explicitly.
    return parent.empty() ? std::filesystem::path(".") : parent;
}

// A name no other writer (another thread, another process, an earlier run) uses at the same time.
std::filesystem::path TemporaryName(const std::filesystem::path& target)
{
    static std::atomic<unsigned> counter{0};
    static const unsigned salt = std::random_device{}();
    char suffix[64];
    // For data/a.txt in process 42, the first call gives data/.a.txt.tmp-42-0- followed by eight
    // hex digits. Keeping the target's folder matters because rename cannot move a file between
    // file systems.
    std::snprintf(suffix, sizeof(suffix), ".tmp-%ld-%u-%08x", static_cast<long>(::getpid()),
                  counter.fetch_add(1), salt);
    return FolderOf(target) / ("." + target.filename().string() + suffix);
}

} // namespace

bool AtomicFile::IsTemporaryName(const std::filesystem::path& path)
{
    const std::string name = path.filename().string();
    // The search starts after the leading dot, so ".a.txt.tmp-42-0-0000002a" matches while a file
    // called just ".tmp-42" does not.
    return name.size() > 1 && name.front() == '.' && name.find(".tmp-", 1) != std::string::npos;
}

void AtomicFile::RefuseIrregularTarget(const std::filesystem::path& target)
{
    struct stat info
    {
    };
    if (::stat(target.c_str(), &info) != 0)
    {
        // A missing target is fine, as the rename will create it. After any other error its type
        // is unknown, so the write is refused.
        if (errno == ENOENT)
        {
            return;
        }
        Fail("Cannot inspect the file", target, errno);
    }
    if (S_ISDIR(info.st_mode))
    {
        Fail("Refusing to replace a folder", target, EISDIR);
    }
    if (!S_ISREG(info.st_mode))
    {
        Fail("Refusing to replace what is not a regular file", target, EINVAL);
    }
}

void AtomicFile::SyncFolder(const std::filesystem::path& folder)
{
    const int descriptor = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor < 0)
    {
        Fail("Cannot open the folder", folder, errno);
    }
    const int result = ::fsync(descriptor);
    // Saved before close, which may overwrite errno.
    const int error = errno;
    ::close(descriptor);
    // Some file systems cannot sync a folder; the rename itself has still happened.
    if (result != 0 && error != EINVAL && error != EROFS)
    {
        Fail("Cannot sync the folder", folder, error);
    }
}

AtomicFile::AtomicFile(std::filesystem::path target) : _target(std::move(target))
{
    // A path that ends in a slash, such as "out/", has an empty file name and is refused here.
    if (_target.filename().empty())
    {
        Fail("No file name in", _target, EINVAL);
    }
    RefuseIrregularTarget(_target);
    for (int attempt = 0; attempt < 16; ++attempt)
    {
        _temporary = TemporaryName(_target);
        // O_EXCL makes open fail with EEXIST instead of reusing a file that is already there. Each
        // retry draws a new counter value and so a new name; any other error ends the attempts at
        // once.
        _descriptor = ::open(_temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
        if (_descriptor >= 0)
        {
            return;
        }
        if (errno != EEXIST)
        {
            Fail("Cannot create the file", _target, errno);
        }
    }
    Fail("Cannot create the file", _target, EEXIST);
}

// The source is left with descriptor -1 and _finished true, so its destructor neither closes nor
// unlinks what the new object now owns.
AtomicFile::AtomicFile(AtomicFile&& other) noexcept
    : _target(std::move(other._target)), _temporary(std::move(other._temporary)),
      _descriptor(std::exchange(other._descriptor, -1)), _staged(other._staged),
      _finished(std::exchange(other._finished, true))
{
}

AtomicFile::~AtomicFile()
{
    if (!_finished)
    {
        Discard();
    }
}

void AtomicFile::Append(std::span<const std::uint8_t> bytes)
{
    if (_descriptor < 0)
    {
        Fail("The file is no longer open for writing", _target, EBADF);
    }
    std::size_t written = 0;
    while (written < bytes.size())
    {
        // write may take fewer bytes than asked: if 60 of 100 are taken, the next call starts at
        // offset 60 with 40 left.
        const ssize_t n = ::write(_descriptor, bytes.data() + written, bytes.size() - written);
        if (n < 0)
        {
            if (errno == EINTR)
            {
                continue;
            }
            Fail("Cannot write the file", _target, errno);
        }
        written += static_cast<std::size_t>(n);
    }
}

void AtomicFile::Append(std::string_view text)
{
    Append(std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()));
}

void AtomicFile::Stage()
{
    // Lets Commit follow an explicit Stage without failing on the descriptor that Stage closed.
    if (_staged)
    {
        return;
    }
    if (_descriptor < 0)
    {
        Fail("The file is no longer open for writing", _target, EBADF);
    }
    // The data must be on disk before the rename; otherwise a crash could leave the target's name
    // on a file whose content was never stored.
    if (::fsync(_descriptor) != 0)
    {
        Fail("Cannot sync the file", _target, errno);
    }
    // Cleared before close, so that even when close reports an error, Discard does not close the
    // same number again, which by then may belong to another file.
    const int descriptor = std::exchange(_descriptor, -1);
    if (::close(descriptor) != 0)
    {
        Fail("Cannot write the file", _target, errno);
    }
    _staged = true;
}

void AtomicFile::Commit()
{
    if (_finished)
    {
        Fail("The file was already committed or discarded", _target, EINVAL);
    }
    try
    {
        Stage();
        // The target may have become something else since the file was opened.
        RefuseIrregularTarget(_target);
        if (::rename(_temporary.c_str(), _target.c_str()) != 0)
        {
            Fail("Cannot replace the file", _target, errno);
        }
    }
    catch (...)
    {
        // A failed step ends the object: Discard sets _finished, so a second Commit throws instead
        // of trying again.
        Discard();
        throw;
    }
    // Set before the folder sync: the temporary name is gone by now, so an exception from
    // SyncFolder must not make the destructor unlink it.
    _finished = true;
    SyncFolder(FolderOf(_target));
}

void AtomicFile::Close() noexcept
{
    if (_descriptor >= 0)
    {
        ::close(_descriptor);
        _descriptor = -1;
    }
}

// Can be called repeatedly; after a Commit or an earlier Discard, _finished is set and nothing is
// unlinked.
void AtomicFile::Discard() noexcept
{
    Close();
    if (!_finished)
    {
        ::unlink(_temporary.c_str());
    }
    _finished = true;
}

void AtomicFile::Write(const std::filesystem::path& target, std::span<const std::uint8_t> bytes)
{
    AtomicFile file(target);
    file.Append(bytes);
    file.Commit();
}

void AtomicFile::Write(const std::filesystem::path& target, std::string_view text)
{
    AtomicFile file(target);
    file.Append(text);
    file.Commit();
}

namespace
{

// The content of a regular file, or nothing when it is missing, not regular or not readable.
std::optional<std::vector<std::uint8_t>> ContentOf(const std::filesystem::path& path)
{
    // Without O_NONBLOCK, opening a FIFO that has no writer would wait for one; this way the open
    // returns and the file type check below turns it away.
    const int input = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (input < 0)
    {
        return std::nullopt;
    }
    struct Closer
    {
        int descriptor;
        ~Closer() { ::close(descriptor); }
    } closer{input};
    struct stat info
    {
    };
    if (::fstat(input, &info) != 0 || !S_ISREG(info.st_mode))
    {
        return std::nullopt;
    }
    std::vector<std::uint8_t> content(static_cast<std::size_t>(info.st_size));
    std::size_t filled = 0;
    while (filled < content.size())
    {
        const ssize_t n = ::read(input, content.data() + filled, content.size() - filled);
        if (n < 0 && errno == EINTR)
        {
            continue;
        }
        // Zero means the file became shorter than the size fstat gave. Partial content is not
        // returned, so WriteIfChanged treats the target as changed.
        if (n <= 0)
        {
            return std::nullopt;
        }
        filled += static_cast<std::size_t>(n);
    }
    return content;
}

} // namespace

bool AtomicFile::WriteIfChanged(const std::filesystem::path& target, std::span<const std::uint8_t> bytes)
{
    const std::optional<std::vector<std::uint8_t>> current = ContentOf(target);
    // The four-iterator form also compares lengths, so a target that merely begins with the new
    // bytes counts as changed.
    if (current && std::equal(current->begin(), current->end(), bytes.begin(), bytes.end()))
    {
        return false;
    }
    Write(target, bytes);
    return true;
}

bool AtomicFile::CopyIfChanged(const std::filesystem::path& source, const std::filesystem::path& target)
{
    const std::optional<std::vector<std::uint8_t>> content = ContentOf(source);
    if (!content)
    {
        Copy(source, target); // names the failure
        return true;
    }
    return WriteIfChanged(target, *content);
}

void AtomicFile::Copy(const std::filesystem::path& source, const std::filesystem::path& target)
{
    const int input = ::open(source.c_str(), O_RDONLY | O_CLOEXEC);
    if (input < 0)
    {
        Fail("Cannot open the file for reading", source, errno);
    }
    struct Closer
    {
        int descriptor;
        ~Closer() { ::close(descriptor); }
    } closer{input};
    struct stat info
    {
    };
    if (::fstat(input, &info) != 0 || !S_ISREG(info.st_mode))
    {
        Fail("Not a regular file", source, EINVAL);
    }
    // Made only after the source has been opened and checked, so a bad source creates no temporary
    // file. If a later read fails, the destructor removes the temporary file and the target stays
    // as it was.
    AtomicFile file(target);
    std::vector<std::uint8_t> buffer(64 * 1024);
    for (;;)
    {
        const ssize_t n = ::read(input, buffer.data(), buffer.size());
        if (n < 0)
        {
            if (errno == EINTR)
            {
                continue;
            }
            Fail("Cannot read the file", source, errno);
        }
        if (n == 0)
        {
            break;
        }
        file.Append(std::span(buffer.data(), static_cast<std::size_t>(n)));
    }
    file.Commit();
}

} // namespace Vantrel::Platform
