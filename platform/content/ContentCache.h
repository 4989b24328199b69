#pragma once

#include <cstdint>
#include <filesystem>
#include <mutex>
#include <string>
#include <unordered_map>

namespace Vantrel::Platform::Content
{

// The folder of downloaded content files. Each remote file has one place, named after a digest of its URL
// (plus its own file name, cleaned, for people looking at the folder), so a URL never decides a path. A copy
// counts as valid only when its size and hash match what the catalog says; once a copy has been checked
// this session, the result is remembered for as long as the file's size and time stamp stay the same, so a
// cache hit costs one file-status call. Thread-safe.
class ContentCache
{
public:
    enum class State
    {
        Missing,    // no file
        WrongSize,  // a file of another size than expected
        Unverified, // a file of the right size whose hash has not been checked this session
        Valid,      // checked this session and unchanged since
    };

    explicit ContentCache(std::filesystem::path root);

    const std::filesystem::path& Root() const { return _root; }
    std::filesystem::path PathFor(const std::string& url) const;

    // A quick look (no hashing). size -1 and an empty hash mean unknown.
    State Probe(const std::filesystem::path& path, std::int64_t size, const std::string& hash) const;
    // The full check, hashing the file when the quick look cannot tell; remembers a valid copy.
    bool Verify(const std::filesystem::path& path, std::int64_t size, const std::string& hash);
    // Remembers a copy that was just checked while it was written.
    void MarkValid(const std::filesystem::path& path, const std::string& hash);
    void Forget(const std::filesystem::path& path);
    // Deletes every cached file; false when something could not be removed.
    bool Clear();

private:
    struct Checked
    {
        std::uintmax_t size = 0;
        std::int64_t timeSeconds = 0;
        std::int64_t timeNanoseconds = 0;
        std::string hash;
    };

    // One file-status call: false when there is no regular file.
    static bool StatFile(const std::filesystem::path& path, Checked& out);

    std::filesystem::path _root;
    mutable std::mutex _mutex;
    std::unordered_map<std::string, Checked> _checked;
};

} // namespace Vantrel::Platform::Content
