// The in-game control course as its assets describe it: a scenario names the in-game commands by class and
// sets their fields (a misspelt member refused with its place), and the level scene's data lists the
// course's screens only among the screens it loads while the course plays, each a prefab of its screen.

#include "data/tables/StatType.h"
#include "framework/scene/SceneLoadingHandler.h"
#include "match/core/session/IGameSceneManager.h"
#include "session/scenes/EngineScenes.h"
#include "tutorial/data/TutorialAssetError.h"
#include "tutorial/data/TutorialScenarioReader.h"
#include "tutorial/ingame/AnnounceOnSlopeCommand.h"
#include "tutorial/ingame/AwaitDummyAgentDeadCommand.h"
#include "tutorial/ingame/AwaitPhaseCommand.h"
#include "tutorial/ingame/ControllableStateCommand.h"
#include "tutorial/ingame/DeadZoneCommand.h"
#include "tutorial/ingame/FromLocalAgentTarget.h"
#include "tutorial/ingame/HighlightGridCommand.h"
#include "tutorial/ingame/InGameDialogCommand.h"
#include "tutorial/ingame/InGamePreload.h"
#include "tutorial/ingame/MoveToTutorialMapCommand.h"
#include "tutorial/ingame/NearestBoxObstacleTarget.h"
#include "tutorial/ingame/SetHealthCommand.h"
#include "tutorial/ingame/SetItemCommand.h"
#include "tutorial/ingame/SpawnBotCommand.h"
#include "tutorial/ingame/SpawnDummyAgentCommand.h"
#include "tutorial/ingame/TriggerCollisionCommand.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <fstream>
#include <string>

