/*
 * Serves cloud storage calls from a local folder, mapping object URLs under one bucket URL to
 * files below that folder. Each operation first checks that the folder exists, then translates the
 * URL, and only then touches the object's file. Failures found by these checks are raised as
 * CloudStorageException with a code that tells an unreachable store, a bad URL and a missing
 * object apart.
 */
#include "level/LocalFolderCloudStorage.h"

#include "level/AtomicFile.h"
#include "level/CloudStorageException.h"
#include "platform/async/OperationCanceledException.h"
#include "platform/serial/Md5.h"

#include <fstream>
#include <optional>

namespace Vantrel::Engine::UserLevelEditor
{
namespace
{

int HexValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// Decodes %XX escapes and copies other characters unchanged, a plus sign included. An escape that
// is cut short or has a non-hex digit fails the whole text. For "%41" the digits 4 and 1 give 4 *
// 16 + 1 = 65, the letter A.
std::optional<std::string> PercentDecode(std::string_view text)
{
    std::string result;
    result.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i)
    {
        if (text[i] != '%')
        {
            result.push_back(text[i]);
            continue;
        }
        if (i + 2 >= text.size())
        {
            return std::nullopt;
        }
        const int high = HexValue(text[i + 1]);
        const int low = HexValue(text[i + 2]);
        if (high < 0 || low < 0)
        {
            return std::nullopt;
        }
        result.push_back(static_cast<char>(high * 16 + low));
        // Skips the two digits; the loop's own increment steps past the percent sign.
        i += 2;
    }
    return result;
}

// Expects a segment that is already decoded, so that escaped forms are caught too: "%2e%2e"
// arrives here as ".." and "a%2Fb" as "a/b", and both are refused.
bool IsPlainName(const std::string& segment)
{
    if (segment.empty() || segment == "." || segment == "..")
    {
        return false;
    }
    // Read as unsigned so that bytes from 0x80 up, as in UTF-8 names, are not taken for negative
    // values below 0x20.
    for (unsigned char c : segment)
    {
        if (c < 0x20 || c == 0x7F || c == '/' || c == '\\')
        {
            return false;
        }
    }
    return true;
}

std::string WithoutTrailingSlashes(std::string text)
{
    while (!text.empty() && text.back() == '/')
    {
        text.pop_back();
    }
    return text;
}

} // namespace

LocalFolderCloudStorage::LocalFolderCloudStorage(std::filesystem::path folder, std::string bucketUrl)
    : _folder(std::move(folder)), _bucketUrl(WithoutTrailingSlashes(std::move(bucketUrl)))
{
}

std::filesystem::path LocalFolderCloudStorage::ObjectPath(const std::string& objectUrl) const
{
    // The bucket URL has no trailing slash, so the character after it must be one. This keeps a
    // bucket ending in "maps" from matching a URL that continues as "maps2/x". The length test
    // also refuses the bucket URL alone or with just a slash after it.
    if (objectUrl.size() <= _bucketUrl.size() + 1 ||
        objectUrl.compare(0, _bucketUrl.size(), _bucketUrl) != 0 || objectUrl[_bucketUrl.size()] != '/')
    {
        throw CloudStorageException(CloudStorageErrorCode::InvalidUrl,
                                    "object URL " + objectUrl + " is not in bucket " + _bucketUrl);
    }
    std::filesystem::path path = _folder;
    std::string_view rest(objectUrl);
    rest.remove_prefix(_bucketUrl.size() + 1);
    // Splits at slashes before decoding, so an escaped slash can never act as a separator. With
    // "a%20b/c" left, the path becomes the folder, then "a b", then "c". A doubled slash yields an
    // empty segment, which is refused.
    while (!rest.empty())
    {
        const std::size_t slash = rest.find('/');
        const std::string_view raw = rest.substr(0, slash);
        const std::optional<std::string> segment = PercentDecode(raw);
        if (!segment || !IsPlainName(*segment))
        {
            throw CloudStorageException(CloudStorageErrorCode::InvalidUrl,
                                        "object URL " + objectUrl + " has an invalid path segment");
        }
        path /= *segment;
        if (slash == std::string_view::npos)
        {
            break;
        }
        rest.remove_prefix(slash + 1);
        // Without this check the loop would simply end on "a/" and return the same path as for
        // "a".
        if (rest.empty())
        {
            throw CloudStorageException(CloudStorageErrorCode::InvalidUrl,
                                        "object URL " + objectUrl + " ends with a separator");
        }
    }
    return path;
}

