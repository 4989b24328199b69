#include "platform/content/HttpClient.h"

#include <curl/curl.h>

#include <memory>
#include <mutex>

namespace Vantrel::Platform::Content
{
namespace
{

void GlobalInit()
{
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

struct Transfer
{
    const HttpClient::Sink* sink = nullptr;
    const HttpClient::Progress* progress = nullptr;
    std::int64_t maxBytes = -1;
    std::int64_t received = 0;
    bool aborted = false;
    bool tooLarge = false;
    bool sinkFailed = false;
};

std::size_t OnWrite(char* data, std::size_t size, std::size_t count, void* user)
{
    auto& transfer = *static_cast<Transfer*>(user);
    const std::size_t bytes = size * count;
    if (transfer.maxBytes >= 0 && transfer.received + static_cast<std::int64_t>(bytes) > transfer.maxBytes)
    {
        transfer.tooLarge = true;
        return 0;
    }
    if (transfer.sink != nullptr && *transfer.sink && !(*transfer.sink)(data, bytes))
    {
        transfer.sinkFailed = true;
        return 0;
    }
    transfer.received += static_cast<std::int64_t>(bytes);
    return bytes;
}

int OnProgress(void* user, curl_off_t total, curl_off_t now, curl_off_t, curl_off_t)
{
    auto& transfer = *static_cast<Transfer*>(user);
    if (transfer.progress != nullptr && *transfer.progress &&
        !(*transfer.progress)(static_cast<std::int64_t>(now), static_cast<std::int64_t>(total)))
    {
        transfer.aborted = true;
        return 1;
    }
    return 0;
}

struct EasyDeleter
{
    void operator()(CURL* easy) const { curl_easy_cleanup(easy); }
};

} // namespace

bool HttpTransferResult::IsRetryable() const
{
    if (Succeeded || Aborted || TooLarge)
    {
        return false;
    }
    if (StatusCode >= 500 || StatusCode == 408 || StatusCode == 429)
    {
        return true;
    }
    if (StatusCode >= 400)
    {
        return false;
    }
    switch (static_cast<CURLcode>(CurlCode))
    {
    case CURLE_COULDNT_CONNECT:
    case CURLE_COULDNT_RESOLVE_HOST:
    case CURLE_OPERATION_TIMEDOUT:
    case CURLE_PARTIAL_FILE:
    case CURLE_RECV_ERROR:
    case CURLE_SEND_ERROR:
    case CURLE_GOT_NOTHING:
    case CURLE_HTTP2:
    case CURLE_HTTP2_STREAM:
    case CURLE_SSL_CONNECT_ERROR:
        return true;
    default:
        return false;
    }
}

HttpTransferResult HttpClient::Get(const std::string& url, const HttpTransferOptions& options,
                                   const Sink& sink, const Progress& progress)
{
    GlobalInit();
    HttpTransferResult result;
    std::unique_ptr<CURL, EasyDeleter> easy(curl_easy_init());
    if (!easy)
    {
        result.CurlCode = CURLE_FAILED_INIT;
        result.Error = "cannot start a transfer";
        return result;
    }
    Transfer transfer;
    transfer.sink = &sink;
    transfer.progress = &progress;
    transfer.maxBytes = options.MaxBytes;

    char errorText[CURL_ERROR_SIZE] = {};
    CURL* handle = easy.get();
    curl_easy_setopt(handle, CURLOPT_URL, url.c_str());
    curl_easy_setopt(handle, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(handle, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(handle, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(handle, CURLOPT_MAXREDIRS, 5L);
    curl_easy_setopt(handle, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(handle, CURLOPT_FAILONERROR, 1L);
    curl_easy_setopt(handle, CURLOPT_CONNECTTIMEOUT, options.ConnectTimeoutSeconds);
    curl_easy_setopt(handle, CURLOPT_LOW_SPEED_LIMIT, options.LowSpeedLimitBytes);
    curl_easy_setopt(handle, CURLOPT_LOW_SPEED_TIME, options.LowSpeedTimeSeconds);
    curl_easy_setopt(handle, CURLOPT_TIMEOUT, options.TotalTimeoutSeconds);
    if (options.MaxBytes >= 0)
    {
        curl_easy_setopt(handle, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(options.MaxBytes));
    }
    curl_easy_setopt(handle, CURLOPT_WRITEFUNCTION, &OnWrite);
    curl_easy_setopt(handle, CURLOPT_WRITEDATA, &transfer);
    curl_easy_setopt(handle, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(handle, CURLOPT_XFERINFOFUNCTION, &OnProgress);
    curl_easy_setopt(handle, CURLOPT_XFERINFODATA, &transfer);
    curl_easy_setopt(handle, CURLOPT_ERRORBUFFER, errorText);

    const CURLcode code = curl_easy_perform(handle);
    long status = 0;
    curl_easy_getinfo(handle, CURLINFO_RESPONSE_CODE, &status);

    result.CurlCode = static_cast<int>(code);
    result.StatusCode = status;
    result.Bytes = transfer.received;
    result.Aborted = transfer.aborted;
    result.TooLarge = transfer.tooLarge || code == CURLE_FILESIZE_EXCEEDED;
    if (code == CURLE_OK && status == 200)
    {
        result.Succeeded = true;
        return result;
    }
    if (result.Aborted)
    {
        result.Error = "the transfer of " + url + " was stopped";
    }
    else if (result.TooLarge)
    {
        result.Error = url + " is larger than " + std::to_string(options.MaxBytes) + " bytes";
    }
    else if (transfer.sinkFailed)
    {
        result.Error = "the body of " + url + " could not be stored";
    }
    else if (code == CURLE_OK || code == CURLE_HTTP_RETURNED_ERROR)
    {
        result.Error = "HTTP " + std::to_string(status) + " from " + url;
    }
    else
    {
        result.Error =
            std::string(errorText[0] != '\0' ? errorText : curl_easy_strerror(code)) + " (" + url + ")";
    }
    return result;
}

HttpTransferResult HttpClient::GetToMemory(const std::string& url, const HttpTransferOptions& options,
                                           std::vector<std::uint8_t>& body, const Progress& progress)
{
    body.clear();
    Sink sink = [&body](const char* data, std::size_t size)
    {
        body.insert(body.end(), reinterpret_cast<const std::uint8_t*>(data),
                    reinterpret_cast<const std::uint8_t*>(data) + size);
        return true;
    };
    HttpTransferResult result = Get(url, options, sink, progress);
    if (!result.Succeeded)
    {
        body.clear();
    }
    return result;
}

} // namespace Vantrel::Platform::Content
