#include "platform/content/ContentCache.h"

#include "platform/content/ContentException.h"
#include "platform/content/ContentHash.h"

#include <algorithm>
#include <cctype>
#include <span>
#include <system_error>

namespace Vantrel::Platform::Content
{
namespace
{

std::string CleanFileName(const std::string& url)
{
    std::string path = url;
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
    std::string name =
        ContentHash::HexOf("sha256", std::span<const std::uint8_t>(bytes, url.size())).substr(0, 32);
    const std::string clean = CleanFileName(url);
    if (!clean.empty())
    {
        name += "_" + clean;
    }
    return _root / name;
}

ContentCache::State ContentCache::Probe(const std::filesystem::path& path, std::int64_t size,
                                        const std::string& hash) const
{
    std::error_code error;
    const auto status = std::filesystem::status(path, error);
    if (error || !std::filesystem::is_regular_file(status))
    {
        return State::Missing;
    }
    const std::uintmax_t actual = std::filesystem::file_size(path, error);
    if (error)
    {
        return State::Missing;
    }
    if (size >= 0 && actual != static_cast<std::uintmax_t>(size))
    {
        return State::WrongSize;
    }
    if (hash.empty())
    {
        return State::Valid;
    }
    const auto time = std::filesystem::last_write_time(path, error);
    if (error)
    {
        return State::Unverified;
    }
    std::lock_guard lock(_mutex);
    auto it = _checked.find(path.string());
    if (it != _checked.end() && it->second.size == actual && it->second.time == time &&
        it->second.hash == hash)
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
    if (state != State::Unverified)
    {
        return false;
    }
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
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(path, error);
    if (error)
    {
        return;
    }
    const auto time = std::filesystem::last_write_time(path, error);
    if (error)
    {
        return;
    }
    std::lock_guard lock(_mutex);
    _checked[path.string()] = Checked{size, time, hash};
}

void ContentCache::Forget(const std::filesystem::path& path)
{
    std::lock_guard lock(_mutex);
    _checked.erase(path.string());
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
        std::error_code removeError;
        std::filesystem::remove_all(entry.path(), removeError);
        ok = ok && !removeError;
    }
    return ok && !error;
}

} // namespace Vantrel::Platform::Content
