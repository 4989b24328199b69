/*
 * Runs the cloud storage backends against a temporary folder and an HTTP store on the loopback
 * address. The contract tests run once per backend through the common interface, so folder and
 * HTTP storage must agree on results and error codes. The tests after them cover what only HTTP
 * has, such as encoding, checksums and timeouts, then URL handling and the factory's choice of
 * backend. Calls return tasks that are expected to be complete already; Finish unwraps them, and
 * FailureOf turns a thrown storage exception into its code.
 */
#include "CloudStoreTestServer.h"

#include "platform/async/CancellationTokenSource.h"
#include "platform/async/OperationCanceledException.h"
#include "platform/serial/Md5.h"
#include "platform/services/CloudObjectUrl.h"
#include "platform/services/CloudStorageException.h"
#include "platform/services/CloudStorageFactory.h"
#include "platform/services/HttpCloudStorage.h"
#include "platform/services/LocalFolderCloudStorage.h"

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <random>

namespace Vantrel::Platform::Services
{
namespace
{

namespace fs = std::filesystem;
using Testing::CloudStoreTestServer;

// Passes on exactly what GetResult returns, reference or value, and lets the exception of a failed
// task through, which is what FailureOf relies on. Tests call it twice on one task, so reading a
// result must not use it up.
template <class T> decltype(auto) Finish(Task<T>& task)
{
    EXPECT_TRUE(task.IsCompleted());
    return task.GetResult();
}

// Other exception types are not caught and fail the test by themselves. If nothing is thrown, the
// recorded failure is what counts: the returned Failed could otherwise pass as the expected code.
CloudStorageErrorCode FailureOf(const std::function<void()>& call)
{
    try
    {
        call();
    }
    catch (const CloudStorageException& e)
    {
        EXPECT_FALSE(std::string(e.what()).empty());
        return e.Code();
    }
    ADD_FAILURE() << "no CloudStorageException";
    return CloudStorageErrorCode::Failed;
}

// Gives the checksum in base64, the form that GetMetadata reports and the Content-MD5 header
// carries.
std::string Md5Of(const std::string& text)
{
    return Serial::Md5::Base64Of(
        std::span<const std::uint8_t>(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()));
}

std::string Text(const std::vector<std::uint8_t>& bytes)
{
    return std::string(bytes.begin(), bytes.end());
}

// A fresh temporary folder, removed afterwards.
class TemporaryFolder
{
public:
    TemporaryFolder()
    {
        std::random_device random;
        _path = fs::temp_directory_path() /
                ("vantrel-cloud-" + std::to_string(random()) + std::to_string(random()));
        fs::create_directories(_path);
    }
    ~TemporaryFolder()
    {
        // The overload with an error code keeps remove_all from throwing out of the destructor.
        std::error_code ignored;
        fs::remove_all(_path, ignored);
    }
    const fs::path& Path() const { return _path; }
    fs::path Write(const std::string& name, const std::string& text) const
    {
        // Binary mode keeps the bytes as given. The stream is a temporary that closes at the end
        // of this statement, so the content is in the file before the path is returned.
        std::ofstream(_path / name, std::ios::binary) << text;
        return _path / name;
    }

private:
    fs::path _path;
};

// Both backends behave the same through the interface.
struct Backend
{
    // Becomes the suffix of the test's name, so it may hold only letters, digits and underscores.
    const char* name;
    // Builds the storage and also fills in the bucket URL through the last parameter; each backend
    // uses the server or the folder and ignores the other.
    std::function<std::unique_ptr<ICloudStorage>(CloudStoreTestServer&, const fs::path&, std::string&)> make;
};

class CloudStorageContract : public ::testing::TestWithParam<Backend>
{
protected:
    // The bucket URL is empty until make has set it, so Object gives usable URLs only after this.
    void SetUp() override { storage = GetParam().make(server, folder.Path() / "store", bucketUrl); }

    std::string Object(const std::string& path) const { return bucketUrl + "/" + path; }

