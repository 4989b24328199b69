#include "platform/services/HttpCloudStorage.h"

#include "platform/async/OperationCanceledException.h"
#include "platform/serial/Md5.h"
#include "platform/services/CloudObjectUrl.h"
#include "platform/services/CloudStorageException.h"

#include <curl/curl.h>

#include <algorithm>
#include <cctype>
#include <fstream>
#include <memory>
#include <optional>

namespace Vantrel::Platform::Services
{
namespace
{

struct EasyDeleter
{
    void operator()(CURL* handle) const { curl_easy_cleanup(handle); }
};
struct ListDeleter
{
    void operator()(curl_slist* list) const { curl_slist_free_all(list); }
};
using EasyHandle = std::unique_ptr<CURL, EasyDeleter>;
using HeaderList = std::unique_ptr<curl_slist, ListDeleter>;

bool StartsWithNoCase(std::string_view text, std::string_view prefix)
{
    return text.size() >= prefix.size() &&
           std::equal(prefix.begin(), prefix.end(), text.begin(),
                      [](char expected, char actual)
                      { return std::tolower(static_cast<unsigned char>(actual)) == expected; });
}

std::string Trimmed(std::string_view text)
{
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t'))
        text.remove_prefix(1);
    while (!text.empty() &&
           (text.back() == ' ' || text.back() == '\t' || text.back() == '\r' || text.back() == '\n'))
        text.remove_suffix(1);
    return std::string(text);
}

// What one request brought back.
struct Exchange
{
    std::string objectUrl;
    std::int64_t maxBytes = -1; // no limit
    const CancellationToken* token = nullptr;
    std::vector<std::uint8_t> body;
    std::optional<std::string> md5;
    bool tooLarge = false;
    std::ifstream* upload = nullptr;
    bool uploadFailed = false;
};

std::size_t OnHeader(char* data, std::size_t size, std::size_t count, void* user)
{
    auto& exchange = *static_cast<Exchange*>(user);
    const std::string_view line(data, size * count);
    const std::string prefix = std::string("content-md5:");
    if (StartsWithNoCase(line, prefix))
    {
        exchange.md5 = Trimmed(line.substr(prefix.size()));
    }
    return size * count;
}

std::size_t OnBody(char* data, std::size_t size, std::size_t count, void* user)
{
    auto& exchange = *static_cast<Exchange*>(user);
    const std::size_t length = size * count;
    if (exchange.maxBytes >= 0 &&
        static_cast<std::int64_t>(exchange.body.size() + length) > exchange.maxBytes)
    {
        exchange.tooLarge = true;
        return 0; // aborts the transfer
    }
    exchange.body.insert(exchange.body.end(), data, data + length);
    return length;
}

std::size_t OnUpload(char* buffer, std::size_t size, std::size_t count, void* user)
{
    auto& exchange = *static_cast<Exchange*>(user);
    exchange.upload->read(buffer, static_cast<std::streamsize>(size * count));
    if (exchange.upload->bad())
    {
        exchange.uploadFailed = true;
        return CURL_READFUNC_ABORT;
    }
    return static_cast<std::size_t>(exchange.upload->gcount());
}

int OnProgress(void* user, curl_off_t, curl_off_t, curl_off_t, curl_off_t)
{
    const auto& exchange = *static_cast<Exchange*>(user);
    return exchange.token && exchange.token->IsCancellationRequested() ? 1 : 0;
}

class Request
{
public:
    Request(const std::string& url, const HttpCloudStorageOptions& options, Exchange& exchange)
        : _handle(curl_easy_init()), _exchange(exchange)
    {
        if (!_handle)
        {
            throw CloudStorageException(CloudStorageErrorCode::Failed, "cannot start an HTTP request");
        }
        CURL* h = _handle.get();
        curl_easy_setopt(h, CURLOPT_URL, url.c_str());
        curl_easy_setopt(h, CURLOPT_PROTOCOLS_STR, "http,https");
        curl_easy_setopt(h, CURLOPT_FOLLOWLOCATION, 0L);
        curl_easy_setopt(h, CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(h, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(options.ConnectTimeout.count()));
        curl_easy_setopt(h, CURLOPT_TIMEOUT_MS, static_cast<long>(options.RequestTimeout.count()));
        curl_easy_setopt(h, CURLOPT_HEADERFUNCTION, &OnHeader);
        curl_easy_setopt(h, CURLOPT_HEADERDATA, &_exchange);
        curl_easy_setopt(h, CURLOPT_WRITEFUNCTION, &OnBody);
        curl_easy_setopt(h, CURLOPT_WRITEDATA, &_exchange);
        curl_easy_setopt(h, CURLOPT_XFERINFOFUNCTION, &OnProgress);
        curl_easy_setopt(h, CURLOPT_XFERINFODATA, &_exchange);
        curl_easy_setopt(h, CURLOPT_NOPROGRESS, 0L);
    }

    CURL* Handle() const { return _handle.get(); }

    void AddHeader(const std::string& header)
    {
        curl_slist* list = curl_slist_append(_headers.get(), header.c_str());
        if (!list)
        {
            throw CloudStorageException(CloudStorageErrorCode::Failed, "cannot build an HTTP request");
        }
        _headers.release();
        _headers.reset(list);
    }

    // Runs the request and returns its HTTP status; transport failures throw.
    long Perform()
    {
        if (_headers)
        {
            curl_easy_setopt(_handle.get(), CURLOPT_HTTPHEADER, _headers.get());
        }
        const CURLcode result = curl_easy_perform(_handle.get());
        if (_exchange.token && _exchange.token->IsCancellationRequested())
        {
            throw OperationCanceledException();
        }
        if (_exchange.tooLarge || result == CURLE_FILESIZE_EXCEEDED)
        {
            throw CloudStorageException(CloudStorageErrorCode::ObjectTooLarge,
                                        "object " + _exchange.objectUrl + " exceeds the limit of " +
                                            std::to_string(_exchange.maxBytes) + " bytes");
        }
        if (_exchange.uploadFailed)
        {
            throw CloudStorageException(CloudStorageErrorCode::Failed,
                                        "the file for object " + _exchange.objectUrl + " cannot be read");
        }
        if (result != CURLE_OK)
        {
            const bool unreachable =
                result == CURLE_COULDNT_CONNECT || result == CURLE_COULDNT_RESOLVE_HOST ||
                result == CURLE_COULDNT_RESOLVE_PROXY || result == CURLE_OPERATION_TIMEDOUT ||
                result == CURLE_RECV_ERROR || result == CURLE_SEND_ERROR || result == CURLE_GOT_NOTHING;
            throw CloudStorageException(unreachable ? CloudStorageErrorCode::Unreachable
                                                    : CloudStorageErrorCode::Failed,
                                        "the object store cannot be reached for " + _exchange.objectUrl +
                                            ": " + curl_easy_strerror(result));
        }
        long status = 0;
        curl_easy_getinfo(_handle.get(), CURLINFO_RESPONSE_CODE, &status);
        if (status == 404)
        {
            throw CloudStorageException(CloudStorageErrorCode::ObjectNotFound,
                                        "object " + _exchange.objectUrl + " does not exist");
        }
        if (status < 200 || status >= 300)
        {
            throw CloudStorageException(CloudStorageErrorCode::Failed, "the object store answered " +
                                                                           std::to_string(status) + " for " +
                                                                           _exchange.objectUrl);
        }
        return status;
    }

private:
    EasyHandle _handle;
    HeaderList _headers;
    Exchange& _exchange;
};

} // namespace

HttpCloudStorage::HttpCloudStorage(std::string bucketUrl, HttpCloudStorageOptions options)
    : _bucketUrl(CloudObjectUrl::NormalizeBucketUrl(std::move(bucketUrl))), _options(options)
{
    const bool http = _bucketUrl.rfind("http://", 0) == 0 || _bucketUrl.rfind("https://", 0) == 0;
    if (!http || _bucketUrl.find_first_of(" \t\r\n?#") != std::string::npos)
    {
        throw CloudStorageException(CloudStorageErrorCode::InvalidUrl,
                                    "bucket URL " + _bucketUrl + " is not an http or https URL");
    }
}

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
    Exchange exchange;
    exchange.objectUrl = objectUrl;
    Request request(RequestUrl(objectUrl), _options, exchange);
    curl_easy_setopt(request.Handle(), CURLOPT_NOBODY, 1L);
    request.Perform();
    curl_off_t length = -1;
    curl_easy_getinfo(request.Handle(), CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &length);
    if (!exchange.md5 || length < 0)
    {
        throw CloudStorageException(CloudStorageErrorCode::Failed,
                                    "the object store sent no size or MD5 for " + objectUrl);
    }
    CloudObjectMetadata metadata;
    metadata.Md5Hash = *exchange.md5;
    metadata.Size = static_cast<std::int64_t>(length);
    co_return metadata;
}

Task<std::vector<std::uint8_t>> HttpCloudStorage::GetBytes(std::string objectUrl, std::int64_t maxBytes,
                                                           CancellationToken token)
{
    if (token.IsCancellationRequested())
    {
        throw OperationCanceledException();
    }
    Exchange exchange;
    exchange.objectUrl = objectUrl;
    exchange.maxBytes = std::max<std::int64_t>(maxBytes, 0);
    exchange.token = &token;
    Request request(RequestUrl(objectUrl), _options, exchange);
    curl_easy_setopt(request.Handle(), CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(exchange.maxBytes));
    request.Perform();
    if (exchange.md5 && *exchange.md5 != Serial::Md5::Base64Of(exchange.body))
    {
        throw CloudStorageException(CloudStorageErrorCode::Failed,
                                    "object " + objectUrl + " arrived damaged: its MD5 does not match");
    }
    co_return std::move(exchange.body);
}

Task<void> HttpCloudStorage::PutFile(std::string objectUrl, std::filesystem::path localFile)
{
    const std::string url = RequestUrl(objectUrl);
    std::error_code error;
    const auto size = std::filesystem::file_size(localFile, error);
    std::ifstream in(localFile, std::ios::binary);
    if (error || !in)
    {
        throw CloudStorageException(CloudStorageErrorCode::Failed,
                                    "file " + localFile.string() + " cannot be read for upload");
    }
    const std::string md5 = Serial::Md5::Base64OfFile(localFile);
    Exchange exchange;
    exchange.objectUrl = objectUrl;
    exchange.upload = &in;
    Request request(url, _options, exchange);
    curl_easy_setopt(request.Handle(), CURLOPT_UPLOAD, 1L);
    curl_easy_setopt(request.Handle(), CURLOPT_READFUNCTION, &OnUpload);
    curl_easy_setopt(request.Handle(), CURLOPT_READDATA, &exchange);
    curl_easy_setopt(request.Handle(), CURLOPT_INFILESIZE_LARGE, static_cast<curl_off_t>(size));
    request.AddHeader(std::string(Md5Header) + ": " + md5);
    request.AddHeader("Content-Type: application/octet-stream");
    request.AddHeader("Expect:");
    request.Perform();
    co_return;
}

Task<void> HttpCloudStorage::Delete(std::string objectUrl)
{
    Exchange exchange;
    exchange.objectUrl = objectUrl;
    Request request(RequestUrl(objectUrl), _options, exchange);
    curl_easy_setopt(request.Handle(), CURLOPT_CUSTOMREQUEST, "DELETE");
    request.Perform();
    co_return;
}

} // namespace Vantrel::Platform::Services
