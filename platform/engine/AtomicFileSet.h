#pragma once

#include "platform/engine/AtomicFile.h"

#include <deque>
#include <filesystem>
#include <functional>
#include <system_error>
#include <vector>

namespace Vantrel::Platform
{

// Several whole-file replacements that land as one: after Commit every target holds its new content, and
// when any step fails (writing, syncing, or a rename part-way through) every target holds its old content
// again, or is absent again when it did not exist. Each file is written through an AtomicFile; before the
// first rename the old targets are kept under temporary names beside them (hard links, or copies where the
// file system has none), and restored from there when a later rename fails.
class AtomicFileSet
{
public:
    // Moves a staged file over its target; the default is rename(2). Tests pass one that fails.
    using Renamer = std::function<void(const std::filesystem::path& from, const std::filesystem::path& to,
                                       std::error_code&)>;

    AtomicFileSet();
    explicit AtomicFileSet(Renamer renamer);

    // Opens the next file of the set; the reference stays valid until Commit or the set's destruction.
    AtomicFile& Add(const std::filesystem::path& target);
    // Throws std::filesystem::filesystem_error naming the target that failed; the targets are then as before.
    void Commit();

private:
    struct Backup;

    void RollBack(const std::vector<Backup>& backups, std::size_t replaced) noexcept;

    Renamer _renamer;
    std::deque<AtomicFile> _files; // a deque, so references from Add stay valid
};

} // namespace Vantrel::Platform
