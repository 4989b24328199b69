/*
 * Drives a content system against a local test server and checks what reaches the disk cache, what
 * the server was asked for and what the handles report. The fixture puts three files on the server
 * and writes a catalog with their sizes and hashes, so a test that later changes the served bytes
 * makes the two disagree. A test then starts the system, asks for a size, a download or a load by
 * key, and lets it finish through StepUntil or WaitForCompletion. Request counts show whether the
 * cache, a shared transfer or a retry was used. Behaviours and replacement files must be set on
 * the server before the operation that is to meet them.
 */
#include "ContentTestSupport.h"

#include <gmock/gmock.h>

namespace Vantrel::Platform::Content::Testing
{
namespace
{

using ::testing::HasSubstr;

// A built-in catalog naming remote files of the test server through "$StorageUrl", which the transform
// replaces with the server's address.
class ContentDownloadTest : public ContentTest
{
protected:
    // The strings must be filled before WriteCatalog, which takes their sizes and hashes. They
    // come to 40003, 25000 and 32 bytes, so the whole level needs 65035.
    void SetUp() override
    {
        bundleA = std::string(40000, 'a') + "end";
        bundleB = std::string(25000, 'b');
        asset = R"({"kind":"level","name":"Canyon"})";
        server.Put("/asset/android/a.bundle", bundleA);
        server.Put("/asset/android/b.bundle", bundleB);
        server.Put("/asset/android/level.json", asset);
        WriteCatalog();
    }

    // Entries with an "id" are named by other entries as dependencies: levels/canyon needs both
    // bundles, ui/Shop only b.bundle. The ids spell the folder "Android" while the server holds
    // "android", so these files are found only through the transform that StartWithTransform sets.
    void WriteCatalog()
    {
        WriteBuiltInCatalog(R"({"locations":[
            {"id":"a.bundle","internalId":"$StorageUrl/asset/Android/a.bundle","size":)" +
                            std::to_string(bundleA.size()) + R"(,"hash":")" + Sha256Of(bundleA) + R"("},
            {"id":"b.bundle","internalId":"$StorageUrl/asset/Android/b.bundle","size":)" +
                            std::to_string(bundleB.size()) + R"(,"hash":")" + Sha256Of(bundleB) + R"("},
            {"address":"levels/canyon","labels":["levels"],"internalId":"$StorageUrl/asset/Android/level.json",
             "size":)" + std::to_string(asset.size()) +
                            R"(,"hash":")" + Sha256Of(asset) + R"(","dependencies":["a.bundle","b.bundle"]},
            {"address":"ui/Shop","provider":"prefab","dependencies":["b.bundle"]},
            {"address":"missing/file","internalId":"$StorageUrl/asset/Android/nothing.bin","size":4}
        ]})");
    }

    // Sets the transform right after the start, before a test can ask for a key. The lambda holds
    // its own copy of the server address, so it does not depend on this call's locals.
    ContentSystem& StartWithTransform(ContentSettings settings = FastSettings())
    {
        ContentSystem& content = Start(std::move(settings));
        const std::string storage = server.Url("");
        content.SetInternalIdTransform(
            [storage](const ResourceLocation& location)
            {
                std::string id = location.InternalId();
                // Only ids that begin with the placeholder are changed; others, such as those of a
                // downloaded catalog, pass through as they are.
                if (id.rfind("$StorageUrl", 0) == 0)
                {
                    // 11 is the length of "$StorageUrl", so "$StorageUrl/asset/Android/a.bundle"
                    // becomes the server address followed by "/asset/Android/a.bundle".
                    id.replace(0, 11, storage);
                    // Ends because the lower-case replacement no longer matches the case-sensitive
                    // search. Each turn removes one "Android", wherever it stands in the id.
                    for (std::size_t at; (at = id.find("Android")) != std::string::npos;)
                    {
                        id.replace(at, 7, "android");
                    }
                }
                return id;
            });
        return content;
    }

    // Signed, to compare with the byte counts of the handles without a sign mismatch.
    std::int64_t AllBytes() const
    {
        return static_cast<std::int64_t>(bundleA.size() + bundleB.size() + asset.size());
    }

