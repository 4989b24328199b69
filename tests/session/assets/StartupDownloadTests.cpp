/*
 * Runs AssetManager's start-up download from beginning to end against a local HTTP server and
 * built-in content files, and checks the requests, the loaded tables, the official level files,
 * the progress reports and the outcome. SetUp() builds a world in which the download succeeds; a
 * test then breaks or changes one part of it, calls CreateManager() to hook up the recorders and
 * RunDownload() to step frames until the work ends. The catalog takes sizes and hashes from the
 * same map that feeds the server, so both describe the same bytes. Events land in reports,
 * finished and failures, which add up over repeated downloads within a test.
 */
#include "SessionAssetsTestSupport.h"

#include "data/localization/LocalizationManager.h"
#include "data/tables/AnimationDataAsset.h"
#include "data/tables/DataManager.h"
#include "data/tables/GameDataAsset.h"
#include "level/UserLevelSerializer.h"
#include "platform/engine/AtomicFile.h"
#include "platform/engine/PrefabRegistry.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Transform.h"
#include "platform/render/Texture2D.h"
#include "session/assets/AssetManager.h"
#include "session/assets/ShaderGlobalTexture.h"
#include "session/assets/ShaderGlobals.h"

#include <gmock/gmock.h>

#include <nlohmann/json.hpp>

#include <limits>
#include <sys/stat.h>

namespace Vantrel::Engine::Testing
{
namespace
{

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using UserLevelEditor::Grid;
using UserLevelEditor::UserLevelData;
using UserLevelEditor::UserLevelMetaData;
using UserLevelEditor::UserLevelSerializer;
using UserLevelEditor::UserProjectileShooterSave;

// One progress event as it arrived, in the order of the event's arguments.
struct Report
{
    float done;
    float total;
    float ratio;
};

// The first text is the one the failure test expects in the popup; "ui_ok" serves to show that the
// table was loaded.
std::string LocalizationJson()
{
    return R"({"LocalizationData":[
        {"Key":"error_network_connection","Value":{"Key":"error_network_connection","EN_US":"Network error","KO_KR":"x"}},
        {"Key":"ui_ok","Value":{"Key":"ui_ok","EN_US":"OK","KO_KR":"y"}}]})";
}

std::string GameDataJson()
{
    // Starts from the JSON of a default asset, so the other tables are present in their default
    // form, and replaces Heroes with the single hero 7 that the tests look up.
    nlohmann::ordered_json document = Data::GameDataAsset().ToJson();
    document["Heroes"] =
        nlohmann::json::parse(R"([{"Key":7,"Value":{"ID":7,"FullNameKey":"hero_7_name","SkillId":1}}])");
    return document.dump();
}

std::string AnimationDataJson()
{
    // Built the same way as the game data, with effect 5 as the entry to look up.
    nlohmann::ordered_json document = Data::AnimationDataAsset().ToJson();
    document["EffectData"] = nlohmann::json::parse(R"([{"Key":5,"Value":{"ID":5,"EffectPath":"fx/five"}}])");
    return document.dump();
}

std::string PngOf(int width, int height)
{
    Platform::Texture2D texture(width, height);
    texture.SetPixel(0, 0, Platform::Color(1, 0, 0, 1));
    const auto png = texture.EncodeToPNG();
    return std::string(png.begin(), png.end());
}

// Tests compare written files with a fresh result of this function, which relies on equal levels
// serializing to equal bytes.
std::string LevelBytes(const std::string& name, int theme)
{
    UserLevelData level;
    level.Name = name;
    level.ThemeID = theme;
    return AsText(UserLevelSerializer::Serialize(level));
}

std::string MetaBytes(const std::string& name)
{
    UserLevelMetaData meta;
    meta.Name = name;
    // The same word as the creator folder that Official() looks in.
    meta.CreatorId = "Vantrel";
    return AsText(UserLevelSerializer::Serialize(meta));
}

