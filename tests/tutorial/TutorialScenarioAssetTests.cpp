// The scenario assets: the authored ones load, one for every lobby step, and an asset the reader cannot take
// is refused with its path and the place of the fault.

#include "tests/support/tutorial/TutorialRunnerFixture.h"
#include "tutorial/TutorialStepExtension.h"
#include "tutorial/commands/AwaitDelayCommand.h"
#include "tutorial/conditions/SceneInitCondition.h"
#include "tutorial/data/TutorialAssetError.h"
#include "tutorial/data/TutorialScenarioReader.h"
#include "tutorial/ui/HighlightUICommand.h"
#include "tutorial/ui/OutGameDialogCommand.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <set>
#include <string>

namespace Vantrel::Engine::Tutorial
{
namespace
{

// JSON reaches TutorialScenarioReader either directly from a literal or through the invoker's
// LoadScenarios, which takes a list file naming the assets. Accepted assets are checked by casting
// their conditions and commands to the concrete classes and comparing fields, refused ones by the
// exception and, in the case table, its exact text. No scenario is started here, so only loading
// is covered. The authored list comes from the content folder, so an edit to that content alone
// can make a test fail.
const std::filesystem::path kScenarioList =
    std::filesystem::path(VANTREL_CONTENT_DIR) / "tutorial" / "scenarios.json";

// Serves the plain tests and is also the base of the parameterised refusal suite, which needs a
// fixture class of its own.
class TutorialScenarioAssetTest : public Vantrel::Testing::TutorialRunnerFixture
{
};

TEST_F(TutorialScenarioAssetTest, EveryLobbyStepHasOneAuthoredScenario)
{
    Invoker().LoadScenarios(kScenarioList);
    std::set<TutorialStep> steps;
    for (const auto& scenario : Invoker().Scenarios())
    {
        // Inserting into the set reports false for a step already present, which is how a second
        // scenario for one step is caught.
        EXPECT_TRUE(steps.insert(scenario->TargetStep()).second)
            << TutorialStepExtension::Name(scenario->TargetStep()) << " has two scenarios";
        EXPECT_FALSE(scenario->IsPlaying());
        EXPECT_FALSE(scenario->CommandSets().empty());
        for (const auto& set : scenario->CommandSets())
        {
            for (const auto& command : set.Commands)
            {
                EXPECT_FALSE(command->IsCompleted()) << "the load hook ran";
            }
        }
        for (const auto& condition : scenario->Conditions())
        {
            // Every authored condition has to name the type of its observer, not just hold a
            // value.
            EXPECT_TRUE(condition->ObserverType().has_value()) << condition->Name();
        }
    }
    for (TutorialStep step : TutorialStepExtension::AllSteps())
    {
        // None and InGameControl are the two steps without a lobby scenario, which leaves eight of
        // the ten. The comparison works both ways: a missing scenario fails, and so does one
        // authored for either of those two.
        const bool lobby = step != TutorialStep::None && step != TutorialStep::InGameControl;
        EXPECT_EQ(steps.contains(step), lobby) << TutorialStepExtension::Name(step);
    }
}

TEST_F(TutorialScenarioAssetTest, ReadsItsFieldsIntoTheirClasses)
{
    // The condition's class carries a ", Vantrel" suffix while the commands' classes do not, so
    // the reader has to accept both forms.
    const nlohmann::json asset = nlohmann::json::parse(R"({
        "name": "Sample", "targetStep": "PowerUps",
        "conditions": [{"class": "Vantrel::Engine::Tutorial::SceneInitCondition, Vantrel", "targetScene": "LOBBY"}],
        "commandSets": [{"name": "Only", "commands": [
            {"class": "Vantrel::Engine::Tutorial::AwaitDelayCommand", "delayDuration": 1.5},
            {"class": "Vantrel::Engine::Tutorial::OutGameDialogCommand", "remainUIAfterFinished": true,
             "dialogData": {"targetLayer": "Center", "uiPath": "A/B", "direction": "UpperLeft",
                            "relativePosition": [3, -4], "dialogKeys": ["k1", "k2"], "blockRaycast": "None",
                            "finishImmediatelyOnLastLog": true}}]}]})");
    // The asset is already parsed, and the second argument is the path that a refusal would name,
    // so no such file has to exist.
    const auto scenario = TutorialScenarioReader::Read(asset, "sample.json");
    EXPECT_EQ(scenario->Name(), "Sample");
    EXPECT_EQ(scenario->TargetStep(), TutorialStep::PowerUps);
    // The cast gives null when the reader built another class, so the test stops at the assertion
    // before using the pointer.
    const auto* scene = dynamic_cast<const SceneInitCondition*>(scenario->Conditions().at(0).get());
    ASSERT_NE(scene, nullptr);
    EXPECT_EQ(scene->TargetScene(), SceneType::LOBBY);
    const auto& commands = scenario->CommandSets().at(0).Commands;
    const auto* delay = dynamic_cast<const AwaitDelayCommand*>(commands.at(0).get());
    ASSERT_NE(delay, nullptr);
    EXPECT_FLOAT_EQ(delay->DelayDuration(), 1.5f);
    auto* dialog = dynamic_cast<OutGameDialogCommand*>(commands.at(1).get());
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(dialog->RemainUIAfterFinished());
    const UI::Tutorial::OutGameDialogData& data = dialog->DialogData();
    // Enum fields are written in the asset by member name, and the same holds for the direction
    // and the raycast blocking below.
    EXPECT_EQ(data.targetLayer, Core::UILayerType::Center);
    EXPECT_EQ(data.uiPath, "A/B");
    EXPECT_EQ(data.direction, UI::Tutorial::DialogDirection::UpperLeft);
    // The position is a two-element array read as x and then y, so [3, -4] gives x 3 and y -4.
    EXPECT_FLOAT_EQ(data.relativePosition.x, 3.0f);
    EXPECT_FLOAT_EQ(data.relativePosition.y, -4.0f);
    EXPECT_EQ(data.dialogKeys, (std::vector<std::string>{"k1", "k2"}));
    EXPECT_EQ(data.blockRaycast, UI::Tutorial::BlockRaycastType::None);
    EXPECT_TRUE(data.finishImmediatelyOnLastLog);
}

TEST_F(TutorialScenarioAssetTest, ReadsAHighlightWithItsEndAndDim)
{
    // An empty list of conditions is accepted here, whereas leaving the field out is refused, as
    // the ConditionsAbsent case shows.
    const auto scenario = TutorialScenarioReader::Read(nlohmann::json::parse(R"({
        "name": "H", "targetStep": "CreateMap", "conditions": [],
        "commandSets": [{"name": "Only", "commands": [
            {"class": "Vantrel::Engine::Tutorial::HighlightUICommand",
             "highlightUIData": {"targetLayer": "Bottom", "uiPath": "LobbyUI/Play", "highlightEndType": "DetachOnInteract",
                                 "useDim": false}}]}]})"),
                                                       "highlight.json");
    auto* highlight = dynamic_cast<HighlightUICommand*>(scenario->CommandSets().at(0).Commands.at(0).get());
    ASSERT_NE(highlight, nullptr);
    EXPECT_EQ(highlight->HighlightData().targetLayer, Core::UILayerType::Bottom);
    EXPECT_EQ(highlight->HighlightData().uiPath, "LobbyUI/Play");
    // One JSON object feeds two places: the layer and the path are read back from HighlightData,
    // the end type and the dim flag from Parameter.
    EXPECT_EQ(highlight->Parameter().EndType(), UI::Tutorial::HighlightEndType::DetachOnInteract);
    EXPECT_FALSE(highlight->Parameter().UseDim());
}

