/*
 * Drives the agreement popup from opening to its end, with scripted services in place of the
 * cloud, and checks the record it stores. The fixture builds the popup from an inline prefab,
 * hands it the services object and steps the engine by hand, since the popup's task moves on
 * between frames. A press on the agree button leads through the cloud check, the user id and the
 * record to an upload, which lands in a temporary folder or ends in a chosen failure. The outcome
 * is then read from the bucket folder, the preference key, the callback count, the recorded
 * notices and the log. The record's naming is also tested alone, without popup or engine.
 */
#include "framework/debug/DebugPrint.h"
#include "framework/tools/AnnouncementPopup.h"
#include "framework/tools/UtilsText.h"
#include "platform/async/OperationCanceledException.h"
#include "platform/engine/Application.h"
#include "platform/engine/ComponentClassRegistry.h"
#include "platform/engine/Engine.h"
#include "platform/engine/PlayerPrefs.h"
#include "platform/engine/PrefabLibrary.h"
#include "platform/engine/PrefabRegistry.h"
#include "platform/services/CloudStorageException.h"
#include "platform/services/LocalFolderCloudStorage.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/UIComponentClasses.h"
#include "platform/ui/UIFactory.h"
#include "tests/support/backend/LogCapture.h"
#include "tests/support/ui/WidgetDriver.h"
#include "ui/title/AgreementRecord.h"
#include "ui/title/AgreementUI.h"
#include "ui/title/TitleComponentClasses.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <unistd.h>

namespace Vantrel::UI
{
namespace
{

using namespace std::chrono_literals;

// Handed out as the bucket's address and also given to the local storage, so that the storage can
// map object paths under it onto the folder: the object "user-7/x.txt" in this bucket becomes the
// file user-7/x.txt.
constexpr const char* kAgreementBucket = "local://agreements";
// 2026-03-04 05:06:07.089 UTC.
const std::chrono::system_clock::time_point kAgreedAt =
    std::chrono::system_clock::time_point(std::chrono::milliseconds(1772600767089LL));

// The smallest layout the popup can work with: a stretched root carrying AgreementUI, and one
// child whose Button is wired to btnAgree. The child's Image is a raycast target because the tests
// press the button through pointer input.
constexpr const char* kAgreementPrefab = R"({"root": {
  "name": "Agreement",
  "components": [
    {"class": "RectTransform", "fields": {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]}},
    {"class": "AgreementUI", "fields": {"btnAgree": {"object": "Agree", "component": "Button"}}}
  ],
  "children": [{
    "name": "Agree",
    "components": [
      {"class": "RectTransform", "fields": {"sizeDelta": [240, 80]}},
      {"class": "Image", "fields": {"color": [1, 1, 1], "raycastTarget": true}},
      {"class": "Button", "fields": {"targetGraphic": {"object": "Agree", "component": "Image"}}}
    ]
  }]
}})";

// A storage whose upload ends as the test says.
class EndingStorage final : public Platform::Services::ICloudStorage
{
public:
    // Cancelled ends the upload with the cancellation exception, Faulted with a storage exception
    // whose message the failure test looks for in the log.
    enum class Ending
    {
        Cancelled,
        Faulted,
    };
    explicit EndingStorage(Ending ending) : _ending(ending) {}

    Platform::Task<Platform::Services::CloudObjectMetadata> GetMetadata(std::string) override
    {
        // An upload has no reason to read, so a read fails loudly. The co_return after the throw
        // is never reached, but it makes the body a coroutine, so the exception travels through
        // the returned task.
        throw std::logic_error("not read");
        co_return Platform::Services::CloudObjectMetadata{};
    }
    Platform::Task<std::vector<std::uint8_t>> GetBytes(std::string, std::int64_t,
                                                       Platform::CancellationToken) override
    {
        throw std::logic_error("not read");
        co_return std::vector<std::uint8_t>{};
    }
    Platform::Task<void> PutFile(std::string, std::filesystem::path) override
    {
        // Both endings throw inside the coroutine, so the popup meets them where it awaits the
        // upload. The trailing co_return is there to keep the body a coroutine.
        if (_ending == Ending::Cancelled)
        {
            throw Platform::OperationCanceledException();
        }
        throw Platform::Services::CloudStorageException(Platform::Services::CloudStorageErrorCode::Failed,
                                                        "the store refused the object");
        co_return;
    }
    Platform::Task<void> Delete(std::string) override { co_return; }

private:
    Ending _ending;
};