    // Gives the path where the copy belongs, whether or not a file is there, so tests also use it
    // to show that nothing was stored. It asks the running system, so it must be called before
    // system.reset().
    std::filesystem::path CachedCopyOf(const std::string& key)
    {
        ResourceLocationList found;
        EXPECT_TRUE(system->Locate(ContentKey(key), {}, found));
        return system->CachePathFor(*found.at(0));
    }

    std::string bundleA;
    std::string bundleB;
    std::string asset;
};

// Follows one download from the size query to the cached files. The total is known before the
// transfer ends, and the size falls from 65035 to 0 once the copies are stored.
TEST_F(ContentDownloadTest, SizesCoverTheKeyAndItsDependenciesAndTheDownloadReportsProgress)
{
    ContentSystem& content = StartWithTransform();
    auto size = content.GetDownloadSizeAsync(ContentKey("levels/canyon"));
    EXPECT_TRUE(size.IsDone()) << "nothing to hash: the answer comes at once";
    EXPECT_EQ(size.Result(), AllBytes());
    // A prefab entry has no file of its own, so only its dependency counts: 25000 bytes.
    EXPECT_EQ(content.GetDownloadSizeAsync(ContentKey("ui/Shop")).WaitForCompletion(),
              static_cast<std::int64_t>(bundleB.size()));

    auto download = content.DownloadDependenciesAsync(ContentKey("levels/canyon"));
    EXPECT_FALSE(download.IsDone());
    EXPECT_EQ(download.GetDownloadStatus().TotalBytes, AllBytes());
    std::vector<float> seen;
    StepUntil(
        [&]
        {
            // Recorded before the check for the end, so the last value seen belongs to the
            // finished download too.
            seen.push_back(download.PercentComplete());
            return download.IsDone();
        });
    ASSERT_TRUE(download.Succeeded()) << download.Error();
    EXPECT_TRUE(std::is_sorted(seen.begin(), seen.end())) << "progress never goes back";
    EXPECT_FLOAT_EQ(download.PercentComplete(), 1.0f);
    const DownloadStatus status = download.GetDownloadStatus();
    EXPECT_TRUE(status.IsDone);
    EXPECT_EQ(status.DownloadedBytes, AllBytes());

    EXPECT_EQ(server.Requests("/asset/android/a.bundle"), 1);
    EXPECT_EQ(server.Requests("/asset/android/b.bundle"), 1);
    EXPECT_EQ(server.Requests("/asset/android/level.json"), 1);
    EXPECT_EQ(ReadWholeFile(CachedCopyOf("a.bundle")), bundleA);
    EXPECT_EQ(CacheFiles().size(), 3u) << "no temporary files are left";
    EXPECT_EQ(content.GetDownloadSizeAsync(ContentKey("levels/canyon")).WaitForCompletion(), 0);
}

// The first handle lives in an inner block and is gone before the second system starts. What
// carries over between the two is the cache on disk.
TEST_F(ContentDownloadTest, ASecondStartUsesTheCacheWithoutARequest)
{
    {
        auto download = StartWithTransform().DownloadDependenciesAsync(ContentKey("levels/canyon"));
        download.WaitForCompletion();
        ASSERT_TRUE(download.Succeeded()) << download.Error();
    }
    // The count after the first run is the baseline; the later steps must leave it unchanged.
    const int requests = server.TotalRequests();

    ContentSystem& again = StartWithTransform();
    auto size = again.GetDownloadSizeAsync(ContentKey("levels/canyon"));
    // This wait has to come before the download below: it is the step in which the new system
    // checks the copies left on disk, and the download can be done at once only after it.
    EXPECT_EQ(size.WaitForCompletion(), 0) << "the cached copies are checked and found good";
    auto download = again.DownloadDependenciesAsync(ContentKey("levels/canyon"));
    EXPECT_TRUE(download.IsDone()) << "checked copies need no work at all";
    EXPECT_TRUE(download.Succeeded());
    auto loaded = again.LoadAssetAsync<nlohmann::json>(ContentKey("levels/canyon"));
    ASSERT_NE(loaded.WaitForCompletion(), nullptr) << loaded.Error();
    EXPECT_EQ((*loaded.Result())["name"], "Canyon");
    EXPECT_EQ(server.TotalRequests(), requests) << "a second start makes no request";
}