    CloudStoreTestServer server;
    TemporaryFolder folder;
    std::string bucketUrl;
    // Declared last so that it is destroyed first, while the server and folder it works on still
    // exist.
    std::unique_ptr<ICloudStorage> storage;
};

TEST_P(CloudStorageContract, PutThenReadMetadataAndBytesThenDelete)
{
    // The explicit length keeps the embedded null, 5 + 1 + 5 = 11 bytes; without it the string
    // would end after "level".
    const std::string content = std::string("level\0bytes", 11);
    const fs::path source = folder.Write("source.km", content);
    const std::string url = Object("custom-maps/uploads/abc/Hill%20Top.km");

    auto put = storage->PutFile(url, source);
    Finish(put);

    auto metadata = storage->GetMetadata(url);
    EXPECT_EQ(Finish(metadata).Md5Hash, Md5Of(content));
    EXPECT_EQ(Finish(metadata).Size, 11);

    // The limit is inclusive: 11 bytes pass a limit of 11, and a limit of 10 is refused below
    // instead of returning a shortened object.
    auto bytes = storage->GetBytes(url, 11, {});
    EXPECT_EQ(Text(Finish(bytes)), content);

    auto tooSmall = storage->GetBytes(url, 10, {});
    EXPECT_EQ(FailureOf([&] { Finish(tooSmall); }), CloudStorageErrorCode::ObjectTooLarge);

    auto removed = storage->Delete(url);
    Finish(removed);
    auto gone = storage->GetMetadata(url);
    EXPECT_EQ(FailureOf([&] { Finish(gone); }), CloudStorageErrorCode::ObjectNotFound);
}

TEST_P(CloudStorageContract, MissingObjectsAreNotFound)
{
    const std::string url = Object("nothing/here.km");
    auto metadata = storage->GetMetadata(url);
    EXPECT_EQ(FailureOf([&] { Finish(metadata); }), CloudStorageErrorCode::ObjectNotFound);
    auto bytes = storage->GetBytes(url, 100, {});
    EXPECT_EQ(FailureOf([&] { Finish(bytes); }), CloudStorageErrorCode::ObjectNotFound);
    // Deleting what is not there is an error, not a quiet success.
    auto removed = storage->Delete(url);
    EXPECT_EQ(FailureOf([&] { Finish(removed); }), CloudStorageErrorCode::ObjectNotFound);
}

TEST_P(CloudStorageContract, UnsafeObjectUrlsAreRefused)
{
    const fs::path source = folder.Write("source.km", "x");
    // In order: a parent step, the same step percent-encoded, an encoded slash that would decode
    // into a separator, a null character, an empty segment in the middle and at the end, a
    // malformed escape, and a URL outside the bucket. The encoded cases show that the check must
    // look at decoded segments.
    for (const std::string& url : std::vector<std::string>{
             Object("a/../b"), Object("%2E%2E/b"), Object("a%2Fb"), Object("a/%00"), Object("a//b"),
             Object("a/"), Object("a%zz"), std::string("http://elsewhere/x")})
    {
        auto put = storage->PutFile(url, source);
        EXPECT_EQ(FailureOf([&] { Finish(put); }), CloudStorageErrorCode::InvalidUrl) << url;
    }
}

TEST_P(CloudStorageContract, ReplacingAnObjectKeepsTheNewBytes)
{
    const std::string url = Object("m.km");
    auto first = storage->PutFile(url, folder.Write("a", "first"));
    Finish(first);
    // The two bodies differ in length, 5 and 7 bytes, so a size left over from the first would
    // show in the read.
    auto second = storage->PutFile(url, folder.Write("b", "second!"));
    Finish(second);
    auto bytes = storage->GetBytes(url, 1000, {});
    EXPECT_EQ(Text(Finish(bytes)), "second!");
}

TEST_P(CloudStorageContract, ACanceledReadStopsWithCancellation)
{
    CancellationTokenSource source;
    // Canceled before the read starts, and the object was never stored: cancellation has to win
    // over ObjectNotFound. It is also a different exception type, which FailureOf would not catch.
    source.Cancel();
    auto bytes = storage->GetBytes(Object("m.km"), 10, source.Token());
    EXPECT_THROW(Finish(bytes), OperationCanceledException);
}

INSTANTIATE_TEST_SUITE_P(
    Backends, CloudStorageContract,
    ::testing::Values(Backend{"LocalFolder",
                              [](CloudStoreTestServer&, const fs::path& folder, std::string& bucketUrl)
                              {
                                  // The fixture only names the "store" folder, so it is created
                                  // here before the storage gets it.
                                  fs::create_directories(folder);
                                  bucketUrl = "local://levels";
                                  return std::unique_ptr<ICloudStorage>(
                                      std::make_unique<LocalFolderCloudStorage>(folder, bucketUrl));
                              }},
                      Backend{"Http",
                              [](CloudStoreTestServer& server, const fs::path&, std::string& bucketUrl)
                              {
                                  bucketUrl = server.BucketUrl("levels");
                                  // The bucket is passed with a trailing slash while object URLs
                                  // are built without one, so both spellings must name the same
                                  // bucket.
                                  return std::unique_ptr<ICloudStorage>(
                                      std::make_unique<HttpCloudStorage>(bucketUrl + "/"));
                              }}),
    [](const ::testing::TestParamInfo<Backend>& info) { return std::string(info.param.name); });

TEST(HttpCloudStorage, SpeaksTheStoreProtocolWithEncodedSegments)
{
    CloudStoreTestServer server;
    TemporaryFolder folder;
    HttpCloudStorage storage(server.BucketUrl("b"));
    const std::string url = server.BucketUrl("b") + "/uploads/%61bc/Hill%20Top.km";
    // %61 is a plain "a" and loses its escape, whereas the space needs one and stays %20.
    EXPECT_EQ(storage.RequestUrl(url), server.BucketUrl("b") + "/uploads/abc/Hill%20Top.km")
        << "segments are encoded again in canonical form";

    auto put = storage.PutFile(url, folder.Write("f", "hello"));
    Finish(put);
    EXPECT_TRUE(server.HasObject("/b/uploads/abc/Hill Top.km"));
    EXPECT_EQ(server.Body("/b/uploads/abc/Hill Top.km"), "hello");

    auto metadata = storage.GetMetadata(url);
    Finish(metadata);
    auto removed = storage.Delete(url);
    Finish(removed);
    // Exactly one request per call, with HEAD for the metadata so that no body is transferred.
    EXPECT_EQ(server.Log(),
              (std::vector<std::string>{"PUT /b/uploads/abc/Hill Top.km", "HEAD /b/uploads/abc/Hill Top.km",
                                        "DELETE /b/uploads/abc/Hill Top.km"}));
}

TEST(HttpCloudStorage, BytesThatDoNotMatchTheirMd5AreRefused)
{
    CloudStoreTestServer server;
    // SetObject stores the checksum unchecked, so the server answers with a header that does not
    // fit the body.
    server.SetObject("/b/x.km", "actual", Md5Of("other"));
    HttpCloudStorage storage(server.BucketUrl("b"));
    auto bytes = storage.GetBytes(server.BucketUrl("b") + "/x.km", 100, {});
    EXPECT_EQ(FailureOf([&] { Finish(bytes); }), CloudStorageErrorCode::Failed);
}

TEST(HttpCloudStorage, AStoreThatIsNotListeningIsUnreachable)
{
    // Borrows a port from a server that is gone when the inner scope ends, so that connecting
    // there finds no listener.
    int port = 0;
    {
        CloudStoreTestServer server;
        port = server.Port();
    }
    HttpCloudStorage storage("http://127.0.0.1:" + std::to_string(port) + "/b");
    auto metadata = storage.GetMetadata("http://127.0.0.1:" + std::to_string(port) + "/b/x.km");
    EXPECT_EQ(FailureOf([&] { Finish(metadata); }), CloudStorageErrorCode::Unreachable);
}

TEST(HttpCloudStorage, AStoreThatNeverAnswersTimesOutAsUnreachable)
{
    // A socket that listens but never accepts: the connection is made and no answer ever comes.
    const int listener = ::socket(AF_INET, SOCK_STREAM, 0);
    ASSERT_GE(listener, 0);
    // Zeroed, so the port is 0 and bind picks a free one; getsockname reads it back for the URL.
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ASSERT_EQ(::bind(listener, reinterpret_cast<sockaddr*>(&address), sizeof(address)), 0);
    ASSERT_EQ(::listen(listener, 4), 0);
    socklen_t length = sizeof(address);
    ::getsockname(listener, reinterpret_cast<sockaddr*>(&address), &length);
    const std::string bucket = "http://127.0.0.1:" + std::to_string(ntohs(address.sin_port)) + "/b";

    HttpCloudStorageOptions options;
    options.ConnectTimeout = std::chrono::milliseconds(200);
    // The connection succeeds, so this limit and not the connect timeout has to end the call.
    options.RequestTimeout = std::chrono::milliseconds(300);
    HttpCloudStorage storage(bucket, options);
    auto bytes = storage.GetBytes(bucket + "/x.km", 100, {});
    EXPECT_EQ(FailureOf([&] { Finish(bytes); }), CloudStorageErrorCode::Unreachable);
    ::close(listener);
}

TEST(HttpCloudStorage, AStoreTricklingBytesTimesOutAsUnreachable)
{
    Testing::CloudStoreTestServer server;
    server.SetTrickling("/b/slow.km");
    HttpCloudStorageOptions options;
    // At 50 ms a byte, the announced 1048576 bytes would take over 14 hours; about ten arrive
    // before this limit ends the request.
    options.RequestTimeout = std::chrono::milliseconds(500);
    HttpCloudStorage storage(server.BucketUrl("b"), options);
    // A byte every 50 ms passes any low-speed check; only the request's total limit ends the read.
    auto bytes = storage.GetBytes(server.BucketUrl("b") + "/slow.km", 1 << 20, {});
    EXPECT_EQ(FailureOf([&] { Finish(bytes); }), CloudStorageErrorCode::Unreachable);
}

TEST(HttpCloudStorage, OnlyHttpBucketsAreAccepted)
{
    for (const char* url : {"file:///etc", "ftp://host/b", "local://levels", "http://host/b?x=1", ""})
    {
        // The constructor itself throws, before any request: for a scheme other than HTTP, for a
        // query in the bucket URL and for an empty URL.
        EXPECT_EQ(FailureOf([&] { HttpCloudStorage storage(url); }), CloudStorageErrorCode::InvalidUrl)
            << url;
    }
}

TEST(CloudObjectUrl, EncodesAllButUnreservedCharacters)
{
    // The slash becomes %2F, so one segment cannot turn into two, and the percent sign becomes
    // %25, so decoding gives the original text back.
    EXPECT_EQ(CloudObjectUrl::EncodeSegment("Hill Top/1?%~_.-"), "Hill%20Top%2F1%3F%25~_.-");
    // One accented letter is two UTF-8 bytes, and each byte is escaped separately.
    EXPECT_EQ(CloudObjectUrl::EncodeSegment("\xC3\xA9"), "%C3%A9");
    // The reverse direction: the part after the bucket is split at slashes and then decoded.
    EXPECT_EQ(CloudObjectUrl::Segments("http://h/b", "http://h/b/a%20b/c"),
              (std::vector<std::string>{"a b", "c"}));
}

} // namespace
} // namespace Vantrel::Platform::Services