// The agreement's services as the test sets them: the bucket is a local folder.
class ScriptedAgreementServices final : public IAgreementServices
{
public:
    explicit ScriptedAgreementServices(std::filesystem::path folder) : bucketFolder(std::move(folder)) {}

    // The check runs for this many more polls.
    mutable int initializingFrames = 0;
    bool initialized = true;
    std::optional<std::string> userId = "user-7";
    std::optional<EndingStorage::Ending> ending;
    std::filesystem::path bucketFolder;
    mutable int storageClients = 0;

    // A poll uses up one frame of the count while it is above zero. With 5 the first five polls
    // answer true and leave 0; the sixth stops at the first comparison, so the count never goes
    // negative and a test can compare it with 0.
    bool IsCloudInitializing() const override { return initializingFrames > 0 && initializingFrames-- > 0; }
    bool IsCloudInitialized() const override { return initialized; }
    std::optional<std::string> SignedInUserId() const override { return userId; }
    std::string AgreementBucketUrl() const override { return kAgreementBucket; }
    // Makes a new client on each call and passes its ownership to the caller. A set ending selects
    // the failing storage; without one the upload really writes files below bucketFolder.
    std::unique_ptr<Platform::Services::ICloudStorage> CreateStorageClient() const override
    {
        ++storageClients;
        if (ending)
        {
            return std::make_unique<EndingStorage>(*ending);
        }
        return std::make_unique<Platform::Services::LocalFolderCloudStorage>(bucketFolder, kAgreementBucket);
    }
    // A fixed clock makes the object's name and the timestamp in its content predictable.
    std::chrono::system_clock::time_point Now() const override { return kAgreedAt; }
};

// Holds one popup for a whole test, hidden until the test opens it. Files go under a root of the
// test's own, while the notice opener is global state that has to be put back.
class AgreementFixture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The process id keeps test processes running side by side apart, the counter the tests
        // within one process. The folder is removed first, because an earlier process with the
        // same id may have left one behind.
        static std::atomic<int> sequence{0};
        root = std::filesystem::temp_directory_path() /
               ("vantrel_agreement_" + std::to_string(::getpid()) + "_" + std::to_string(sequence++));
        std::filesystem::remove_all(root);
        std::filesystem::create_directories(root / "bucket");
        std::filesystem::create_directories(root / "persist" / "DebugHistory");
        Platform::Application::SetPersistentDataPath((root / "persist").string());
        Core::DebugPrint::Instance().Init(true, true);

        // The component classes have to be registered before the library loads, since the prefab
        // refers to them by name.
        auto classes = std::make_shared<Platform::ComponentClassRegistry>();
        Platform::UIComponentClasses::Register(*classes);
        TitleComponentClasses::Register(*classes);
        Platform::PrefabLoadOptions options;
        options.Classes = classes;
        Platform::PrefabLibrary library(options);
        library.Add("ui/TestAgreement", "ui/TestAgreement.json", kAgreementPrefab);
        library.LoadAndRegister();

        // Records the message and reports the notice as closed at once, so a failing agreement
        // does not wait for somebody to dismiss it. The lambda captures the fixture, so the
        // previous opener must be restored before the fixture goes away.
        previousOpener = Tools::AnnouncementPopup::SetOpener(
            [this](const std::string& message, Tools::AnnouncementPopup::OnClose)
            {
                notices.push_back(message);
                return Platform::Task<void>::CompletedTask();
            });
        popupObject = Platform::PrefabRegistry::Instantiate("ui/TestAgreement", &canvas.transform());
        ASSERT_NE(popupObject, nullptr);
        // The driver finds widgets by path, and "Agreement/Agree" depends on this name.
        popupObject->SetName("Agreement");
        popup = popupObject->GetComponent<AgreementUI>();
        ASSERT_NE(popup, nullptr);
        // The popup and the test share one services object. Tests change that object in place;
        // pointing the fixture's member at a new one would leave the popup with the old.
        popup->SetServices(services);
        popupObject->SetActive(false);
        engine.Step(1.0f / 60.0f);
    }

    void TearDown() override
    {
        Tools::AnnouncementPopup::SetOpener(previousOpener);
        std::filesystem::remove_all(root);
    }

    // Opens the popup with a counting callback, presses agree and steps until the agreement has ended.
    void OpenAndAgree()
    {
        // Waits at most 200 frames of a sixtieth of a second, about 3.3 seconds of engine time, so
        // an agreement that never ends fails the test and does not hang it. The closing assertion
        // leaves just this helper; the calling test carries on with its own checks.
        popup->OnOpen([this] { ++callbacks; });
        engine.Step(1.0f / 60.0f);
        driver.Click("Agreement/Agree");
        for (int i = 0; i < 200 && !(popup->AgreeTask().IsCompleted()); ++i)
        {
            engine.Step(1.0f / 60.0f);
        }
        ASSERT_TRUE(popup->AgreeTask().IsCompleted());
    }

    // Paths are relative to the bucket folder, and directories are left out, so an empty user
    // folder does not count as a stored record. The folder must exist, or the iterator throws.
    std::vector<std::filesystem::path> StoredFiles() const
    {
        std::vector<std::filesystem::path> files;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(root / "bucket"))
        {
            if (entry.is_regular_file())
            {
                files.push_back(std::filesystem::relative(entry.path(), root / "bucket"));
            }
        }
        return files;
    }

    std::filesystem::path root;
    // The order of these members matters: the driver is built from the engine and the canvas, so
    // both are declared before it.
    Platform::Engine engine;
    Platform::Canvas& canvas = Platform::UIFactory::CreateCanvas();
    Testing::WidgetDriver driver{engine, canvas.transform(), [this] { engine.Step(1.0f / 60.0f); }};
    // The root is not known until SetUp, so the services start with the general temporary folder.
    // A test that expects an upload has to set bucketFolder to the bucket under its root first.
    std::shared_ptr<ScriptedAgreementServices> services =
        std::make_shared<ScriptedAgreementServices>(std::filesystem::temp_directory_path());
    Tools::AnnouncementPopup::Opener previousOpener;
    std::vector<std::string> notices;
    Platform::GameObject* popupObject = nullptr;
    AgreementUI* popup = nullptr;
    int callbacks = 0;
};

