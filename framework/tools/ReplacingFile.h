#pragma once

#include "platform/engine/AtomicFile.h"

#include <filesystem>
#include <sstream>

namespace Vantrel::Tools
{

// A whole-file write through a stream, never leaving a half-written target: the text written to Stream() goes
// through platform's AtomicFile (a temporary file beside the target, synced, then renamed over it) on Commit.
// A writer destroyed without a successful Commit removes its temporary file, and the target keeps what it
// held.
class ReplacingFile
{
public:
    // Creates the temporary file; throws std::filesystem::filesystem_error when it cannot be created (missing
    // folder, no permission) or the target is not a regular file.
    explicit ReplacingFile(std::filesystem::path target);
    ReplacingFile(const ReplacingFile&) = delete;
    ReplacingFile& operator=(const ReplacingFile&) = delete;

    std::ostream& Stream() { return _stream; }
    const std::filesystem::path& Target() const { return _file.Target(); }
    const std::filesystem::path& TemporaryPath() const { return _file.TemporaryPath(); }

    // Writes what the stream holds and replaces the target; throws std::filesystem::filesystem_error when
    // writing or renaming failed (the target is then unchanged).
    void Commit();
    // Removes the temporary file (also done by the destructor when not committed).
    void Discard() noexcept;

private:
    Platform::AtomicFile _file;
    std::ostringstream _stream;
};

} // namespace Vantrel::Tools