// The built-in catalog of the start-up download: the three data assets and one content key come from the
// HTTP server (through "$StorageUrl"), the official levels and their list ship with the program.
class StartupDownloadTest : public SessionAssetsTest
{
protected:
    void SetUp() override
    {
        // The map must be filled before WriteCatalog(), because Remote() looks up each body here
        // to get its size and hash.
        files["/data/android/localization.asset"] = LocalizationJson();
        files["/data/android/gamedata.asset"] = GameDataJson();
        files["/data/android/animationdata.asset"] = AnimationDataJson();
        files["/asset/android/skins.bundle"] = std::string(20000, 's');
        for (const auto& [path, body] : files)
        {
            server.Put(path, body);
        }
        WriteWholeFile(ContentRoot() / "Android/levels/canyon.km", LevelBytes("Canyon", 1));
        WriteWholeFile(ContentRoot() / "Android/levels/canyon.kmmeta", MetaBytes("Canyon"));
        WriteWholeFile(ContentRoot() / "Android/levels/canyon.png", PngOf(4, 2));
        WriteWholeFile(ContentRoot() / "Android/levels/harbor.km", LevelBytes("Harbor", 2));
        // The metadata name differs from the level name on purpose: the level and thumbnail are
        // expected as Harbor.km and Harbor.png, the metadata as "Harbor Meta.kmmeta". Canyon uses
        // one name for all three.
        WriteWholeFile(ContentRoot() / "Android/levels/harbor.kmmeta", MetaBytes("Harbor Meta"));
        WriteWholeFile(ContentRoot() / "Android/levels/harbor.png", PngOf(2, 2));
        WriteOfficialList({"canyon", "harbor"});
        WriteCatalog();

        // Catalog, list and level files are on disk by now, so the content system starts with a
        // complete set.
        StartContent();
        services = std::make_shared<FakeStartupServices>();
        // The server's base address takes the place of "$StorageUrl" in the catalog ids, which
        // sends the remote entries to the local server.
        services->Storage = server.Url("");
        // The factory stands behind the catalog's "prefab" entry. It hands out globalTexture
        // itself, so a test can compare pointers to see that this very texture became the global
        // one.
        Platform::PrefabRegistry::Register(
            AssetManager::kShaderGlobalTextureAddress,
            [this]() -> Platform::GameObject&
            {
                Platform::GameObject& object = Platform::GameObject::Create("ShaderGlobalTexture");
                ShaderProperty property{"_GlobalNoise", globalTexture};
                object.AddComponent<ShaderGlobalTexture>().SetShaderProperties({property});
                return object;
            });
        Platform::SceneManager::RegisterScene(AssetManager::kTitleSceneName, [](Platform::Scene) {});
        // The manager does not start by itself in the title scene, which leaves the moment of the
        // download to RunDownload().
        Platform::SceneManager::LoadScene(AssetManager::kTitleSceneName);
        Step(1);
        // Removes global textures left from earlier, so one found after the download was put there
        // by it.
        ShaderGlobals::Clear();
    }

    void TearDown() override { ShaderGlobals::Clear(); }

    // Returns the id, size and hash fields of one catalog entry, without braces, to follow an
    // address field. The path must be a key of files and contain "/android/"; otherwise at() or
    // replace() throws std::out_of_range.
    std::string Remote(const std::string& path)
    {
        const std::string& body = files.at(path);
        std::string id = path;
        // The catalog spells the folder with a capital while the server holds the lower-case path:
        // "/data/android/gamedata.asset" becomes "/data/Android/gamedata.asset". The download
        // therefore reaches the file only if the manager's id transform lowers the folder again.
        id.replace(id.find("/android/"), 9, "/Android/");
        return R"("internalId":"$StorageUrl)" + id + R"(","size":)" + std::to_string(body.size()) +
               R"(,"hash":")" + Sha256Of(body) + R"(")";
    }