// Damages two of the three cached files in different ways between two sessions and expects just
// those two to be fetched again.
TEST_F(ContentDownloadTest, ACachedCopyThatWasCutShortOrAlteredIsFetchedAgain)
{
    StartWithTransform().DownloadDependenciesAsync(ContentKey("levels/canyon")).WaitForCompletion();
    const std::filesystem::path a = CachedCopyOf("a.bundle");
    const std::filesystem::path b = CachedCopyOf("b.bundle");
    // The paths are taken above because CachedCopyOf needs the system. Stopping it first means the
    // files change between sessions, not under a running one.
    system.reset();

    // Keeps 40003 / 3 = 13334 bytes, so the size alone gives this copy away. The next one has its
    // full 25000 bytes and only its hash differs.
    WriteWholeFile(a, bundleA.substr(0, bundleA.size() / 3)); // cut short
    WriteWholeFile(b, std::string(bundleB.size(), 'x'));      // same size, other bytes

    ContentSystem& again = StartWithTransform();
    // 40003 + 25000 = 65003 bytes; the 32 bytes of the intact level.json are not counted.
    EXPECT_EQ(again.GetDownloadSizeAsync(ContentKey("levels/canyon")).WaitForCompletion(),
              static_cast<std::int64_t>(bundleA.size() + bundleB.size()));
    auto download = again.DownloadDependenciesAsync(ContentKey("levels/canyon"));
    download.WaitForCompletion();
    ASSERT_TRUE(download.Succeeded()) << download.Error();
    EXPECT_EQ(server.Requests("/asset/android/a.bundle"), 2);
    EXPECT_EQ(server.Requests("/asset/android/b.bundle"), 2);
    EXPECT_EQ(server.Requests("/asset/android/level.json"), 1) << "the good copy is kept";
    EXPECT_EQ(ReadWholeFile(a), bundleA);
    EXPECT_EQ(ReadWholeFile(b), bundleB);
}

// Unlike the test before it, the system keeps running here, so a copy it has already accepted must
// be looked at again when it is next used.
TEST_F(ContentDownloadTest, AFileAlteredDuringTheSessionIsNoticedByTheNextUse)
{
    ContentSystem& content = StartWithTransform();
    content.DownloadDependenciesAsync(ContentKey("levels/canyon")).WaitForCompletion();
    const std::filesystem::path copy = CachedCopyOf("levels/canyon");
    WriteWholeFile(copy, std::string(asset.size(), '?'));
    // The new bytes have the old size, and the rewrite may fall within the resolution of the file
    // time. Moving the time five seconds on makes the change visible on any file system.
    std::filesystem::last_write_time(copy, std::filesystem::last_write_time(copy) + std::chrono::seconds(5));

    auto loaded = content.LoadAssetAsync<nlohmann::json>(ContentKey("levels/canyon"));
    ASSERT_NE(loaded.WaitForCompletion(), nullptr) << loaded.Error();
    EXPECT_EQ((*loaded.Result())["name"], "Canyon");
    EXPECT_EQ(server.Requests("/asset/android/level.json"), 2);
}