namespace Vantrel::Engine::Tutorial::InGame
{
namespace
{

// Finds a command of the first set by its position and checks its class on the way. An index out
// of range and a wrong class both throw, which ends the test instead of handing back a bad
// reference. The result belongs to the scenario and is valid only as long as that lives.
template <class T> const T& CommandAt(const TutorialScenario& scenario, std::size_t index)
{
    const auto* command = dynamic_cast<const T*>(scenario.CommandSets().at(0).Commands.at(index).get());
    if (command == nullptr)
    {
        throw std::runtime_error("command " + std::to_string(index) + " is of another class");
    }
    return *command;
}

// One set holds ten commands, and the indexes below follow their order in the text, so a command
// put in the middle shifts every check after it.
TEST(InGameCourseAsset, ReadsTheInGameCommandsIntoTheirClasses)
{
    const nlohmann::json asset = nlohmann::json::parse(R"({
        "name": "Course", "targetStep": "InGameControl",
        "conditions": [],
        "commandSets": [{"name": "Basics", "commands": [
            {"class": "Vantrel::Engine::Tutorial::InGame::AwaitPhaseCommand", "targetPhase": "Running"},
            {"class": "Vantrel::Engine::Tutorial::InGame::ControllableStateCommand", "controllableState": false,
             "stopAgentImmediately": true},
            {"class": "Vantrel::Engine::Tutorial::InGame::InGameDialogCommand",
             "dialogData": {"dialogKeys": ["a", "b"], "blockRaycast": "BlockExceptLast",
                            "finishImmediatelyOnLastLog": true}},
            {"class": "Vantrel::Engine::Tutorial::InGame::TriggerCollisionCommand", "targetTriggerNumber": 4},
            {"class": "Vantrel::Engine::Tutorial::InGame::SetItemCommand", "itemId": 3, "itemLevel": 2,
             "state": "Activated"},
            {"class": "Vantrel::Engine::Tutorial::InGame::SetHealthCommand", "hpValueToSet": 40,
             "interpolateTime": 3, "interpolateInterval": 0.5, "soundIdOnSetHealth": 12},
            {"class": "Vantrel::Engine::Tutorial::InGame::DeadZoneCommand", "event": "Shrink",
             "awaitFrameCount": 2},
            {"class": "Vantrel::Engine::Tutorial::InGame::AnnounceOnSlopeCommand",
             "localizeKeyOnSuccess": "slide_ok", "textPositionOffset": [0, 2.5, 0], "checkDuration": 0.5},
            {"class": "Vantrel::Engine::Tutorial::InGame::AgentJumpCommand"},
            {"class": "Vantrel::Engine::Tutorial::InGame::HandleRaceRetireCommand"}]}]})");
    // The asset is already parsed; the name passed along is the one that errors report, as the
    // refusal test below relies on.
    const auto scenario = TutorialScenarioReader::Read(asset, "course.json");
    EXPECT_EQ(scenario->TargetStep(), TutorialStep::InGameControl);
    // Enumerators are written by name in the asset, here and for the raycast block, the item state
    // and the dead zone event, so renaming one in the code breaks the assets that use it.
    EXPECT_EQ(CommandAt<AwaitPhaseCommand>(*scenario, 0).TargetPhase(), GamePhase::Running);
    EXPECT_FALSE(CommandAt<ControllableStateCommand>(*scenario, 1).ControllableState());
    EXPECT_TRUE(CommandAt<ControllableStateCommand>(*scenario, 1).StopAgentImmediately());
    const auto& dialog = CommandAt<InGameDialogCommand>(*scenario, 2);
    EXPECT_EQ(dialog.Parameter().DialogKeys(), (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(dialog.Parameter().BlockRaycast(), UI::Tutorial::BlockRaycastType::BlockExceptLast);
    EXPECT_TRUE(dialog.Parameter().FinishImmediatelyOnLastLog());
    EXPECT_EQ(CommandAt<TriggerCollisionCommand>(*scenario, 3).TargetTriggerNumber(), 4);
    const auto& item = CommandAt<SetItemCommand>(*scenario, 4);
    EXPECT_EQ(item.ItemId(), 3);
    EXPECT_EQ(item.ItemLevel(), 2);
    EXPECT_EQ(item.State(), Item::ItemSlotState::Activated);
    const auto& health = CommandAt<SetHealthCommand>(*scenario, 5);
    EXPECT_FLOAT_EQ(health.HpValueToSet(), 40.0f);
    EXPECT_EQ(health.InterpolateTime(), 3);
    EXPECT_FLOAT_EQ(health.InterpolateInterval(), 0.5f);
    EXPECT_EQ(health.SoundIdOnSetHealth(), 12);
    EXPECT_EQ(CommandAt<DeadZoneCommand>(*scenario, 6).Event(), DeadZoneEvent::E::Shrink);
    EXPECT_EQ(CommandAt<DeadZoneCommand>(*scenario, 6).AwaitFrameCount(), 2);
    const auto& slope = CommandAt<AnnounceOnSlopeCommand>(*scenario, 7);
    EXPECT_EQ(slope.LocalizeKeyOnSuccess(), "slide_ok");
    // The offset is a plain array of x, y and z, so the 2.5 in the middle has to land in y.
    EXPECT_FLOAT_EQ(slope.TextPositionOffset().y, 2.5f);
    // The last two commands have no fields to check. The count shows that they were read too and
    // not skipped.
    EXPECT_EQ(scenario->CommandSets().at(0).Commands.size(), 10u);
}

// Covers members that are objects themselves: spawn data, targets built from a class name, and a
// list of bots whose members may be left out.
TEST(InGameCourseAsset, ReadsTheMoveTheDummyTheBotsAndTheirPlaces)
{
    const nlohmann::json asset = nlohmann::json::parse(R"({
        "name": "Course", "targetStep": "InGameControl",
        "conditions": [],
        "commandSets": [{"name": "Field", "commands": [
            {"class": "Vantrel::Engine::Tutorial::InGame::MoveToTutorialMapCommand",
             "overrideData": {"HeroId": 2, "SkinId": 21, "HeroLevel": 5}},
            {"class": "Vantrel::Engine::Tutorial::InGame::SpawnDummyAgentCommand",
             "target": {"class": "Vantrel::Engine::Tutorial::InGame::FromLocalAgentTarget",
                        "additivePosition": [3, 0, 0], "lookOtherSide": true},
             "spawnData": {"HeroId": 1, "SkinId": 11, "HeroLevel": 1}},
            {"class": "Vantrel::Engine::Tutorial::InGame::AwaitDummyAgentDeadCommand", "timeOutSec": 20},
            {"class": "Vantrel::Engine::Tutorial::InGame::DespawnDummyAgentCommand"},
            {"class": "Vantrel::Engine::Tutorial::InGame::HighlightGridCommand", "uiEffectId": 10,
             "target": {"class": "Vantrel::Engine::Tutorial::InGame::NearestBoxObstacleTarget", "capacity": 3},
             "gridSize": [4, 2]},
            {"class": "Vantrel::Engine::Tutorial::InGame::SpawnBotCommand", "botGenerateData": [
                {"HeroID": 3, "HeroLevel": 2, "OverrideName": "Coach", "OverrideStats": {"MaxSpeed": 9.5}},
                {"HeroID": 1}]}]}]})");
    const auto scenario = TutorialScenarioReader::Read(asset, "course.json");
    const auto& move = CommandAt<MoveToTutorialMapCommand>(*scenario, 0);
    EXPECT_EQ(move.OverrideData().HeroId, 2);
    EXPECT_EQ(move.OverrideData().SkinId, 21);
    EXPECT_EQ(move.OverrideData().HeroLevel, 5);
    const auto& dummy = CommandAt<SpawnDummyAgentCommand>(*scenario, 1);
    // The command holds its target through a base, so the cast shows which class the reader built;
    // the assertion after it guards the reads that follow.
    const auto* beside = dynamic_cast<const FromLocalAgentTarget*>(dummy.Target().get());
    ASSERT_NE(beside, nullptr);
    EXPECT_EQ(beside->AdditivePosition(), Platform::Vector3(3.0f, 0.0f, 0.0f));
    EXPECT_TRUE(beside->LookOtherSide());
    EXPECT_EQ(dummy.SpawnData().SkinId, 11);
    EXPECT_FLOAT_EQ(CommandAt<AwaitDummyAgentDeadCommand>(*scenario, 2).TimeOutSec(), 20.0f);
    // Index 4, because the despawn command at index 3 has no fields and gets no check of its own.
    const auto& grid = CommandAt<HighlightGridCommand>(*scenario, 4);
    EXPECT_EQ(grid.UIEffectId(), 10);
    EXPECT_EQ(grid.GridSize(), Platform::Vector2Int(4, 2));
    const auto* boxes = dynamic_cast<const NearestBoxObstacleTarget*>(grid.Target().get());
    ASSERT_NE(boxes, nullptr);
    EXPECT_EQ(boxes->Capacity(), 3);
    const auto& bots = CommandAt<SpawnBotCommand>(*scenario, 5).BotGenerateDataList();
    // Stops the test on a wrong count, since indexing past the end of the list below would be
    // undefined.
    ASSERT_EQ(bots.size(), 2u);
    EXPECT_EQ(bots[0].HeroID, 3);
    EXPECT_EQ(bots[0].OverrideName, "Coach");
    // The stat is written by name in the asset and becomes the key of the map; at throws if it was
    // not entered, where the index operator could not be used on a const map.
    EXPECT_FLOAT_EQ(bots[0].OverrideStats.at(Data::StatType::MaxSpeed), 9.5f);
    // The second bot gives only its hero, so this and the two checks below pin the defaults: level
    // 1, no name of its own and no changed stats.
    EXPECT_EQ(bots[1].HeroLevel, 1);
    EXPECT_TRUE(bots[1].OverrideName.empty());
    EXPECT_TRUE(bots[1].OverrideStats.empty());
}

// An asset with a wrong name must fail while it is read, and the error has to name both the file
// and the member, so that whoever wrote the asset can find the spot.
TEST(InGameCourseAsset, RefusesAMemberNamedWrongWithItsPlace)
{
    struct Refusal
    {
        const char* command;
        // Part of the path expected in the message. It is searched for, not compared whole, so the
        // wording around it is free to change.
        const char* place;
    };
    // The cases cover an unknown enumerator in two commands, an unknown target class, an unknown
    // stat name and an array of two numbers where three are needed. The stat case asks only for
    // the member's name and not its full path.
    for (const Refusal& c :
         {Refusal{
              R"({"class": "Vantrel::Engine::Tutorial::InGame::AwaitPhaseCommand", "targetPhase": "Race"})",
              "commandSets[0].commands[0].targetPhase"},
          Refusal{R"({"class": "Vantrel::Engine::Tutorial::InGame::SetItemCommand", "itemId": 3,
                      "state": "Ready"})",
                  "commandSets[0].commands[0].state"},
          Refusal{R"({"class": "Vantrel::Engine::Tutorial::InGame::SpawnDummyAgentCommand",
                      "target": {"class": "Nowhere"}, "spawnData": {"HeroId": 1}})",
                  "commandSets[0].commands[0].target.class"},
          Refusal{R"({"class": "Vantrel::Engine::Tutorial::InGame::SpawnBotCommand",
                      "botGenerateData": [{"HeroID": 1, "OverrideStats": {"Speediness": 2}}]})",
                  "OverrideStats"},
          Refusal{R"({"class": "Vantrel::Engine::Tutorial::InGame::AnnounceOnSlopeCommand",
                      "localizeKeyOnSuccess": "k", "textPositionOffset": [1, 2]})",
                  "commandSets[0].commands[0].textPositionOffset"}})
    {
        // Puts the case's command alone into an otherwise valid course, so its place always begins
        // with commandSets[0].commands[0] and nothing else in the asset gives a reason to refuse
        // it.
        const nlohmann::json asset = nlohmann::json::parse(
            std::string(R"({"name": "Course", "targetStep": "InGameControl", "conditions": [],
                            "commandSets": [{"name": "Only", "commands": [)") +
            c.command + "]}]}");
        try
        {
            (void)TutorialScenarioReader::Read(asset, "course.json");
            // Reached only if the reader accepted the asset. It records the failure without
            // leaving the loop, so the remaining cases still run.
            ADD_FAILURE() << c.place << " was taken";
        }
        catch (const TutorialAssetError& error)
        {
            EXPECT_NE(std::string(error.what()).find(c.place), std::string::npos) << error.what();
            EXPECT_NE(std::string(error.what()).find("course.json"), std::string::npos) << error.what();
        }
    }
}

// Checks the shipped content rather than text written here: a screen dropped from the tutorial
// list, added to the general list or lacking its prefab fails this test.
TEST(InGameCourseAsset, TheLevelSceneLoadsTheCourseScreensOnlyWhileTheCoursePlays)
{
    const SceneHandlerContents contents = EngineScenes::LoadContents(VANTREL_CONTENT_DIR, "Level");
    // Looks for an entry by its asset reference, so the same check serves both lists of the scene.
    const auto listed = [](const std::vector<UIObjectAssetData>& list, const std::string& reference)
    {
        return std::any_of(list.begin(), list.end(),
                           [&](const UIObjectAssetData& entry)
                           { return entry.Reference.AssetGuid() == reference; });
    };
    for (const char* screen :
         {"InGameDialogUI", "InGameTutorialSkipButtonUI", "InGameTutorialDeadZoneAnnounceUI",
          "InGameTutorialCompleteUI", "HighlightMaskUI", "ScreenFader"})
    {
        // One string serves both as the reference in the scene's lists and as the path of the
        // prefab: "InGameDialogUI" gives ui/tutorial/InGameDialogUI, found at
        // prefabs/ui/tutorial/InGameDialogUI.json under the content folder.
        const std::string reference = std::string("ui/tutorial/") + screen;
        EXPECT_TRUE(listed(contents.TutorialUIObjects, reference)) << screen;
        EXPECT_FALSE(listed(contents.UIObjects, reference)) << screen << " would load in every race";
        std::ifstream prefab(std::string(VANTREL_CONTENT_DIR) + "/prefabs/" + reference + ".json");
        // Stops here on a missing file, because parsing an unreadable stream would throw an error
        // that says nothing of which screen it was.
        ASSERT_TRUE(prefab.good()) << reference;
        const nlohmann::json root = nlohmann::json::parse(prefab).at("root");
        const auto& components = root.at("components");
        // The prefab's root has to carry a component whose class has the screen's own name; a
        // component deeper in the prefab does not count.
        EXPECT_TRUE(std::any_of(components.begin(), components.end(),
                                [&](const nlohmann::json& c) { return c.at("class") == screen; }))
            << reference << " carries its screen";
    }
}

class PreloadScenes final : public IGameSceneManager
{
public:
    // Set directly by the test to move from the lobby into the match. SetGameScene does nothing,
    // so no code under test can change it.
    Engine::SceneType scene = Engine::SceneType::LOBBY;
    Engine::SceneType SceneType() const override { return scene; }
    bool IsGameScene() const override { return scene == Engine::SceneType::IN_GAME; }
    void SetGameScene(Engine::SceneType, const std::string&) override {}
};

// Walks one preload through both of its ways: outside the match it waits for the scene event and
// runs the loader once, and inside the match it runs the loader within the call.
TEST(InGameCoursePreload, LoadsAtOnceInTheMatchElseOnceWhenTheNextSceneHasLoaded)
{
    PreloadScenes scenes;
    IGameSceneManager* previous = IGameSceneManager::Instance();
    IGameSceneManager::SetInstance(&scenes);
    int loads = 0;
    {
        // Lives in a block of its own, so it is destroyed while the manager it may ask is still
        // installed.
        InGamePreload preload([&] { ++loads; });
        Platform::Event<>& loaded = Core::SceneLoadingHandler::OnEverySceneLoaded();
        // The event is shared by the whole process and may have other subscribers, so the checks
        // compare with this count and not with zero.
        const std::size_t subscribers = loaded.SubscriberCount();
        preload.Preload();
        preload.Preload();
        EXPECT_EQ(loads, 0) << "the lobby waits for the match";
        EXPECT_EQ(loaded.SubscriberCount(), subscribers + 1)
            << "a second preload subscribes no second loader";
        // Stands for a finished scene load. The manager still says lobby at this moment, and the
        // load happens all the same: the waiting loader goes by the event and does not ask for the
        // scene again.
        loaded.Invoke();
        EXPECT_EQ(loads, 1);
        EXPECT_EQ(loaded.SubscriberCount(), subscribers) << "the loader took itself off";
        // A second scene load must not run the loader again; it took its subscription off during
        // the first.
        loaded.Invoke();
        EXPECT_EQ(loads, 1);

        scenes.scene = Engine::SceneType::IN_GAME;
        // The same object can be used again after its first load. The count rises before any event
        // is raised, and no subscription is left behind.
        preload.Preload();
        EXPECT_EQ(loads, 2) << "in the match it loads at once";
        EXPECT_FALSE(preload.IsSubscribed());
    }
    IGameSceneManager::SetInstance(previous);
}

} // namespace
} // namespace Vantrel::Engine::Tutorial::InGame
