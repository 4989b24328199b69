/*
 * Gives each URL a file in the cache folder and decides whether the copy there can be used. Probe
 * compares the file's status with the expected values and with the remembered checks; Verify
 * hashes the file only when Probe answers Unverified, and records a match through MarkValid, which
 * fills the map that Probe reads. The mutex guards only that map: status calls, hashing and
 * deleting run outside it, so slow disk work does not hold up other threads at the lock.
 */
#include "platform/content/ContentCache.h"

#include "platform/content/ContentException.h"
#include "platform/content/ContentHash.h"

#include <algorithm>
#include <cctype>
#include <span>
#include <system_error>

#include <sys/stat.h>

namespace Vantrel::Platform::Content
{
namespace
{

// Reduces a URL to its last path segment, at most 48 characters long, with '_' for each character
// not kept: "/a/my file.png?v=2" gives "my_file.png". A URL path that ends in a slash gives an
// empty name.
std::string CleanFileName(const std::string& url)
{
    std::string path = url;
    // The query goes first because it may hold a slash itself: "a.png?from=b/c" would otherwise
    // end up as "c".
    if (const auto cut = path.find_first_of("?#"); cut != std::string::npos)
    {
        path.erase(cut);
    }
    if (const auto slash = path.find_last_of('/'); slash != std::string::npos)
    {
        path.erase(0, slash + 1);
    }
    std::string clean;
    for (char c : path)
    {
        // std::isalnum is undefined for negative values, which a plain char can have for bytes
        // above 127.
        const auto u = static_cast<unsigned char>(c);
        clean.push_back(std::isalnum(u) || c == '.' || c == '-' || c == '_' ? c : '_');
        if (clean.size() >= 48)
        {
            break;
        }
    }
    while (!clean.empty() && clean.front() == '.')
    {
        clean.erase(clean.begin());
    }
    return clean;
}

} // namespace

ContentCache::ContentCache(std::filesystem::path root) : _root(std::move(root)) {}

std::filesystem::path ContentCache::PathFor(const std::string& url) const
{
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(url.data());
    // The digest covers the whole URL with its query, so two URLs that differ only there get
    // different files although their cleaned names are equal.
    std::string name =
        ContentHash::HexOf("sha256", std::span<const std::uint8_t>(bytes, url.size())).substr(0, 32);
    const std::string clean = CleanFileName(url);
    if (!clean.empty())
    {
        name += "_" + clean;
    }
    return _root / name;
}

bool ContentCache::StatFile(const std::filesystem::path& path, Checked& out)
{
    struct stat status
    {
    };
    if (::stat(path.c_str(), &status) != 0 || !S_ISREG(status.st_mode))
    {
        return false;
    }
    out.size = static_cast<std::uintmax_t>(status.st_size);
    out.timeSeconds = static_cast<std::int64_t>(status.st_mtim.tv_sec);
    out.timeNanoseconds = static_cast<std::int64_t>(status.st_mtim.tv_nsec);
    return true;
}

ContentCache::State ContentCache::Probe(const std::filesystem::path& path, std::int64_t size,
                                        const std::string& hash) const
{
    Checked actual;
    if (!StatFile(path, actual))
    {
        return State::Missing;
    }
    if (size >= 0 && actual.size != static_cast<std::uintmax_t>(size))
    {
        return State::WrongSize;
    }
    if (hash.empty())
    {
        return State::Valid;
    }
    std::lock_guard lock(_mutex);
    // The hash is part of the match: if the catalog now expects another hash for an unchanged
    // file, the answer is Unverified and Verify reads the file again.
    auto it = _checked.find(path.native());
    if (it != _checked.end() && it->second.size == actual.size &&
        it->second.timeSeconds == actual.timeSeconds &&
        it->second.timeNanoseconds == actual.timeNanoseconds && it->second.hash == hash)
    {
        return State::Valid;
    }
    return State::Unverified;
}

bool ContentCache::Verify(const std::filesystem::path& path, std::int64_t size, const std::string& hash)
{
    const State state = Probe(path, size, hash);
    if (state == State::Valid)
    {
        return true;
    }
    // A missing file or one of the wrong size fails here without being read.
    if (state != State::Unverified)
    {
        return false;
    }
    // A hash text that cannot be parsed counts as a mismatch, not as an unknown hash.
    auto expected = ContentHash::Parse(hash);
    if (!expected || !expected->MatchesFile(path))
    {
        return false;
    }
    MarkValid(path, hash);
    return true;
}

void ContentCache::MarkValid(const std::filesystem::path& path, const std::string& hash)
{
    Checked checked;
    if (!StatFile(path, checked))
    {
        return;
    }
    checked.hash = hash;
    std::lock_guard lock(_mutex);
    _checked[path.native()] = std::move(checked);
}

void ContentCache::Forget(const std::filesystem::path& path)
{
    std::lock_guard lock(_mutex);
    _checked.erase(path.native());
}

bool ContentCache::Clear()
{
    {
        std::lock_guard lock(_mutex);
        _checked.clear();
    }
    std::error_code error;
    if (!std::filesystem::exists(_root, error))
    {
        return true;
    }
    bool ok = true;
    for (const auto& entry : std::filesystem::directory_iterator(_root, error))
    {
        // An entry that cannot be removed does not stop the others; it only turns the answer to
        // false.
        std::error_code removeError;
        std::filesystem::remove_all(entry.path(), removeError);
        ok = ok && !removeError;
    }
    return ok && !error;
}

} // namespace Vantrel::Platform::Content