namespace Vantrel::Platform::Services
{
namespace
{

// An empty bucket URL selects the local folder, an HTTP one the HTTP storage, and an unsupported
// scheme is refused by Create itself. The folder is passed in each case but must stay unused for
// HTTP, whose upload is looked up on the server.
TEST(CloudStorageFactory, PicksTheBackendByBucketUrl)
{
    Testing::CloudStoreTestServer server;
    TemporaryFolder folder;
    const fs::path source = folder.Write("f", "bytes");

    auto local = CloudStorageFactory::Create("", folder.Path());
    auto put = local->PutFile(std::string(CloudStorageFactory::DefaultLocalBucketUrl) + "/a.km", source);
    Finish(put);
    EXPECT_TRUE(fs::is_regular_file(folder.Path() / "a.km")) << "no bucket: the local folder";

    auto http = CloudStorageFactory::Create(server.BucketUrl("b"), folder.Path());
    auto upload = http->PutFile(server.BucketUrl("b") + "/a.km", source);
    Finish(upload);
    EXPECT_EQ(server.Body("/b/a.km"), "bytes");

    EXPECT_EQ(FailureOf([&] { CloudStorageFactory::Create("gs://bucket", folder.Path()); }),
              CloudStorageErrorCode::InvalidUrl);
}

} // namespace
} // namespace Vantrel::Platform::Services
