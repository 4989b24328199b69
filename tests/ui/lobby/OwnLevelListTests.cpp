// The own-level list as the lobby scene loads it from its screen list, over the player's level files in the
// local folder of the creator id "CustomLevels", written as the level tool writes them (the level, its
// metadata and its 455 x 256 picture): only the player's levels, the filters through the screen's widgets,
// the editor hand-off preferences and the deletion of a level's three files.
#include "tests/support/ui/LevelStoreFixture.h"

#include "app/startup/WorldPrefabs.h"

#include "level/MapUtils.h"
#include "level/UserLevelData.h"
#include "level/UserLevelSerializer.h"
#include "match/core/session/SceneType.h"
#include "match/core/ui/ITopFrameUI.h"
#include "platform/engine/AtomicFile.h"
#include "platform/engine/PlayerPrefs.h"
#include "platform/net/GameMode.h"
#include "platform/net/LoopbackNetwork.h"
#include "platform/net/NetworkPrefabTable.h"
#include "platform/render/Sprite.h"
#include "platform/render/Texture2D.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/InputField.h"
#include "platform/ui/RectTransform.h"
#include "session/game/GameManager.h"
#include "session/launcher/GameLauncher.h"
#include "session/launcher/NetworkConnectionSettings.h"
#include "session/scenes/LevelSpawnableSceneBase.h"
#include "tests/level/LevelSamples.h"
#include "ui/lobby/CustomLevelFolder.h"
#include "ui/lobby/CustomLevelSlot_Old.h"
#include "ui/lobby/CustomLevelUI_Old.h"

#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

namespace Vantrel::Testing
{
namespace
{

namespace fs = std::filesystem;
using Engine::Data::ModeType;
using Engine::UserLevelEditor::MapUtils;
using Engine::UserLevelEditor::UserLevelDataFlag;
using Engine::UserLevelEditor::UserLevelSerializer;
using UI::Lobby::CustomLevelSlot_Old;
using UI::Lobby::CustomLevelUI_Old;

// WriteLevel stores this id as a level's creator and EnterAsPlayer gives the same id to the
// account; that match is what makes a level the player's own.
constexpr const char* kOwnUserId = "own-levels-player";
// Ends in a slash, so a widget's name is appended directly, as in kOwnPanel + "Title".
constexpr const char* kOwnPanel = "Center/CustomLevelUI_Old/Panel/";

// Stands in for the lobby's top frame and keeps each SetShown value in call order, so back() is
// the state last asked for.
class OwnListTopFrame final : public UI::ITopFrameUI
{
public:
    void Refresh() override {}
    void SetShown(bool shown) override { shows.push_back(shown); }
    std::vector<bool> shows;
};

class OwnLevelList : public LevelStoreFixture
{
protected:
    // Members are built before this body runs, so the address registered here already belongs to a
    // finished object.
    OwnLevelList() { UI::ITopFrameUI::SetInstance(&topFrame); }
    ~OwnLevelList() override
    {
        // The settings and the top frame registration outlive a test, while `table` and `topFrame`
        // die with the fixture. Both pointers are dropped here, before the members are destroyed,
        // so that the next test does not start with dangling ones.
        Engine::NetworkConnectionSettings::Instance().Reset();
        UI::ITopFrameUI::SetInstance(nullptr);
    }

    static fs::path Folder()
    {
        return MapUtils::MapLocalPath(UI::Lobby::CustomLevelFolder::kFolderCreatorId, {});
    }