    // Writes references such as "km-canyon", "meta-canyon" and "png-canyon", which match the guids
    // in WriteCatalog(). A name not in that catalog would give references that lead nowhere. An
    // empty vector gives a valid list with no levels.
    void WriteOfficialList(const std::vector<std::string>& levels)
    {
        std::string list = R"({"PreloadLevelData":[)";
        for (std::size_t i = 0; i < levels.size(); ++i)
        {
            list += (i ? "," : "") + std::string(R"({"LevelDataReference":"km-)") + levels[i] +
                    R"(","MetaDataReference":"meta-)" + levels[i] + R"(","ThumbnailReference":"png-)" +
                    levels[i] + R"("})";
        }
        list += "]}";
        WriteWholeFile(ContentRoot() / "Android/data/officialleveldata.asset", list);
    }

    void WriteCatalog()
    {
        std::string levels;
        for (const char* name : {"canyon", "harbor"})
        {
            const std::string n = name;
            // Each level adds three entries that start with a comma, because the text is appended
            // after the last fixed entry of the locations array.
            levels += R"(,{"address":"levels/)" + n + R"(.km","guid":"km-)" + n +
                      R"(","internalId":"levels/)" + n + R"(.km"},{"address":"levels/)" + n +
                      R"(.kmmeta","guid":"meta-)" + n + R"(","internalId":"levels/)" + n +
                      R"(.kmmeta"},{"address":"levels/)" + n + R"(.png","guid":"png-)" + n +
                      R"(","internalId":"levels/)" + n + R"(.png"})";
        }
        // The remote entries carry size and hash from Remote(); the official list and the level
        // files have a plain relative id and are read from the content folder.
        WriteBuiltInCatalog(
            R"({"locations":[
            {"address":"data/localization.asset",)" +
            Remote("/data/android/localization.asset") + R"(},
            {"address":"data/gamedata.asset",)" +
            Remote("/data/android/gamedata.asset") + R"(},
            {"address":"data/animationdata.asset",)" +
            Remote("/data/android/animationdata.asset") + R"(},
            {"address":"data/officialleveldata.asset","internalId":"data/officialleveldata.asset"},
            {"address":"skins/all","labels":["skins"],)" +
            Remote("/asset/android/skins.bundle") + R"(},
            {"address":"shaderglobaltexture","provider":"prefab"})" +
            levels + "]}");
    }

    // Subscribes afresh on each call, so calling it twice for the same manager would count every
    // event twice. The handlers write to this fixture.
    AssetManager& CreateManager()
    {
        AssetManager& manager = AssetManager::Instance();
        manager.SetStartupServices(services);
        manager.onDownloadProgressUpdated.Subscribe(
            [this](float d, float t, float r) {
                reports.push_back({d, t, r});
            });
        manager.onDownloadFinished.Subscribe([this] { ++finished; });
        manager.onDownloadFailed.Subscribe([this](const DownloadOutcome& outcome)
                                           { failures.push_back(outcome); });
        return manager;
    }

    // The flag must be up as soon as the start call returns; otherwise the wait below would end at
    // once and the test would check a download that had not run.
    void RunDownload(AssetManager& manager)
    {
        manager.StartDownLoadAssetBundle();
        EXPECT_TRUE(manager.IsDownloading());
        StepUntil([&] { return !manager.IsDownloading(); });
    }

    // Keeps just the step numbers, so a test can state the whole sequence, including that nothing
    // was repeated or skipped.
    std::vector<float> Done() const
    {
        std::vector<float> done;
        for (const auto& report : reports)
        {
            done.push_back(report.done);
        }
        return done;
    }

    std::filesystem::path Official(const std::string& file) const { return MapsRoot() / "Vantrel" / file; }

    std::map<std::string, std::string> files;
    std::shared_ptr<FakeStartupServices> services;
    std::shared_ptr<Platform::Texture2D> globalTexture = std::make_shared<Platform::Texture2D>(1, 1);
    std::vector<Report> reports;
    // Counts successful ends; a failed download goes to failures instead, so the two together tell
    // how many downloads have ended.
    int finished = 0;
    std::vector<DownloadOutcome> failures;
};