// One row of the fault table: how the server treats b.bundle, and how often it is then asked and
// what the error must contain.
struct ServerFault
{
    const char* name;
    ContentTestServer::Behaviour behaviour;
    // Has a meaning only with Behaviour::Status; the other rows pass 0.
    int status;
    int expectedRequests; // with two attempts allowed
    // The rows for a dropped and a stalled connection give just the file name, so the test does
    // not depend on the wording of a transport error.
    const char* message;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// ServerFault. Without it a failing case would be printed as raw bytes.
void PrintTo(const ServerFault& value, std::ostream* out)
{
    *out << value.name;
}

// WithParamInterface adds the parameter to a fixture that already derives from a test class;
// TestWithParam would bring in a second Test base.
class ContentServerFaultTest : public ContentDownloadTest, public ::testing::WithParamInterface<ServerFault>
{
};

// Only b.bundle is faulty, so the download as a whole must fail while a.bundle still reaches the
// cache. No partial file and no running transfer may remain.
TEST_P(ContentServerFaultTest, EndsWithAFailedOutcomeAndLeavesNoFileBehind)
{
    const ServerFault& fault = GetParam();
    server.SetBehaviour("/asset/android/b.bundle", fault.behaviour, fault.status);
    ContentSystem& content = StartWithTransform();

    auto download = content.DownloadDependenciesAsync(ContentKey("levels/canyon"));
    StepUntil([&] { return download.IsDone(); });
    EXPECT_TRUE(download.Failed());
    EXPECT_THAT(download.Error(), HasSubstr(fault.message));
    EXPECT_THAT(download.Error(), HasSubstr("b.bundle"));
    EXPECT_EQ(server.Requests("/asset/android/b.bundle"), fault.expectedRequests);
    EXPECT_FALSE(std::filesystem::exists(CachedCopyOf("b.bundle")));
    EXPECT_TRUE(std::filesystem::exists(CachedCopyOf("a.bundle"))) << "the files that arrived are kept";
    for (const auto& file : CacheFiles())
    {
        EXPECT_EQ(file.string().find(".part"), std::string::npos) << file;
    }
    EXPECT_EQ(content.RunningDownloadCount(), 0u);

    // A 404 is given up after one request, as the table below shows, so the load fails quickly
    // even in the rows where the server stalled or dropped the connection.
    server.SetBehaviour("/asset/android/b.bundle", ContentTestServer::Behaviour::Status, 404);
    auto load = content.LoadAssetAsync<nlohmann::json>(ContentKey("levels/canyon"));
    EXPECT_EQ(load.WaitForCompletion(), nullptr);
    EXPECT_TRUE(load.Failed());
    // The handle reports failure by status and a null result; the same failure seen through its
    // task is an exception.
    EXPECT_THROW(load.GetTask().GetResult(), ContentException);
}

// A 404 is final after one request, while a 500, a dropped and a stalled connection each use both
// attempts. The last argument makes the test name from the row's name, which must therefore be
// unique and hold only letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Faults, ContentServerFaultTest,
    ::testing::Values(ServerFault{"NotFound", ContentTestServer::Behaviour::Status, 404, 1, "HTTP 404"},
                      ServerFault{"ServerError", ContentTestServer::Behaviour::Status, 500, 2, "HTTP 500"},
                      ServerFault{"DroppedConnection", ContentTestServer::Behaviour::Drop, 0, 2, "b.bundle"},
                      ServerFault{"Stalled", ContentTestServer::Behaviour::Stall, 0, 2, "b.bundle"}),
    [](const ::testing::TestParamInfo<ServerFault>& info) { return std::string(info.param.name); });

// Replaces the catalog of SetUp before the start. The id is a full URL, so no transform is needed.
TEST_F(ContentDownloadTest, AServerThatIsGoneFailsTheDownload)
{
    std::string url;
    {
        // The inner block destroys the server while the URL with its port lives on, which gives an
        // address where nothing listens.
        ContentTestServer gone;
        url = gone.Url("/gone.bin");
    } // its port is closed now
    WriteBuiltInCatalog(R"({"locations":[{"address":"gone","internalId":")" + url + R"(","size":3}]})");
    ContentSystem& content = Start();
    auto download = content.DownloadDependenciesAsync(ContentKey("gone"));
    StepUntil([&] { return download.IsDone(); });
    EXPECT_TRUE(download.Failed());
    EXPECT_THAT(download.Error(), HasSubstr("gone.bin"));
}

// The catalog keeps the hash taken in SetUp. The replacement has the same 25000 bytes in length,
// so the size cannot be what refuses it.
TEST_F(ContentDownloadTest, AServedFileThatDoesNotMatchItsHashIsRefused)
{
    server.Put("/asset/android/b.bundle", std::string(bundleB.size(), 'z'));
    ContentSystem& content = StartWithTransform();
    auto download = content.DownloadDependenciesAsync(ContentKey("b.bundle"));
    download.WaitForCompletion();
    EXPECT_TRUE(download.Failed());
    EXPECT_THAT(download.Error(), HasSubstr("does not match its hash"));
    EXPECT_EQ(server.Requests("/asset/android/b.bundle"), 2) << "tried again, then given up";
    EXPECT_FALSE(std::filesystem::exists(CachedCopyOf("b.bundle")));
}

