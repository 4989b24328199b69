/*
 * Checks level discovery on disk, the rules that decide which levels a player may host and see,
 * and the row that shows one level. The disk tests write real files under a temporary folder and
 * read them back through the folder reader, so serializer, picture decoding and ownership rule run
 * together. The filter tests need no files: they pass hand-made level records straight to the
 * filter functions, table by table. The row tests load the startup prefabs, build a row under a
 * canvas and press its button, so index and callback travel the same way as a click.
 */
#include "app/startup/StartupPrefabs.h"
#include "level/UserLevelMetaData.h"
#include "level/UserLevelSerializer.h"
#include "platform/content/ContentSystem.h"
#include "platform/engine/Application.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/PrefabRegistry.h"
#include "platform/render/Sprite.h"
#include "platform/render/Texture2D.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIFactory.h"
#include "ui/lobby/GameSelectFilter.h"
#include "ui/lobby/GameSelectInfo.h"
#include "ui/lobby/GameSelectLevelFolder.h"
#include "ui/lobby/GameSelectSlot.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace Vantrel::UI::Lobby
{
namespace
{

namespace fs = std::filesystem;
using Engine::Data::ModeType;
using Engine::UserLevelEditor::UserLevelDataFlag;
using Engine::UserLevelEditor::UserLevelMetaData;
using Engine::UserLevelEditor::UserLevelSerializer;

constexpr const char* kGameSelectUserId = "user-7";

// A persistent data folder of level files as the editor writes them: metadata records and 455 x 256 pictures.
class GameSelectLevelFilesTest : public ::testing::Test
{
protected:
    // The folder carries the name of the running test, so two tests of this fixture never share
    // files. As a member initializer it is ready before the constructor body, which already uses
    // it.
    fs::path root =
        fs::path(::testing::TempDir()) /
        ("gameselect-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));

    // Clears what an aborted earlier run may have left behind; stray files would change the listed
    // order and count. Removing a folder that does not exist is no error.
    GameSelectLevelFilesTest() { fs::remove_all(root); }
    ~GameSelectLevelFilesTest() override { fs::remove_all(root); }

    static void WriteBytes(const fs::path& file, const std::vector<std::uint8_t>& bytes)
    {
        // An output stream creates a file but not its folders, so the parent has to exist before
        // the open.
        fs::create_directories(file.parent_path());
        // Binary mode keeps bytes such as 0x0a as they are on platforms that translate line ends.
        // With an empty vector the open alone still leaves a zero-length file, which the
        // damaged-file cases rely on.
        std::ofstream stream(file, std::ios::binary);
        stream.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }
    // The file stem and the level name are separate on purpose: "a_bay" holds "Bay". Pairing and
    // order can then be checked against the stem while the result is read by name.
    void WriteLevel(const std::string& folder, const std::string& file, const std::string& name,
                    const std::string& creatorId, UserLevelDataFlag flags, ModeType mode)
    {
        UserLevelMetaData meta;
        meta.Name = name;
        meta.CreatorId = creatorId;
        meta.CreatorTag = creatorId + "#tag";
        meta.FlagData = flags;
        meta.ModeType = mode;
        WriteBytes(root / folder / (file + ".kmmeta"), UserLevelSerializer::Serialize(meta));
    }
    // Encodes a real PNG, so the reader has to decode it; the stem must equal that of the metadata
    // file for the two to be paired.
    void WritePicture(const std::string& folder, const std::string& file)
    {
        Platform::Texture2D picture(455, 256);
        picture.SetPixel(0, 0, Platform::Color::Red());
        WriteBytes(root / folder / (file + ".png"), picture.EncodeToPNG());
    }
    // Folds name and picture into one string, for example "Cliffs+picture" or just "Bay". One
    // vector comparison then covers order, selection and pairing together.
    static std::vector<std::string> Names(const std::vector<GameSelectInfo>& infos)
    {
        std::vector<std::string> names;
        for (const GameSelectInfo& info : infos)
        {
            names.push_back(info.MapName + (info.Thumbnail ? "+picture" : ""));
        }
        return names;
    }
};

TEST_F(GameSelectLevelFilesTest, ListsHostableLevelsWithThePictureOfTheSameName)
{
    const std::string official = GameSelectLevelFolder::kOfficialFolder;
    const std::string custom = GameSelectLevelFolder::kCustomFolder;
    // Written before "a_bay" although it must be listed after it, so the expected order cannot
    // come from the order of writing.
    WriteLevel(official, "b_cliffs", "Cliffs", "Vantrel", UserLevelDataFlag::Official, ModeType::Main);
    WritePicture(official, "b_cliffs");
    WriteLevel(official, "a_bay", "Bay", "Vantrel", static_cast<UserLevelDataFlag>(3), ModeType::FallingSky);
    // A picture with no metadata must not shift the pairing of the others.
    WritePicture(official, "a_aaa_stray");
    // Has no flags, so only the match between creator id and user id can let it into the list.
    WriteLevel(custom, "c_mine", "Mine", kGameSelectUserId, UserLevelDataFlag::None, ModeType::TimeAttack);
    WritePicture(custom, "c_mine");
    // Complete and readable, with a picture as well; the foreign creator id is the only thing that
    // keeps it out.
    WriteLevel(custom, "d_theirs", "Theirs", "someone-else", UserLevelDataFlag::None, ModeType::Main);
    WritePicture(custom, "d_theirs");
    // A damaged metadata file is skipped; the levels after it are still listed.
    WriteBytes(root / custom / "e_broken.kmmeta", {0x00, 0x01, 0x00, 0x00, 0x00, 0xff, 0xff});
    // A metadata file with no bytes at all is skipped just like the damaged one before it.
    WriteBytes(root / custom / "f_empty.kmmeta", {});
    WriteLevel(custom, "g_later", "Later", kGameSelectUserId, UserLevelDataFlag::None, ModeType::Goal);
    // An empty picture file costs the level its thumbnail, not its place in the list. The text
    // bytes used for the next level check the same for content that is no PNG.
    WriteBytes(root / custom / "g_later.png", {});
    WriteLevel(custom, "h_junk_picture", "Junk", kGameSelectUserId, UserLevelDataFlag::None, ModeType::Main);
    WriteBytes(root / custom / "h_junk_picture.png", {'n', 'o', 't', ' ', 'p', 'n', 'g'});

    const std::vector<GameSelectInfo> infos = GameSelectLevelFolder::ReadAll(root, kGameSelectUserId);
    // "Bay" has no picture of its own while "a_aaa_stray" sorts ahead of it. Pairing the two file
    // lists by position would hand Bay the stray picture, and the first entry would read
    // "Bay+picture".
    EXPECT_EQ(Names(infos),
              (std::vector<std::string>{"Bay", "Cliffs+picture", "Mine+picture", "Later", "Junk"}))
        << "official folder first, file-name order, other players' levels left out, an empty or undecodable "
           "picture is none";
    // Stops the test here on a wrong count, because the checks below index into the vector.
    ASSERT_EQ(infos.size(), 5u);
    EXPECT_EQ(infos[2].MapCreatorId, kGameSelectUserId);
    EXPECT_EQ(infos[2].MapCreatorTag, std::string(kGameSelectUserId) + "#tag");
    EXPECT_EQ(infos[2].ModeType, ModeType::TimeAttack);
    EXPECT_EQ(infos[0].FlagData, static_cast<UserLevelDataFlag>(3));
    const Platform::Sprite& thumbnail = *infos[1].Thumbnail;
    EXPECT_FLOAT_EQ(thumbnail.Rect().width, 455.0f);
    EXPECT_FLOAT_EQ(thumbnail.Rect().height, 256.0f);
    // The pivot is in pixels and lies at the centre: 455 / 2 = 227.5 and 256 / 2 = 128.
    EXPECT_FLOAT_EQ(thumbnail.Pivot().x, 227.5f);
    EXPECT_FLOAT_EQ(thumbnail.Pivot().y, 128.0f);
}

TEST_F(GameSelectLevelFilesTest, MissingFoldersAreCreatedEmpty)
{
    // The call has to come first: the constructor removed the root, and it is this read that
    // creates both folders as a side effect.
    EXPECT_TRUE(GameSelectLevelFolder::ReadAll(root, kGameSelectUserId).empty());
    EXPECT_TRUE(fs::is_directory(root / GameSelectLevelFolder::kOfficialFolder));
    EXPECT_TRUE(fs::is_directory(root / GameSelectLevelFolder::kCustomFolder));
}

// Builds a level record in memory without a thumbnail. The strings are taken by value and moved
// in, so callers can pass literals or temporaries.
GameSelectInfo GameSelectLevel(std::string name, std::string creatorId, std::string tag,
                               UserLevelDataFlag flags, ModeType mode)
{
    GameSelectInfo info;
    info.MapName = std::move(name);
    info.MapCreatorId = std::move(creatorId);
    info.MapCreatorTag = std::move(tag);
    info.FlagData = flags;
    info.ModeType = mode;
    return info;
}

// A level is hostable if its flags mark it official or if its creator is the user. Flag values 5
// and 4 differ only in the lowest bit, and only 5 is accepted, so that bit decides whatever else
// is set. "User-7" against "user-7" shows that ids are compared with letter case.
TEST(GameSelectFilterTest, HostableLevelsAreOfficialOrOwn)
{
    struct Case
    {
        std::string creatorId;
        UserLevelDataFlag flags;
        std::string userId;
        bool hostable;
    };
    const std::vector<Case> cases = {
        {"Vantrel", UserLevelDataFlag::Official, "user-7", true},
        {"someone", static_cast<UserLevelDataFlag>(5), "user-7", true},
        {"someone", static_cast<UserLevelDataFlag>(4), "user-7", false},
        {"user-7", UserLevelDataFlag::None, "user-7", true},
        {"User-7", UserLevelDataFlag::None, "user-7", false},
        {"", UserLevelDataFlag::None, "", false},
    };
    for (const Case& c : cases)
    {
        // Adds the two ids to any failure message, since the same expectation runs for each table
        // row.
        SCOPED_TRACE(c.creatorId + " / " + c.userId);
        const GameSelectInfo info = GameSelectLevel("L", c.creatorId, "", c.flags, ModeType::Main);
        EXPECT_EQ(GameSelectFilter::IsHostable(info, c.userId), c.hostable);
    }
}

TEST(GameSelectFilterTest, RowsShownByModeEntryAndSearchText)
{
    // Names and tags are picked so that "ab" selects differently by field: by name it finds Crab
    // Cove and ABYSS, by tag Abel#1 and Abby#3. The accented entries need case folding beyond
    // ASCII.
    const std::vector<GameSelectInfo> levels = {
        GameSelectLevel("Crab Cove", "a", "Abel#1", UserLevelDataFlag::Official, ModeType::Main),
        GameSelectLevel("ABYSS", "b", "zed#2", UserLevelDataFlag::Official, ModeType::FallingSky),
        GameSelectLevel("Goal Rush", "c", "Abby#3", UserLevelDataFlag::Official, ModeType::Goal),
        GameSelectLevel("Crown Ring", "d", "mo#4", UserLevelDataFlag::Official, ModeType::CrownChaser),
        GameSelectLevel("École", "e", "Straße#5", UserLevelDataFlag::Official, ModeType::TimeAttack),
    };
    // The two entries are positions in the dropdown lists, not enum values; shown[i] is the
    // expected answer for levels[i].
    struct Case
    {
        int modeEntry;
        int searchEntry;
        std::string text;
        std::vector<bool> shown;
    };
    // Mode and text must both pass. With mode entry 1 and "ab", the text alone would keep Crab
    // Cove and ABYSS, but entry 1 is Main and ABYSS is a FallingSky level, so only Crab Cove
    // remains.
    const std::vector<Case> cases = {
        {0, 0, "", {true, true, true, true, true}},
        {0, 0, "ab", {true, true, false, false, false}},
        {1, 0, "ab", {true, false, false, false, false}},
        {3, 0, "", {false, true, false, false, false}},
        // Goal and CrownChaser have no entry of their own: only All shows them.
        {2, 0, "", {false, false, false, false, true}},
        {0, 0, "éCO", {false, false, false, false, true}},
        {0, 1, "ab", {true, false, true, false, false}},
        {0, 1, "straße", {false, false, false, false, true}},
        {0, 0, "zz", {false, false, false, false, false}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(std::to_string(c.modeEntry) + "/" + std::to_string(c.searchEntry) + "/" + c.text);
        // The second argument is the value returned for an unknown entry. The indices in this
        // table are all known, so it does not affect the results here.
        const ModeType mode = GameSelectFilter::ModeOfEntry(c.modeEntry, ModeType::All);
        const GameSelectSearchType type =
            GameSelectFilter::SearchTypeOfEntry(c.searchEntry, GameSelectSearchType::MapName);
        std::vector<bool> shown;
        for (const GameSelectInfo& level : levels)
        {
            shown.push_back(GameSelectFilter::IsShown(level, mode, type, c.text));
        }
        EXPECT_EQ(shown, c.shown);
    }
}

// The current values passed in are chosen to reveal the fallback. Goal has no mode entry, so
// getting Goal back means that the index was not recognised; likewise CreatorTag at index 2 or
// above can only be the value passed in.
TEST(GameSelectFilterTest, UnknownListEntriesKeepTheCurrentChoice)
{
    struct Case
    {
        int index;
        ModeType mode;
        GameSelectSearchType type;
    };
    // The lists differ in length, so one index can be known to one and unknown to the other: 2
    // selects TimeAttack as mode but leaves the search type alone. Negative indices are treated
    // like those past the end.
    const std::vector<Case> cases = {
        {0, ModeType::All, GameSelectSearchType::MapName},
        {1, ModeType::Main, GameSelectSearchType::CreatorTag},
        {2, ModeType::TimeAttack, GameSelectSearchType::CreatorTag},
        {3, ModeType::FallingSky, GameSelectSearchType::CreatorTag},
        {4, ModeType::Goal, GameSelectSearchType::CreatorTag},
        {-1, ModeType::Goal, GameSelectSearchType::CreatorTag},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.index);
        EXPECT_EQ(GameSelectFilter::ModeOfEntry(c.index, ModeType::Goal), c.mode);
        EXPECT_EQ(GameSelectFilter::SearchTypeOfEntry(c.index, GameSelectSearchType::CreatorTag), c.type);
    }
}

// The shipped row prefab: picture, name, author, one badge per mode (Main, TimeAttack, FallingSky, Goal,
// CrownChaser) and the row's button.
class GameSelectSlotTest : public ::testing::Test
{
protected:
    // Members are constructed in the order they are declared and destroyed in reverse, so the
    // engine exists before the canvas is created and outlives the content and prefab holders. Keep
    // it first.
    Platform::Engine engine;
    std::unique_ptr<Platform::Content::ContentSystem> content =
        std::make_unique<Platform::Content::ContentSystem>();
    // Shared ownership keeps the loaded prefabs alive for as long as the fixture.
    std::vector<std::shared_ptr<const Platform::DataPrefab>> prefabs;
    Platform::Canvas& canvas = Platform::UIFactory::CreateCanvas();

    GameSelectSlotTest()
    {
        // Set before the load so that the startup prefabs are read with the build's content folder
        // in place.
        Platform::Application::SetContentPath(VANTREL_CONTENT_DIR);
        prefabs = Engine::StartupPrefabs::Load(*content, Engine::StartupPrefabs::Folder());
    }

    // Throws instead of using ASSERT, which works only in functions returning void. Callers
    // therefore get a valid reference, and GoogleTest reports the exception as a failure of the
    // test.
    GameSelectSlot& BuildRow()
    {
        Platform::GameObject* row =
            Platform::PrefabRegistry::Instantiate("ui/lobby/GameSelectSlot", &canvas.transform());
        if (row == nullptr || row->GetComponent<GameSelectSlot>() == nullptr)
        {
            throw std::runtime_error("the row prefab did not build");
        }
        return *row->GetComponent<GameSelectSlot>();
    }
    // The names are in the order the expected vectors use: {false, false, true, false, false}
    // means that only the FallingSky badge is on. Each badge must exist under the row by this
    // name, since the result of Find is used directly.
    static std::vector<bool> BadgesShown(const GameSelectSlot& slot)
    {
        std::vector<bool> shown;
        for (const char* name :
             {"BadgeMain", "BadgeTimeAttack", "BadgeFallingSky", "BadgeGoal", "BadgeCrownChaser"})
        {
            shown.push_back(slot.transform().Find(name)->gameObject().ActiveSelf());
        }
        return shown;
    }
    static std::string TextOf(const GameSelectSlot& slot, const char* name)
    {
        return slot.transform().Find(name)->gameObject().GetComponent<Platform::Text>()->GetText();
    }
};

TEST_F(GameSelectSlotTest, ShowsTheLevelAndItsModeBadgeAndReportsItsIndex)
{
    GameSelectSlot& slot = BuildRow();
    std::vector<int> chosen;
    // The callback receives the index last given to SetSlot, which is how a press is traced back
    // to a level.
    slot.SetCallback([&](int index) { chosen.push_back(index); });
    struct Case
    {
        ModeType mode;
        std::vector<bool> badges;
    };
    const std::vector<Case> cases = {
        {ModeType::Main, {true, false, false, false, false}},
        {ModeType::FallingSky, {false, false, true, false, false}},
        {ModeType::CrownChaser, {false, false, false, false, true}},
    };
    int index = 0;
    for (const Case& c : cases)
    {
        SCOPED_TRACE(static_cast<int>(c.mode));
        // The same row is filled again in each pass, so SetSlot must also switch off the previous
        // badge: after FallingSky, CrownChaser has to be the only one on.
        slot.SetSlot(index,
                     GameSelectLevel("Bay", "Vantrel", "Vantrel#0", UserLevelDataFlag::Official, c.mode));
        EXPECT_EQ(BadgesShown(slot), c.badges);
        // Pressing the button component rather than calling the row checks that the prefab's
        // button is wired to it.
        slot.gameObject().GetComponent<Platform::Button>()->Press();
        ++index;
    }
    EXPECT_EQ(chosen, (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(TextOf(slot, "Name"), "Bay");
    EXPECT_EQ(TextOf(slot, "Author"), "Vantrel#0");
    EXPECT_EQ(slot.transform().Find("Thumbnail")->gameObject().GetComponent<Platform::Image>()->Sprite(),
              nullptr);

    // A copy of the row answers with its own index to its own callback.
    GameSelectSlot& copy = Platform::Object::Instantiate(slot, &canvas.transform());
    // A second vector separates the two receivers: a press that reached the original's callback
    // would show up in chosen instead.
    std::vector<int> copyChosen;
    copy.SetCallback([&](int i) { copyChosen.push_back(i); });
    copy.SetSlot(7, GameSelectLevel("Mine", "u", "u#1", UserLevelDataFlag::None, ModeType::TimeAttack));
    EXPECT_EQ(BadgesShown(copy), (std::vector<bool>{false, true, false, false, false}));
    EXPECT_EQ(TextOf(copy, "Name"), "Mine");
    EXPECT_EQ(BadgesShown(slot), (std::vector<bool>{false, false, false, false, true}))
        << "the original stays";
    copy.gameObject().GetComponent<Platform::Button>()->Press();
    EXPECT_EQ(copyChosen, (std::vector<int>{7}));
    EXPECT_EQ(chosen, (std::vector<int>{0, 1, 2}));

    // The row still holds index 2 from the loop. Had the old callback survived, the press below
    // would append a fourth value to chosen.
    slot.SetCallback(nullptr);
    slot.gameObject().GetComponent<Platform::Button>()->Press();
    EXPECT_EQ(chosen, (std::vector<int>{0, 1, 2})) << "without a callback a press does nothing";
}

} // namespace
} // namespace Vantrel::UI::Lobby