TEST_F(StartupDownloadTest, ConvertsTheDataWritesTheOfficialLevelsAndFinishes)
{
    // Three files from before the download: one that is no longer in the list, one to be
    // overwritten by shorter content, and one of another creator.
    WriteWholeFile(Official("Retired.km"), "an official level of an earlier content version");
    WriteWholeFile(Official("Canyon.km"), std::string(100000, 'o')); // longer than the new file
    WriteWholeFile(MapsRoot() / "player-1" / "Mine.km", "a player's level");

    AssetManager& manager = CreateManager();
    // The same key is added twice to show that it counts as two progress steps but leads to one
    // request.
    manager.AddDownloadKey(Platform::Content::ContentKey("skins"));
    manager.AddDownloadKey(Platform::Content::ContentKey("skins"));
    RunDownload(manager);

    EXPECT_EQ(finished, 1);
    // The text after << is evaluated only when the check fails, so failures[0] is not touched
    // while the vector is empty.
    EXPECT_TRUE(failures.empty()) << failures[0].Reason();
    EXPECT_TRUE(manager.LastDownloadOutcome().Succeeded);

    // Texts first, then the game tables, then the animation tables; the key is fetched once.
    const std::vector<std::string> requests = server.RequestLog();
    // The match is exact, so it also shows that the official list and level files, which are built
    // in, caused no request.
    EXPECT_THAT(requests, ElementsAre("/data/android/localization.asset", "/data/android/gamedata.asset",
                                      "/data/android/animationdata.asset", "/asset/android/skins.bundle"));
    EXPECT_EQ(Data::LocalizationManager::Instance().Get("ui_ok"), "OK");
    EXPECT_NE(Data::DataManager::Instance().Heroes().Find(7), nullptr);
    EXPECT_NE(Data::DataManager::Instance().EffectData().Find(5), nullptr);
    EXPECT_EQ(services->LoadCalls, 1) << "the account state is loaded once the hero table is there";

    // Two keys and two levels: eight steps, reported 0 to 7 with the total of 8.
    EXPECT_THAT(Done(), ElementsAre(0, 1, 2, 3, 4, 5, 6, 7));
    for (const auto& report : reports)
    {
        EXPECT_FLOAT_EQ(report.total, 8.0f);
        EXPECT_FLOAT_EQ(report.ratio, report.done / 8.0f);
    }

    // The old file held 100000 bytes, so writing over it without cutting it off would leave a tail
    // and fail here.
    EXPECT_EQ(ReadWholeFile(Official("Canyon.km")), LevelBytes("Canyon", 1)) << "rewritten whole";
    EXPECT_EQ(ReadWholeFile(Official("Canyon.kmmeta")), MetaBytes("Canyon"));
    EXPECT_EQ(ReadWholeFile(Official("Harbor Meta.kmmeta")), MetaBytes("Harbor Meta"))
        << "named after the metadata";
    EXPECT_EQ(ReadWholeFile(Official("Harbor.km")), LevelBytes("Harbor", 2));
    Platform::Texture2D thumbnail(1, 1);
    const std::string png = ReadWholeFile(Official("Canyon.png"));
    // Decoding the file shows that it is a usable picture; the width of 4 comes from Canyon's 4 by
    // 2 image and not from the 1 by 1 texture it is loaded into.
    ASSERT_TRUE(thumbnail.LoadImage(
        std::span<const std::uint8_t>(reinterpret_cast<const std::uint8_t*>(png.data()), png.size())));
    EXPECT_EQ(thumbnail.Width(), 4);
    EXPECT_TRUE(std::filesystem::exists(Official("Harbor.png")));
    EXPECT_FALSE(std::filesystem::exists(Official("Retired.km"))) << "stale official files are removed";
    EXPECT_TRUE(std::filesystem::exists(MapsRoot() / "player-1" / "Mine.km"))
        << "other creators are left alone";
    EXPECT_TRUE(Logged(Core::eLogType::Log, "Remove old official level resources\n"));
    EXPECT_TRUE(Logged(Core::eLogType::Log, "Retired.km"));

    EXPECT_EQ(ShaderGlobals::GetGlobalTexture("_GlobalNoise"), globalTexture);
    auto* shader = Platform::FindObjectOfType<ShaderGlobalTexture>();
    ASSERT_NE(shader, nullptr);
    // The prefab instance hangs below the manager's object in the hierarchy.
    EXPECT_EQ(shader->gameObject().ParentObject(), &manager.gameObject());
    EXPECT_TRUE(Logged(Core::eLogType::Log, "DownloadAssetBundle: "));
    EXPECT_TRUE(popups.empty());
}

