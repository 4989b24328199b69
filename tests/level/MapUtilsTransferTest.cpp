/*
 * Runs map uploads, downloads, in-memory loads and deletes against a store that is a folder on
 * disk, so a test can plant or inspect the remote side as ordinary files. Transfers compare
 * checksums first, and the fixture's call counters prove that a skipped transfer touched nothing.
 * Failures are checked both as the exception leaving Run and as the log records written on the
 * way. Further tests cover the wait for the cloud services to start, a full trip through
 * LocalMapServices, and the mapping of object URLs to file paths.
 */
#include "MapUtilsTestSupport.h"

#include "LevelSamples.h"
#include "level/LocalMapServices.h"
#include "level/UserLevelSerializer.h"
#include "platform/async/CancellationTokenSource.h"
#include "platform/async/OperationCanceledException.h"
#include "platform/serial/Md5.h"
#include "platform/services/CloudStorageException.h"
#include "platform/services/LocalFolderCloudStorage.h"

namespace Vantrel::Engine::UserLevelEditor
{
namespace
{

using Platform::Services::CloudStorageErrorCode;
using Platform::Services::CloudStorageException;
using Platform::Services::LocalFolderCloudStorage;
using Testing::MapUtilsTest;
namespace fs = std::filesystem;

class MapTransferTest : public MapUtilsTest
{
protected:
    // The base SetUp has to run first: the local path needs the persistent data folder and the
    // remote path asks the installed services for the bucket.
    void SetUp() override
    {
        MapUtilsTest::SetUp();
        local = MapUtils::MapLocalPath("abc", std::string("Hill"));
        remote = MapUtils::MapRemotePath("abc", "Hill");
    }

    // Gives the file behind a remote object, for example
    // <root>/bucket/custom-maps/uploads/abc/Hill.km for "km". It uses a store of its own and not
    // the counting wrapper, so looking here leaves the counters unchanged.
    fs::path RemoteFile(const std::string& extension) const
    {
        return LocalFolderCloudStorage(Root() / "bucket", services->StorageBucket)
            .ObjectPath(MapUtils::WithExtension(remote, extension));
    }

