// The editor's level save in the lobby's content, over the scripted frontend on 127.0.0.1 and a cloud store
// in a local folder (or an HTTP store on 127.0.0.1 that refuses uploads): the three files, their uploads, the
// registration under the mode name, the helpers hidden around it, and each outcome.
#include "editor/save/ClearColorThumbnailRenderer.h"
#include "editor/save/EditorLevelIdentity.h"
#include "editor/save/EditorLevelSave.h"
#include "level/LevelFileReader.h"
#include "platform/engine/PlayerPrefs.h"
#include "platform/render/ImageCodec.h"
#include "platform/services/HttpCloudStorage.h"
#include "tests/support/editor/EditorTestBench.h"
#include "tests/support/http/LocalHttpServer.h"
#include "tests/support/ui/LevelStoreFixture.h"

#include <httplib.h>

#include <gtest/gtest.h>

#include <ostream>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace Vantrel::Testing
{
namespace
{

namespace fs = std::filesystem;
using Engine::UserLevelEditor::ClearColorThumbnailRenderer;
using Engine::UserLevelEditor::EditorLevelIdentity;
using Engine::UserLevelEditor::EditorLevelSave;
using Engine::UserLevelEditor::EditorSaveHooks;
using Engine::UserLevelEditor::InteractionType;
using Engine::UserLevelEditor::UserEditorGameMode;
using Engine::UserLevelEditor::UserLevelData;

// Reads in binary mode so that no byte is translated. A path that does not open gives an empty
// vector and no error, so two results that compare equal mean something once one of the files is
// known to exist; the upload loop asserts that before it compares.
std::vector<std::uint8_t> FileBytes(const fs::path& file)
{
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Map services whose cloud store is an HTTP object store at the bucket URL.
class HttpMapServices final : public Engine::UserLevelEditor::IMapServices
{
public:
    explicit HttpMapServices(std::string bucketUrl) : _bucketUrl(std::move(bucketUrl)) {}
    std::string CustomMapBucketPathUrl() const override { return _bucketUrl; }
    std::string StorageBucketUrl() const override { return _bucketUrl; }
    bool IsCloudInitializing() const override { return false; }
    bool IsCloudInitialized() const override { return true; }
    std::unique_ptr<Engine::UserLevelEditor::ICloudStorage>
    CreateStorageClient(const std::string& url) const override
    {
        // The client is made for the URL handed in, not for _bucketUrl, and each call gives the
        // caller a new one to own.
        return std::make_unique<Platform::Services::HttpCloudStorage>(url);
    }
    void SetLevelMode(const std::shared_ptr<UserLevelData>&) override {}

private:
    std::string _bucketUrl;
};

// A lobby with an edited level whose identity is Hills by me. The hooks append to the journal in
// the order the save calls them, so a test can compare whole sequences. They capture the fixture,
// and a save made in a test body is gone before the fixture is.
class EditorLevelSaveTest : public LevelStoreFixture
{
protected:
    void SetUp() override
    {
        EnterLobby(false);
        // The identity is stored before the level is started. The same name and creator id come
        // back in the folder and file names that LocalFile builds and in the upload paths.
        Platform::PlayerPrefs::SetString(EditorLevelIdentity::kMapNameKey, "Hills");
        Platform::PlayerPrefs::SetString(EditorLevelIdentity::kCreatorIdKey, "me");
        Platform::PlayerPrefs::SetString(EditorLevelIdentity::kCreatorTagKey, "Me#0001");
        bench->StartNewLevel();
        // The editor's mode and the stored one are spelled differently: FallingSkies here comes
        // back as ModeType::FallingSky in the file and as the text FallingSky in the registration.
        bench->SetGameMode(UserEditorGameMode::FallingSkies);
        bench->ConfirmTilePlacement({-3, 0}, {4, 0});
        // The one checkpoint of the level. The count of 1 that is read back from the file rests on
        // it.
        bench->CreateInteractionPlacement(InteractionType::CheckPoint, {2, 3});
        hooks.SetCheckPointsVisible = [this](bool visible)
        { journal.push_back(visible ? "checkpoints shown" : "checkpoints hidden"); };
        hooks.SetGridHelperVisible = [this](bool visible)
        { journal.push_back(visible ? "grid shown" : "grid hidden"); };
        hooks.ShowSavedPopup = [this] { journal.push_back("saved popup"); };
    }

    // The preferences are reached through static calls and not through the fixture, so an identity
    // left here could reach a later test in the same process.
    void TearDown() override { Platform::PlayerPrefs::DeleteAll(); }

    // Gives the path for one of the three extensions, for example maps/me/Hills.km under the
    // persistent data folder. The creator and the name are fixed to the values stored in SetUp, so
    // both places have to change together.
    static fs::path LocalFile(const std::string& extension)
    {
        return fs::path(Platform::Application::PersistentDataPath()) / "maps" / "me" / ("Hills." + extension);
    }

    bool NoticeShows(const std::string& text)
    {
        // The open check comes first, and its failure ends the expression, so the message widget
        // is not looked up while there is no announcement.
        return ScreenManager().IsOpenedUI<UI::AnnouncementUI>() &&
               Screens().Text("Top/AnnouncementUI/Panel/Message") == text;
    }

    Tests::Editor::EditorTestBench bench;
    ClearColorThumbnailRenderer renderer;
    EditorSaveHooks hooks;
    std::vector<std::string> journal;
};

TEST_F(EditorLevelSaveTest, ASaveWritesUploadsAndRegistersTheLevel)
{
    // The third list is the player's own one: it is what MyLevels gives before a save changes it.
    ServeLists({}, {}, {Entry("me", "Old")});
    ASSERT_NE(BuildStore(), nullptr);
    // The answer carries the whole own list with the new level in it, and the store is expected to
    // hold just these entries afterwards.
    server.Enqueue(kSaveMap, Answer<frontend::SaveMapResponse>(
                                 {Entry("me", "Hills", "FallingSky"), Entry("me", "Old")}));
    // A longer file of an earlier save is replaced whole.
    fs::create_directories(LocalFile("km").parent_path());
    // At 200000 bytes the old file is meant to outlast the new one. Writing over it without
    // cutting it would leave a tail of x, and the byte comparison with the serialized level would
    // fail.
    std::ofstream(LocalFile("km"), std::ios::binary) << std::string(200000, 'x');

    EditorLevelSave save(*bench, renderer, hooks);
    Platform::Task<bool> saved = save.SaveLevel();
    ASSERT_TRUE(Finish(saved));
    // The fault is ruled out before the result is asked for, and the failure's text goes into the
    // message.
    ASSERT_FALSE(saved.IsFaulted()) << FailureOf(saved);
    EXPECT_TRUE(saved.GetResult());
    // The helpers are hidden and shown again like a nested pair: checkpoints, grid, then grid,
    // checkpoints. The popup comes after both are back, so neither the order nor an extra call can
    // change unnoticed.
    EXPECT_EQ(journal, (std::vector<std::string>{"checkpoints hidden", "grid hidden", "grid shown",
                                                 "checkpoints shown", "saved popup"}));

    // The level file reads back without a warning, as the level tool's strict print needs.
    std::vector<std::string> warnings;
    const std::optional<UserLevelData> level =
        Engine::UserLevelEditor::LevelFileReader::Read(LocalFile("km"), warnings);
    ASSERT_TRUE(level.has_value());
    // The message after the macro is evaluated when the expectation fails, so front() is not
    // called on an empty list.
    EXPECT_TRUE(warnings.empty()) << warnings.front();
    EXPECT_EQ(level->Name, "Hills");
    EXPECT_EQ(level->CreatorId, "me");
    EXPECT_EQ(level->CreatorTag, "Me#0001");
    EXPECT_EQ(level->ModeType, Engine::Data::ModeType::FallingSky);
    // The expected data comes from the editor and not from the level just read, so a value that
    // the reader dropped would still show up as a difference in the bytes. It holds because
    // nothing edits the level between the save and this call.
    const UserLevelData expected = bench->GetUserLevelDataSaved(bench->GetMapCenter());
    EXPECT_EQ(FileBytes(LocalFile("km")), Engine::UserLevelEditor::UserLevelSerializer::Serialize(expected));
    ASSERT_TRUE(level->CheckPointSaves.has_value());
    ASSERT_EQ(level->CheckPointSaves->size(), 1u);

    const auto meta =
        Engine::UserLevelEditor::UserLevelSerializer::DeserializeMetaData(FileBytes(LocalFile("kmmeta")));
    ASSERT_TRUE(meta.has_value());
    // The small file has to agree with what the full level derives for itself, so the two cannot
    // describe different levels.
    EXPECT_EQ(*meta, level->GetMetaData());

    Platform::ImageCodec::Image picture;
    std::string error;
    ASSERT_TRUE(Platform::ImageCodec::Decode(FileBytes(LocalFile("png")), picture, error)) << error;
    EXPECT_EQ(picture.width, EditorLevelSave::kThumbnailWidth);
    EXPECT_EQ(picture.height, EditorLevelSave::kThumbnailHeight);
    // Three channels: the picture is stored without alpha.
    EXPECT_EQ(picture.channels, 3);

    for (const char* extension : {"km", "kmmeta", "png"})
    {
        // The object's path repeats the local layout under uploads, for example
        // uploads/me/Hills.km in the bucket folder.
        const fs::path uploaded = bucket / "uploads" / "me" / (std::string("Hills.") + extension);
        ASSERT_TRUE(fs::exists(uploaded)) << uploaded;
        EXPECT_EQ(FileBytes(uploaded), FileBytes(LocalFile(extension))) << extension;
    }

    // at(0) throws when no registration was sent, which fails the test instead of reading past the
    // end.
    const frontend::SaveMapRequest request = server.Calls(kSaveMap).at(0).Request<frontend::SaveMapRequest>();
    EXPECT_EQ(request.mapname(), "Hills");
    EXPECT_EQ(request.mapmode(), "FallingSky");
    EXPECT_EQ(Keys(UI::LevelDataContainer::Current()->MyLevels()),
              (std::vector<std::string>{"me/Hills", "me/Old"}));
}

// The ways a save ends without registering. For Refused the files go up and the server gives no
// answer, for NoStore the level store is not built, and for UploadFails every PUT is answered with
// an error.
enum class SaveOutcome
{
    Refused,
    NoStore,
    UploadFails,
};

struct SaveCase
{
    std::string name;
    SaveOutcome outcome;
};

// GoogleTest finds this through the namespace of SaveCase. Without it a failing case would be
// printed as the raw bytes of the struct.
void PrintTo(const SaveCase& param, std::ostream* out)
{
    *out << param.name;
}

class EditorLevelSaveOutcomeTest : public EditorLevelSaveTest, public ::testing::WithParamInterface<SaveCase>
{
};

// One body runs all three cases. What holds for each of them stands outside the switch: the
// helpers are shown again, the three local files exist, and no saved popup came.
TEST_P(EditorLevelSaveOutcomeTest, EachFailureGivesItsOutcome)
{
    const SaveOutcome outcome = GetParam().outcome;
    ServeLists({}, {}, {Entry("me", "Old")});
    if (outcome != SaveOutcome::NoStore)
    {
        ASSERT_NE(BuildStore(), nullptr);
    }
    // Set in every case, also where no registration is expected, so a call made by mistake is
    // recorded and counted and does not depend on a queued answer.
    server.SetDefault(kSaveMap, CallScript().AnswerNothing());
    LocalHttpServer store;
    int refusedPuts = 0;
    if (outcome == SaveOutcome::UploadFails)
    {
        // The pattern matches any path, so whichever file is uploaded first is refused.
        store.Routes().Put(".*",
                           [&](const httplib::Request&, httplib::Response& response)
                           {
                               ++refusedPuts;
                               response.status = 500;
                           });
        store.Start();
        // This replaces the services for the save below, whose uploads then go to the local server
        // and not to the bucket folder.
        Engine::UserLevelEditor::MapUtils::SetServices(
            std::make_shared<HttpMapServices>(store.Origin() + "/levels"));
    }

    EditorLevelSave save(*bench, renderer, hooks);
    Platform::Task<bool> saved = save.SaveLevel();
    ASSERT_TRUE(Finish(saved));
    // The last entry shows that the helpers came back, also when the task ended with an error, and
    // that no popup followed.
    EXPECT_EQ(journal.back(), "checkpoints shown");
    // The files are written locally whatever happens after.
    for (const char* extension : {"km", "kmmeta", "png"})
    {
        EXPECT_TRUE(fs::exists(LocalFile(extension))) << extension;
    }
    switch (outcome)
    {
    case SaveOutcome::Refused:
        ASSERT_FALSE(saved.IsFaulted());
        EXPECT_FALSE(saved.GetResult());
        // Exactly one call: the registration was tried, and its failure did not lead to another
        // try.
        EXPECT_EQ(server.Calls(kSaveMap).size(), 1u);
        // The notice may open some frames after the task has ended, so the engine is stepped until
        // it shows.
        EXPECT_TRUE(StepUntilTrue([&] { return NoticeShows(EditorLevelSave::kFailedToSaveText); }));
        // The own list stays as it was.
        EXPECT_EQ(Keys(UI::LevelDataContainer::Current()->MyLevels()), (std::vector<std::string>{"me/Old"}));
        break;
    case SaveOutcome::NoStore:
        ASSERT_FALSE(saved.IsFaulted());
        EXPECT_FALSE(saved.GetResult());
        // Without a store the save gives up before it asks the server, yet the player sees the
        // same notice as for a refusal.
        EXPECT_TRUE(server.Calls(kSaveMap).empty());
        EXPECT_TRUE(StepUntilTrue([&] { return NoticeShows(EditorLevelSave::kFailedToSaveText); }));
        break;
    case SaveOutcome::UploadFails:
        EXPECT_TRUE(saved.IsFaulted());
        // At least one, because neither the number of tries nor the number of files attempted is
        // part of the rule.
        EXPECT_GE(refusedPuts, 1);
        EXPECT_TRUE(server.Calls(kSaveMap).empty()) << "a level whose files did not upload is not registered";
        EXPECT_FALSE(ScreenManager().IsOpenedUI<UI::AnnouncementUI>())
            << "the save's caller reports the failure";
        break;
    }
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "saved popup"), 0);
}

// The case's name becomes the end of the test's name, so it may hold letters, digits and
// underscores but no spaces.
INSTANTIATE_TEST_SUITE_P(Outcomes, EditorLevelSaveOutcomeTest,
                         ::testing::Values(SaveCase{"Refused", SaveOutcome::Refused},
                                           SaveCase{"NoStore", SaveOutcome::NoStore},
                                           SaveCase{"UploadFails", SaveOutcome::UploadFails}),
                         [](const ::testing::TestParamInfo<SaveCase>& info) { return info.param.name; });

TEST(EditorLevelSaveView, TheThumbnailCameraSeesTheEditorViewsHeight)
{
    Tests::Editor::EditorTestBench bench;
    // The pivot's x and y are expected in the camera position. Its z of -10 is not: the distance
    // follows from the field of view.
    bench->Camera().SetPivot({3.0f, -2.0f, -10.0f});
    ClearColorThumbnailRenderer renderer;
    for (const float fieldOfView : {30.0f, 60.0f, 90.0f})
    {
        // The hooks are empty because ThumbnailView is asked for on its own and no save runs.
        EditorLevelSave save(*bench, renderer, {}, fieldOfView);
        const auto view = save.ThumbnailView();
        EXPECT_EQ(view.Width, 455);
        EXPECT_EQ(view.Height, 256);
        EXPECT_FLOAT_EQ(view.CameraPosition.x, 3.0f);
        EXPECT_FLOAT_EQ(view.CameraPosition.y, -2.0f);
        // At that distance the field of view spans the orthographic view's full height.
        const float halfHeight = -view.CameraPosition.z * std::tan(fieldOfView * 3.14159265f / 360.0f);
        // The factor pi / 360 halves the angle and turns it into radians, and the minus sign makes
        // a distance of the negative z. At 90 degrees the tangent is 1, so the distance equals the
        // orthographic size; at 60 degrees it is about 0.577, so the camera stands about 1.73
        // times as far away.
        EXPECT_NEAR(halfHeight, bench->Camera().OrthographicSize(), 1e-3f) << fieldOfView;
    }
}

} // namespace
} // namespace Vantrel::Testing
