// The one HTTP transfer: every transfer ends within its total time limit, also against a server that keeps
// sending a byte now and then; the answers and failures the content system and the cloud store read.

#include "ContentTestServer.h"
#include "platform/content/HttpClient.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

namespace
{

using namespace Vantrel::Platform::Content;
using Vantrel::Platform::Content::Testing::ContentTestServer;

// The total limit is shorter than the connect limit, so it bounds a whole transfer to 700 ms,
// connecting included.
HttpTransferOptions ShortLimits()
{
    HttpTransferOptions options;
    options.ConnectTimeout = std::chrono::seconds(5);
    options.TotalTimeout = std::chrono::milliseconds(700);
    return options;
}

TEST(HttpClient, AServerTricklingBytesEndsInATimeOut)
{
    ContentTestServer server;
    server.Put("/slow.bin", std::string(100000, 'x'));
    server.SetBehaviour("/slow.bin", ContentTestServer::Behaviour::Trickle);

    // 20 bytes a second passes the low-speed check of 1 byte a second: only the total limit ends it.
    std::vector<std::uint8_t> body;
    const HttpTransferResult result = HttpClient::GetToMemory(server.Url("/slow.bin"), ShortLimits(), body);
    EXPECT_FALSE(result.Succeeded);
    EXPECT_TRUE(result.TimedOut) << result.Error;
    EXPECT_TRUE(result.IsRetryable());
    // In 700 ms at 20 bytes a second about 14 bytes arrive, which is more than none and far from
    // the whole file.
    EXPECT_GT(result.Bytes, 0);
    EXPECT_LT(result.Bytes, 100000);
    // The bytes that did arrive are counted in the result but not handed over, so a caller cannot
    // take a part for the whole.
    EXPECT_TRUE(body.empty());
    EXPECT_FALSE(result.Error.empty());
}

TEST(HttpClient, AnAnswerCarriesItsBodyHeadersAndLength)
{
    ContentTestServer server;
    server.Put("/a.bin", "abc");
    std::vector<std::uint8_t> body;
    const HttpTransferResult result = HttpClient::GetToMemory(server.Url("/a.bin"), ShortLimits(), body);
    // Stops the test on a failed transfer, whose body and headers would say nothing.
    ASSERT_TRUE(result.Succeeded) << result.Error;
    EXPECT_EQ(std::string(body.begin(), body.end()), "abc");
    EXPECT_EQ(result.ContentLength, 3);
    EXPECT_EQ(result.Header("content-type"), "application/octet-stream");
}

TEST(HttpClient, FailuresSayWhatHappened)
{
    ContentTestServer server;
    server.Put("/big.bin", std::string(5000, 'b'));
    server.Put("/gone.bin", "");
    server.SetBehaviour("/gone.bin", ContentTestServer::Behaviour::Status, 404);
    server.Put("/broken.bin", "");
    server.SetBehaviour("/broken.bin", ContentTestServer::Behaviour::Status, 503);

    HttpTransferOptions small = ShortLimits();
    // The file has 5000 bytes against a limit of 100. Asking again would meet the same size, hence
    // no retry.
    small.MaxBytes = 100;
    std::vector<std::uint8_t> body;
    const auto tooLarge = HttpClient::GetToMemory(server.Url("/big.bin"), small, body);
    EXPECT_TRUE(tooLarge.TooLarge);
    EXPECT_FALSE(tooLarge.IsRetryable());

    const auto missing = HttpClient::GetToMemory(server.Url("/gone.bin"), ShortLimits(), body);
    EXPECT_EQ(missing.StatusCode, 404);
    // A missing file will still be missing at the next attempt, while a 503 reports a state of the
    // server that may pass. The two status codes therefore differ in whether a retry is
    // worthwhile.
    EXPECT_FALSE(missing.IsRetryable());
    const auto serverError = HttpClient::GetToMemory(server.Url("/broken.bin"), ShortLimits(), body);
    EXPECT_EQ(serverError.StatusCode, 503);
    EXPECT_TRUE(serverError.IsRetryable());

    // The progress callback ends the transfer by returning false. That is reported as aborted and
    // not as unreachable, so a deliberate stop is not mistaken for a lost connection.
    const auto stopped = HttpClient::GetToMemory(server.Url("/big.bin"), ShortLimits(), body,
                                                 [](std::int64_t, std::int64_t) { return false; });
    EXPECT_TRUE(stopped.Aborted);
    EXPECT_FALSE(stopped.Unreachable);

    HttpRequest upload;
    upload.Method = HttpRequest::Verb::Put;
    upload.Url = server.Url("/a.bin");
    // Only the name is made up here and no file is created, so there is nothing to read for the
    // upload.
    upload.UploadFile = std::filesystem::temp_directory_path() /
                        ("vantrel-missing-" + std::to_string(std::random_device()()));
    const auto unreadable = HttpClient::Send(upload, ShortLimits());
    EXPECT_TRUE(unreadable.UploadFailed);
    // The unreadable file is noticed before any request reaches the server.
    EXPECT_EQ(server.Requests("/a.bin"), 0);

    std::string url;
    {
        // This server lives only inside the block. Its port was in use a moment ago and has no
        // listener afterwards, so the connection below finds nobody to answer.
        ContentTestServer closed;
        url = "http://127.0.0.1:" + std::to_string(closed.Port()) + "/x";
    }
    const auto unreachable = HttpClient::GetToMemory(url, ShortLimits(), body);
    EXPECT_TRUE(unreachable.Unreachable) << unreachable.Error;
}

} // namespace