// Uses the overload with an error code, so a missing folder and a failed query both end up as
// Unreachable instead of a filesystem exception.
void LocalFolderCloudStorage::RequireReachable() const
{
    std::error_code error;
    if (!std::filesystem::is_directory(_folder, error))
    {
        throw CloudStorageException(CloudStorageErrorCode::Unreachable,
                                    "storage folder " + _folder.string() + " cannot be reached");
    }
}

Platform::Task<CloudObjectMetadata> LocalFolderCloudStorage::GetMetadata(std::string objectUrl)
{
    RequireReachable();
    const std::filesystem::path path = ObjectPath(objectUrl);
    std::error_code error;
    // A directory at this path also counts as not found.
    if (!std::filesystem::is_regular_file(path, error))
    {
        throw CloudStorageException(CloudStorageErrorCode::ObjectNotFound,
                                    "object " + objectUrl + " does not exist");
    }
    CloudObjectMetadata metadata;
    metadata.Md5Hash = Platform::Serial::Md5::Base64OfFile(path);
    metadata.Size = static_cast<std::int64_t>(std::filesystem::file_size(path));
    co_return metadata;
}

Platform::Task<std::vector<std::uint8_t>> LocalFolderCloudStorage::GetBytes(std::string objectUrl,
                                                                            std::int64_t maxBytes,
                                                                            Platform::CancellationToken token)
{
    // The token is looked at once, before any file access; a later request does not interrupt the
    // read.
    if (token.IsCancellationRequested())
    {
        throw Platform::OperationCanceledException();
    }
    RequireReachable();
    const std::filesystem::path path = ObjectPath(objectUrl);
    std::error_code error;
    if (!std::filesystem::is_regular_file(path, error))
    {
        throw CloudStorageException(CloudStorageErrorCode::ObjectNotFound,
                                    "object " + objectUrl + " does not exist");
    }
    const auto size = static_cast<std::int64_t>(std::filesystem::file_size(path));
    // Checked before the buffer is allocated, so an oversized object costs no memory. A file of
    // exactly maxBytes is accepted.
    if (size > maxBytes)
    {
        throw CloudStorageException(CloudStorageErrorCode::ObjectTooLarge,
                                    "object " + objectUrl + " of " + std::to_string(size) +
                                        " bytes exceeds the limit of " + std::to_string(maxBytes));
    }
    std::vector<std::uint8_t> bytes(static_cast<std::size_t>(size));
    std::ifstream in(path, std::ios::binary);
    in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    // Covers a file that cannot be opened as well as one that became shorter after its size was
    // taken. An empty file passes with zero bytes read and gives an empty result.
    if (!in || in.gcount() != static_cast<std::streamsize>(bytes.size()))
    {
        throw CloudStorageException(CloudStorageErrorCode::Failed, "object " + objectUrl + " cannot be read");
    }
    co_return bytes;
}

Platform::Task<void> LocalFolderCloudStorage::PutFile(std::string objectUrl, std::filesystem::path localFile)
{
    // Has to come before create_directories, which would otherwise create a missing storage folder
    // and hide that the store is unreachable.
    RequireReachable();
    const std::filesystem::path path = ObjectPath(objectUrl);
    std::filesystem::create_directories(path.parent_path());
    AtomicFile::Copy(localFile, path);
    co_return;
}

Platform::Task<void> LocalFolderCloudStorage::Delete(std::string objectUrl)
{
    RequireReachable();
    const std::filesystem::path path = ObjectPath(objectUrl);
    std::error_code error;
    if (!std::filesystem::is_regular_file(path, error))
    {
        throw CloudStorageException(CloudStorageErrorCode::ObjectNotFound,
                                    "object " + objectUrl + " does not exist");
    }
    // Removes only the file; parent folders created by PutFile stay, even when empty. If the file
    // vanished after the check above, remove returns false without throwing and the call still
    // succeeds.
    std::filesystem::remove(path);
    co_return;
}

} // namespace Vantrel::Engine::UserLevelEditor
