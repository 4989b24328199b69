// The level list row made from its prefab in the lobby: what it shows and allows by level kind and status,
// the closed map editor, the press into the details screen, and a recycled row's picture.
#include "tests/support/ui/LevelStoreFixture.h"

#include "data/tables/GameConfigData.h"
#include "data/tables/GameDataAsset.h"
#include "framework/tools/EnumExtensions.h"
#include "platform/engine/PrefabRegistry.h"
#include "platform/render/ImageCodec.h"
#include "platform/render/Sprite.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "ui/levels/CustomLevelSlotUI.h"
#include "ui/levels/ICustomLevelInfoUI.h"

#include <gtest/gtest.h>

#include <fstream>
#include <ostream>
#include <string>
#include <vector>

namespace Vantrel::Testing
{
namespace
{

using Engine::LevelPublishStatus;
using UI::CustomLevelSlotUI;
using UI::LevelSlotData;

// Level writes this one date into whichever steps a case names. With equal dates, a case that has
// both an approved and a rejected step can't be settled by asking which came later, so the
// expected status rests on which steps are set.
const Engine::DateTime kRowStepDate = Engine::DateTime{} + std::chrono::seconds(1'700'000'000);

// Takes the place of the details screen and keeps what a press hands over. Both vectors grow
// together, so index i in one belongs to index i in the other. The level is kept as the shared
// pointer itself, which lets a test check that it is the same record and not an equal one.
class RecordingLevelInfo final : public UI::ICustomLevelInfoUI
{
public:
    void ShowLevelInfo(std::shared_ptr<LevelSlotData> level, commons::GameMode levelMode) override
    {
        shown.push_back(std::move(level));
        modes.push_back(levelMode);
    }
    std::vector<std::shared_ptr<LevelSlotData>> shown;
    std::vector<commons::GameMode> modes;
};

// Gives each test one row made from the prefab in the lobby's Center layer. Tests feed it with
// ApplyData and read the result from its child objects by name, so renaming a child in the prefab
// breaks them.
class CustomLevelSlotFixture : public LevelStoreFixture
{
protected:
    void SetUp() override
    {
        EnterLobby(false);
        Platform::GameObject* made = Platform::PrefabRegistry::Instantiate(
            CustomLevelSlotUI::kSlotTemplateName, &ScreenManager().GetUILayer(Core::UILayerType::Center));
        // A fatal failure in SetUp makes gtest skip the test body, so the tests can use row
        // without a null check of their own.
        ASSERT_NE(made, nullptr);
        row = made->GetComponent<CustomLevelSlotUI>();
        ASSERT_NE(row, nullptr);
        Step();
    }

    // The press test registers an object on its own stack, which is gone once the body returns.
    // Resetting the instance here keeps the static pointer from dangling into the next test, also
    // when an assertion ended the body early.
    void TearDown() override { UI::ICustomLevelInfoUI::SetInstance(nullptr); }

    // Builds a record by hand, without a store or a server call. The steps are pointers to the
    // date members to fill in; an empty list leaves them at their default, which is the case the
    // rows show as "Draft".
    static std::shared_ptr<LevelSlotData>
    Level(const std::string& name, bool own, std::vector<Engine::DateTime LevelSlotData::*> steps = {},
          Engine::Data::ModeType mode = Engine::Data::ModeType::TimeAttack)
    {
        auto level = std::make_shared<LevelSlotData>();
        level->MapName = name;
        // The creator and the own flag are set together so that they never disagree. "u1" is also
        // the folder name that the picture test passes to WritePicture, which is how the row finds
        // those files.
        level->CreatorId = own ? "me" : "u1";
        level->IsMyMap = own;
        level->Mode = mode;
        for (auto step : steps)
        {
            (*level).*step = kRowStepDate;
        }
        return level;
    }

    // Finds a part by its path below the row, so nested parts work too, as in "Status/StatusText".
    // A missing part throws with its name, and gtest reports that as a failure of the running
    // test.
    Platform::GameObject& Part(const char* child) const
    {
        Platform::Transform* found = row->gameObject().Transform().Find(child);
        if (found == nullptr)
        {
            throw std::runtime_error(std::string("no row part ") + child);
        }
        return found->gameObject();
    }
    bool PartShown(const char* child) const { return Part(child).ActiveInHierarchy(); }
    // Asks only whether the button reacts, not whether it is visible. The component is used
    // without a null check, so the name must be that of a part with a Button on it.
    bool Usable(const char* button) const
    {
        return Part(button).GetComponent<Platform::Button>()->Interactable();
    }

    // A picture file of the level in the local maps folder.
    static std::vector<std::uint8_t> WritePicture(const std::string& creator, const std::string& name,
                                                  int size, Platform::Color32 colour)
    {
        // One flat colour over size times size pixels: 1200 gives 1,440,000 pixels and 4 gives 16,
        // which is the gap in work the recycling test relies on.
        const std::vector<Platform::Color32> pixels(static_cast<std::size_t>(size * size), colour);
        const std::vector<std::uint8_t> png = Platform::ImageCodec::EncodePngRgb(size, size, pixels);
        const auto folder =
            std::filesystem::path(Platform::Application::PersistentDataPath()) / "maps" / creator;
        std::filesystem::create_directories(folder);
        // The stream is a temporary, so it is flushed and closed at the end of this statement and
        // the file is complete before a row starts to read it.
        std::ofstream(folder / (name + ".png"), std::ios::binary)
            .write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
        return png;
    }

    // Not owned here: the row's game object belongs to the layer it was made in. Set by SetUp for
    // each test.
    CustomLevelSlotUI* row = nullptr;
};

// One kind and status of level with what its row must show. The name becomes part of the test's
// name.
struct RowCase
{
    std::string name;
    bool own;
    std::vector<Engine::DateTime LevelSlotData::*> steps;
    bool buttonsShown;
    // Read only when buttonsShown is true, so its value in the community cases has no effect.
    bool buttonsUsable;
    // The status line in the shipped English texts.
    std::string statusText;
};

// gtest finds this by argument-dependent lookup and prints the case name in place of the raw bytes
// of the struct.
void PrintTo(const RowCase& rowCase, std::ostream* out)
{
    *out << rowCase.name;
}

class CustomLevelRowTest : public CustomLevelSlotFixture, public ::testing::WithParamInterface<RowCase>
{
};

// Runs once per RowCase: builds the level, applies it to the row and compares the parts with the
// case.
TEST_P(CustomLevelRowTest, ShowsTheLevelAndItsButtonsByKindAndStatus)
{
    const RowCase& param = GetParam();
    const auto level = Level("Sky Road", param.own, param.steps);
    row->ApplyData(level);
    Step();
    EXPECT_EQ(Part("MapName").GetComponent<Platform::Text>()->GetText(), "Sky Road");
    // The status part is visible on own levels only, yet its colour and text are checked below for
    // community levels as well, so the row must fill them in even while they are hidden.
    EXPECT_EQ(PartShown("Status"), param.own);
    EXPECT_EQ(PartShown("DeleteButton"), param.buttonsShown);
    EXPECT_EQ(PartShown("EditButton"), param.buttonsShown);
    if (param.buttonsShown)
    {
        EXPECT_EQ(Usable("DeleteButton"), param.buttonsUsable);
        EXPECT_EQ(Usable("EditButton"), param.buttonsUsable);
    }
    const LevelPublishStatus status = level->PublishStatus();
    // The expected colour comes from the level's own status, so a wrongly derived status would
    // still match here. The literal text in the next check catches that, for instance "Approved"
    // for a level with submitted and approved dates.
    EXPECT_EQ(Part("Status").GetComponent<Platform::Image>()->GetColor(),
              Tools::EnumExtensions::StatusColor(status));
    EXPECT_EQ(Part("Status/StatusText").GetComponent<Platform::Text>()->GetText(), param.statusText)
        << "the shipped table's text, not its key";
}

// Where two steps are set, the expected status is the one further along: submitted and approved
// gives Approved, approved and rejected gives Rejected, rejected and featured gives Featured. Own
// drafts, submitted and rejected levels can be edited and deleted; approved, published and
// featured ones show the buttons but lock them. gtest needs the names from the lambda to be unique
// and free of blanks.
INSTANTIATE_TEST_SUITE_P(
    Kinds, CustomLevelRowTest,
    ::testing::Values(RowCase{"OwnCreated", true, {}, true, true, "Draft"},
                      RowCase{"OwnSubmitted", true, {&LevelSlotData::SubmittedDate}, true, true, "Submitted"},
                      RowCase{"OwnApproved",
                              true,
                              {&LevelSlotData::SubmittedDate, &LevelSlotData::ApprovedDate},
                              true,
                              false,
                              "Approved"},
                      RowCase{"OwnRejected",
                              true,
                              {&LevelSlotData::ApprovedDate, &LevelSlotData::RejectedDate},
                              true,
                              true,
                              "Rejected"},
                      RowCase{
                          "OwnPublished", true, {&LevelSlotData::PublishedDate}, true, false, "Published"},
                      RowCase{"OwnFeatured",
                              true,
                              {&LevelSlotData::RejectedDate, &LevelSlotData::FeaturedDate},
                              true,
                              false,
                              "Featured"},
                      RowCase{"Community", false, {&LevelSlotData::PublishedDate}, false, false, "Published"},
                      RowCase{"CommunityCreated", false, {}, false, false, "Draft"}),
    [](const ::testing::TestParamInfo<RowCase>& info) { return info.param.name; });

// The expected names are spelled out rather than built from the enum, so a renamed mode shows up
// here as a mismatch with the icon name.
TEST_F(CustomLevelSlotFixture, TheModeIconIsNamedAfterTheMode)
{
    const std::pair<Engine::Data::ModeType, const char*> icons[] = {
        {Engine::Data::ModeType::Main, "mode_main"},
        {Engine::Data::ModeType::TimeAttack, "mode_timeattack"},
        {Engine::Data::ModeType::Goal, "mode_goal"},
        {Engine::Data::ModeType::CrownChaser, "mode_crownchaser"},
        {Engine::Data::ModeType::FallingSky, "mode_fallingsky"},
        {Engine::Data::ModeType::All, "mode_all"},
    };
    for (const auto& [mode, icon] : icons)
    {
        EXPECT_EQ(CustomLevelSlotUI::GetMapModeIconPath(mode), icon);
    }
}

// A value for the closed contents setting and whether it must hide the edit button.
struct ClosedCase
{
    std::string name;
    std::string closed;
    bool editHidden;
};

void PrintTo(const ClosedCase& closedCase, std::ostream* out)
{
    *out << closedCase.name;
}

class CustomLevelClosedContentTest : public CustomLevelSlotFixture,
                                     public ::testing::WithParamInterface<ClosedCase>
{
};

TEST_P(CustomLevelClosedContentTest, OnlyTheExactMapEditorEntryHidesEdit)
{
    auto tables = Engine::Data::GameDataAsset::Load(VANTREL_GAME_DATA_ASSET);
    // Any entry the loaded tables already have under this key is removed first, so the value
    // pushed below is the only one a lookup can find.
    std::erase_if(tables->GameConfigData,
                  [](const auto& entry) { return entry->Key == CustomLevelSlotUI::kClosedContentsKey; });
    tables->GameConfigData.push_back(std::make_shared<const Engine::Data::GameConfigData>(
        Engine::Data::GameConfigData{CustomLevelSlotUI::kClosedContentsKey, GetParam().closed}));
    // Has to come before ApplyData, so that the changed tables are in place when the row decides
    // about its buttons.
    Engine::Data::DataManager::Instance().ConvertToData(*tables);

    // An own level is needed: a community row hides the edit button whatever the setting says.
    row->ApplyData(Level("Mine", true));
    Step();
    EXPECT_EQ(PartShown("EditButton"), !GetParam().editHidden);
    EXPECT_TRUE(PartShown("DeleteButton"));
}

// The value is a comma-separated list whose entries must match exactly, with case and blanks
// counting. "Shop,MapEditor,MyRoom" closes the editor, while "Shop, MapEditor" holds the entry "
// MapEditor" with a leading blank and does not.
INSTANTIATE_TEST_SUITE_P(Configurations, CustomLevelClosedContentTest,
                         ::testing::Values(ClosedCase{"Empty", "", false},
                                           ClosedCase{"MapEditor", "MapEditor", true},
                                           ClosedCase{"AmongOthers", "Shop,MapEditor,MyRoom", true},
                                           ClosedCase{"Capitals", "MAPEDITOR", false},
                                           ClosedCase{"LeadingBlank", "Shop, MapEditor", false},
                                           ClosedCase{"TrailingBlank", "MapEditor ,Shop", false},
                                           ClosedCase{"Others", "Shop,MyRoom", false}),
                         [](const ::testing::TestParamInfo<ClosedCase>& info) { return info.param.name; });

TEST_F(CustomLevelSlotFixture, PressingTheRowOpensTheDetailsOfItsLevel)
{
    RecordingLevelInfo details;
    UI::ICustomLevelInfoUI::SetInstance(&details);
    const auto level = Level("Community", false);
    row->ApplyData(level);
    Step();
    // Invokes the click event directly, so the test covers what the row attached to its button and
    // not how a pointer reaches it.
    row->gameObject().GetComponent<Platform::Button>()->OnClick().Invoke();
    // Fatal on purpose, since the lines below index the first element.
    ASSERT_EQ(details.shown.size(), 1u);
    EXPECT_EQ(details.shown[0], level);
    EXPECT_EQ(details.modes[0], commons::TIMEATTACK) << "a row opens the browser variant";
}

TEST_F(CustomLevelSlotFixture, ARecycledRowNeverShowsThePreviousLevelsPicture)
{
    // The first level's picture is large, so its read ends after the second's.
    WritePicture("u1", "Slow", 1200, {200, 10, 10, 255});
    WritePicture("u1", "Fast", 4, {10, 200, 10, 255});
    const auto slow = Level("Slow", false);
    const auto fast = Level("Fast", false);
    row->ApplyData(slow);
    // The task is taken before the next ApplyData, because afterwards ThumbnailTask gives the load
    // of the new level and the first one could no longer be waited for.
    const Platform::Task<void> slowLoad = row->ThumbnailTask();
    row->ApplyData(fast);
    const Platform::Task<void> fastLoad = row->ThumbnailTask();
    // The load that was given up must still come to an end. Waiting for it also ensures that a
    // late write to the row or the record would have happened before the checks.
    ASSERT_TRUE(Finish(slowLoad));
    ASSERT_TRUE(Finish(fastLoad));
    Step(3);
    auto* picture = Part("Thumbnail").GetComponent<Platform::Image>();
    ASSERT_NE(fast->Thumbnail, nullptr);
    EXPECT_EQ(picture->Sprite(), fast->Thumbnail);
    EXPECT_TRUE(PartShown("Thumbnail"));
    // The given-up fetch wrote nothing, not even into its own record.
    EXPECT_EQ(slow->Thumbnail, nullptr);

    // A record that holds its picture shows it at once, without a fetch.
    row->ApplyData(slow);
    // The slow record still has no picture, because its first load was given up. The row therefore
    // hides the part until the new load ends and does not leave the fast level's picture standing.
    EXPECT_FALSE(PartShown("Thumbnail"));
    ASSERT_TRUE(Finish(row->ThumbnailTask()));
    ASSERT_NE(slow->Thumbnail, nullptr);
    EXPECT_EQ(picture->Sprite(), slow->Thumbnail);
    row->ApplyData(fast);
    // Checked with no step or wait after ApplyData, which only holds if the picture is taken
    // straight from the record.
    EXPECT_EQ(picture->Sprite(), fast->Thumbnail);
    EXPECT_TRUE(PartShown("Thumbnail"));

    // A level without a picture anywhere leaves the picture hidden and empty.
    const auto none = Level("Nothing", false);
    row->ApplyData(none);
    const Platform::Task<void> noneLoad = row->ThumbnailTask();
    ASSERT_TRUE(Finish(noneLoad));
    EXPECT_FALSE(PartShown("Thumbnail"));
    // Hiding alone would not do: a sprite left in the hidden part would be the fast level's and
    // would appear as soon as the part is shown again.
    EXPECT_EQ(picture->Sprite(), nullptr);
}

} // namespace
} // namespace Vantrel::Testing