struct RefusalCase
{
    // Used as the generated test's name, so it must be unique and hold only letters and digits.
    const char* name;
    // Has to be well-formed JSON, because the test parses it before calling the reader. A syntax
    // error would throw the JSON library's own exception, which the test does not catch as a
    // refusal.
    const char* asset;
    const char* message; // the whole message of the refusal
};

class TutorialScenarioRefusalTest : public TutorialScenarioAssetTest,
                                    public ::testing::WithParamInterface<RefusalCase>
{
};

TEST_P(TutorialScenarioRefusalTest, NamesThePathAndThePlace)
{
    const RefusalCase& c = GetParam();
    // A try block is used instead of EXPECT_THROW because the message has to be compared as well
    // as the type.
    try
    {
        TutorialScenarioReader::Read(nlohmann::json::parse(c.asset), "tutorial/Broken.json");
        // Reached only if Read returns normally, so a reader that accepts a broken asset fails the
        // case.
        ADD_FAILURE() << "the asset was taken";
    }
    catch (const TutorialAssetError& e)
    {
        // The whole text is compared, so rewording a message in the reader means changing the
        // table too. An exception of another type passes this handler and gtest reports it as a
        // failure.
        EXPECT_EQ(std::string(e.what()), c.message);
    }
}

// Each message is the path, the place within the asset and the fault, with the offending value
// quoted where there is one. Places count from zero, so "commandSets[0].commands[0].class" is the
// class of the first command in the first set. ConditionNamedAsCommand uses a class that exists
// but is a condition, which shows that commands are looked up among command classes only.
INSTANTIATE_TEST_SUITE_P(
    Cases, TutorialScenarioRefusalTest,
    ::testing::Values(
        RefusalCase{
            "UnknownCommandClass",
            R"({"name":"B","targetStep":"Attendance","conditions":[],"commandSets":[{"name":"S","commands":[{"class":"Vantrel::Engine::Tutorial::FlyCommand"}]}]})",
            "tutorial/Broken.json: commandSets[0].commands[0].class names no command class: "
            "\"Vantrel::Engine::Tutorial::FlyCommand\""},
        RefusalCase{
            "ConditionNamedAsCommand",
            R"({"name":"B","targetStep":"Attendance","conditions":[],"commandSets":[{"name":"S","commands":[{"class":"Vantrel::Engine::Tutorial::SceneInitCondition","targetScene":"LOBBY"}]}]})",
            "tutorial/Broken.json: commandSets[0].commands[0].class names no command class: "
            "\"Vantrel::Engine::Tutorial::SceneInitCondition\""},
        RefusalCase{
            "MissingField",
            R"({"name":"B","targetStep":"Attendance","conditions":[{"class":"Vantrel::Engine::Tutorial::AccountLevelCondition"}],"commandSets":[]})",
            "tutorial/Broken.json: conditions[0].accountLevel is missing"},
        RefusalCase{
            "MistypedField",
            R"({"name":"B","targetStep":"Attendance","conditions":[],"commandSets":[{"name":"S","commands":[{"class":"Vantrel::Engine::Tutorial::AwaitDelayCommand","delayDuration":"soon"}]}]})",
            "tutorial/Broken.json: commandSets[0].commands[0].delayDuration is not a number"},
        RefusalCase{"UnknownStep", R"({"name":"B","targetStep":"Flying","conditions":[],"commandSets":[]})",
                    "tutorial/Broken.json: targetStep names no tutorial step: \"Flying\""},
        RefusalCase{
            "UnknownEnumMember",
            R"({"name":"B","targetStep":"Attendance","conditions":[{"class":"Vantrel::Engine::Tutorial::SceneInitCondition","targetScene":"Moon"}],"commandSets":[]})",
            "tutorial/Broken.json: conditions[0].targetScene names no member: \"Moon\""},
        RefusalCase{
            "EmptySet",
            R"({"name":"B","targetStep":"Attendance","conditions":[],"commandSets":[{"name":"S","commands":[]}]})",
            "tutorial/Broken.json: commandSets[0].commands holds no command"},
        RefusalCase{"ConditionsAbsent", R"({"name":"B","targetStep":"Attendance","commandSets":[]})",
                    "tutorial/Broken.json: conditions is missing"},
        RefusalCase{
            "UnknownScreenClass",
            R"({"name":"B","targetStep":"Attendance","conditions":[{"class":"Vantrel::Engine::Tutorial::UIDepthCondition","targetUIClass":"Nowhere::Screen"}],"commandSets":[]})",
            "tutorial/Broken.json: conditions[0].targetUIClass names no known class: \"Nowhere::Screen\""}),
    [](const ::testing::TestParamInfo<RefusalCase>& info) { return std::string(info.param.name); });

