/*
 * Checks how the map download manager shares, cancels, retries and refuses downloads, using a
 * cloud storage whose reads stay open until a test answers them. Each request goes through the
 * installed map services to a storage client, which records the URL and returns an unfinished
 * task. The test can then look at the state while a download is in flight, answer or refuse the
 * read by its index, and step until the waiting tasks finish. Files land under the maps folder of
 * the fixture, so later requests can be served from disk.
 */
#include "SessionAssetsTestSupport.h"

#include "platform/async/CancellationTokenSource.h"
#include "platform/async/TaskCompletionSource.h"
#include "platform/services/CloudObjectMetadata.h"
#include "platform/services/CloudStorageException.h"
#include "platform/services/ICloudStorage.h"
#include "session/assets/MapDownloadManager.h"

#include <gmock/gmock.h>

namespace Vantrel::Engine::Testing
{
namespace
{

using Platform::Services::CloudObjectMetadata;
using Platform::Services::CloudStorageErrorCode;
using Platform::Services::CloudStorageException;
using Bytes = std::vector<std::uint8_t>;

// Cloud reads that stay open until the test answers them.
struct PendingReads
{
    struct Read
    {
        std::string url;
        Platform::TaskCompletionSource<Bytes> answer;
    };
    // In the order the reads were started, so index 0 is the first download of the test. Entries
    // stay after they are answered, which makes the size a count of all downloads so far.
    std::vector<Read> reads;

    // Uses at(), so answering a read that was never started throws instead of touching memory
    // outside the vector. A test therefore steps until the request has reached storage before it
    // answers.
    void Answer(std::size_t index, const std::string& body)
    {
        reads.at(index).answer.TrySetResult(Bytes(body.begin(), body.end()));
    }
    void Refuse(std::size_t index)
    {
        reads.at(index).answer.TrySetException(std::make_exception_ptr(
            CloudStorageException(CloudStorageErrorCode::Failed, "the transfer failed")));
    }
};

// Only GetBytes is expected to be called. The other operations return tasks that have already
// failed, so an unexpected call shows up as an error and does not leave a test waiting.
class GatedStorage : public Platform::Services::ICloudStorage
{
public:
    explicit GatedStorage(PendingReads& reads) : _reads(reads) {}
    Platform::Task<CloudObjectMetadata> GetMetadata(std::string) override
    {
        return Platform::Task<CloudObjectMetadata>::FromException(
            std::make_exception_ptr(std::runtime_error("not used")));
    }
    Platform::Task<Bytes> GetBytes(std::string url, std::int64_t, Platform::CancellationToken) override
    {
        // The entry is stored before its task is taken, so the answer given later by index
        // completes the same task the caller is waiting on.
        _reads.reads.push_back({url, {}});
        return _reads.reads.back().answer.GetTask();
    }
    Platform::Task<void> PutFile(std::string, std::filesystem::path) override
    {
        return Platform::Task<void>::FromException(std::make_exception_ptr(std::runtime_error("not used")));
    }
    Platform::Task<void> Delete(std::string) override
    {
        return Platform::Task<void>::FromException(std::make_exception_ptr(std::runtime_error("not used")));
    }

private:
    // The list belongs to the services object, not to this client, so a read can still be counted
    // and answered after the client that started it is gone.
    PendingReads& _reads;
};

class GatedMapServices : public UserLevelEditor::IMapServices
{
public:
    std::string CustomMapBucketPathUrl() const override { return "https://maps.example/custom"; }
    std::string StorageBucketUrl() const override { return "https://maps.example"; }
    bool IsCloudInitializing() const override { return false; }
    bool IsCloudInitialized() const override { return true; }
    // Each call makes a new client, but all of them write to the one Reads list. That list is
    // mutable because this method is const.
    std::unique_ptr<Platform::Services::ICloudStorage> CreateStorageClient(const std::string&) const override
    {
        return std::make_unique<GatedStorage>(Reads);
    }
    void SetLevelMode(const std::shared_ptr<UserLevelEditor::UserLevelData>&) override {}

    mutable PendingReads Reads;
};

class MapDownloadManagerTest : public SessionAssetsTest
{
protected:
    void SetUp() override
    {
        services = std::make_shared<GatedMapServices>();
        // Has to happen before the first request. The services are held outside the fixture, so
        // TearDown takes them out again and the next test does not meet this one's reads.
        UserLevelEditor::MapUtils::SetServices(services);
    }
    void TearDown() override { UserLevelEditor::MapUtils::SetServices(nullptr); }

    Platform::Task<Bytes> Get(const std::string& creator, const std::string& map,
                              const std::string& extension, Platform::CancellationToken token = {})
    {
        return MapDownloadManager::Instance().GetMap(creator, map, extension, token);
    }

    // The download's file work runs on a worker thread, which a loaded machine can hold back for a while.
    template <class T> void Finish(Platform::Task<T>& task)
    {
        StepUntil([&] { return task.IsCompleted(); });
    }

    std::filesystem::path Local(const std::string& creator, const std::string& file) const
    {
        return MapsRoot() / creator / file;
    }