    // Both paths are kept without an extension, because the MapUtils transfers take it as a
    // separate argument.
    std::string local;
    std::string remote;
};

TEST_F(MapTransferTest, UploadThenSkipWhenUnchanged)
{
    WriteFile(local + ".km", "level bytes");
    auto first = MapUtils::UploadMap(local, remote, "km");
    EXPECT_EQ(Run(first), remote + ".km");
    EXPECT_TRUE(Logged(Core::eLogType::Log, "Remote File does not exist; uploading"));
    EXPECT_EQ(ReadFile(RemoteFile("km")), "level bytes");
    EXPECT_EQ(RemoteFile("km"), Root() / "bucket" / "custom-maps" / "uploads" / "abc" / "Hill.km");
    EXPECT_EQ(services->Counters.Writes, 1);

    // The bytes have not changed since the first upload, so the checksums match. The call still
    // succeeds with the same URL, and callers cannot tell a skip from a write by the result.
    auto second = MapUtils::UploadMap(local, remote, "km");
    EXPECT_EQ(Run(second), remote + ".km");
    EXPECT_TRUE(
        Logged(Core::eLogType::Log, "file already exists and has the same checksum; skipping upload"));
    EXPECT_EQ(services->Counters.Writes, 1) << "nothing written for an unchanged file";

    WriteFile(local + ".km", "changed");
    auto third = MapUtils::UploadMap(local, remote, "km");
    Run(third);
    EXPECT_EQ(services->Counters.Writes, 2);
    EXPECT_EQ(ReadFile(RemoteFile("km")), "changed");
}

TEST_F(MapTransferTest, UploadOfAMissingFileFails)
{
    // No png was written locally. The write counter staying at 0 shows the check comes before the
    // store is asked to write.
    auto task = MapUtils::UploadMap(local, remote, "png");
    EXPECT_THROW(Run(task), fs::filesystem_error);
    EXPECT_TRUE(Logged(Core::eLogType::Error, "File to upload does not exist: "));
    EXPECT_TRUE(Logged(Core::eLogType::Error, "Failed to upload user level data to " + remote + ".png: "));
    EXPECT_EQ(services->Counters.Writes, 0);
}

TEST_F(MapTransferTest, DownloadSkipsWhenTheHashMatches)
{
    WriteFile(RemoteFile("km"), "same");
    WriteFile(local + ".km", "same");
    // The unchanged write time shows the local file was not rewritten, and the read counter shows
    // nothing was fetched either.
    const auto before = fs::last_write_time(local + ".km");
    auto task = MapUtils::DownloadMap(remote, local, "km");
    EXPECT_EQ(Run(task), local + ".km");
    EXPECT_TRUE(
        Logged(Core::eLogType::Log, "File already exists and has the same checksum; skipping download"));
    EXPECT_EQ(services->Counters.Reads, 0);
    EXPECT_EQ(fs::last_write_time(local + ".km"), before);
}

TEST_F(MapTransferTest, DownloadReplacesALongerDifferentFileWhole)
{
    WriteFile(RemoteFile("km"), "short");
    // Longer than the remote "short", so content left over from the old file would show up in the
    // comparison.
    WriteFile(local + ".km", "a much longer stale local file");
    auto task = MapUtils::DownloadMap(remote, local, "km");
    EXPECT_EQ(Run(task), local + ".km");
    EXPECT_EQ(ReadFile(local + ".km"), "short");
    EXPECT_EQ(services->Counters.Reads, 1);
    // No temporary file is left beside it.
    EXPECT_EQ(std::distance(fs::directory_iterator(fs::path(local).parent_path()), fs::directory_iterator()),
              1);
}

TEST_F(MapTransferTest, DownloadOfAMissingObjectFailsAndWritesNothing)
{
    // The "new" folder does not exist yet. The download creates it before it fails, which is why
    // the folder is expected afterwards but the file is not.
    const std::string otherLocal = (Root() / "persist" / "maps" / "new" / "Hill").string();
    auto task = MapUtils::DownloadMap(remote, otherLocal, "km");
    // Caught by hand instead of with EXPECT_THROW, so that the exception's own details can be
    // checked.
    try
    {
        Run(task);
        ADD_FAILURE() << "download of a missing object succeeded";
    }
    catch (const CloudStorageException& e)
    {
        EXPECT_TRUE(e.IsObjectNotFound());
    }
    EXPECT_FALSE(fs::exists(otherLocal + ".km"));
    EXPECT_TRUE(fs::is_directory(fs::path(otherLocal).parent_path()));
    EXPECT_TRUE(Logged(Core::eLogType::Error, "Failed to download map data from " + remote + ".km: "));

    // The remote object is still missing, and a failed download must leave an existing local file
    // as it was.
    WriteFile(local + ".km", "kept");
    auto withLocal = MapUtils::DownloadMap(remote, local, "km");
    EXPECT_THROW(Run(withLocal), CloudStorageException);
    EXPECT_TRUE(Logged(Core::eLogType::Log, "File does not exist; downloading"));
    EXPECT_EQ(ReadFile(local + ".km"), "kept");
}

TEST_F(MapTransferTest, LoadMapReadsIntoMemoryWithinTheLimit)
{
    WriteFile(RemoteFile("kmmeta"), "meta bytes");
    auto task = MapUtils::LoadMap(remote, "kmmeta", {});
    const std::vector<std::uint8_t>& bytes = Run(task);
    EXPECT_EQ(std::string(bytes.begin(), bytes.end()), "meta bytes");

    // An object one byte above the limit (a sparse file) is refused before it is read.
    WriteFile(RemoteFile("km"), "");
    // Grows the empty file to MAX_BYTES + 1 without writing that much data; the cast comes before
    // the addition, so the sum is made in the unsigned file-size type.
    fs::resize_file(RemoteFile("km"), static_cast<std::uintmax_t>(MapUtils::MAX_BYTES) + 1);
    auto large = MapUtils::LoadMap(remote, "km", {});
    try
    {
        Run(large);
        ADD_FAILURE() << "object above MAX_BYTES accepted";
    }
    catch (const CloudStorageException& e)
    {
        EXPECT_EQ(e.Code(), CloudStorageErrorCode::ObjectTooLarge);
    }
    EXPECT_TRUE(Logged(Core::eLogType::Error, "Failed to load map data from " + remote + ".km: "));

    Platform::CancellationTokenSource cancel;
    // Cancelled before the load starts, and the object does exist, so the exception can only come
    // from the token.
    cancel.Cancel();
    auto cancelled = MapUtils::LoadMap(remote, "kmmeta", cancel.Token());
    EXPECT_THROW(Run(cancelled), Platform::OperationCanceledException);
}

TEST_F(MapTransferTest, DeleteReturnsThePathAndFailsForMissingObjects)
{
    WriteFile(RemoteFile("png"), "thumb");
    auto task = MapUtils::DeleteMap(remote, "png");
    // The result is the path as passed in, without the extension, unlike an upload, which returns
    // the URL with it.
    EXPECT_EQ(Run(task), remote);
    EXPECT_FALSE(fs::exists(RemoteFile("png")));

    // Deleting an object that is already gone is a failure: it throws and logs both a warning and
    // an error, so a repeated delete is not silent.
    auto again = MapUtils::DeleteMap(remote, "png");
    EXPECT_THROW(Run(again), CloudStorageException);
    EXPECT_TRUE(Logged(Core::eLogType::Warning, "Map to delete was not found from " + remote + ".png: "));
    EXPECT_TRUE(Logged(Core::eLogType::Error, "Failed to delete map from " + remote + ".png"));
}

TEST_F(MapTransferTest, OperationsWaitForTheCloudServicesStartUp)
{
    WriteFile(RemoteFile("km"), "x");
    // The services answer "still initializing" three times, which keeps the task waiting after the
    // call itself and after one frame; Run then steps it through the rest.
    services->InitializingFrames = 3;
    auto task = MapUtils::LoadMap(remote, "km", {});
    EXPECT_FALSE(task.IsCompleted());
    engine.Step(1.0f / 60.0f);
    EXPECT_FALSE(task.IsCompleted());
    Run(task);
    EXPECT_TRUE(task.IsCompletedSuccessfully());

    services->InitializingFrames = 2;
    // Start-up now ends without success. The delete gives up before it reaches the store, hence no
    // "Failed to delete map" record and a delete count of 0.
    services->Initialized = false;
    auto failed = MapUtils::DeleteMap(remote, "km");
    EXPECT_THROW(Run(failed), std::runtime_error);
    EXPECT_TRUE(Logged(Core::eLogType::Error, "Cloud services are not initialized"));
    EXPECT_FALSE(Logged(Core::eLogType::Error, "Failed to delete map"));
    EXPECT_EQ(services->Counters.Deletes, 0);
}

TEST_F(MapTransferTest, AStartUpCheckThatNeverEndsOrServicesThatGoEndTheWait)
{
    WriteFile(RemoteFile("km"), "x");
    // Over a billion "still initializing" answers, far more than the loop below can use up, so
    // only the wait's own bound can end it.
    services->InitializingFrames = 1 << 30;
    auto stuck = MapUtils::LoadMap(remote, "km", {});
    // Steps of a whole second let 61 seconds of engine time pass in at most 61 frames.
    for (int second = 0; second < 61 && !stuck.IsCompleted(); ++second)
    {
        engine.Step(1.0f);
    }
    // Has to stop the test on failure, because the next line takes the task's result.
    ASSERT_TRUE(stuck.IsCompleted()) << "the wait outlived its bound";
    EXPECT_THROW(stuck.GetResult(), std::runtime_error);
    EXPECT_TRUE(Logged(Core::eLogType::Error, "Cloud services are not initialized"));

    // Services replaced while their check runs: the wait ends at the next frame without asking them again.
    auto orphaned = MapUtils::DeleteMap(remote, "km");
    // The fixture's own pointer keeps the fake services alive, so their counters and folder can
    // still be checked after MapUtils lets go of them.
    MapUtils::SetServices(nullptr);
    engine.Step(1.0f / 60.0f);
    ASSERT_TRUE(orphaned.IsCompleted());
    EXPECT_THROW(orphaned.GetResult(), std::runtime_error);
    EXPECT_EQ(services->Counters.Deletes, 0);
    EXPECT_TRUE(fs::exists(RemoteFile("km")));
}

TEST_F(MapTransferTest, AnUnreachableStoreFailsWithAClearError)
{
    // With its folder gone the store counts as unreachable, which must be reported differently
    // from a missing object.
    fs::remove_all(Root() / "bucket");
    // Present so that the upload gets past its check for a missing local file and reaches the
    // store.
    WriteFile(local + ".km", "level");
    // The unary plus turns each lambda into a plain function pointer; two lambdas have different
    // types and could not share one list. The second swaps its arguments, since a download takes
    // the remote path first.
    for (auto* operation :
         {+[](const std::string&l, const std::string&r) { return MapUtils::UploadMap(l, r, "km"); },
          +[](const std::string&l, const std::string&r) { return MapUtils::DownloadMap(r, l, "km"); }})
    {
        auto task = operation(local, remote);
        try
        {
            Run(task);
            ADD_FAILURE() << "transfer to an unreachable store succeeded";
        }
        catch (const CloudStorageException& e)
        {
            EXPECT_EQ(e.Code(), CloudStorageErrorCode::Unreachable);
            EXPECT_NE(std::string(e.what()).find("cannot be reached"), std::string::npos);
        }
    }
}

TEST_F(MapUtilsTest, LocalServicesCarryALevelFromOnePlayerToAnother)
{
    // Declared before the services because their callback captures it by reference and fills it
    // when a level is loaded.
    std::shared_ptr<UserLevelData> mode;
    // Replaces the fixture's fake services, so in this test the counters and the recorded level
    // modes stay untouched.
    MapUtils::SetServices(std::make_shared<LocalMapServices>(
        Root() / "shared", LocalMapServices::DefaultBucketUrl, [&mode](const auto& level) { mode = level; }));
    const auto bytes = UserLevelSerializer::Serialize(Testing::FullLevel());
    const std::string local = MapUtils::MapLocalPath("maker", std::string("Every Thing"));
    WriteFile(local + ".km", std::string(bytes.begin(), bytes.end()));
    auto upload = MapUtils::UploadMap(local, MapUtils::MapRemotePath("maker", "Every Thing"), "km");
    EXPECT_EQ(Run(upload), "local://user-levels/uploads/maker/Every%20Thing.km");

    // Another player's copy lands under its own name and reads back as the same level.
    const std::string copy = MapUtils::MapLocalPath("player", std::string("Copy"));
    auto download = MapUtils::DownloadMap(MapUtils::MapRemotePath("maker", "Every Thing"), copy, "km");
    EXPECT_EQ(Run(download), copy + ".km");
    auto load = MapUtils::LoadLocalMapFile(copy + ".km");
    const std::shared_ptr<UserLevelData>& level = Run(load);
    ASSERT_NE(level, nullptr);
    EXPECT_EQ(*level, Testing::FullLevel());
    // The callback received the same object the load returned, not an equal copy.
    EXPECT_EQ(mode, level);
}

// Needs no fixture, as it only maps URLs to paths and the test creates no folder.
TEST(LocalFolderCloudStorage, ObjectUrlsStayInsideTheFolder)
{
    LocalFolderCloudStorage storage("/tmp/store", "local://bucket/");
    EXPECT_EQ(storage.ObjectPath("local://bucket/a/My%20Map.km"), fs::path("/tmp/store/a/My Map.km"));
    // Parts are judged after decoding: %2E%2E becomes ".." and %2F becomes a slash inside a part,
    // and both are refused like their plain forms. "bucketx" begins with the bucket's name, so the
    // match has to end at a slash. The rest are URLs with no object name, empty parts, a malformed
    // escape and an encoded NUL.
    for (const std::string url :
         {"local://other/a", "local://bucket", "local://bucket/", "local://bucket/a/../b",
          "local://bucket/a/%2E%2E/b", "local://bucket/a%2Fb", "local://bucket/a//b", "local://bucket/a/",
          "local://bucket/%zz", "local://bucketx/a", "local://bucket/%00"})
    {
        try
        {
            (void)storage.ObjectPath(url);
            ADD_FAILURE() << url << " accepted";
        }
        catch (const CloudStorageException& e)
        {
            EXPECT_EQ(e.Code(), CloudStorageErrorCode::InvalidUrl) << url;
        }
    }
}

} // namespace
} // namespace Vantrel::Engine::UserLevelEditor