TEST_F(TutorialScenarioAssetTest, ARefusedListLeavesTheHeldScenarios)
{
    Invoker().LoadScenarios(kScenarioList);
    // The count is taken after the good load, to compare with once the bad one has been refused.
    const std::size_t held = Invoker().Scenarios().size();
    const std::filesystem::path folder = std::filesystem::temp_directory_path() / "vantrel-tutorial-list";
    // Succeeds without error if the folder is already there from an earlier run.
    std::filesystem::create_directories(folder);
    {
        // Each stream is a temporary that is closed at the end of its statement, so both files are
        // fully written before the load below.
        std::ofstream(folder / "scenarios.json") << R"({"scenarios":["Bad.json"]})";
        // The list itself is well formed. The fault is in the asset it names, which has neither
        // conditions nor command sets, so the refusal comes only after loading has begun.
        std::ofstream(folder / "Bad.json") << R"({"name":"Bad","targetStep":"Attendance"})";
    }
    EXPECT_THROW(Invoker().LoadScenarios(folder / "scenarios.json"), TutorialAssetError);
    // A load has to replace the scenarios as a whole or not at all. The check compares their
    // number, not their contents.
    EXPECT_EQ(Invoker().Scenarios().size(), held);
    std::filesystem::remove_all(folder);
}

} // namespace
} // namespace Vantrel::Engine::Tutorial
