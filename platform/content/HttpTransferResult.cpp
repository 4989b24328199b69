/*
 * Sorts a finished transfer into worth repeating or final, judging by the outcome flags first,
 * then the HTTP status, then the libcurl code.
 */
#include "platform/content/HttpTransferResult.h"

#include <curl/curl.h>

namespace Vantrel::Platform::Content
{

bool HttpTransferResult::IsRetryable() const
{
    if (Succeeded || Aborted || TooLarge || UploadFailed)
    {
        return false;
    }
    if (StatusCode >= 500 || StatusCode == 408 || StatusCode == 429)
    {
        return true;
    }
    // Decided before CurlCode is looked at, so a 404 is final even when libcurl also reports a
    // dropped connection.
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

} // namespace Vantrel::Platform::Content
