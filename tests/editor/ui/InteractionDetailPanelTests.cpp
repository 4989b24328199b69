// The editor HUD's property panel, driven through the UI layer's events: the rows each kind shows, the
// values they show from the record, and the presses that write one field and make the controller apply the
// record.
#include "data/tables/DataManager.h"
#include "data/tables/GameConfigData.h"
#include "data/tables/GameDataAsset.h"
#include "data/tables/ProjectileShooterData.h"
#include "editor/EditorComponentClasses.h"
#include "editor/ui/InteractionDetailPanel.h"
#include "editor/ui/UserLevelEditorUI.h"
#include "platform/engine/ComponentClassRegistry.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/PrefabLibrary.h"
#include "platform/engine/PrefabLoadOptions.h"
#include "platform/engine/PrefabRegistry.h"
#include "platform/render/RenderComponentClasses.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/UIComponentClasses.h"
#include "tests/support/editor/EditorTestBench.h"
#include "tests/support/ui/WidgetDriver.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

namespace Vantrel::Engine::UserLevelEditor
{
namespace
{

constexpr const char* kPanel = "InteractionDetailPanel";

std::string PanelPath(const std::string& row, const std::string& leaf = "")
{
    return std::string(kPanel) + "/" + row + (leaf.empty() ? "" : "/" + leaf);
}

std::string ShippedPrefabText(const std::string& address)
{
    std::ifstream in(std::filesystem::path(VANTREL_CONTENT_DIR) / "prefabs" / (address + ".json"));
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// The rows of the panel's prefab, by object name.
const std::vector<std::string> kRows{"SkillLevel",
                                     "Duration",
                                     "Delay",
                                     "DurationOn",
                                     "DurationOff",
                                     "DelayRandomizer",
                                     "Probability",
                                     "Width",
                                     "Length",
                                     "Speed",
                                     "Force",
                                     "GroupID",
                                     "PitchLevel",
                                     "Number",
                                     "RotateSpeed",
                                     "IntervalStep",
                                     "StartTime",
                                     "IntervalTime",
                                     "BeltDirection",
                                     "SignalType",
                                     "Patrol",
                                     "BotTriggerType",
                                     "BotDifficultyType",
                                     "SmallBoostType",
                                     "Projectile",
                                     "Duplicate",
                                     "PathMode",
                                     "Trigger"};

// The HUD's prefab over an editor controller in the shipped Meadow theme, with the configuration values and
// the projectile-shooter table the panel reads in the data manager.
class DetailPanelFixture : public testing::Test
{
protected:
    void SetUp() override
    {
        auto classes = std::make_shared<Platform::ComponentClassRegistry>();
        Platform::RenderComponentClasses::Register(*classes);
        Platform::UIComponentClasses::Register(*classes);
        EditorComponentClasses::Register(*classes);
        Platform::PrefabLoadOptions options;
        options.Classes = classes;
        library = std::make_unique<Platform::PrefabLibrary>(options);
        library->Add("ui/editor/UserLevelEditorUI", "ui/editor/UserLevelEditorUI.json",
                     ShippedPrefabText("ui/editor/UserLevelEditorUI"));
        library->LoadAndRegister();

        Data::GameDataAsset asset;
        for (const auto& [key, value] : std::vector<std::pair<std::string, std::string>>{
                 {"bot_trigger_cooldown_min", "0.5"},
                 {"bot_trigger_cooldown_max", "10"},
                 {"bot_trigger_cooldown_modifier", "0.5"},
                 {"bot_trigger_delay_min", "0"},
                 {"bot_trigger_delay_max", "5"},
                 {"bot_trigger_delay_modifier", "0.1"},
                 {"bot_trigger_delay_randomizer_min", "0"},
                 {"bot_trigger_delay_randomizer_max", "2"},
                 {"bot_trigger_delay_randomizer_modifier", "0.1"},
                 {"tutorial_trigger_number_min", "1"},
                 {"tutorial_trigger_number_max", "20"},
                 {"tutorial_trigger_number_modifier", "1"},
                 {"interaction_group_id_min", "1"},
                 {"interaction_group_id_max", "4"},
                 {"laser_max_length", "20"},
                 {"laser_max_start_time", "10"}})
        {
            asset.GameConfigData.push_back(
                std::make_shared<const Data::GameConfigData>(Data::GameConfigData{key, value}));
        }
        for (const std::int32_t id : {3, 7, 9})
        {
            auto projectile = std::make_shared<Data::ProjectileShooterData>();
            projectile->ID = id;
            asset.ProjectileShooterData.Add(id, projectile);
        }
        Platform::GameObject::Create("Data").AddComponent<Data::DataManager>();
        Data::DataManager::Instance().ConvertToData(asset);

        Platform::GameObject* root = Platform::PrefabRegistry::Instantiate("ui/editor/UserLevelEditorUI");
        ASSERT_NE(root, nullptr);
        hud = root->GetComponent<UserLevelEditorUI>();
        ASSERT_NE(hud, nullptr);
        hud->SetController(bench.Controller.get());
        Step();
        driver = std::make_unique<Testing::WidgetDriver>(engine, root->transform(), [this] { Step(); });
    }

    void Step() { engine.Step(1.0f / 60.0f); }

    void Show(AnyLevelSave* record, std::int32_t cancelLength = 0)
    {
        hud->SetTargetLevelSave(record, cancelLength);
        Step();
    }

    std::vector<std::string> ShownRows() const
    {
        std::vector<std::string> shown;
        for (const std::string& row : kRows)
        {
            if (driver->Shown(PanelPath(row)))
            {
                shown.push_back(row);
            }
        }
        return shown;
    }

    std::string Value(const std::string& row) const { return driver->Text(PanelPath(row, "Value")); }
    std::string Name(const std::string& row) const { return driver->Text(PanelPath(row, "Name")); }
    void Add(const std::string& row) { driver->Click(PanelPath(row, "Add")); }
    void Subtract(const std::string& row) { driver->Click(PanelPath(row, "Subtract")); }
    bool IsOn(const std::string& row, const std::string& toggle) const
    {
        return driver->Get<Platform::Toggle>(PanelPath(row, toggle)).IsOn();
    }

    // A placed object of the kind, selected: its values are the kind's preview record, the panel's record.
    AnyLevelSave* Select(InteractionType type, Platform::Vector2Int cell)
    {
        InteractionLevelPlacement* placement = bench->CreateInteractionPlacement(type, cell);
        EXPECT_NE(placement, nullptr);
        AnyLevelSave values = *bench->PreviewRecord(type);
        std::visit([&](auto& r) { r.Grid = cell; }, values);
        bench->SetPlacementData(*placement, values);
        placed = placement;
        bench->SelectInteraction(*placement);
        return bench->PreviewRecord(type);
    }

    Platform::Engine engine;
    Tests::Editor::EditorTestBench bench;
    std::unique_ptr<Platform::PrefabLibrary> library;
    UserLevelEditorUI* hud = nullptr;
    std::unique_ptr<Testing::WidgetDriver> driver;
    InteractionLevelPlacement* placed = nullptr;
};

struct KindRowsCase
{
    const char* Name;
    AnyLevelSave Record;
    std::vector<std::string> Rows;
};

void PrintTo(const KindRowsCase& param, std::ostream* out)
{
    *out << param.Name;
}

class DetailPanelKindTest : public DetailPanelFixture, public testing::WithParamInterface<KindRowsCase>
{
};

TEST_P(DetailPanelKindTest, ShowsOnlyTheRowsOfTheRecordsKind)
{
    AnyLevelSave record = GetParam().Record;
    Show(&record);
    EXPECT_EQ(ShownRows(), GetParam().Rows);
    // Nothing is written by showing.
    EXPECT_EQ(record, GetParam().Record);
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, DetailPanelKindTest,
    testing::Values(
        KindRowsCase{"CheckPoint", CheckPointLevelSave{}, {"Width", "Duplicate"}},
        KindRowsCase{
            "BotTrigger",
            BotTriggerLevelSave{},
            {"Duration", "Delay", "DelayRandomizer", "Probability", "BotTriggerType", "BotDifficultyType"}},
        KindRowsCase{
            "ProjectileShooter", ProjectileShooterLevelSave{}, {"SkillLevel", "Duration", "Projectile"}},
        KindRowsCase{"ConveyorBelt", ConveyorBeltLevelSave{}, {"Width", "Speed", "BeltDirection"}},
        KindRowsCase{"Windmill", WindmillLevelSave{}, {"Duration", "Delay", "Width", "Force", "Trigger"}},
        KindRowsCase{"PathBlocker", PathBlockerLevelSave{}, {"GroupID", "SignalType"}},
        KindRowsCase{"MovingPlatformOffersNoPathOrPatrol", MovingPlatformLevelSave{}, {"Width"}},
        KindRowsCase{"Laser",
                     LaserLevelSave{},
                     {"Length", "Number", "RotateSpeed", "IntervalStep", "StartTime", "IntervalTime"}},
        KindRowsCase{"SpawnPointHasNone", SpawnPointLevelSave{}, {}},
        KindRowsCase{"DeathBlockHasNone", DeathBlockLevelSave{}, {}}),
    [](const testing::TestParamInfo<KindRowsCase>& info) { return info.param.Name; });

TEST_F(DetailPanelFixture, ARebuildForAnotherKindOrNoneHidesAndUnbindsTheEarlierRows)
{
    AnyLevelSave trigger = BotTriggerLevelSave{};
    Show(&trigger);
    EXPECT_EQ(Name("Duration"), "Cooldown");
    EXPECT_EQ(Value("Duration"), "1s");
    AnyLevelSave spawn = SpawnPointLevelSave{};
    Show(&spawn);
    EXPECT_TRUE(ShownRows().empty());
    Show(nullptr);
    EXPECT_TRUE(ShownRows().empty());

    // An unbound row ignores presses even when the scene shows it.
    hud->DetailPanel()->DurationSlot()->gameObject().SetActive(true);
    Add("Duration");
    EXPECT_EQ(Value("Duration"), "1s");
    EXPECT_EQ(std::get<BotTriggerLevelSave>(trigger).Cooldown, 1.0f);
}

TEST_F(DetailPanelFixture, AnEditOfASelectedObjectWritesItsRecordAndTheControllerAppliesIt)
{
    AnyLevelSave* record = Select(InteractionType::CheckPoint, {2, 5});
    ASSERT_NE(record, nullptr);
    Show(record);
    EXPECT_EQ(Value("Width"), "15m");
    Add("Width");
    EXPECT_EQ(Value("Width"), "17m");
    EXPECT_EQ(std::get<CheckPointLevelSave>(*record).CheckPointSize, 17);
    EXPECT_EQ(std::get<CheckPointLevelSave>(placed->GetData()).CheckPointSize, 17);
    for (int i = 0; i < 30; ++i)
    {
        Add("Width");
    }
    EXPECT_EQ(std::get<CheckPointLevelSave>(placed->GetData()).CheckPointSize, 63);
    EXPECT_TRUE(bench->IsRequireSave());

    // The duplicate row asks the controller for a copy to the right.
    driver->Click(PanelPath("Duplicate", "Button"));
    EXPECT_EQ(bench->Registries().CheckPoints.size(), 2u);
}

TEST_F(DetailPanelFixture, ChoosersShowTheFirstValueForAnUnlistedOneAndStepFromIt)
{
    ConveyorBeltLevelSave belt;
    belt.Length = 9;
    AnyLevelSave record = belt;
    Show(&record, -2);
    EXPECT_EQ(Value("Speed"), "Slowest");
    EXPECT_EQ(Value("Width"), "7m"); // the length before the refused step
    EXPECT_FLOAT_EQ(std::get<ConveyorBeltLevelSave>(record).Speed, 0.4f);
    EXPECT_EQ(std::get<ConveyorBeltLevelSave>(record).Length, 9);
    Add("Speed");
    EXPECT_EQ(Value("Speed"), "Slow");
    EXPECT_EQ(std::get<ConveyorBeltLevelSave>(record).Speed, 2.0f);
    Add("Width"); // counts from the shown value
    EXPECT_EQ(std::get<ConveyorBeltLevelSave>(record).Length, 9);
    driver->Click(PanelPath("BeltDirection", "Right"));
    EXPECT_EQ(std::get<ConveyorBeltLevelSave>(record).Direction, ConveyorBeltDirection::Right);
    EXPECT_FALSE(IsOn("BeltDirection", "Left"));

    AnyLevelSave windmill = WindmillLevelSave{};
    Show(&windmill);
    EXPECT_EQ(Value("Force"), "8.0");
    Add("Force");
    EXPECT_EQ(std::get<WindmillLevelSave>(windmill).ForceMultiplier, 16.0f);
    EXPECT_TRUE(driver->Shown(PanelPath("Trigger", "Set")));
    EXPECT_FALSE(driver->Shown(PanelPath("Trigger", "Clear")));
}

TEST_F(DetailPanelFixture, TheLasersDecimalsStepInWholeNumberRowsWithinTheConfiguredLength)
{
    AnyLevelSave laser = LaserLevelSave{};
    Show(&laser);
    EXPECT_EQ(Name("RotateSpeed"), "Rotate Speed");
    EXPECT_EQ(Value("RotateSpeed"), "1");
    Subtract("RotateSpeed");
    EXPECT_EQ(std::get<LaserLevelSave>(laser).LineOfSightRotateSpeed, 0.0f);

    AnyLevelSave fresh = LaserLevelSave{};
    Show(&fresh);
    Add("RotateSpeed");
    EXPECT_EQ(std::get<LaserLevelSave>(fresh).LineOfSightRotateSpeed, 3.0f);
    std::vector<std::string> lengths;
    for (int i = 0; i < 9; ++i)
    {
        Add("Length");
        lengths.push_back(Value("Length"));
    }
    EXPECT_EQ(lengths,
              (std::vector<std::string>{"7m", "9m", "11m", "13m", "15m", "17m", "19m", "20m", "20m"}));
    EXPECT_EQ(std::get<LaserLevelSave>(fresh).LaserLength, 20.0f);
    Add("Number");
    EXPECT_EQ(std::get<LaserLevelSave>(fresh).StartAngle, 45.0f);
}

TEST_F(DetailPanelFixture, ToggleRowsShowTheRecordsValueAndTakeOnlyATurnedOnToggle)
{
    BotTriggerLevelSave trigger;
    trigger.BotTriggerType = BotTriggerType::Jump;
    AnyLevelSave record = trigger;
    Show(&record);
    EXPECT_FALSE(IsOn("BotTriggerType", "Left"));
    EXPECT_FALSE(IsOn("BotTriggerType", "Right"));
    EXPECT_TRUE(IsOn("BotTriggerType", "Jump"));
    EXPECT_TRUE(IsOn("BotDifficultyType", "All"));

    // The player turning the shown toggle off changes nothing.
    driver->Click(PanelPath("BotTriggerType", "Jump"));
    EXPECT_EQ(std::get<BotTriggerLevelSave>(record).BotTriggerType, BotTriggerType::Jump);
    driver->Click(PanelPath("BotTriggerType", "Left"));
    EXPECT_EQ(std::get<BotTriggerLevelSave>(record).BotTriggerType, BotTriggerType::Left);
    EXPECT_TRUE(IsOn("BotTriggerType", "Left"));
    EXPECT_FALSE(IsOn("BotTriggerType", "Jump"));

    // The probability row steps in tenths down to 0%.
    std::vector<std::string> rates;
    for (int i = 0; i < 11; ++i)
    {
        Subtract("Probability");
        rates.push_back(Value("Probability"));
    }
    EXPECT_EQ(rates, (std::vector<std::string>{"90%", "80%", "70%", "60%", "50%", "40%", "30%", "20%", "10%",
                                               "0%", "0%"}));
    EXPECT_EQ(std::get<BotTriggerLevelSave>(record).Probability, 0.0f);
}

TEST_F(DetailPanelFixture, TheProjectileRowOffersOneToggleAnEntryAndWritesTheChosenId)
{
    const InteractionProjectileSlot* row = hud->DetailPanel()->ProjectileSlot();
    ProjectileShooterLevelSave shooter;
    shooter.ProjectileID = 7;
    AnyLevelSave record = shooter;
    Show(&record);
    ASSERT_EQ(row->ProjectileIds(), (std::vector<std::int32_t>{3, 7, 9}));
    ASSERT_EQ(row->Toggles().size(), 3u);
    EXPECT_FALSE(row->Toggles()[0]->IsOn());
    EXPECT_TRUE(row->Toggles()[1]->IsOn());

    driver->Click(PanelPath("Projectile", "Toggles/ToggleTemplate(Clone)"));
    EXPECT_EQ(std::get<ProjectileShooterLevelSave>(record).ProjectileID, 3);

    ProjectileShooterLevelSave missing;
    missing.ProjectileID = 42;
    AnyLevelSave unknown = missing;
    Show(&unknown);
    for (const Platform::Toggle* toggle : row->Toggles())
    {
        EXPECT_FALSE(toggle->IsOn());
    }
    EXPECT_EQ(std::get<ProjectileShooterLevelSave>(unknown).ProjectileID, 42);
}

TEST_F(DetailPanelFixture, TheGroupIdRowKeepsToTheConfiguredRange)
{
    AnyLevelSave plate = PressurePlateLevelSave{};
    Show(&plate);
    EXPECT_EQ(Value("GroupID"), "1");
    Subtract("GroupID");
    EXPECT_EQ(Value("GroupID"), "1");
    for (int i = 0; i < 5; ++i)
    {
        Add("GroupID");
    }
    EXPECT_EQ(std::get<PressurePlateLevelSave>(plate).GroupID, 4);
}

} // namespace
} // namespace Vantrel::Engine::UserLevelEditor