TEST_F(StartupDownloadTest, FailuresAreCollectedAndTheSequenceEndsWithAFailedOutcomeThatCanBeRetried)
{
    // Three separate faults in one run: a table, a key and a level file. The reason text must name
    // all three, which shows that the sequence does not stop at the first.
    server.SetBehaviour("/data/android/gamedata.asset", ContentTestServer::Behaviour::Status, 500);
    server.SetBehaviour("/asset/android/skins.bundle", ContentTestServer::Behaviour::Status, 404);
    // The catalog and the official list still refer to the picture, so loading it fails.
    std::filesystem::remove(ContentRoot() / "Android/levels/harbor.png");
    WriteWholeFile(Official("Retired.km"), "kept while the official set is incomplete");

    AssetManager& manager = CreateManager();
    manager.AddDownloadKey(Platform::Content::ContentKey("skins"));
    RunDownload(manager);

    EXPECT_EQ(finished, 0) << "a download with failures does not report success";
    ASSERT_EQ(failures.size(), 1u);
    EXPECT_FALSE(failures[0].Succeeded);
    EXPECT_THAT(failures[0].Reason(), HasSubstr("game data"));
    EXPECT_THAT(failures[0].Reason(), HasSubstr("'skins' was not downloaded"));
    EXPECT_THAT(failures[0].Reason(), HasSubstr("thumbnail png-harbor"));
    // One popup for three failures. Its text comes from the localization table, which is fetched
    // before the game data that fails.
    EXPECT_THAT(popups, ElementsAre("Network error")) << "the texts loaded, so the popup is localised";
    EXPECT_EQ(Data::LocalizationManager::Instance().Get("ui_ok"), "OK");
    EXPECT_NE(Data::DataManager::Instance().EffectData().Find(5), nullptr) << "later steps still ran";
    // Harbor lost just its thumbnail; its level file is still written.
    EXPECT_TRUE(std::filesystem::exists(Official("Harbor.km")));
    // Without the full set, removing old files could leave the player with fewer levels than
    // before, so the sweep has to wait for a complete download.
    EXPECT_TRUE(std::filesystem::exists(Official("Retired.km")));
    // One key plus 2 * 3 level files makes seven steps, reported as 0 to 6.
    EXPECT_THAT(Done(), ElementsAre(0, 1, 2, 3, 4, 5, 6)) << "every step is counted, failed ones too";

    // Repairs all three faults and runs the same manager again, so the second outcome must replace
    // the first.
    server.SetBehaviour("/data/android/gamedata.asset", ContentTestServer::Behaviour::Serve);
    server.SetBehaviour("/asset/android/skins.bundle", ContentTestServer::Behaviour::Serve);
    WriteWholeFile(ContentRoot() / "Android/levels/harbor.png", PngOf(2, 2));
    RunDownload(manager);
    EXPECT_EQ(finished, 1);
    EXPECT_TRUE(manager.LastDownloadOutcome().Succeeded) << manager.LastDownloadOutcome().Reason();
    EXPECT_NE(Data::DataManager::Instance().Heroes().Find(7), nullptr);
    // The set is complete this time, so the old file goes.
    EXPECT_FALSE(std::filesystem::exists(Official("Retired.km")));
}

TEST_F(StartupDownloadTest, AnOfficialLevelOutsideTheGamesLimitsFailsTheDownloadNamingItsRecord)
{
    UserLevelData level;
    level.Name = "Harbor";
    UserProjectileShooterSave shooter;
    shooter.Grid = Grid(3, 3);
    // The serializer is expected to write NaN as it is; the refusal has to come when the download
    // reads the level.
    shooter.Duration = std::numeric_limits<float>::quiet_NaN();
    level.ProjectileShooterSaves->push_back(shooter);
    WriteWholeFile(ContentRoot() / "Android/levels/harbor.km", AsText(UserLevelSerializer::Serialize(level)));

    AssetManager& manager = CreateManager();
    RunDownload(manager);
    EXPECT_EQ(finished, 0);
    ASSERT_EQ(failures.size(), 1u);
    // The index in the brackets is the shooter's position in the list, here the first and only
    // one.
    EXPECT_THAT(
        failures[0].Reason(),
        HasSubstr(
            "ProjectileShooterSaves[0] (UserProjectileShooterSave): Duration is NaN, not a finite number"));
    EXPECT_FALSE(std::filesystem::exists(Official("Harbor.km"))) << "nothing of the refused level is written";
    // A refused level does not keep the other official level from being written.
    EXPECT_TRUE(std::filesystem::exists(Official("Canyon.km")));
}

