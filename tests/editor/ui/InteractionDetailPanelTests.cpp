// The editor HUD's property panel, driven through the UI layer's events: the rows each kind shows, the
// values they show from the record, and the presses that write one field and make the controller apply the
// record.
#include "tests/editor/ui/EditorHudFixture.h"

#include <gtest/gtest.h>

#include <array>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

namespace Vantrel::Engine::UserLevelEditor
{
namespace
{

using HudTesting::EditorHudFixture;
using HudTesting::PanelPath;

// A record and the rows expected for it. Default records are enough, because the rows under test
// depend on the kind the record holds and not on its values.
struct KindRowsCase
{
    const char* Name;
    AnyLevelSave Record;
    // Row names in the order ShownRows reports them; empty for kinds with nothing to edit.
    std::vector<std::string> Rows;
};

void PrintTo(const KindRowsCase& param, std::ostream* out)
{
    *out << param.Name;
}

// The fixture is already a test class, so only the parameter interface is added; TestWithParam
// would bring in a second test base.
class DetailPanelKindTest : public EditorHudFixture, public testing::WithParamInterface<KindRowsCase>
{
};

TEST_P(DetailPanelKindTest, ShowsOnlyTheRowsOfTheRecordsKind)
{
    // A copy, since the panel takes a pointer to a record it may write, and the untouched
    // parameter is needed for the comparison at the end.
    AnyLevelSave record = GetParam().Record;
    Show(&record);
    EXPECT_EQ(ShownRows(), GetParam().Rows);
    // Nothing is written by showing.
    EXPECT_EQ(record, GetParam().Record);
}

// The same row serves several kinds: Width appears for the check point, conveyor belt, windmill
// and moving platform, while spawn points and death blocks show none.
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

TEST_F(EditorHudFixture, ARebuildForAnotherKindOrNoneHidesAndUnbindsTheEarlierRows)
{
    AnyLevelSave trigger = BotTriggerLevelSave{};
    Show(&trigger);
    // The label comes from the kind: the row named Duration edits the bot trigger's cooldown and
    // says so.
    EXPECT_EQ(Name("Duration"), "Cooldown");
    EXPECT_EQ(Value("Duration"), "1s");
    // A kind without rows, so all the trigger's rows have to disappear.
    AnyLevelSave spawn = SpawnPointLevelSave{};
    Show(&spawn);
    EXPECT_TRUE(ShownRows().empty());
    // A null record means nothing to edit and must leave the panel empty.
    Show(nullptr);
    EXPECT_TRUE(ShownRows().empty());

    // An unbound row ignores presses even when the scene shows it.
    hud->DetailPanel()->DurationSlot()->gameObject().SetActive(true);
    // The row is visible and takes the press, but it is no longer bound: neither its text nor the
    // first record may change.
    Add("Duration");
    EXPECT_EQ(Value("Duration"), "1s");
    EXPECT_EQ(std::get<BotTriggerLevelSave>(trigger).Cooldown, 1.0f);
}

TEST_F(EditorHudFixture, AnEditOfASelectedObjectWritesItsRecordAndTheControllerAppliesIt)
{
    // The test edits the selected object's own record, so a change can be followed through to the
    // placed object.
    AnyLevelSave* record = Select(InteractionType::CheckPoint, {2, 5});
    ASSERT_NE(record, nullptr);
    Show(record);
    EXPECT_EQ(Value("Width"), "15m");
    // One press adds 2, from 15 to 17. The record and the placed object are checked separately,
    // because the second changes only once the controller has applied the record.
    Add("Width");
    EXPECT_EQ(Value("Width"), "17m");
    EXPECT_EQ(std::get<CheckPointLevelSave>(*record).CheckPointSize, 17);
    EXPECT_EQ(std::get<CheckPointLevelSave>(placed->GetData()).CheckPointSize, 17);
    // Thirty steps from 17 would reach 77. The width gets to 63 after 23 presses and the other
    // seven must leave it there.
    for (int i = 0; i < 30; ++i)
    {
        Add("Width");
    }
    EXPECT_EQ(std::get<CheckPointLevelSave>(placed->GetData()).CheckPointSize, 63);
    EXPECT_TRUE(controller->IsRequireSave());

    // The duplicate row asks the controller for a copy to the right.
    driver->Click(PanelPath("Duplicate", "Button"));
    // The original and its copy.
    EXPECT_EQ(controller->Registries().CheckPoints.size(), 2u);
}

TEST_F(EditorHudFixture, ChoosersShowTheFirstValueForAnUnlistedOneAndStepFromIt)
{
    ConveyorBeltLevelSave belt;
    // The stored length of 9 is meant to differ from the width shown below, so that the two can be
    // told apart.
    belt.Length = 9;
    AnyLevelSave record = belt;
    // With -2 passed in, the Width row shows 7m while the record keeps 9. Showing must not write
    // the difference back.
    Show(&record, -2);
    // The default speed of 0.4 is not one of the choices, so the first name is shown and the
    // record keeps its 0.4.
    EXPECT_EQ(Value("Speed"), "Slowest");
    EXPECT_EQ(Value("Width"), "7m"); // the length before the refused step
    EXPECT_FLOAT_EQ(std::get<ConveyorBeltLevelSave>(record).Speed, 0.4f);
    EXPECT_EQ(std::get<ConveyorBeltLevelSave>(record).Length, 9);
    // Steps from the first choice to the second, which writes 2.0; the old 0.4 plays no part in
    // the result.
    Add("Speed");
    EXPECT_EQ(Value("Speed"), "Slow");
    EXPECT_EQ(std::get<ConveyorBeltLevelSave>(record).Speed, 2.0f);
    Add("Width"); // counts from the shown value
    // 7 plus 2 gives 9. Counting from the stored length would have given 11.
    EXPECT_EQ(std::get<ConveyorBeltLevelSave>(record).Length, 9);
    driver->Click(PanelPath("BeltDirection", "Right"));
    EXPECT_EQ(std::get<ConveyorBeltLevelSave>(record).Direction, ConveyorBeltDirection::Right);
    // Choosing one direction turns the other toggle off.
    EXPECT_FALSE(IsOn("BeltDirection", "Left"));

    AnyLevelSave windmill = WindmillLevelSave{};
    Show(&windmill);
    EXPECT_EQ(Value("Force"), "8.0");
    // One press goes from 8 to 16, the next choice and not a fixed amount added.
    Add("Force");
    EXPECT_EQ(std::get<WindmillLevelSave>(windmill).ForceMultiplier, 16.0f);
    // A default windmill offers Set on its trigger row and hides Clear.
    EXPECT_TRUE(driver->Shown(PanelPath("Trigger", "Set")));
    EXPECT_FALSE(driver->Shown(PanelPath("Trigger", "Clear")));
}

TEST_F(EditorHudFixture, TheLasersDecimalsStepInWholeNumberRowsWithinTheConfiguredLength)
{
    AnyLevelSave laser = LaserLevelSave{};
    Show(&laser);
    EXPECT_EQ(Name("RotateSpeed"), "Rotate Speed");
    EXPECT_EQ(Value("RotateSpeed"), "1");
    // A step is 2, so 1 would become -1; the row stops at 0.
    Subtract("RotateSpeed");
    EXPECT_EQ(std::get<LaserLevelSave>(laser).LineOfSightRotateSpeed, 0.0f);

    // A new record, so that the upward step starts from the default again and not from the 0 just
    // written.
    AnyLevelSave fresh = LaserLevelSave{};
    Show(&fresh);
    Add("RotateSpeed");
    // 1 plus 2 gives 3.
    EXPECT_EQ(std::get<LaserLevelSave>(fresh).LineOfSightRotateSpeed, 3.0f);
    std::vector<std::string> lengths;
    // Steps of 2 lead from 7 to 19; the next would be 21 and is cut to the limit of 20, where the
    // last press stays.
    for (int i = 0; i < 9; ++i)
    {
        Add("Length");
        lengths.push_back(Value("Length"));
    }
    EXPECT_EQ(lengths,
              (std::vector<std::string>{"7m", "9m", "11m", "13m", "15m", "17m", "19m", "20m", "20m"}));
    EXPECT_EQ(std::get<LaserLevelSave>(fresh).LaserLength, 20.0f);
    // The Number row edits StartAngle here, and one press from the default gives 45.
    Add("Number");
    EXPECT_EQ(std::get<LaserLevelSave>(fresh).StartAngle, 45.0f);
}

TEST_F(EditorHudFixture, ToggleRowsShowTheRecordsValueAndTakeOnlyATurnedOnToggle)
{
    BotTriggerLevelSave trigger;
    // Set to a value other than the first toggle, so that a row which simply turned on its first
    // one would fail.
    trigger.BotTriggerType = BotTriggerType::Jump;
    AnyLevelSave record = trigger;
    Show(&record);
    EXPECT_FALSE(IsOn("BotTriggerType", "Left"));
    EXPECT_FALSE(IsOn("BotTriggerType", "Right"));
    EXPECT_TRUE(IsOn("BotTriggerType", "Jump"));
    // The difficulty was not set, so its row shows the record's default.
    EXPECT_TRUE(IsOn("BotDifficultyType", "All"));

    // The player turning the shown toggle off changes nothing.
    driver->Click(PanelPath("BotTriggerType", "Jump"));
    // A click on the toggle that is already on must not clear the record, which has to hold one of
    // the types.
    EXPECT_EQ(std::get<BotTriggerLevelSave>(record).BotTriggerType, BotTriggerType::Jump);
    driver->Click(PanelPath("BotTriggerType", "Left"));
    EXPECT_EQ(std::get<BotTriggerLevelSave>(record).BotTriggerType, BotTriggerType::Left);
    // The row follows the new value: the chosen toggle is on and the former one off.
    EXPECT_TRUE(IsOn("BotTriggerType", "Left"));
    EXPECT_FALSE(IsOn("BotTriggerType", "Jump"));

    // The probability row steps in tenths down to 0%.
    std::vector<std::string> rates;
    // Ten presses lead from 100% to 0% and the eleventh must stay there.
    for (int i = 0; i < 11; ++i)
    {
        Subtract("Probability");
        rates.push_back(Value("Probability"));
    }
    EXPECT_EQ(rates, (std::vector<std::string>{"90%", "80%", "70%", "60%", "50%", "40%", "30%", "20%", "10%",
                                               "0%", "0%"}));
    // An exact comparison, so repeated steps of a tenth must not leave a small remainder.
    EXPECT_EQ(std::get<BotTriggerLevelSave>(record).Probability, 0.0f);
}

TEST_F(EditorHudFixture, TheProjectileRowOffersOneToggleAnEntryAndWritesTheChosenId)
{
    const InteractionProjectileSlot* row = hud->DetailPanel()->ProjectileSlot();
    ProjectileShooterLevelSave shooter;
    // The second of the three ids offered, so the toggle that is on cannot be mistaken for a
    // default first one.
    shooter.ProjectileID = 7;
    AnyLevelSave record = shooter;
    Show(&record);
    // Stops the test if the ids differ, because the toggles are read by index below and stand in
    // the same order.
    ASSERT_EQ(row->ProjectileIds(), (std::vector<std::int32_t>{3, 7, 9}));
    ASSERT_EQ(row->Toggles().size(), 3u);
    EXPECT_FALSE(row->Toggles()[0]->IsOn());
    EXPECT_TRUE(row->Toggles()[1]->IsOn());

    // This path reaches the first toggle, so the record must receive the first id, 3.
    driver->Click(PanelPath("Projectile", "Toggles/ToggleTemplate(Clone)"));
    EXPECT_EQ(std::get<ProjectileShooterLevelSave>(record).ProjectileID, 3);

    ProjectileShooterLevelSave missing;
    // An id that is not offered. No toggle may be on, and the record keeps 42 instead of being
    // moved to a listed id.
    missing.ProjectileID = 42;
    AnyLevelSave unknown = missing;
    Show(&unknown);
    for (const Platform::Toggle* toggle : row->Toggles())
    {
        EXPECT_FALSE(toggle->IsOn());
    }
    EXPECT_EQ(std::get<ProjectileShooterLevelSave>(unknown).ProjectileID, 42);
}

TEST_F(EditorHudFixture, TheGroupIdRowKeepsToTheConfiguredRange)
{
    AnyLevelSave plate = PressurePlateLevelSave{};
    Show(&plate);
    EXPECT_EQ(Value("GroupID"), "1");
    // Already at the lowest id, so the press changes nothing.
    Subtract("GroupID");
    EXPECT_EQ(Value("GroupID"), "1");
    // Five steps from 1 would give 6; the row stops at 4.
    for (int i = 0; i < 5; ++i)
    {
        Add("GroupID");
    }
    EXPECT_EQ(std::get<PressurePlateLevelSave>(plate).GroupID, 4);
}

TEST_F(EditorHudFixture, RowsClampOnlyTheirStepsAndReportEveryPressOnce)
{
    InteractionDetailPanel& panel = *hud->DetailPanel();
    // No record is shown in this test, so the rows are made visible by hand before the driver can
    // press them.
    for (InteractionDetailSlotBase* row : std::vector<InteractionDetailSlotBase*>{
             panel.DurationSlot(), panel.WidthSlot(), panel.PitchLevelSlot(), panel.SpeedSlot()})
    {
        row->gameObject().SetActive(true);
    }
    Step();
    std::vector<float> reported;

    InteractionDurationSlot& duration = *panel.DurationSlot();
    // Steps by 0.5 and goes no higher than 10.
    duration.SetSlot("Cooltime", 0.5f, 10.0f, 0.5f);
    duration.SetValue(1.234f); // unbound: shown and kept, not reported
    EXPECT_EQ(Value("Duration"), "1.23s");
    // The value is rounded to two decimals as it is stored, not only in the text.
    EXPECT_FLOAT_EQ(duration.Value(), 1.23f);
    // Without a callback the press is ignored, so the text stays the same.
    Add("Duration");
    EXPECT_EQ(Value("Duration"), "1.23s");
    duration.AssignCallback([&](float value) { reported.push_back(value); });
    // Now that the row is bound, setting the value is reported too. 9.8 plus 0.5 would be 10.3, so
    // the first press gives 10, and the second reports 10 again although nothing changes.
    duration.SetValue(9.8f);
    Add("Duration");
    Add("Duration");
    EXPECT_EQ(reported, (std::vector<float>{9.8f, 10.0f, 10.0f}));
    EXPECT_EQ(Value("Duration"), "10s");

    InteractionWidthSlot& width = *panel.WidthSlot();
    std::vector<std::int32_t> widths;
    width.AssignCallback([&](std::int32_t value) { widths.push_back(value); });
    // 2 is below the row's minimum of 3, but a value that is set is shown and reported as it is.
    // Only steps are limited: up to 4, then down to 3 instead of 2, then 3 again.
    width.SetValue(2);
    EXPECT_EQ(Value("Width"), "2m");
    Add("Width");
    Subtract("Width");
    Subtract("Width");
    EXPECT_EQ(widths, (std::vector<std::int32_t>{2, 4, 3, 3}));

    InteractionPitchLevelSlot& pitch = *panel.PitchLevelSlot();
    // Does nothing, but binds the row; unbound it would ignore the presses and the limits would go
    // untested.
    pitch.AssignCallback([](std::int32_t) {});
    // 56 is the highest level, C8, so a step up has no effect; 14, which is C2, is the lowest.
    pitch.SetValue(56);
    Add("PitchLevel");
    EXPECT_EQ(pitch.Value(), 56);
    EXPECT_EQ(Value("PitchLevel"), "C8");
    pitch.SetValue(14);
    Subtract("PitchLevel");
    EXPECT_EQ(Value("PitchLevel"), "C2");
    // An octave has seven levels, named from C. 28 is 4 times 7 and gives C4, 30 lies two above it
    // and gives E4, and 55 is 7 times 7 plus 6, which gives B7.
    EXPECT_EQ(InteractionPitchLevelSlot::GetPitchNameFromPitchLevel(28), "C4");
    EXPECT_EQ(InteractionPitchLevelSlot::GetPitchNameFromPitchLevel(30), "E4");
    EXPECT_EQ(InteractionPitchLevelSlot::GetPitchNameFromPitchLevel(55), "B7");

    InteractionSpeedSlot& speed = *panel.SpeedSlot();
    const std::array<float, 5> speeds{1.0f, 2.0f, 4.0f, 8.0f, 16.0f};
    speed.SetSpeedValues(speeds);
    // Not in the list of speeds, so the row falls back to the first name.
    speed.SetValue(0.4f);
    EXPECT_EQ(Value("Speed"), "Slowest");
    // One more than the five speeds accepted above; the row must refuse the list with an
    // exception.
    const std::array<float, 6> tooMany{1, 2, 3, 4, 5, 6};
    EXPECT_THROW(speed.SetSpeedValues(tooMany), std::invalid_argument);
}

} // namespace
} // namespace Vantrel::Engine::UserLevelEditor
