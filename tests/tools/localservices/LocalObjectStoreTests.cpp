/*
 * Tests the local object store over real HTTP on the loopback address. The first test goes through
 * the game's own storage client, the others through a plain HTTP client that can also send
 * malformed paths and wrong digests. Each test starts its own store, in memory or over a folder
 * below the fixture's test folder, and uploads carry the base64 MD5 of their body in Content-MD5.
 * Together they cover the life of an object, a restart, refused uploads and the built-in server
 * status document.
 */
#include "tools/localservices/LocalObjectStore.h"

#include "platform/engine/Application.h"
#include "platform/serial/Md5.h"
#include "platform/services/CloudStorageException.h"
#include "platform/services/HttpCloudStorage.h"
#include "tests/support/localservices/LocalServicesHarness.h"

#include <gtest/gtest.h>
#include <httplib.h>

#include <filesystem>
#include <fstream>
#include <span>
#include <string>
#include <vector>

namespace Vantrel::Testing::LocalServices
{
namespace
{

namespace fs = std::filesystem;
using Vantrel::LocalServices::LocalObjectStore;
using Vantrel::Platform::Services::CloudStorageException;
using Vantrel::Platform::Services::HttpCloudStorage;

// The digest in the form the Content-MD5 header and the client's metadata carry it: base64 of the
// raw MD5, not hex.
std::string Md5Of(const std::string& text)
{
    return Platform::Serial::Md5::Base64Of(
        std::span<const std::uint8_t>(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()));
}

class LocalObjectStoreTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        _folder = TestFolder("vantrel-objectstore");
        fs::remove_all(_folder);
        fs::create_directories(_folder);
    }
    void TearDown() override { fs::remove_all(_folder); }

    // Port 0 lets the system pick a free port, so tests running side by side do not collide; the
    // real one is then read from the store. Without a folder the objects live in memory.
    static LocalObjectStore::Options On(std::optional<fs::path> folder = std::nullopt)
    {
        LocalObjectStore::Options options;
        options.port = 0;
        options.folder = std::move(folder);
        return options;
    }

    // A level file as the editor uploads it: written to disk, then put through the client.
    fs::path LevelFile(const std::string& bytes) const
    {
        const fs::path file = _folder / "upload.km";
        std::ofstream(file, std::ios::binary) << bytes;
        return file;
    }

    fs::path _folder;
};

// What the game's level cloud storage does with it: put, read the metadata, get, delete, and a missing
// object afterwards; in memory and on disk alike.
TEST_F(LocalObjectStoreTest, TheGamesStorageClientPutsReadsAndDeletesAnObject)
{
    for (const bool onDisk : {false, true})
    {
        LocalObjectStore store(On(onDisk ? std::optional<fs::path>(_folder / "objects") : std::nullopt));
        HttpCloudStorage storage(store.BaseUrl() + "/user-levels");
        // The length is given because the text holds a zero byte, where the plain constructor
        // would stop: 12 characters, the zero and 12 more make 25. A store or client that treats
        // the body as a C string would lose the second half.
        const std::string bytes = std::string("level bytes \0 with a zero", 25);
        // The spaces in the name have to survive the URL encoding on the way out and the decoding
        // in the store; the file looked for on disk below has them as plain spaces.
        const std::string object = store.BaseUrl() + "/user-levels/maps/user 1/my level.km";

        // GetResult waits for the upload and rethrows its failure, so the metadata is not asked
        // for before the object is there.
        storage.PutFile(object, LevelFile(bytes)).GetResult();
        const auto metadata = storage.GetMetadata(object).GetResult();
        EXPECT_EQ(metadata.Size, static_cast<std::int64_t>(bytes.size())) << onDisk;
        EXPECT_EQ(metadata.Md5Hash, Md5Of(bytes));
        // The second argument is the most bytes the caller accepts, here 1 MiB.
        const auto got = storage.GetBytes(object, 1 << 20, {}).GetResult();
        EXPECT_EQ(std::string(got.begin(), got.end()), bytes);
        if (onDisk)
        {
            EXPECT_TRUE(fs::is_regular_file(_folder / "objects/user-levels/maps/user 1/my level.km"));
        }

        storage.Delete(object).GetResult();
        EXPECT_THROW(storage.GetMetadata(object).GetResult(), CloudStorageException);
    }
}

