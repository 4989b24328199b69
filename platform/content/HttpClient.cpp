/*
 * Performs one blocking HTTP transfer with libcurl and reports the outcome as a value. Get and
 * GetToMemory build on Send, which makes a fresh easy handle per call, so no option carries over
 * from one call to the next. During curl_easy_perform libcurl calls OnHeader, OnWrite, OnRead and
 * OnProgress, which share one Transfer on Send's stack and record there why they stopped it. Send
 * then turns those flags, the curl code and the HTTP status into the result.
 */
#include "platform/content/HttpClient.h"

#include "platform/engine/StringOps.h"

#include <curl/curl.h>

#include <algorithm>
#include <cctype>
#include <fstream>
#include <memory>
#include <mutex>

namespace Vantrel::Platform::Content
{
namespace
{

void GlobalInit()
{
    // Transfers may start on several threads at once; call_once makes the others wait until the
    // first has finished the global setup.
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

// The pointers borrow Send's arguments and locals, so they hold only while Send runs. The flags
// keep apart causes that libcurl would report with the same code.
struct Transfer
{
    const HttpClient::Sink* sink = nullptr;
    const HttpClient::Progress* progress = nullptr;
    std::ifstream* upload = nullptr;
    std::map<std::string, std::string>* headers = nullptr;
    std::int64_t maxBytes = -1;
    std::int64_t received = 0;
    bool aborted = false;
    bool tooLarge = false;
    bool sinkFailed = false;
    bool uploadFailed = false;
};

std::size_t OnWrite(char* data, std::size_t size, std::size_t count, void* user)
{
    auto& transfer = *static_cast<Transfer*>(user);
    const std::size_t bytes = size * count;
    // Tested before the sink sees the chunk: with maxBytes 100 and 90 received, 10 more bytes
    // pass, while a chunk of 20 is refused whole. A negative maxBytes means no limit.
    if (transfer.maxBytes >= 0 && transfer.received + static_cast<std::int64_t>(bytes) > transfer.maxBytes)
    {
        transfer.tooLarge = true;
        return 0;
    }
    // An empty sink discards the bytes, which still count as received. A return value other than
    // the chunk's size makes libcurl end the transfer with a write error.
    if (transfer.sink != nullptr && *transfer.sink && !(*transfer.sink)(data, bytes))
    {
        transfer.sinkFailed = true;
        return 0;
    }
    transfer.received += static_cast<std::int64_t>(bytes);
    return bytes;
}

std::size_t OnHeader(char* data, std::size_t size, std::size_t count, void* user)
{
    auto& transfer = *static_cast<Transfer*>(user);
    const std::string_view line(data, size * count);
    if (line.rfind("HTTP/", 0) == 0)
    {
        // A new answer (after a redirect or a 100 Continue): only the last one's headers count.
        transfer.headers->clear();
        return size * count;
    }
    // Splits at the first colon, so a value may contain colons itself. Lines without one, such as
    // the blank line ending the headers, are skipped; a repeated name keeps its last value.
    const auto colon = line.find(':');
    if (colon != std::string_view::npos && colon > 0)
    {
        (*transfer.headers)[StringOps::Lower(line.substr(0, colon))] =
            std::string(StringOps::Trim(line.substr(colon + 1)));
    }
    return size * count;
}

std::size_t OnRead(char* buffer, std::size_t size, std::size_t count, void* user)
{
    auto& transfer = *static_cast<Transfer*>(user);
    transfer.upload->read(buffer, static_cast<std::streamsize>(size * count));
    // Reaching the end of the file sets eof and fail but not bad, so the last short block is still
    // sent; the next call then returns 0, which tells libcurl the upload is complete.
    if (transfer.upload->bad())
    {
        transfer.uploadFailed = true;
        return CURL_READFUNC_ABORT;
    }
    return static_cast<std::size_t>(transfer.upload->gcount());
}

// Gets the download counts only, as the two upload counts are ignored. A nonzero return makes
// libcurl abort the transfer.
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
struct ListDeleter
{
    void operator()(curl_slist* list) const { curl_slist_free_all(list); }
};

// True for failures to reach the server or to get a whole answer from it, timeouts included; an
// HTTP error status is not among them.
bool IsUnreachable(CURLcode code)
{
    return code == CURLE_COULDNT_CONNECT || code == CURLE_COULDNT_RESOLVE_HOST ||
           code == CURLE_COULDNT_RESOLVE_PROXY || code == CURLE_RECV_ERROR || code == CURLE_SEND_ERROR ||
           code == CURLE_GOT_NOTHING || code == CURLE_PARTIAL_FILE || code == CURLE_OPERATION_TIMEDOUT;
}

} // namespace

HttpTransferResult HttpClient::Send(const HttpRequest& request, const HttpTransferOptions& options,
                                    const Sink& sink, const Progress& progress)
{
    GlobalInit();
    HttpTransferResult result;
    const std::string& url = request.Url;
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
    transfer.headers = &result.Headers;
    transfer.maxBytes = options.MaxBytes;

    std::ifstream upload;
    std::uintmax_t uploadSize = 0;
    if (request.Method == HttpRequest::Verb::Put)
    {
        std::error_code error;
        // The error_code overload reports a missing file through error instead of throwing.
        uploadSize = std::filesystem::file_size(request.UploadFile, error);
        upload.open(request.UploadFile, std::ios::binary);
        if (error || !upload)
        {
            result.UploadFailed = true;
            result.Error = "file " + request.UploadFile.string() + " cannot be read for upload";
            return result;
        }
        transfer.upload = &upload;
    }

    std::unique_ptr<curl_slist, ListDeleter> headers;
    for (const std::string& header : request.Headers)
    {
        curl_slist* list = curl_slist_append(headers.get(), header.c_str());
        if (list == nullptr)
        {
            result.CurlCode = CURLE_OUT_OF_MEMORY;
            result.Error = "cannot build the request for " + url;
            return result;
        }
        // Appending to a non-empty list returns the same head, so ownership is given up first;
        // reset alone would free the list just extended. When the append fails, the old list is
        // still owned and gets freed.
        headers.release();
        headers.reset(list);
    }

    // Zero or less selects the default, since libcurl takes a timeout of 0 as no limit.
    const long totalMs = options.TotalTimeout.count() > 0
                             ? static_cast<long>(options.TotalTimeout.count())
                             : static_cast<long>(HttpTransferOptions::DefaultTotalTimeout.count());
    char errorText[CURL_ERROR_SIZE] = {};
    CURL* handle = easy.get();
    curl_easy_setopt(handle, CURLOPT_URL, url.c_str());
    curl_easy_setopt(handle, CURLOPT_PROTOCOLS_STR, "http,https");
    // Holds redirects to the same schemes, so an answer cannot lead to a file or another protocol.
    curl_easy_setopt(handle, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(handle, CURLOPT_FOLLOWLOCATION, options.MaxRedirects > 0 ? 1L : 0L);
    curl_easy_setopt(handle, CURLOPT_MAXREDIRS, options.MaxRedirects);
    // Keeps libcurl from using signals for timeouts, which does not work with several threads.
    curl_easy_setopt(handle, CURLOPT_NOSIGNAL, 1L);
    // A status of 400 or above fails the transfer, so the error page does not reach the sink as
    // content.
    curl_easy_setopt(handle, CURLOPT_FAILONERROR, 1L);
    curl_easy_setopt(handle, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(options.ConnectTimeout.count()));
    curl_easy_setopt(handle, CURLOPT_LOW_SPEED_LIMIT, options.LowSpeedLimitBytes);
    curl_easy_setopt(handle, CURLOPT_LOW_SPEED_TIME, options.LowSpeedTimeSeconds);
    curl_easy_setopt(handle, CURLOPT_TIMEOUT_MS, totalMs);
    if (options.MaxBytes >= 0)
    {
        // Refuses early when the server announces a larger size; OnWrite covers bodies whose
        // length is not announced.
        curl_easy_setopt(handle, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(options.MaxBytes));
    }
    curl_easy_setopt(handle, CURLOPT_WRITEFUNCTION, &OnWrite);
    curl_easy_setopt(handle, CURLOPT_WRITEDATA, &transfer);
    curl_easy_setopt(handle, CURLOPT_HEADERFUNCTION, &OnHeader);
    curl_easy_setopt(handle, CURLOPT_HEADERDATA, &transfer);
    // libcurl calls the progress function only with this set to 0.
    curl_easy_setopt(handle, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(handle, CURLOPT_XFERINFOFUNCTION, &OnProgress);
    curl_easy_setopt(handle, CURLOPT_XFERINFODATA, &transfer);
    curl_easy_setopt(handle, CURLOPT_ERRORBUFFER, errorText);
    switch (request.Method)
    {
    case HttpRequest::Verb::Get:
        break;
    case HttpRequest::Verb::Head:
        curl_easy_setopt(handle, CURLOPT_NOBODY, 1L);
        break;
    case HttpRequest::Verb::Put:
        curl_easy_setopt(handle, CURLOPT_UPLOAD, 1L);
        curl_easy_setopt(handle, CURLOPT_READFUNCTION, &OnRead);
        curl_easy_setopt(handle, CURLOPT_READDATA, &transfer);
        curl_easy_setopt(handle, CURLOPT_INFILESIZE_LARGE, static_cast<curl_off_t>(uploadSize));
        break;
    case HttpRequest::Verb::Delete:
        // Changes only the method word; the answer's body still goes to the sink.
        curl_easy_setopt(handle, CURLOPT_CUSTOMREQUEST, "DELETE");
        break;
    }
    if (headers)
    {
        curl_easy_setopt(handle, CURLOPT_HTTPHEADER, headers.get());
    }

    const CURLcode code = curl_easy_perform(handle);
    long status = 0;
    curl_easy_getinfo(handle, CURLINFO_RESPONSE_CODE, &status);
    curl_off_t length = -1;
    curl_easy_getinfo(handle, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &length);

    result.CurlCode = static_cast<int>(code);
    result.StatusCode = status;
    result.Bytes = transfer.received;
    result.ContentLength = static_cast<std::int64_t>(length);
    result.Aborted = transfer.aborted;
    result.TooLarge = transfer.tooLarge || code == CURLE_FILESIZE_EXCEEDED;
    result.UploadFailed = transfer.uploadFailed;
    result.TimedOut = code == CURLE_OPERATION_TIMEDOUT;
    result.Unreachable = !result.Aborted && IsUnreachable(code);
    const bool anySuccess =
        request.Method == HttpRequest::Verb::Put || request.Method == HttpRequest::Verb::Delete;
    // Get and Head accept 200 alone, so a 204 or 206 fails; Put and Delete accept any 2xx, such as
    // 201 or 204.
    if (code == CURLE_OK && (status == 200 || (anySuccess && status >= 200 && status < 300)))
    {
        result.Succeeded = true;
        return result;
    }
    // The recorded causes come first, because the curl code for them says only that a callback
    // stopped the transfer.
    if (result.Aborted)
    {
        result.Error = "the transfer of " + url + " was stopped";
    }
    else if (result.TooLarge)
    {
        result.Error = url + " is larger than " + std::to_string(options.MaxBytes) + " bytes";
    }
    else if (result.UploadFailed)
    {
        result.Error = "file " + request.UploadFile.string() + " cannot be read for upload";
    }
    else if (transfer.sinkFailed)
    {
        result.Error = "the body of " + url + " could not be stored";
    }
    else if (code == CURLE_OK || code == CURLE_HTTP_RETURNED_ERROR)
    {
        // CURLE_OK gets here when the transfer worked but the status was not accepted, as with a
        // 204 for a Get.
        result.Error = "HTTP " + std::to_string(status) + " from " + url;
    }
    else
    {
        // The error buffer has more detail but may stay empty, and then the code's general text is
        // used.
        result.Error =
            std::string(errorText[0] != '\0' ? errorText : curl_easy_strerror(code)) + " (" + url + ")";
    }
    return result;
}

HttpTransferResult HttpClient::Get(const std::string& url, const HttpTransferOptions& options,
                                   const Sink& sink, const Progress& progress)
{
    HttpRequest request;
    request.Url = url;
    return Send(request, options, sink, progress);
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
        // Drops the part received before a failure, so the caller never takes a truncated body for
        // a whole one.
        body.clear();
    }
    return result;
}

} // namespace Vantrel::Platform::Content
