// The editor's scene object answers the editor scene's load: the theme of the level the hand-off preferences
// name, loaded by the theme table's address from the shipped themes, then the level from its local file or a
// new one.
#include "editor/EditorPlayTestRunners.h"
#include "editor/UserLevelEditorBehaviour.h"
#include "editor/kinds/InteractionPlacementTemplate.h"
#include "level/UserLevelSerializer.h"
#include "match/core/skills/AgentManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/engine/PlayerPrefs.h"
#include "platform/engine/PrefabRegistry.h"
#include "platform/engine/Transform.h"
#include "platform/input/InputSystem.h"
#include "platform/render/Camera.h"
#include "session/scenes/IEditorLevelLoading.h"
#include "tests/support/editor/EditorRegistryDump.h"
#include "tests/support/editor/EditorSceneWorld.h"
#include "tests/support/editor/EditorTestBench.h"
#include "tests/support/editor/PlayTestAgent.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace
{

using namespace Vantrel::Engine::UserLevelEditor;
using Vantrel::Tests::Editor::DumpRegistries;
using Vantrel::Tests::Editor::EditorSceneWorld;
using Vantrel::Tests::Editor::EditorTestBench;
using Vantrel::Tests::Editor::kMeadowPieceTemplates;
namespace Platform = Vantrel::Platform;

// Shared ground for the scene tests. The work is done by the scene world; the forwarding methods
// are protected so that the classes made by TEST_F, and the parameterised fixture below, can call
// them directly.
class EditorSceneLoading : public ::testing::Test
{
protected:
    // The theme id is the configured preference as text, and nullopt leaves it unset. The tests
    // that need a level file write it before they call this.
    UserLevelEditorBehaviour& World(std::optional<std::string> themeId,
                                    const std::vector<std::string>& templates = {})
    {
        return _scene.World(std::move(themeId), templates);
    }
    // Runs the task to its end. An error in the task comes out of this call as an exception, which
    // the preload test relies on.
    void Finish(Platform::Task<void>& task) { _scene.Finish(task); }
    void LoadAsTheSceneDoes(Vantrel::Engine::IEditorLevelLoading& loading)
    {
        _scene.LoadAsTheSceneDoes(loading);
    }

    // A level built by pointer-free calls in the Meadow theme, written to the hand-off file as theme 1.
    UserLevelData WriteEditedLevel()
    {
        // The level is built on a bench of its own, apart from the scene under test, so only the
        // file carries it over.
        EditorTestBench bench;
        bench->StartNewLevel();
        // Corners are inclusive: columns 2 to 6 and rows 0 to 3.
        bench->ConfirmBlockPlacement(TileType::Block, {2, 0}, {6, 3});
        bench->ConfirmWirePlacement({-4, 4}, {-1, 4});
        InteractionLevelPlacement* box =
            bench->CreateInteractionPlacement(InteractionType::BoxObstacle, {8, 2});
        // The preview record supplies a complete record of the right type for this kind; only its
        // cell is then changed before it is applied to the new object.
        AnyLevelSave record = *bench->PreviewRecord(InteractionType::BoxObstacle);
        // The record is a variant over the kinds' save types. The generic lambda works because
        // each of them has a Grid member.
        std::visit([](auto& r) { r.Grid = {8, 2}; }, record);
        bench->SetPlacementData(*box, record);
        UserLevelData level = bench->GetUserLevelDataSaved(bench->GetMapCenter());
        // Set by hand so that the file names Meadow's id in the theme table, whatever the bench
        // has saved.
        level.ThemeID = 1;
        const std::vector<std::uint8_t> bytes = UserLevelSerializer::Serialize(level);
        // Binary mode keeps the bytes free of newline translation. The stream closes when the
        // function returns, so the file is complete before a test starts the editor.
        std::ofstream out(UserLevelEditorBehaviour::EditedLevelFile(), std::ios::binary);
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        return level;
    }

    // Each test gets a new fixture and with it a scene world of its own.
    EditorSceneWorld _scene;
};

TEST_F(EditorSceneLoading, ANewLevelStartsInTheConfiguredThemeWithItsFloorSpawnPointAndGoal)
{
    // No level file is written in this test, so the load takes the path of a new level in
    // configured theme 2.
    UserLevelEditorBehaviour& editor = World("2");
    ASSERT_EQ(Vantrel::Editor::IUserLevelEditorController::Instance(), editor.Controller())
        << "the awake controller is the one the scene counts";
    LoadAsTheSceneDoes(editor);

    UserLevelEditorController& controller = *editor.Controller();
    ASSERT_NE(controller.Theme(), nullptr);
    EXPECT_EQ(controller.Theme()->BackgroundObjectReference.RuntimeKey(), "Theme/Harbour/Background");
    EXPECT_EQ(controller.ThemeID(), 2);
    EXPECT_EQ(controller.EditorMode(), UserLevelEditorMode::Select);
    // The same start by hand in the same theme, with the world's floor row.
    EditorTestBench expected;
    expected->SetTheme(Vantrel::Tests::Editor::ShippedTheme("Harbour"));
    // The floor is the row below y = 0, 21 columns from -10 to 10. It is laid by hand because the
    // bench does not start with the scene's floor.
    expected->ConfirmBlockPlacement(TileType::Block, {-10, -1}, {10, -1});
    expected->InitializeLevel();
    // The dumps are text, so two separate controllers can be compared by what they hold and not by
    // the addresses of their objects.
    EXPECT_EQ(DumpRegistries(controller.Registries()), DumpRegistries(expected->Registries()));
}

TEST_F(EditorSceneLoading, ALevelFileIsEditedInItsOwnThemeAndLoadsIntoRegistriesEqualToItsRecords)
{
    const UserLevelData written = WriteEditedLevel();
    // Theme 2 is configured on purpose to differ from the file's theme 1, so the checks below show
    // which of the two wins.
    UserLevelEditorBehaviour& editor = World("2");
    LoadAsTheSceneDoes(editor);

    UserLevelEditorController& controller = *editor.Controller();
    ASSERT_NE(controller.Theme(), nullptr);
    EXPECT_EQ(controller.Theme()->BackgroundObjectReference.RuntimeKey(), "Theme/Meadow/Background")
        << "the file's theme, not the configured one";
    EXPECT_EQ(controller.ThemeID(), 1);
    EditorTestBench expected;
    // The bench loads the same data straight from memory, so a difference between the dumps points
    // at the file or at the scene's load path.
    expected->LoadLevelFromData(written);
    EXPECT_EQ(DumpRegistries(controller.Registries()), DumpRegistries(expected->Registries()));
    // Two empty registries would also compare equal, so one object of the file is looked for by
    // name. The newline in the pattern ties the name to the end of its line.
    EXPECT_NE(DumpRegistries(controller.Registries()).find(" BoxObstacle\n"), std::string::npos)
        << "the file's objects, moved with the level's centre";
}

TEST_F(EditorSceneLoading, AThemeChangeRebuildsEveryPieceInTheNewThemeAndAnUnknownThemeKeepsTheCurrentOne)
{
    WriteEditedLevel();
    UserLevelEditorBehaviour& editor = World("1");
    LoadAsTheSceneDoes(editor);
    UserLevelEditorController& controller = *editor.Controller();
    const std::string before = DumpRegistries(controller.Registries());
    // Makes sure that the level holds wires, or the comparison after the theme change would prove
    // nothing about them.
    ASSERT_NE(before.find("wire "), std::string::npos);

    // The change is a task and has to be run to its end before the controller is read.
    Platform::Task<void> harbour = editor.ChangeTheme(2);
    Finish(harbour);
    ASSERT_NE(controller.Theme(), nullptr);
    EXPECT_EQ(controller.Theme()->BackgroundObjectReference.RuntimeKey(), "Theme/Harbour/Background");
    EXPECT_EQ(controller.ThemeID(), 2);
    EXPECT_EQ(DumpRegistries(controller.Registries()), before)
        << "tiles, wires and objects, rebuilt in place";
    EXPECT_EQ(controller.GetUserLevelDataSaved({0, 0}).ThemeID, 2);

    // An id that the table lacks ends without an error. The theme, the saved id and the pieces all
    // stay as the change to theme 2 left them.
    Platform::Task<void> unknown = editor.ChangeTheme(9);
    Finish(unknown);
    EXPECT_EQ(controller.Theme()->BackgroundObjectReference.RuntimeKey(), "Theme/Harbour/Background");
    EXPECT_EQ(controller.GetUserLevelDataSaved({0, 0}).ThemeID, 2)
        << "never saved in a theme the table lacks";
    EXPECT_EQ(DumpRegistries(controller.Registries()), before);
}

// The template name of the instance on the cell, or "-" for none.
std::string PieceName(const EditorLevelView& view, Platform::Vector2Int cell)
{
    const Platform::GameObject* piece = view.PieceAt(cell);
    if (piece == nullptr)
    {
        return "-";
    }
    const std::string& name = piece->Name();
    // Instances are named after their template with a suffix, so TileGrass(Clone) becomes
    // TileGrass. A name without the suffix is kept whole, as find then gives npos.
    return name.substr(0, name.find("(Clone)"));
}

TEST_F(EditorSceneLoading, ThePlacedPiecesAreTheThemesTemplatesOnTheirCellsAndFollowEveryEdit)
{
    UserLevelEditorBehaviour& editor = World("1", kMeadowPieceTemplates);
    LoadAsTheSceneDoes(editor);
    // The view catches up with the registries when the engine steps, so a step comes between each
    // edit and the checks on its pieces.
    _scene.GameEngine().Step(1.0f / 60.0f);
    UserLevelEditorController& controller = *editor.Controller();
    const EditorLevelView& view = *editor.LevelView();
    ASSERT_NE(view.Root(), nullptr);
    // The floor row: grass on top of every column, one instance per cell under the view's root.
    EXPECT_EQ(view.Root()->transform().ChildCount(), 21 + 1) << "the floor's 21 cells and the spawn point";
    for (const Platform::Vector2Int cell : {Platform::Vector2Int{-10, -1}, {0, -1}, {10, -1}})
    {
        SCOPED_TRACE(cell.x);
        ASSERT_EQ(PieceName(view, cell), "TileGrass");
        // A piece stands at the centre of its cell: cell (-10, -1) gives (-9.5, -0.5).
        EXPECT_EQ(view.PieceAt(cell)->transform().Position(),
                  Platform::Vector3(static_cast<float>(cell.x) + 0.5f, -0.5f, 0.0f));
    }
    ASSERT_NE(view.ObjectAt({0, 0}), nullptr) << "the spawn point's editor template";
    EXPECT_NE(view.ObjectAt({0, 0})->GetComponent<InteractionPlacementTemplate>(), nullptr);
    EXPECT_EQ(view.ObjectAt({1, 0}), nullptr) << "the goal area's template is not registered here";

    // A block on top of (3, -1) turns the cell under it to its body style; the eraser takes a cell away.
    controller.ConfirmBlockPlacement(TileType::Block, {3, 0}, {3, 0});
    // The erased cell is at the far end of the floor, away from the new block, so the two edits do
    // not affect each other's cells.
    controller.ConfirmEraser({-10, -1}, {-10, -1});
    controller.ConfirmWirePlacement({5, 3}, {6, 3});
    _scene.GameEngine().Step(1.0f / 60.0f);
    EXPECT_EQ(PieceName(view, {3, 0}), "TileGrass");
    EXPECT_EQ(PieceName(view, {3, -1}), "TileBlock") << "repainted under the new block";
    EXPECT_EQ(PieceName(view, {-10, -1}), "-");
    EXPECT_EQ(PieceName(view, {5, 3}), "Wire");
    // The names are already right after one step, but the count is taken after a second one, when
    // the replaced and erased instances have left the root.
    _scene.GameEngine().Step(1.0f / 60.0f);
    // 21 floor cells and the spawn point, plus two wires and one block, less the erased cell: 24.
    // The repainted cell was replaced one for one and does not change the sum.
    EXPECT_EQ(view.Root()->transform().ChildCount(), 21 + 1 + 2 + 1 - 1) << "replaced and erased ones gone";

    // An object turned by rotate is turned in the scene at once, about the view axis.
    Platform::PrefabRegistry::Register("editor/kinds/ProjectileShooter",
                                       []() -> Platform::GameObject&
                                       { return Platform::GameObject::Create("ShooterTemplate"); });
    InteractionLevelPlacement* shooter =
        controller.CreateInteractionPlacement(InteractionType::ProjectileShooter, {-6, 4});
    AnyLevelSave record = *controller.PreviewRecord(InteractionType::ProjectileShooter);
    std::visit([](auto& r) { r.Grid = {-6, 4}; }, record);
    controller.SetPlacementData(*shooter, record);
    _scene.GameEngine().Step(1.0f / 60.0f);
    ASSERT_NE(view.ObjectAt({-6, 4}), nullptr);
    // The unturned state is checked first, so that the turn below can only come from RotateSelect.
    EXPECT_EQ(view.ObjectAt({-6, 4})->transform().Rotation(), Platform::Quaternion::Identity());
    controller.SelectInteraction(*shooter);
    controller.RotateSelect();
    _scene.GameEngine().Step(1.0f / 60.0f);
    const float angle = shooter->Angle().value_or(0.0f);
    // With an angle of 0 the expected rotation would be the identity, and an object that never
    // turned would pass.
    ASSERT_NE(angle, 0.0f);
    const Platform::Quaternion turned = view.ObjectAt({-6, 4})->transform().Rotation();
    const Platform::Quaternion expected = Platform::Quaternion::Euler(0.0f, 0.0f, angle);
    // A turn about z leaves x and y at 0 and puts sin(angle / 2) in z and cos(angle / 2) in w; at
    // 90 degrees both are about 0.7071. The test does not fix the step by which rotate turns.
    EXPECT_NEAR(turned.z, expected.z, 1e-5f);
    EXPECT_NEAR(turned.w, expected.w, 1e-5f);
    // This test registered the template itself through a static call, so it also takes it out
    // again.
    Platform::PrefabRegistry::Unregister("editor/kinds/ProjectileShooter");
}

TEST_F(EditorSceneLoading, TheObjectToolsGhostFollowsTheHoveredCellAndHidesOverObjectsAndInOtherTools)
{
    UserLevelEditorBehaviour& editor = World("1", kMeadowPieceTemplates);
    LoadAsTheSceneDoes(editor);
    UserLevelEditorController& controller = *editor.Controller();
    const EditorLevelView& view = *editor.LevelView();
    Platform::InputSystem& input = Platform::InputSystem::Of(_scene.GameEngine());
    input.SetMousePresent(true);
    // Goes the way of a real pointer, from cell to world to screen to mouse. Aiming at the cell's
    // centre keeps rounding in the projection from landing on a neighbour. Two steps pass before
    // the caller looks at the ghost.
    const auto hover = [&](Platform::Vector2Int cell)
    {
        const Platform::Vector3 screen =
            controller.Camera().WorldToScreen(controller.GridGeometry().GetCellCenter(cell));
        input.MoveMouse({screen.x, screen.y});
        _scene.GameEngine().Step(1.0f / 60.0f);
        _scene.GameEngine().Step(1.0f / 60.0f);
    };
    controller.SetEditorMode(UserLevelEditorMode::Interaction);
    controller.SetInteractionType(InteractionType::SpawnPoint); // the kind whose template is registered here
    hover({4, 3});
    ASSERT_NE(view.Ghost(), nullptr);
    EXPECT_TRUE(view.Ghost()->ActiveSelf());
    EXPECT_EQ(view.Ghost()->transform().Position(), Platform::Vector3(4.5f, 3.5f, 0.0f));
    // Kept to show that the next hover moves this same instance.
    const Platform::GameObject* made = view.Ghost();
    hover({-3, 2});
    EXPECT_EQ(view.Ghost(), made) << "moved, not made again";
    EXPECT_EQ(view.Ghost()->transform().Position(), Platform::Vector3(-2.5f, 2.5f, 0.0f));
    hover({0, 0});
    // The ghost is switched off and not destroyed, so it can still be read here and comes back at
    // the next free cell.
    EXPECT_FALSE(view.Ghost()->ActiveSelf()) << "over the spawn point";
    hover({5, 5});
    EXPECT_TRUE(view.Ghost()->ActiveSelf());
    controller.SetEditorMode(UserLevelEditorMode::Tile);
    hover({6, 5});
    EXPECT_FALSE(view.Ghost()->ActiveSelf()) << "the tile tool has no ghost";
    // The two are the spawn point and the goal that a new level starts with.
    EXPECT_EQ(controller.Registries().Interactions.size(), 2u) << "hovering places nothing";
}

TEST_F(EditorSceneLoading, ThePlayTestAdoptsTheScenesRunnersAndRespawnsThemHeldOnTheirSubPoints)
{
    UserLevelEditorBehaviour& editor = World("1");
    LoadAsTheSceneDoes(editor);
    UserLevelEditorController& controller = *editor.Controller();
    // The runners the editor scene spawned: the local one, and a bot.
    Vantrel::Tests::Editor::PlayTestAgent bot(2, false);
    Vantrel::Tests::Editor::PlayTestAgent own(1, true);
    // Drops whatever runners the manager holds, so that the count further down covers these two
    // alone.
    Vantrel::Engine::AgentManager::Clear();
    // The bot goes in first, so finding the local runner cannot be a matter of taking the first in
    // the list.
    Vantrel::Engine::AgentManager::Add(&bot);
    Vantrel::Engine::AgentManager::Add(&own);
    controller.SetGameMode(UserEditorGameMode::BattleRoyale);
    ASSERT_EQ(EditorPlayTestRunners::TestRunner(), &own);

    controller.SetPlayMode(UserEditorPlayMode::Game);
    EXPECT_TRUE(own.controllable);
    EXPECT_TRUE(bot.controllable);
    // Both are moved far from the spawn point, so that their return shows in the positions.
    own.object.Transform().SetPosition({30.0f, 8.0f, 0.0f});
    bot.object.Transform().SetPosition({-12.0f, 2.0f, 0.0f});
    auto* camera = Platform::Object::FindObjectOfType<Platform::Camera>();
    ASSERT_NE(camera, nullptr);
    _scene.GameEngine().Step(1.0f / 60.0f);
    // The camera takes x and y from the local runner and stays at z = -20.
    EXPECT_EQ(camera->transform().Position(), Platform::Vector3(30.0f, 8.0f, -20.0f))
        << "following the runner";

    // Leaving the game respawns the runners within this call: the positions are checked before the
    // engine steps again. The camera needs the step that follows.
    controller.SetPlayMode(UserEditorPlayMode::Editor);
    EXPECT_FALSE(own.controllable) << "held in place";
    EXPECT_FALSE(bot.controllable);
    // Sub-points (3, 0) and (1, 0) of the spawn point at (0, 0), on the cells' floor.
    EXPECT_EQ(own.object.Transform().Position(), Platform::Vector3(3.5f, 0.0f, 0.0f));
    EXPECT_EQ(bot.object.Transform().Position(), Platform::Vector3(1.5f, 0.0f, 0.0f));
    EXPECT_EQ(Vantrel::Engine::AgentManager::AllAgents().size(), 2u) << "the scene's runners, no second one";
    _scene.GameEngine().Step(1.0f / 60.0f);
    const Platform::Vector3 pivot = controller.Camera().Pivot();
    EXPECT_EQ(camera->transform().Position(), Platform::Vector3(pivot.x, pivot.y, -20.0f))
        << "back on the pivot";
    // The manager holds pointers to the two agents on this test's stack, so it has to let go of
    // them before they are destroyed.
    Vantrel::Engine::AgentManager::Clear();
}

// One start state for the preload and its outcome. The error and the loaded theme are separate
// fields because a preload can end without an error and still load no theme.
struct ThemePreloadCase
{
    // Becomes the suffix of the test's name, so it must be unique and use only letters, digits and
    // underscores.
    const char* name;
    std::optional<std::string> themeId;
    bool levelFile;
    const char* creatorId;
    // The preload's error, or null when it ends without one.
    const char* error;
    bool themeLoaded;
};

// The base fixture is already a gtest Test, so only the parameter interface is added;
// TestWithParam would bring in a second Test base.
class EditorThemePreload : public EditorSceneLoading, public ::testing::WithParamInterface<ThemePreloadCase>
{
};

// Runs just the first half of the scene's load, the theme preload, and never starts or loads a
// level in the editor.
TEST_P(EditorThemePreload, RefusesWhatItCannotEditAndLoadsNothingForAThemeTheTableLacks)
{
    const ThemePreloadCase& c = GetParam();
    if (c.levelFile)
    {
        WriteEditedLevel();
    }
    // The creator id is stored before the world is made, so it is in place when the preload runs.
    Platform::PlayerPrefs::SetString(UserLevelEditorBehaviour::kCreatorIdKey, c.creatorId);
    UserLevelEditorBehaviour& editor = World(c.themeId);
    Platform::Task<void> theme = editor.LoadThemeDataFromLevelData();
    if (c.error != nullptr)
    {
        try
        {
            Finish(theme);
            // Reached only when Finish returns normally, so a missing error counts as a failure.
            ADD_FAILURE() << "the preload went through";
        }
        catch (const std::exception& error)
        {
            // Looks for a part of the message, which leaves the preload free to add details around
            // it.
            EXPECT_NE(std::string(error.what()).find(c.error), std::string::npos) << error.what();
        }
    }
    else
    {
        Finish(theme);
    }
    // Checked on both paths: a preload that fails must not leave a theme behind in the controller.
    EXPECT_EQ(editor.Controller()->Theme() != nullptr, c.themeLoaded);
}

// A level file does not make up for a missing theme id, although its own theme wins once an id is
// configured. Text that is no number counts as not set, while 9 is a valid number that the table
// lacks and ends quietly without a theme.
INSTANTIATE_TEST_SUITE_P(
    Cases, EditorThemePreload,
    ::testing::Values(
        ThemePreloadCase{"NoThemeIdConfigured", std::nullopt, false, "creator7",
                         "Level editor theme id is not set", false},
        ThemePreloadCase{"NoThemeIdConfiguredBesideAFile", std::nullopt, true, "creator7",
                         "Level editor theme id is not set", false},
        ThemePreloadCase{"ThemeIdNotANumber", std::string("meadow"), false, "creator7",
                         "Level editor theme id is not set", false},
        ThemePreloadCase{"ThemeIdTheTableLacks", std::string("9"), false, "creator7", nullptr, false},
        ThemePreloadCase{"CreatorIdThatLeavesTheMapsFolder", std::string("1"), false, "..", "", false},
        ThemePreloadCase{"ConfiguredThemeForANewLevel", std::string("1"), false, "creator7", nullptr, true}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