TEST_F(LocalObjectStoreTest, ObjectsKeptInAFolderAreServedAgainAfterARestart)
{
    {
        LocalObjectStore store(On(_folder / "objects"));
        httplib::Client client("127.0.0.1", store.Port());
        const auto put = client.Put("/b/kept.json", {{"Content-MD5", Md5Of("{}")}}, "{}", "application/json");
        ASSERT_TRUE(put);
        EXPECT_EQ(put->status, 201);
    }
    LocalObjectStore again(On(_folder / "objects"));
    httplib::Client client("127.0.0.1", again.Port());
    const auto got = client.Get("/b/kept.json");
    ASSERT_TRUE(got);
    EXPECT_EQ(got->status, 200);
    EXPECT_EQ(got->body, "{}");
    // The digest has to be served again after the restart as well, not just the body.
    EXPECT_EQ(got->get_header_value("Content-MD5"), Md5Of("{}"));
}

// Requests that would reach outside the store, or bodies it must not keep, are refused and leave nothing.
TEST_F(LocalObjectStoreTest, HostilePathsWrongDigestsAndOversizedBodiesAreRefused)
{
    LocalObjectStore::Options options = On(_folder / "objects");
    // Low enough for the 2048-byte body below to exceed it.
    options.maxObjectBytes = 1024;
    LocalObjectStore store(std::move(options));
    httplib::Client client("127.0.0.1", store.Port());
    const std::string body = "x";

    struct Case
    {
        const char* path;
        int status;
    };
    // Each path breaks one rule once decoded: %2F is a slash inside a segment, %2e%2e is "..", %5C
    // is a backslash, %zz is no hex escape and %0A is a line break. The rest have an empty segment
    // or name no object. The digest sent is right, so the path alone is the reason for the
    // refusal.
    for (const Case& refused : {Case{"/b/..%2F..%2Foutside", 400}, Case{"/b/%2e%2e/outside", 400},
                                Case{"/b/a%2Fb", 400}, Case{"/b//double", 400}, Case{"/b/a%5Cb", 400},
                                Case{"/b/bad%zzescape", 400}, Case{"/b/line%0Abreak", 400}, Case{"/", 400}})
    {
        const auto put = client.Put(refused.path, {{"Content-MD5", Md5Of(body)}}, body, "text/plain");
        ASSERT_TRUE(put) << refused.path;
        EXPECT_EQ(put->status, refused.status) << refused.path;
    }
    const auto wrongDigest = client.Put("/b/object", {{"Content-MD5", Md5Of("other")}}, body, "text/plain");
    ASSERT_TRUE(wrongDigest);
    EXPECT_EQ(wrongDigest->status, 400);
    const auto noDigest = client.Put("/b/object", body, "text/plain");
    ASSERT_TRUE(noDigest);
    EXPECT_EQ(noDigest->status, 400);
    const std::string large(2048, 'x');
    // The digest matches the large body, so only its size can be refused.
    const auto oversized = client.Put("/b/object", {{"Content-MD5", Md5Of(large)}}, large, "text/plain");
    // The store may close the connection before the whole body is sent, and the client then has no
    // response to read. Both outcomes count as a refusal; the checks below show that nothing was
    // kept.
    if (oversized)
    {
        EXPECT_EQ(oversized->status, 413);
    }

    // The three refused uploads above all named this object, so a 404 here covers each of them.
    EXPECT_EQ(client.Get("/b/object")->status, 404);
    EXPECT_EQ(client.Delete("/b/object")->status, 404);
    EXPECT_FALSE(fs::exists(_folder / "outside"));
    EXPECT_TRUE(fs::is_empty(_folder / "objects"));
}

TEST_F(LocalObjectStoreTest, TheServerStatusIsOpenUntilTheOperatorPutsOne)
{
    // A store in memory starts with no objects, so the document read next is one it makes itself.
    LocalObjectStore store(On());
    httplib::Client client("127.0.0.1", store.Port());
    const auto open = client.Get("/assets/server_status.json");
    ASSERT_TRUE(open);
    EXPECT_EQ(open->status, 200);
    EXPECT_NE(open->body.find("\"ServerOpen\":true"), std::string::npos);
    // The start-up lets in only the versions the document allows: this build's.
    EXPECT_NE(open->body.find("\"AllowedVersions\":[\"" + Vantrel::Platform::Application::Version() + "\"]"),
              std::string::npos)
        << open->body;

    const std::string closed =
        R"({"ServerOpen":false,"ShowAnnouncement":true,"AnnouncementMsg":"maintenance"})";
    ASSERT_EQ(
        client
            .Put("/assets/server_status.json", {{"Content-MD5", Md5Of(closed)}}, closed, "application/json")
            ->status,
        201);
    // The stored document replaces the built-in one whole; nothing is merged into it.
    EXPECT_EQ(client.Get("/assets/server_status.json")->body, closed);
}

} // namespace
} // namespace Vantrel::Testing::LocalServices
