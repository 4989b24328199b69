/*
 * Commit works in phases: it stages and checks all files, backs up their targets, renames each
 * staged file into place, then removes the backups and syncs each folder involved. No target is
 * touched before the renames begin. Backups are made in the order of _files, so an index means the
 * same target in both, and RollBack needs only the number of renames done.
 */
#include "platform/engine/AtomicFileSet.h"

#include <atomic>
#include <optional>
#include <set>
#include <string>
#include <unistd.h>

namespace Vantrel::Platform
{

struct AtomicFileSet::Backup
{
    std::filesystem::path Target;
    std::optional<std::filesystem::path> Old; // where the old content waits; none when the target was absent
};

namespace
{

std::filesystem::path BackupName(const std::filesystem::path& target)
{
    static std::atomic<unsigned> counter{0};
    // For out/a.txt in process 42, the first name is out/.a.txt.old-42-0; the counter keeps later
    // names in the same process apart.
    return target.parent_path() / ("." + target.filename().string() + ".old-" + std::to_string(::getpid()) +
                                   "-" + std::to_string(counter.fetch_add(1)));
}

void DefaultRename(const std::filesystem::path& from, const std::filesystem::path& to, std::error_code& error)
{
    std::filesystem::rename(from, to, error);
}

// Keeps the target's current content under a second name without a moment in which the target is missing.
std::optional<std::filesystem::path> KeepOld(const std::filesystem::path& target)
{
    std::error_code error;
    if (!std::filesystem::exists(target, error))
    {
        return std::nullopt;
    }
    const std::filesystem::path old = BackupName(target);
    // The link is a second name for the same file, so when a rename later gives the target's name
    // to the new file, the old content lives on under this one.
    std::filesystem::create_hard_link(target, old, error);
    if (error)
    {
        AtomicFile::Copy(target, old);
    }
    return old;
}

} // namespace

AtomicFileSet::AtomicFileSet() : AtomicFileSet(Renamer(&DefaultRename)) {}

AtomicFileSet::AtomicFileSet(Renamer renamer) : _renamer(std::move(renamer)) {}

AtomicFile& AtomicFileSet::Add(const std::filesystem::path& target)
{
    for (const AtomicFile& file : _files)
    {
        if (file.Target() == target)
        {
            throw std::filesystem::filesystem_error("The file is already part of the set", target,
                                                    std::make_error_code(std::errc::file_exists));
        }
    }
    // Constructing the element opens its temporary file at once, so a refused target throws here
    // rather than in Commit.
    return _files.emplace_back(target);
}

// With three targets and a failed rename at index 1, replaced is 1: target 0 gets its old content
// back or is removed if it was new, while 1 and 2 only lose their backups.
void AtomicFileSet::RollBack(const std::vector<Backup>& backups, std::size_t replaced) noexcept
{
    for (std::size_t i = 0; i < backups.size(); ++i)
    {
        std::error_code ignored;
        if (i < replaced)
        {
            if (backups[i].Old)
            {
                std::filesystem::rename(*backups[i].Old, backups[i].Target, ignored);
            }
            else
            {
                std::filesystem::remove(backups[i].Target, ignored);
            }
        }
        else if (backups[i].Old)
        {
            std::filesystem::remove(*backups[i].Old, ignored);
        }
    }
}

void AtomicFileSet::Commit()
{
    std::vector<Backup> backups;
    try
    {
        for (AtomicFile& file : _files)
        {
            file.Stage();
            AtomicFile::RefuseIrregularTarget(file.Target());
        }
        for (AtomicFile& file : _files)
        {
            backups.push_back({file.Target(), KeepOld(file.Target())});
        }
    }
    catch (...)
    {
        // Nothing has been renamed yet, so this only deletes the backups made so far.
        RollBack(backups, 0);
        _files.clear();
        throw;
    }

    for (std::size_t i = 0; i < _files.size(); ++i)
    {
        std::error_code error;
        _renamer(_files[i].TemporaryPath(), _files[i].Target(), error);
        if (error)
        {
            RollBack(backups, i);
            // Copied first, because Target returns a reference into the file that clear destroys.
            const std::filesystem::path failed = _files[i].Target();
            _files.clear();
            throw std::filesystem::filesystem_error("Cannot replace the file", failed, error);
        }
    }
    // The staged files now carry their targets' names; removing their old temporary names finds nothing.
    std::set<std::filesystem::path> folders;
    for (std::size_t i = 0; i < backups.size(); ++i)
    {
        if (backups[i].Old)
        {
            std::error_code ignored;
            std::filesystem::remove(*backups[i].Old, ignored);
        }
        const std::filesystem::path folder = backups[i].Target.parent_path();
        // The set holds each folder once, so ten targets in one folder cost a single sync.
        folders.insert(folder.empty() ? std::filesystem::path(".") : folder);
    }
    _files.clear();
    for (const auto& folder : folders)
    {
        AtomicFile::SyncFolder(folder);
    }
}

} // namespace Vantrel::Platform