TEST_F(StartupDownloadTest, ASecondDownloadLeavesTheOfficialFilesThatHoldTheirBytesAsTheyAre)
{
    // Replacing a file by renaming a new one over it gives the path another inode, while a file
    // left alone keeps its own. A failed stat gives 0, which the loop below rejects.
    const auto inode = [](const std::filesystem::path& path)
    {
        struct stat info
        {
        };
        return ::stat(path.c_str(), &info) == 0 ? info.st_ino : 0;
    };
    AssetManager& manager = CreateManager();
    RunDownload(manager);
    ASSERT_EQ(finished, 1);
    // This local list hides the fixture's member of the same name. Harbor.km must stay last,
    // because index 3 is the file that gets changed and the final loop checks the three before it.
    const std::vector<std::filesystem::path> files = {Official("Canyon.km"), Official("Canyon.kmmeta"),
                                                      Official("Canyon.png"), Official("Harbor.km")};
    std::vector<ino_t> before;
    for (const auto& file : files)
    {
        before.push_back(inode(file));
        ASSERT_NE(before.back(), 0u) << file;
    }
    WriteWholeFile(Official("Harbor.km"), "a level file of other bytes");
    // The number is read again after the change, so the later comparison is about the second
    // download alone.
    before[3] = inode(files[3]);
    RunDownload(manager);
    // The counter adds up over both downloads of this manager.
    ASSERT_EQ(finished, 2);
    for (std::size_t i = 0; i < 3; ++i)
    {
        EXPECT_EQ(inode(files[i]), before[i]) << files[i] << " was written again";
    }
    // The replacement is created while the old file still exists, so the two cannot share an inode
    // number.
    EXPECT_NE(inode(files[3]), before[3]) << "a file of other bytes is written";
    EXPECT_EQ(ReadWholeFile(Official("Harbor.km")), LevelBytes("Harbor", 2));
}

// Processes that share a data folder write the same official files at once: one's sweep must not take the
// temporary file of another's write in progress, or that write fails.
TEST_F(StartupDownloadTest, TheSweepOfOldOfficialFilesLeavesWritesInProgressAlone)
{
    // No download has run yet, so the creator folder has to be made before a temporary file can be
    // placed in it.
    std::filesystem::create_directories(MapsRoot() / "Vantrel");
    Platform::AtomicFile other(Official("Canyon.km"));
    other.Append(std::string_view("another process's copy, not yet renamed"));
    // Leaves the temporary file on disk, short of the rename, for the whole of the download below.
    other.Stage();
    WriteWholeFile(Official("Retired.km"), "an official level of an earlier content version");

    AssetManager& manager = CreateManager();
    RunDownload(manager);
    ASSERT_TRUE(manager.LastDownloadOutcome().Succeeded) << manager.LastDownloadOutcome().Reason();
    // Shows that the sweep did run; without this, the surviving temporary file would prove
    // nothing.
    EXPECT_FALSE(std::filesystem::exists(Official("Retired.km")));
    EXPECT_TRUE(std::filesystem::exists(other.TemporaryPath())) << other.TemporaryPath();
    // The download has written its own Canyon.km by now, so this rename replaces an existing file.
    EXPECT_NO_THROW(other.Commit()) << "the other writer's rename still finds its file";
}

TEST_F(StartupDownloadTest, AMissingOfficialListEndsWithAFailureInsteadOfHanging)
{
    // The catalog still names the list, so the lookup succeeds and the failure comes from reading
    // the file.
    std::filesystem::remove(ContentRoot() / "Android/data/officialleveldata.asset");
    AssetManager& manager = CreateManager();
    manager.AddDownloadKey(Platform::Content::ContentKey("skins"));
    RunDownload(manager);
    EXPECT_FALSE(manager.IsDownloading());
    ASSERT_EQ(failures.size(), 1u);
    EXPECT_THAT(failures[0].Reason(), HasSubstr("official level list"));
    // With no list there are no level steps, so the one key is the single step and 0 the single
    // report.
    EXPECT_THAT(Done(), ElementsAre(0)) << "the keys are still brought up to date";
    EXPECT_EQ(server.Requests("/asset/android/skins.bundle"), 1);
    EXPECT_FALSE(std::filesystem::exists(Official("Canyon.km")));
}

TEST_F(StartupDownloadTest, WithNoKeysAndNoLevelsNothingIsReportedAndTheSequenceFinishes)
{
    // No keys and no levels give zero steps, so there is no progress event; the data tables are
    // still fetched but do not count.
    WriteOfficialList({});
    AssetManager& manager = CreateManager();
    RunDownload(manager);
    EXPECT_TRUE(reports.empty());
    EXPECT_EQ(finished, 1);
    EXPECT_TRUE(Logged(Core::eLogType::Log, "DownloadAssetBundle: "));
}