TEST_F(ContentDownloadTest, AServedFileLongerThanTheCatalogSaysIsRefused)
{
    // Eight bytes more than the catalog states: 25008 against 25000.
    server.Put("/asset/android/b.bundle", bundleB + "trailing");
    ContentSystem& content = StartWithTransform();
    auto download = content.DownloadDependenciesAsync(ContentKey("b.bundle"));
    download.WaitForCompletion();
    EXPECT_TRUE(download.Failed());
    EXPECT_FALSE(std::filesystem::exists(CachedCopyOf("b.bundle")));
}

// The three operations want seven files between them (three, one and three), but only three
// different ones, so three transfers run and each file is requested once.
TEST_F(ContentDownloadTest, OverlappingRequestsForOneFileShareItsDownload)
{
    server.SetBehaviour("/asset/android/b.bundle", ContentTestServer::Behaviour::Serve);
    ContentSystem& content = StartWithTransform();
    auto first = content.DownloadDependenciesAsync(ContentKey("levels/canyon"));
    auto second = content.DownloadDependenciesAsync(ContentKey("ui/Shop"));
    auto third = content.LoadAssetAsync<std::string>(ContentKey("levels/canyon"));
    EXPECT_EQ(content.RunningDownloadCount(), 3u);
    // The operation started last is waited for first, so finishing must not depend on waiting in
    // the order of the starts.
    third.WaitForCompletion();
    first.WaitForCompletion();
    second.WaitForCompletion();
    EXPECT_TRUE(first.Succeeded() && second.Succeeded() && third.Succeeded());
    EXPECT_EQ(server.Requests("/asset/android/b.bundle"), 1);
    EXPECT_EQ(server.Requests("/asset/android/level.json"), 1);
}

// Releasing a handle gives up one caller's interest, not the transfer. The second operation needs
// the same bundle, and the single request shows that the first transfer's work was used.
TEST_F(ContentDownloadTest, AWaiterThatLetsGoDoesNotStopTheSharedDownload)
{
    ContentSystem& content = StartWithTransform();
    {
        auto abandoned = content.DownloadDependenciesAsync(ContentKey("b.bundle"));
        abandoned.Release();
    } // the only handle is gone while the download runs
    auto kept = content.DownloadDependenciesAsync(ContentKey("ui/Shop"));
    kept.WaitForCompletion();
    EXPECT_TRUE(kept.Succeeded()) << kept.Error();
    EXPECT_EQ(server.Requests("/asset/android/b.bundle"), 1);
    EXPECT_EQ(ReadWholeFile(CachedCopyOf("b.bundle")), bundleB);
}

// The key is looked up in the catalog before any transfer, so both calls have failed by the time
// they return and the server sees no request.
TEST_F(ContentDownloadTest, AnUnknownKeyFailsAtOnce)
{
    ContentSystem& content = StartWithTransform();
    auto size = content.GetDownloadSizeAsync(ContentKey("nothing/here"));
    ASSERT_TRUE(size.IsDone());
    EXPECT_TRUE(size.Failed());
    EXPECT_THROW(size.GetTask().GetResult(), InvalidKeyException);
    EXPECT_TRUE(content.DownloadDependenciesAsync(ContentKey("nothing/here")).Failed());
    EXPECT_EQ(server.TotalRequests(), 0);
}