    // The level's three files as the level tool leaves them; without a picture when `picture` is false.
    static void WriteLevel(const std::string& file, const std::string& name, const std::string& creator,
                           ModeType mode, UserLevelDataFlag flags = UserLevelDataFlag::None,
                           bool picture = true)
    {
        // Starts from a complete sample level and replaces just the fields that the list shows,
        // filters by or hands to the editor.
        Engine::UserLevelEditor::UserLevelData level = Engine::UserLevelEditor::Testing::FullLevel();
        level.Name = name;
        level.CreatorId = creator;
        // The tag search and the hand-off check both rely on "Builder#0042"; a level of another
        // creator gets a tag without that text.
        level.CreatorTag = creator == kOwnUserId ? "Builder#0042" : "Other#0001";
        level.ModeType = mode;
        level.FlagData = flags;
        fs::create_directories(Folder());
        // The path without an extension. The three files differ only in what is appended to it,
        // and the list reports this same stem as a level's FilePath.
        const fs::path stem = Folder() / file;
        Platform::AtomicFile::Write(stem.string() + ".km", UserLevelSerializer::Serialize(level));
        // Taken from the same level object, so the metadata agrees with the level file beside it.
        Platform::AtomicFile::Write(stem.string() + ".kmmeta",
                                    UserLevelSerializer::Serialize(level.GetMetaData()));
        if (picture)
        {
            Platform::Texture2D thumbnail(455, 256);
            thumbnail.SetPixel(0, 0, Platform::Color::Red());
            Platform::AtomicFile::Write(stem.string() + ".png", thumbnail.EncodeToPNG());
        }
    }

    // Brings the test to the lobby with kOwnUserId signed in. The launcher and the network
    // settings come first, since opening a level from the list starts a session with them; the
    // server's answer is set before the account asks for it.
    void EnterAsPlayer()
    {
        launcher = &Platform::GameObject::Create("GameLauncher").AddComponent<Engine::GameLauncher>();
        // The editor opens an existing level once the session's game manager holds the room's level.
        launcher->SetWorldTemplates(Engine::WorldPrefabs::Register(table, VANTREL_CONTENT_DIR));
        Engine::NetworkConnectionSettings::Instance().SetLoopback(Platform::Net::LoopbackNetwork::Create());
        Engine::NetworkConnectionSettings::Instance().SetTemplates(&table);
        Step();
        frontend::SyncResponse synced;
        *synced.mutable_userstate() = UserStateSamples::Accepted();
        // Only the user id of the accepted sample state is changed. As the answer is the default
        // one, the daily puzzle's sync during the lobby load receives the same id.
        synced.mutable_userstate()->mutable_userdata()->set_userid(kOwnUserId);
        server.SetDefault(kSyncCall, CallScript().Answer(synced));
        SyncAccount();
        EnterLobby(false);
        AwaitDailyPuzzleSync();
        // Looked up once and used for the rest of the test, also while the list is closed: the
        // first test reads SlotCount() after the back button.
        screen = ScreenManager().GetUI<CustomLevelUI_Old>();
        ASSERT_NE(screen, nullptr) << "the lobby's screen list holds the own-level list";
    }

    // Level files are written before this call, because the tests read the rows as soon as it
    // returns.
    void Open()
    {
        ASSERT_NE(ScreenManager().OpenUI<CustomLevelUI_Old>(), nullptr);
        Step(2);
        ASSERT_TRUE(ScreenManager().IsOpenedUI<CustomLevelUI_Old>());
    }

    // Returns the names of the active rows in list order. A slot and its entry in Infos() share an
    // index, so an inactive row is skipped without shifting the names of those after it.
    std::vector<std::string> ShownLevels() const
    {
        std::vector<std::string> names;
        for (std::size_t i = 0; i < screen->SlotCount(); ++i)
        {
            if (screen->SlotAt(i)->gameObject().ActiveSelf())
            {
                names.push_back(screen->Infos()[i].MapName);
            }
        }
        return names;
    }

    // A tap on a widget of one row (rows share their names, so they are not reached by path).
    void Tap(Platform::GameObject& widget)
    {
        // Rows move when the list is filled or a level is deleted; without a fresh layout the
        // corners could still be those of the old position.
        Platform::Canvas::ForceUpdateCanvases();
        std::array<Platform::Vector3, 4> corners{};
        dynamic_cast<Platform::RectTransform&>(widget.Transform()).GetWorldCorners(corners);
        // Corners 0 and 2 are diagonal opposites, so their mean is the widget's centre: x from 100
        // to 180 gives a press at 140.
        Screens().PressAt({(corners[0].x + corners[2].x) * 0.5f, (corners[0].y + corners[2].y) * 0.5f});
        Screens().ReleasePointer();
    }
    // An empty child name gives the row itself, which is tapped to open its level. A missing child
    // throws with its name, which fails the test with a readable message instead of dereferencing
    // null.
    Platform::GameObject& RowButton(std::size_t row, const char* child)
    {
        if (*child == '\0')
        {
            return screen->SlotAt(row)->gameObject();
        }
        Platform::Transform* found = screen->SlotAt(row)->transform().Find(child);
        if (found == nullptr)
        {
            throw std::runtime_error(std::string("no row widget ") + child);
        }
        return found->gameObject();
    }