// Reads in binary, so line ends are compared exactly as stored. A file that cannot be opened gives
// an empty string.
std::string ReadFile(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

TEST(AgreementRecordTest, NamesTheObjectByUserAndUtcTimeAndRefusesUnsafeIds)
{
    const AgreementRecord record =
        AgreementRecord::Make("gs://stage-agreements", "user-7", "1.4.2", kAgreedAt);
    // The name carries the time to the second, so the 89 milliseconds of 05:06:07.089 are dropped
    // here, while the content keeps them in the full 1772600767089.
    EXPECT_EQ(record.ObjectPath, "gs://stage-agreements/user-7/2026-03-04-05-06-07.1.4.2.txt");
    EXPECT_EQ(record.Content, "user-7\n1.4.2\n1772600767089");

    // The id becomes one folder in the object's path. An empty id, the dot names, either kind of
    // slash, a control character and an id of 70 characters are refused with an exception.
    const char* const unsafe[] = {"",
                                  ".",
                                  "..",
                                  "a/b",
                                  "a\\b",
                                  "tab\tid",
                                  "0123456789012345678901234567890123456789012345678901234567890123456789"};
    for (const char* id : unsafe)
    {
        EXPECT_THROW(AgreementRecord::Make("gs://b", id, "1.0", kAgreedAt), std::invalid_argument) << id;
    }
    // The space becomes %20 and the percent sign itself %25. Without the second step the ids "a b"
    // and "a%20b" would share a folder.
    EXPECT_EQ(AgreementRecord::Make("gs://b", "a b%", "1.0", kAgreedAt).ObjectPath,
              "gs://b/a%20b%25/2026-03-04-05-06-07.1.0.txt")
        << "a segment is percent-encoded for the store";
}

TEST_F(AgreementFixture, AgreeingUploadsTheRecordThenRemembersItAndRunsTheCallback)
{
    services->bucketFolder = root / "bucket";
    services->initializingFrames = 5;
    OpenAndAgree();

    const std::string version = Tools::Utils::GetAppVersion();
    const std::filesystem::path expected =
        std::filesystem::path("user-7") / ("2026-03-04-05-06-07." + version + ".txt");
    // Must hold before the file is read: it proves that exactly one object was stored, under the
    // user's folder.
    ASSERT_EQ(StoredFiles(), std::vector<std::filesystem::path>{expected});
    EXPECT_EQ(ReadFile(root / "bucket" / expected), "user-7\n" + version + "\n1772600767089");
    EXPECT_EQ(services->initializingFrames, 0) << "the upload waited for the cloud services' check";
    EXPECT_EQ(Platform::PlayerPrefs::GetString(AgreementUI::PreferenceKey), "True");
    EXPECT_EQ(callbacks, 1);
    EXPECT_FALSE(popupObject->ActiveSelf());
    EXPECT_TRUE(notices.empty());
}

TEST_F(AgreementFixture, EveryFailureShowsTheNoticeAndRecordsNothing)
{
    // One row per way to fail: arrange spoils a working set of services in a single respect, and
    // logged is the text that tells this cause from the others.
    struct Case
    {
        const char* name;
        std::function<void(ScriptedAgreementServices&)> arrange;
        const char* logged;
    };
    const Case cases[] = {
        {"cloud services down", [](ScriptedAgreementServices& s) { s.initialized = false; },
         "Cloud services are not initialized"},
        {"nobody signed in", [](ScriptedAgreementServices& s) { s.userId.reset(); }, "User is null"},
        {"an id that is no path component", [](ScriptedAgreementServices& s) { s.userId = "../other"; },
         "cannot name an agreement's folder"},
        {"a cancelled upload",
         [](ScriptedAgreementServices& s) { s.ending = EndingStorage::Ending::Cancelled; },
         "Upload agreement task canceled"},
        {"a faulted upload", [](ScriptedAgreementServices& s) { s.ending = EndingStorage::Ending::Faulted; },
         "Upload agreement task faulted: the store refused the object"},
        {"a store folder that is gone",
         [this](ScriptedAgreementServices& s) { s.bucketFolder = root / "missing"; },
         "Failed to upload agreement"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        *services = ScriptedAgreementServices(root / "bucket");
        c.arrange(*services);
        // All rows run on the same popup, so what the previous row left behind is cleared first.
        // The log capture is made anew in each round, so a message from an earlier row cannot
        // satisfy a later one.
        notices.clear();
        callbacks = 0;
        Platform::PlayerPrefs::DeleteKey(AgreementUI::PreferenceKey);
        Testing::LogCapture log;
        OpenAndAgree();

        // A failure still closes the popup, but it shows a single notice, leaves the preference
        // unset and does not run the callback, so the caller cannot take it for consent.
        EXPECT_EQ(notices, std::vector<std::string>{AgreementUI::FailedNoticeKey});
        EXPECT_FALSE(Platform::PlayerPrefs::HasKey(AgreementUI::PreferenceKey));
        EXPECT_EQ(callbacks, 0);
        EXPECT_FALSE(popupObject->ActiveSelf());
        EXPECT_TRUE(StoredFiles().empty());
        EXPECT_TRUE(log.Logged(c.logged)) << c.logged;
        EXPECT_TRUE(log.Logged("Failed to upload agreement: "));
    }
}

TEST_F(AgreementFixture, HidingDropsTheCallbackSoAReopenedPopupRunsNoneUnlessGivenOne)
{
    services->bucketFolder = root / "bucket";
    // Adds 10, so a callback that survived the hiding would show up as 10 in the final count.
    popup->OnOpen([this] { callbacks += 10; });
    engine.Step(1.0f / 60.0f);
    popupObject->SetActive(false);
    EXPECT_FALSE(popup->HasOnCloseCallback());

    // Opened without a callback, and not through OpenAndAgree, which would pass one of its own.
    // The agreement must still succeed and set the preference, with the count staying at 0.
    popup->OnOpen();
    engine.Step(1.0f / 60.0f);
    driver.Click("Agreement/Agree");
    for (int i = 0; i < 200 && !(popup->AgreeTask().IsCompleted()); ++i)
    {
        engine.Step(1.0f / 60.0f);
    }
    EXPECT_EQ(callbacks, 0);
    EXPECT_EQ(Platform::PlayerPrefs::GetString(AgreementUI::PreferenceKey), "True");
    EXPECT_FALSE(popupObject->ActiveSelf());
}

} // namespace
} // namespace Vantrel::UI
