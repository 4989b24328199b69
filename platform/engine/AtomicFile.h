#pragma once

#include <cstdint>
#include <filesystem>
#include <span>
#include <string_view>

namespace Vantrel::Platform
{

// One whole-file replacement that never leaves the target half written. The bytes go to a temporary file
// with a unique name in the target's folder; Commit syncs them to disk, renames the temporary file over the
// target and syncs the folder, so after a crash or a kill the target holds either its old or its new content.
// A target that exists and is not a regular file (a folder, a device, a FIFO, a socket) is refused before
// anything is written. An object destroyed without a Commit removes its temporary file.
// Failures throw std::filesystem::filesystem_error naming the target; the target then keeps what it held.
class AtomicFile
{
public:
    // Creates the temporary file; throws when the target is refused or the folder cannot take the file.
    explicit AtomicFile(std::filesystem::path target);
    ~AtomicFile();
    AtomicFile(const AtomicFile&) = delete;
    AtomicFile& operator=(const AtomicFile&) = delete;
    AtomicFile(AtomicFile&& other) noexcept;
    AtomicFile& operator=(AtomicFile&& other) = delete;

    void Append(std::span<const std::uint8_t> bytes);
    void Append(std::string_view text);
    // Syncs the written bytes to disk and closes the temporary file; Commit then only renames.
    void Stage();
    // Stages when needed, renames the temporary file over the target and syncs the folder.
    void Commit();
    // Closes and removes the temporary file; the target is left alone.
    void Discard() noexcept;

    const std::filesystem::path& Target() const { return _target; }
    const std::filesystem::path& TemporaryPath() const { return _temporary; }
    bool IsStaged() const { return _staged; }

    // Whole-file forms: write the bytes, or copy the content of another file, over the target.
    static void Write(const std::filesystem::path& target, std::span<const std::uint8_t> bytes);
    static void Write(const std::filesystem::path& target, std::string_view text);
    static void Copy(const std::filesystem::path& source, const std::filesystem::path& target);
    // As Write and Copy, but a target that already holds the bytes is left as it is (nothing is written, so a
    // read-only folder holding current files is no failure); true when the target was written.
    static bool WriteIfChanged(const std::filesystem::path& target, std::span<const std::uint8_t> bytes);
    static bool CopyIfChanged(const std::filesystem::path& source, const std::filesystem::path& target);

    // Whether a name is one of the temporary files writes make beside their targets (a write in progress, or
    // left by a killed writer): folder sweeps leave them alone.
    static bool IsTemporaryName(const std::filesystem::path& path);

    // Throws when the target exists and is not a regular file.
    static void RefuseIrregularTarget(const std::filesystem::path& target);
    // Makes the names in a folder (a rename, a removal) durable.
    static void SyncFolder(const std::filesystem::path& folder);

private:
    void Close() noexcept;

    std::filesystem::path _target;
    std::filesystem::path _temporary;
    int _descriptor = -1;
    bool _staged = false;
    bool _finished = false;
};

} // namespace Vantrel::Platform