    // True as soon as one of the three keys exists, so expecting false demands that none was
    // written. The new-level flag is not among them and is checked on its own.
    static bool HasHandOff()
    {
        return Platform::PlayerPrefs::HasKey(CustomLevelUI_Old::kLevelNameKey) ||
               Platform::PlayerPrefs::HasKey(CustomLevelUI_Old::kCreatorIdKey) ||
               Platform::PlayerPrefs::HasKey(CustomLevelUI_Old::kCreatorTagKey);
    }

    OwnListTopFrame topFrame;
    Platform::Net::NetworkPrefabTable table;
    // Owned by its game object; the fixture only points to it.
    Engine::GameLauncher* launcher = nullptr;
    CustomLevelUI_Old* screen = nullptr;
};

TEST_F(OwnLevelList, ListsThePlayersLevelsWithTheirPicturesAndFiltersThem)
{
    EnterAsPlayer();
    WriteLevel("a", "Alpine Dash", kOwnUserId, ModeType::Main);
    WriteLevel("b", "Bridges", kOwnUserId, ModeType::TimeAttack, UserLevelDataFlag::None, false);
    WriteLevel("c", "Glass Alps", kOwnUserId, ModeType::FallingSky, UserLevelDataFlag::Official);
    // The name contains "Alps" on purpose: if levels of other creators were listed, this one would
    // also turn up in the text search below.
    WriteLevel("d", "Alps of another", "someone-else", ModeType::Main);
    // A damaged metadata file is passed over, and the files after it still list.
    Platform::AtomicFile::Write(Folder() / "b0.kmmeta", std::string_view("not a record"));
    Open();

    // Five metadata files are in the folder. "d" drops out for its creator and "b0" for its
    // content, which leaves three.
    ASSERT_EQ(ShownLevels(), (std::vector<std::string>{"Alpine Dash", "Bridges", "Glass Alps"}));
    // Fatal when empty, because back() on an empty vector is undefined.
    ASSERT_FALSE(topFrame.shows.empty());
    EXPECT_FALSE(topFrame.shows.back()) << "the top frame is hidden while the list is shown";
    const auto& infos = screen->Infos();
    ASSERT_NE(infos[0].Thumbnail, nullptr);
    EXPECT_EQ(infos[0].Thumbnail->Texture()->Width(), 455);
    EXPECT_EQ(infos[1].Thumbnail, nullptr) << "a level without a picture has none";
    EXPECT_EQ(fs::path(infos[2].FilePath), Folder() / "c");
    EXPECT_EQ(Screens().Text(std::string(kOwnPanel) + "Title"), "My levels");
    EXPECT_TRUE(screen->SlotAt(0)->DeleteShown());
    EXPECT_TRUE(screen->SlotAt(1)->DeleteShown());
    EXPECT_FALSE(screen->SlotAt(2)->DeleteShown()) << "an official level has no delete button";

    // Text, search type and mode through the widgets.
    auto& search = Screens().Get<Platform::InputField>(std::string(kOwnPanel) + "Search");
    // The search ignores case and matches anywhere in the name: "ALP" is found at the start of
    // "Alpine Dash" and inside "Glass Alps", but not in "Bridges".
    search.SetText("ALP");
    Step();
    EXPECT_EQ(ShownLevels(), (std::vector<std::string>{"Alpine Dash", "Glass Alps"}));
    // The text stays set, so both filters must hold together.
    Screens().Get<Platform::Dropdown>(std::string(kOwnPanel) + "GameMode").SetValue(3);
    Step();
    EXPECT_EQ(ShownLevels(), (std::vector<std::string>{"Glass Alps"})) << "the fourth entry is FallingSky";
    // Entry 1 compares the text with the creator tag instead of the level name; "ALP" does not
    // occur in "Builder#0042".
    Screens().Get<Platform::Dropdown>(std::string(kOwnPanel) + "SearchType").SetValue(1);
    Step();
    EXPECT_TRUE(ShownLevels().empty()) << "no creator tag holds the text";
    // All three tags match now, so the single remaining row shows that the mode filter still
    // applies.
    search.SetText("builder");
    Step();
    EXPECT_EQ(ShownLevels(), (std::vector<std::string>{"Glass Alps"}));
    Screens().Click(std::string(kOwnPanel) + "ClearSearchButton");
    Screens().Get<Platform::Dropdown>(std::string(kOwnPanel) + "GameMode").SetValue(0);
    Step();
    EXPECT_EQ(ShownLevels().size(), 3u);

    // Closing keeps the rows for the next opening, which starts unfiltered.
    Screens().Get<Platform::Dropdown>(std::string(kOwnPanel) + "GameMode").SetValue(1);
    Screens().Click(std::string(kOwnPanel) + "BackButton");
    EXPECT_FALSE(ScreenManager().IsOpenedUI<CustomLevelUI_Old>());
    EXPECT_TRUE(topFrame.shows.back());
    // The count covers rows in use, so it drops to zero even though the row objects are kept.
    EXPECT_EQ(screen->SlotCount(), 0u);
    Open();
    // The mode was left at entry 1 when the list closed; three rows here show that it was reset.
    EXPECT_EQ(ShownLevels().size(), 3u);
}

TEST_F(OwnLevelList, DeletingTheSecondOfThreeLevelsRemovesItsFilesAndRenumbersTheRows)
{
    EnterAsPlayer();
    WriteLevel("a", "First", kOwnUserId, ModeType::Main);
    WriteLevel("b", "Second", kOwnUserId, ModeType::Main);
    // Has no picture, so deletion and renumbering also run beside a level with just two files.
    WriteLevel("c", "Third", kOwnUserId, ModeType::Goal, UserLevelDataFlag::None, false);
    Open();
    ASSERT_EQ(screen->SlotCount(), 3u);

    Tap(RowButton(1, "DeleteButton"));
    EXPECT_TRUE(screen->DeletePopupShown());
    // The tap only records the row and asks; the files go when the popup is confirmed.
    EXPECT_EQ(screen->DeleteTargetIndex(), 1);
    for (const char* extension : {".km", ".kmmeta", ".png"})
    {
        EXPECT_TRUE(fs::exists(Folder() / (std::string("b") + extension))) << "asking deletes nothing";
    }
    Screens().Click(std::string(kOwnPanel) + "DeletePopup/Box/ConfirmButton");

    EXPECT_FALSE(screen->DeletePopupShown());
    // -1 means that no row is waiting for deletion.
    EXPECT_EQ(screen->DeleteTargetIndex(), -1);
    for (const char* extension : {".km", ".kmmeta", ".png"})
    {
        EXPECT_FALSE(fs::exists(Folder() / (std::string("b") + extension))) << extension;
        EXPECT_TRUE(fs::exists(Folder() / (std::string("a") + extension))) << extension;
    }
    EXPECT_TRUE(fs::exists(Folder() / "c.km")) << "the third level, without a picture, keeps its files";
    ASSERT_EQ(ShownLevels(), (std::vector<std::string>{"First", "Third"}));
    // The row's index has to fall from 2 to 1 along with its entry, otherwise its buttons would
    // act on the wrong level. The tap that follows proves it by handing over "Third".
    EXPECT_EQ(screen->SlotAt(1)->Index(), 1) << "the third level is row 1 now";

    // Its row opens the editor on it, once.
    Tap(RowButton(1, ""));
    EXPECT_EQ(Platform::PlayerPrefs::GetString(CustomLevelUI_Old::kLevelNameKey), "Third");
    EXPECT_EQ(Platform::PlayerPrefs::GetString(CustomLevelUI_Old::kCreatorIdKey), kOwnUserId);
    EXPECT_EQ(Platform::PlayerPrefs::GetString(CustomLevelUI_Old::kCreatorTagKey), "Builder#0042");
    EXPECT_TRUE(screen->LoadingShown());
    EXPECT_EQ(launcher->NetworkGameMode(), Platform::Net::GameMode::Single);
    // Copied before stepping, so the wait does not read the screen again while the lobby is being
    // left.
    const Platform::Task<void> entered = screen->EnterTask();
    ASSERT_TRUE(StepUntilTrue([&] { return entered.IsCompleted(); }));
    // A task that failed also counts as completed, hence the separate check.
    EXPECT_FALSE(entered.IsFaulted());
    // The editor room's session holds the level to open.
    ASSERT_TRUE(StepUntilTrue(
        [&]
        {
            // Null until the session has its manager, and the room may be filled later than the
            // task completes, so both are polled.
            const Engine::GameManager* game = Engine::GameManager::Instance();
            return game != nullptr && game->Room().MapName.ToString() == "Third";
        }));
    EXPECT_EQ(Engine::GameManager::Instance()->Room().MapCreatorId.ToString(), kOwnUserId);
    // The flag marks a new level only; opening an existing one must leave it unset.
    EXPECT_FALSE(Platform::PlayerPrefs::HasKey(Engine::LevelSpawnableSceneBase::kCreateNewMapKey));
}

TEST_F(OwnLevelList, ANewLevelNeedsANameThatCanStandAsAFileName)
{
    EnterAsPlayer();
    Open();
    auto& name = Screens().Get<Platform::InputField>(std::string(kOwnPanel) + "LevelName");
    // Covers the empty name, the two directory names, both path separators and a control
    // character. Each must leave no preference, no loading cover and no started task, so one
    // refusal cannot affect the next round.
    for (const char* refused : {"", "..", ".", "a/b", "back\\slash", "tab\there"})
    {
        name.SetText(refused);
        Screens().Click(std::string(kOwnPanel) + "CreateButton");
        EXPECT_FALSE(HasHandOff()) << "\"" << refused << "\" wrote a preference";
        EXPECT_FALSE(Platform::PlayerPrefs::HasKey(Engine::LevelSpawnableSceneBase::kCreateNewMapKey))
            << refused;
        EXPECT_FALSE(screen->LoadingShown()) << refused;
        EXPECT_FALSE(screen->EnterTask().IsValid()) << refused;
    }

    // A space inside the name and a digit are accepted.
    name.SetText("Hills 2");
    Screens().Click(std::string(kOwnPanel) + "CreateButton");
    const Engine::UserData account = Engine::IUserDataManager::Instance()->UserData();
    EXPECT_EQ(Platform::PlayerPrefs::GetString(CustomLevelUI_Old::kLevelNameKey), "Hills 2");
    EXPECT_EQ(Platform::PlayerPrefs::GetString(CustomLevelUI_Old::kCreatorIdKey), kOwnUserId);
    // A new level has no metadata to take a tag from, so the tag comes from the account, unlike
    // the "Builder#0042" read from an existing level.
    EXPECT_EQ(Platform::PlayerPrefs::GetString(CustomLevelUI_Old::kCreatorTagKey), account.RunnerTag());
    EXPECT_TRUE(screen->LoadingShown());
    const Platform::Task<void> entered = screen->EnterTask();
    ASSERT_TRUE(StepUntilTrue([&] { return entered.IsCompleted(); }));
    EXPECT_FALSE(entered.IsFaulted());
    // Waited for separately, as the finished task alone does not show which scene is current.
    EXPECT_TRUE(StepUntilTrue([&] { return sceneManager->SceneType() == Engine::SceneType::LEVEL_EDITOR; }));
    // The editor's scene took the new-level flag.
    EXPECT_TRUE(StepUntilTrue(
        [&] { return !Platform::PlayerPrefs::HasKey(Engine::LevelSpawnableSceneBase::kCreateNewMapKey); }));
}

} // namespace
} // namespace Vantrel::Testing