// The handle outlives the system, so shutting down must finish the operation with an error that
// can still be read. The content reference is dangling after the reset and must not be used there.
TEST_F(ContentDownloadTest, StoppingTheSystemDuringAStalledTransferEndsItsOperations)
{
    server.SetBehaviour("/asset/android/b.bundle", ContentTestServer::Behaviour::Stall);
    ContentSettings settings = FastSettings();
    settings.LowSpeedTimeSeconds = 600; // only the shutdown can end this transfer
    ContentSystem& content = StartWithTransform(settings);
    auto download = content.DownloadDependenciesAsync(ContentKey("b.bundle"));
    // Waits in real time, at most 50 times 10 ms, or half a second, for the request to arrive, so
    // that the shutdown meets a transfer that is under way.
    for (int i = 0; i < 50 && server.Requests("/asset/android/b.bundle") == 0; ++i)
    {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    system.reset();
    ASSERT_TRUE(download.IsDone());
    EXPECT_TRUE(download.Failed());
    EXPECT_THAT(download.Error(), HasSubstr("shut down"));
}

// The catalog names its file simply "extra.bin", which is found beside the catalog, at
// /gamedata/android/extra.bin. Its keys then work like built-in ones, the label as well as the
// address.
TEST_F(ContentDownloadTest, ARemoteCatalogAddsKeysWhoseFilesComeFromItsServer)
{
    const std::string extra = "extra bytes";
    server.Put("/gamedata/android/extra.bin", extra);
    server.Put("/gamedata/android/catalog_gamedata.json",
               R"({"locations":[{"address":"extra","labels":["gamedata"],"internalId":"extra.bin","size":)" +
                   std::to_string(extra.size()) + R"(,"hash":")" + Sha256Of(extra) + R"("}]})");
    ContentSystem& content = StartWithTransform();
    auto catalog = content.LoadContentCatalogAsync(server.Url("/gamedata/android/catalog_gamedata.json"));
    StepUntil([&] { return catalog.IsDone(); });
    ASSERT_TRUE(catalog.Succeeded()) << catalog.Error();
    EXPECT_EQ(catalog.Result()->Keys(), (std::vector<std::string>{"extra", "gamedata"}));
    EXPECT_EQ(content.GetDownloadSizeAsync(ContentKey("gamedata")).WaitForCompletion(),
              static_cast<std::int64_t>(extra.size()));
    auto bytes = content.LoadAssetAsync<ContentBytes>(ContentKey("extra"));
    ASSERT_NE(bytes.WaitForCompletion(), nullptr) << bytes.Error();
    EXPECT_EQ(bytes.Result()->Text(), extra);

    // A catalog that cannot be fetched is reported through its handle, with the HTTP status in the
    // error.
    auto missing = content.LoadContentCatalogAsync(server.Url("/gamedata/android/none.json"));
    missing.WaitForCompletion();
    EXPECT_TRUE(missing.Failed());
    EXPECT_THAT(missing.Error(), HasSubstr("HTTP 404"));
}

// The transform would turn the id into the path of a file that exists, so the load cannot fail
// merely for want of the file. It is refused because the entry came from a downloaded catalog.
TEST_F(ContentDownloadTest, ADownloadedCatalogCannotReachLocalFilesThroughTheTransform)
{
    server.Put("/c.json", R"({"locations":[{"address":"sneaky","internalId":"$Local/secret.txt"}]})");
    WriteWholeFile(folder.Path() / "secret.txt", "secret");
    ContentSystem& content = Start();
    const std::string local = folder.Path().string();
    content.SetInternalIdTransform(
        [local](const ResourceLocation& location)
        {
            std::string id = location.InternalId();
            if (id.rfind("$Local", 0) == 0)
            {
                // 6 is the length of "$Local", so "$Local/secret.txt" becomes the path of the file
                // written above.
                id.replace(0, 6, local);
            }
            return id;
        });
    auto catalog = content.LoadContentCatalogAsync(server.Url("/c.json"));
    catalog.WaitForCompletion();
    // The catalog itself is accepted; the refusal comes only when its key is loaded.
    ASSERT_TRUE(catalog.Succeeded()) << catalog.Error();
    auto loaded = content.LoadAssetAsync<std::string>(ContentKey("sneaky"));
    EXPECT_EQ(loaded.WaitForCompletion(), nullptr);
    EXPECT_THAT(loaded.Error(), HasSubstr("downloaded catalog names the local file"));
}

} // namespace
} // namespace Vantrel::Platform::Content::Testing