TEST_F(StartupDownloadTest, OutsideTheTitleSceneTheDownloadStartsOnTheFirstFrameWithoutTheFlag)
{
    {
        AssetManager& manager = CreateManager();
        Step(3);
        // Either kind of end would raise the sum, so zero means that no download ended in those
        // frames.
        EXPECT_EQ(finished + static_cast<int>(failures.size()), 0) << "the title scene starts nothing";
        Platform::Object::Destroy(manager.gameObject());
        // The destroyed object gets a frame to go away before CreateManager() asks for the
        // instance again.
        Step(1);
    }
    Platform::SceneManager::RegisterScene("LobbyScene", [](Platform::Scene) {});
    Platform::SceneManager::LoadScene("LobbyScene");
    Step(1);
    // The handlers are attached before the first step, so an event from the automatic start cannot
    // be missed.
    AssetManager& manager = CreateManager();
    Step(1);
    EXPECT_FALSE(manager.IsDownloading());
    // IsDownloading() stays false for this kind of start, so RunDownload() cannot be used and the
    // finished event marks the end. If the download failed instead, the wait would run to its
    // frame limit and fail.
    StepUntil([&] { return finished > 0; });
    EXPECT_FALSE(manager.IsDownloading());
}

TEST_F(StartupDownloadTest, TheTransformPointsStorageIdsAtTheStageAndLowersTheirPlatformFolder)
{
    AssetManager& manager = CreateManager();
    // Changed after the manager received its services, so the expected result requires the address
    // to be read from them later and not kept from that moment.
    services->Storage = "https://storage.example/stage";
    Platform::Content::ResourceLocation::Fields remote;
    remote.InternalId = "$StorageUrl/asset/Android/ui_Android.bundle";
    // Both the folder "Android" and the "Android" inside the file name are lowered, and the
    // placeholder gives way to the storage address.
    EXPECT_EQ(manager.OnInternalIdTransformFunc(Platform::Content::ResourceLocation(remote)),
              "https://storage.example/stage/asset/android/ui_android.bundle");
    Platform::Content::ResourceLocation::Fields local;
    local.InternalId = content->RuntimePath() + "/Android/data/gamedata.asset";
    // An id without the placeholder comes back unchanged, capital letter included; lowering it
    // would miss the folder on a case-sensitive file system.
    EXPECT_EQ(manager.OnInternalIdTransformFunc(Platform::Content::ResourceLocation(local)),
              local.InternalId);
}

TEST_F(StartupDownloadTest, KeyListsAndPlatformFolders)
{
    AssetManager& manager = CreateManager();
    manager.AddDownloadKey(Platform::Content::ContentKey("a"));
    // A key made from a number is accepted but left out of GetAssetKeys(), which lists the text
    // keys.
    manager.AddDownloadKey(Platform::Content::ContentKey(17));
    manager.AddDownloadKey(Platform::Content::ContentKey("b"));
    EXPECT_THAT(manager.GetAssetKeys(), ElementsAre("a", "b"));

    // Of these three entries only "ui/Title" is expected among the keys; "InfoPlist" and the entry
    // known by its hexadecimal id are passed over.
    WriteBuiltInCatalog(R"({"locations":[{"address":"InfoPlist","internalId":"x"},
        {"address":"ui/Title","provider":"prefab"},{"id":"be0da190aa7a44e2296ea4badec2967f","internalId":"y"}]})");
    StartContent();
    AssetManager::Instance();
    Platform::Task<void> update = manager.UpdateAllKey();
    // The task must be complete on return, as no frame is stepped here.
    ASSERT_TRUE(update.IsCompleted());
    // The keys added by hand stay, and the one from the catalog follows them.
    EXPECT_THAT(manager.GetAssetKeys(), ElementsAre("a", "b", "ui/Title"));

    EXPECT_EQ(AssetManager::GetPlatformFolderForAssetBundles("WindowsPlayer"), "windows");
    EXPECT_EQ(AssetManager::GetPlatformFolderForAssetBundles("IPhonePlayer"), "ios");
    EXPECT_EQ(AssetManager::GetPlatformFolderForAssetBundles("Android"), "android");
    EXPECT_EQ(AssetManager::GetPlatformFolderForAssetBundles("Switch"), "switch");
    // A platform without a folder gives no value at all, unlike an empty folder name.
    EXPECT_EQ(AssetManager::GetPlatformFolderForAssetBundles("Linux"), std::nullopt);
}

} // namespace
} // namespace Vantrel::Engine::Testing
