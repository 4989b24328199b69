/*
 * Implements the storage calls as single HTTP requests. Each method builds its request with
 * RequestUrl, which validates the object URL, and passes it to Exchange, which runs the transfer
 * and returns only on success; cancellation and every failed result leave it as exceptions. The
 * methods therefore handle just what is special to them, such as digests and sizes. The bucket URL
 * and options are set in the constructor and only read afterwards.
 */
#include "platform/services/HttpCloudStorage.h"

#include "platform/async/OperationCanceledException.h"
#include "platform/content/HttpClient.h"
#include "platform/serial/Md5.h"
#include "platform/services/CloudObjectUrl.h"
#include "platform/services/CloudStorageException.h"

#include <algorithm>

namespace Vantrel::Platform::Services
{
namespace
{

using Content::HttpClient;
using Content::HttpRequest;
using Content::HttpTransferOptions;
using Content::HttpTransferResult;

HttpTransferOptions TransferOptions(const HttpCloudStorageOptions& options, std::int64_t maxBytes)
{
    HttpTransferOptions transfer;
    transfer.ConnectTimeout = options.ConnectTimeout;
    transfer.TotalTimeout = options.RequestTimeout;
    // With no redirects allowed, a 3xx answer counts as a failure rather than leading the request
    // to another address.
    transfer.MaxRedirects = 0;
    transfer.MaxBytes = maxBytes;
    return transfer;
}

// Runs one request and turns a failed answer into the store's errors.
HttpTransferResult Exchange(HttpRequest request, const HttpCloudStorageOptions& options,
                            const std::string& objectUrl, std::int64_t maxBytes = -1,
                            std::vector<std::uint8_t>* body = nullptr,
                            const CancellationToken* token = nullptr)
{
    // Calls that expect no content pass a null body; received bytes are then dropped while the
    // sink still reports success.
    HttpClient::Sink sink = [body](const char* data, std::size_t size)
    {
        if (body != nullptr)
        {
            body->insert(body->end(), data, data + size);
        }
        return true;
    };
    HttpClient::Progress progress = [token](std::int64_t, std::int64_t)
    { return token == nullptr || !token->IsCancellationRequested(); };
    HttpTransferResult result = HttpClient::Send(request, TransferOptions(options, maxBytes), sink, progress);
    // Cancellation is tested before the result, so a transfer stopped by the token isn't reported
    // as a storage failure. A transfer that finished just as the token was cancelled is discarded
    // too.
    if (token != nullptr && token->IsCancellationRequested())
    {
        throw OperationCanceledException();
    }
    if (result.Succeeded)
    {
        return result;
    }
    // The specific causes come before the status code, because a transfer can fail for a reason
    // that the status doesn't show.
    if (result.TooLarge)
    {
        throw CloudStorageException(CloudStorageErrorCode::ObjectTooLarge,
                                    "object " + objectUrl + " exceeds the limit of " +
                                        std::to_string(maxBytes) + " bytes");
    }
    if (result.UploadFailed)
    {
        throw CloudStorageException(CloudStorageErrorCode::Failed,
                                    "the file for object " + objectUrl + " cannot be read");
    }
    if (result.Unreachable)
    {
        throw CloudStorageException(CloudStorageErrorCode::Unreachable,
                                    "the object store cannot be reached for " + objectUrl + ": " +
                                        result.Error);
    }
    if (result.StatusCode == 404)
    {
        throw CloudStorageException(CloudStorageErrorCode::ObjectNotFound,
                                    "object " + objectUrl + " does not exist");
    }
    if (result.StatusCode >= 300)
    {
        throw CloudStorageException(CloudStorageErrorCode::Failed, "the object store answered " +
                                                                       std::to_string(result.StatusCode) +
                                                                       " for " + objectUrl);
    }
    // Reached by failures with no flag set and a status below 300, where only the client's error
    // text explains what happened.
    throw CloudStorageException(CloudStorageErrorCode::Failed,
                                "the object store failed for " + objectUrl + ": " + result.Error);
}

} // namespace

// The URL is normalized in the initializer list, so the check below and all later prefix
// comparisons see it without trailing slashes.
HttpCloudStorage::HttpCloudStorage(std::string bucketUrl, HttpCloudStorageOptions options)
    : _bucketUrl(CloudObjectUrl::NormalizeBucketUrl(std::move(bucketUrl))), _options(options)
{
    const bool http = _bucketUrl.rfind("http://", 0) == 0 || _bucketUrl.rfind("https://", 0) == 0;
    // A "?" or "#" would turn the object path appended later into a query or fragment, and
    // whitespace has no place in a request URL.
    if (!http || _bucketUrl.find_first_of(" \t\r\n?#") != std::string::npos)
    {
        throw CloudStorageException(CloudStorageErrorCode::InvalidUrl,
                                    "bucket URL " + _bucketUrl + " is not an http or https URL");
    }
}

// Decoding and encoding again gives equivalent spellings one form: "%7euser" becomes "~user", and
// "%c3" becomes "%C3".
std::string HttpCloudStorage::RequestUrl(const std::string& objectUrl) const
{
    std::string url = _bucketUrl;
    for (const std::string& segment : CloudObjectUrl::Segments(_bucketUrl, objectUrl))
    {
        url += "/" + CloudObjectUrl::EncodeSegment(segment);
    }
    return url;
}

Task<CloudObjectMetadata> HttpCloudStorage::GetMetadata(std::string objectUrl)
{
    HttpRequest request;
    request.Method = HttpRequest::Verb::Head;
    request.Url = RequestUrl(objectUrl);
    const HttpTransferResult result = Exchange(std::move(request), _options, objectUrl);
    const auto md5 = result.Header("content-md5");
    // A negative length means the answer announced no size. Both values are required, since
    // metadata with either missing would mislead a caller comparing files.
    if (!md5 || result.ContentLength < 0)
    {
        throw CloudStorageException(CloudStorageErrorCode::Failed,
                                    "the object store sent no size or MD5 for " + objectUrl);
    }
    CloudObjectMetadata metadata;
    metadata.Md5Hash = *md5;
    metadata.Size = result.ContentLength;
    co_return metadata;
}

Task<std::vector<std::uint8_t>> HttpCloudStorage::GetBytes(std::string objectUrl, std::int64_t maxBytes,
                                                           CancellationToken token)
{
    // A call cancelled beforehand ends here, without contacting the store.
    if (token.IsCancellationRequested())
    {
        throw OperationCanceledException();
    }
    HttpRequest request;
    request.Url = RequestUrl(objectUrl);
    std::vector<std::uint8_t> body;
    // A negative limit is raised to 0, so it can't be taken for the -1 that Exchange uses by
    // default when a call sets no limit.
    const HttpTransferResult result =
        Exchange(std::move(request), _options, objectUrl, std::max<std::int64_t>(maxBytes, 0), &body, &token);
    const auto md5 = result.Header("content-md5");
    // The comparison is between Base64 texts and happens only if the store sent a digest; without
    // the header the bytes are returned unchecked.
    if (md5 && *md5 != Serial::Md5::Base64Of(body))
    {
        throw CloudStorageException(CloudStorageErrorCode::Failed,
                                    "object " + objectUrl + " arrived damaged: its MD5 does not match");
    }
    co_return body;
}

Task<void> HttpCloudStorage::PutFile(std::string objectUrl, std::filesystem::path localFile)
{
    HttpRequest request;
    request.Method = HttpRequest::Verb::Put;
    request.Url = RequestUrl(objectUrl);
    std::error_code error;
    // The overload with an error code returns false for a missing or inaccessible path instead of
    // throwing a filesystem error, so the caller gets the storage exception.
    if (!std::filesystem::is_regular_file(localFile, error))
    {
        throw CloudStorageException(CloudStorageErrorCode::Failed,
                                    "file " + localFile.string() + " cannot be read for upload");
    }
    // The digest is computed from the file before the upload reads it, so the file must keep its
    // content until the transfer ends. The path is moved into the request only afterwards, because
    // it is still needed here.
    request.Headers = {std::string(Md5Header) + ": " + Serial::Md5::Base64OfFile(localFile),
                       "Content-Type: application/octet-stream", "Expect:"};
    request.UploadFile = std::move(localFile);
    Exchange(std::move(request), _options, objectUrl);
    co_return;
}

Task<void> HttpCloudStorage::Delete(std::string objectUrl)
{
    HttpRequest request;
    request.Method = HttpRequest::Verb::Delete;
    request.Url = RequestUrl(objectUrl);
    // A 404 fails this task with ObjectNotFound as well, leaving it to the caller whether an
    // already missing object matters.
    Exchange(std::move(request), _options, objectUrl);
    co_return;
}

} // namespace Vantrel::Platform::Services