    std::size_t Reads() const { return services->Reads.reads.size(); }

    std::shared_ptr<GatedMapServices> services;
    using Status = MapDownloadManager::Status;
};

// The second request finds the first one's download in progress and waits for it, so one read
// answers both.
TEST_F(MapDownloadManagerTest, TwoRequestsForOneMissingFileShareOneDownload)
{
    auto first = Get("creator-1", "Sky Road", "png");
    auto second = Get("creator-1", "Sky Road", "png");
    Step(2);
    ASSERT_EQ(Reads(), 1u);
    // The space is escaped as %20 in the URL only; the local file checked below keeps it as a
    // plain space.
    EXPECT_EQ(services->Reads.reads[0].url, "https://maps.example/custom/uploads/creator-1/Sky%20Road.png");
    EXPECT_EQ(MapDownloadManager::Instance().GetStatus("creator-1", "Sky Road"), Status::Pending);
    EXPECT_EQ(CountLogged(Core::eLogType::Log, "Existing download task for creator-1/Sky Road"), 1);

    services->Reads.Answer(0, "thumbnail bytes");
    Finish(first);
    Finish(second);
    EXPECT_EQ(AsText(first.GetResult()), "thumbnail bytes");
    EXPECT_EQ(AsText(second.GetResult()), "thumbnail bytes");
    EXPECT_EQ(ReadWholeFile(Local("creator-1", "Sky Road.png")), "thumbnail bytes");
    EXPECT_EQ(MapDownloadManager::Instance().GetStatus("creator-1", "Sky Road"), Status::Succeeded);

    auto later = Get("creator-1", "Sky Road", "png");
    Finish(later);
    EXPECT_EQ(AsText(later.GetResult()), "thumbnail bytes");
    EXPECT_EQ(Reads(), 1u) << "a downloaded file is served locally from then on";
}

// Clear forgets the recorded statuses but leaves the files. The status goes from Succeeded to
// nullopt, and the next request finds the file on disk and records Succeeded again.
TEST_F(MapDownloadManagerTest, ALocalFileIsReadWithoutADownload)
{
    WriteWholeFile(Local("creator-2", "Old Mill.km"), "level bytes");
    auto request = Get("creator-2", "Old Mill", "km");
    Finish(request);
    EXPECT_EQ(AsText(request.GetResult()), "level bytes");
    EXPECT_EQ(Reads(), 0u);
    EXPECT_EQ(MapDownloadManager::Instance().GetStatus("creator-2", "Old Mill"), Status::Succeeded);
    EXPECT_TRUE(Logged(Core::eLogType::Log, "exists at"));

    MapDownloadManager::Instance().Clear();
    EXPECT_EQ(MapDownloadManager::Instance().GetStatus("creator-2", "Old Mill"), std::nullopt);
    auto again = Get("creator-2", "Old Mill", "km");
    Finish(again);
    EXPECT_EQ(MapDownloadManager::Instance().GetStatus("creator-2", "Old Mill"), Status::Succeeded);
}

// Three callers share one download and two of them cancel, including the one that started it.
// Cancelling ends a caller's wait, not the transfer, so the third still gets its bytes and the
// file is still written.
TEST_F(MapDownloadManagerTest, ACancelledWaitEndsOnlyThatWait)
{
    Platform::CancellationTokenSource firstSource;
    Platform::CancellationTokenSource secondSource;
    auto first = Get("creator-3", "Lava Run", "png", firstSource.Token());
    auto second = Get("creator-3", "Lava Run", "png", secondSource.Token());
    auto third = Get("creator-3", "Lava Run", "png");
    Step(2);
    ASSERT_EQ(Reads(), 1u);

    firstSource.Cancel(); // the caller that started the download
    secondSource.Cancel();
    Finish(first);
    Finish(second);
    // A cancelled wait completes normally with no bytes; it does not throw, so callers tell it
    // apart by the empty result.
    EXPECT_TRUE(first.GetResult().empty());
    EXPECT_TRUE(second.GetResult().empty());
    EXPECT_TRUE(Logged(Core::eLogType::Warning, "Download task for creator-3/Lava Run was cancelled"));
    EXPECT_EQ(MapDownloadManager::Instance().GetStatus("creator-3", "Lava Run"), Status::Pending)
        << "the download runs on";
    EXPECT_FALSE(third.IsCompleted());

    services->Reads.Answer(0, "lava");
    Finish(third);
    EXPECT_EQ(AsText(third.GetResult()), "lava");
    EXPECT_EQ(ReadWholeFile(Local("creator-3", "Lava Run.png")), "lava");
    EXPECT_EQ(MapDownloadManager::Instance().GetStatus("creator-3", "Lava Run"), Status::Succeeded);
    EXPECT_EQ(Reads(), 1u) << "nobody started a second download or write";
}

// The caller that started the download gets the exception, while the one that joined it gets an
// empty result.
TEST_F(MapDownloadManagerTest, AFailedDownloadFailsItsStarterEmptiesItsWaitersAndIsTriedAfresh)
{
    auto first = Get("creator-4", "Ice Cave", "km");
    auto second = Get("creator-4", "Ice Cave", "km");
    Step(2);
    services->Reads.Refuse(0);
    Finish(first);
    Finish(second);
    EXPECT_TRUE(first.IsFaulted());
    EXPECT_THROW(first.GetResult(), CloudStorageException);
    EXPECT_TRUE(second.GetResult().empty());
    EXPECT_EQ(MapDownloadManager::Instance().GetStatus("creator-4", "Ice Cave"), Status::Failed);
    EXPECT_TRUE(
        Logged(Core::eLogType::Error, "Failed to download map: creator-4/Ice Cave | the transfer failed"));
    EXPECT_FALSE(std::filesystem::exists(Local("creator-4", "Ice Cave.km")));

    // A Failed status does not block the file. The new request starts its own read, which is index
    // 1 because the refused one keeps index 0.
    auto retry = Get("creator-4", "Ice Cave", "km");
    Step(2);
    ASSERT_EQ(Reads(), 2u);
    services->Reads.Answer(1, "ice");
    Finish(retry);
    EXPECT_EQ(AsText(retry.GetResult()), "ice");
}

// Downloads are kept per file, but the status is kept per level. The reads are answered in reverse
// order to show this: with the thumbnail done and the level data open, the level is still Pending,
// and it becomes Succeeded only after both.
TEST_F(MapDownloadManagerTest, EachFileOfALevelHasItsOwnDownload)
{
    auto level = Get("creator-5", "Twin Peaks", "km");
    auto thumbnail = Get("creator-5", "Twin Peaks", "png");
    Step(2);
    ASSERT_EQ(Reads(), 2u);
    services->Reads.Answer(1, "png");
    Finish(thumbnail);
    EXPECT_EQ(AsText(thumbnail.GetResult()), "png");
    EXPECT_EQ(MapDownloadManager::Instance().GetStatus("creator-5", "Twin Peaks"), Status::Pending)
        << "the level data is still on its way";
    services->Reads.Answer(0, "km");
    Finish(level);
    EXPECT_EQ(AsText(level.GetResult()), "km");
    EXPECT_EQ(MapDownloadManager::Instance().GetStatus("creator-5", "Twin Peaks"), Status::Succeeded);
}

// One refused input; name labels the case and is not passed to the manager.
struct Refused
{
    const char* name;
    const char* creator;
    const char* map;
    const char* extension;
};

// googletest finds this by argument-dependent lookup, so it must stay in the namespace of Refused.
// Without it a failing case would be printed as the raw bytes of the struct.
void PrintTo(const Refused& value, std::ostream* out)
{
    *out << value.name;
}

class MapDownloadManagerRefusalTest : public MapDownloadManagerTest,
                                      public ::testing::WithParamInterface<Refused>
{
};

// The refusal comes through the task and not out of the call itself. No read is started and no
// status is recorded, so a refused level looks as if it had never been asked for.
TEST_P(MapDownloadManagerRefusalTest, NeverTouchesAPath)
{
    const Refused& refused = GetParam();
    auto request = Get(refused.creator, refused.map, refused.extension);
    Finish(request);
    EXPECT_THROW(request.GetResult(), std::invalid_argument);
    EXPECT_EQ(Reads(), 0u);
    EXPECT_TRUE(Logged(Core::eLogType::Error, "Failed to download map: "));
    EXPECT_EQ(MapDownloadManager::Instance().GetStatus(refused.creator, refused.map), std::nullopt);
    EXPECT_FALSE(std::filesystem::exists(root / "persistent" / "escaped.png"));
}

// Each row spoils exactly one of the three parts and keeps the other two valid, so a failing case
// points to the check for that part. In MapTooShort, for example, creator and png are fine and
// only the two-letter map name is at fault. The names become test name suffixes, so they have to
// be unique and made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Inputs, MapDownloadManagerRefusalTest,
                         ::testing::Values(Refused{"CreatorWithSeparator", "../..", "Good Name", "png"},
                                           Refused{"CreatorSlash", "a/b", "Good Name", "png"},
                                           Refused{"EmptyCreator", "", "Good Name", "png"},
                                           Refused{"CreatorControl", "a\x01", "Good Name", "png"},
                                           Refused{"MapDotDot", "creator", "..", "png"},
                                           Refused{"MapSeparator", "creator", "../escaped", "png"},
                                           Refused{"MapBackslash", "creator", "a\\b name", "png"},
                                           Refused{"MapTooShort", "creator", "ab", "png"},
                                           Refused{"MapBadLead", "creator", "-bad name", "png"},
                                           Refused{"MapControl", "creator", "bad\nname", "png"},
                                           Refused{"ExtensionWithPath", "creator", "Good Name",
                                                   "png/../../x"},
                                           Refused{"EmptyExtension", "creator", "Good Name", ""}),
                         [](const ::testing::TestParamInfo<Refused>& info)
                         { return std::string(info.param.name); });

} // namespace
} // namespace Vantrel::Engine::Testing
