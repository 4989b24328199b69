/*
 * Builds a working editor HUD for tests: the shipped prefabs, the tables its property panel reads,
 * a controller, and a driver that clicks and reads widgets by path. SetUp runs in a fixed order,
 * since the prefabs need their component classes and the panel needs its data before the HUD is
 * created. The HUD and the controller then know each other, so a click on a row reaches the
 * controller and its reports come back. Tests select or show a record, let a frame pass, and read
 * the rows through the helpers.
 */
#pragma once

// The editor HUD's prefab over an editor controller in the shipped Meadow theme that reports to it, with the
// configuration values and the projectile-shooter table the property panel reads in the data manager; the
// HUD is driven through the UI layer's events.
#include "data/tables/DataManager.h"
#include "data/tables/GameConfigData.h"
#include "data/tables/GameDataAsset.h"
#include "data/tables/ProjectileShooterData.h"
#include "editor/EditorComponentClasses.h"
#include "editor/UserLevelEditorController.h"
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
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace Vantrel::Engine::UserLevelEditor::HudTesting
{

constexpr const char* kPanel = "InteractionDetailPanel";

// Gives the path of a row or of a widget in it: Speed with Add becomes
// InteractionDetailPanel/Speed/Add, and without a leaf the path ends at the row.
inline std::string PanelPath(const std::string& row, const std::string& leaf = "")
{
    return std::string(kPanel) + "/" + row + (leaf.empty() ? "" : "/" + leaf);
}

// A file that does not open gives an empty text here and no error, so a wrong address has to show
// up later, when the prefab is loaded.
inline std::string ShippedPrefabText(const std::string& address)
{
    std::ifstream in(std::filesystem::path(VANTREL_CONTENT_DIR) / "prefabs" / (address + ".json"));
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// The rows of the panel's prefab, by object name.
inline const std::vector<std::string> kRows{"SkillLevel",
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
class EditorHudFixture : public testing::Test
{
protected:
    void SetUp() override
    {
        // The classes are registered before any prefab is loaded, because the prefab's components
        // are resolved through this registry.
        auto classes = std::make_shared<Platform::ComponentClassRegistry>();
        Platform::RenderComponentClasses::Register(*classes);
        Platform::UIComponentClasses::Register(*classes);
        EditorComponentClasses::Register(*classes);
        Platform::PrefabLoadOptions options;
        options.Classes = classes;
        library = std::make_unique<Platform::PrefabLibrary>(options);
        // The address serves twice: as the name under which the prefab is instantiated and as its
        // path below the prefabs folder.
        for (const char* address : {"ui/editor/UserLevelEditorUI", "ui/editor/ObjectSelectButtonSlot"})
        {
            library->Add(address, std::string(address) + ".json", ShippedPrefabText(address));
        }
        // Has to come before Instantiate, which finds the prefab by its address.
        library->LoadAndRegister();

        Data::GameDataAsset asset;
        // The values are kept as text, as the configuration table holds them. Tests that step a
        // value to its limit depend on these numbers, so a change here changes their expectations.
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
        // The IDs have gaps, so an ID cannot pass for a position: the second projectile added has
        // the ID 7.
        for (const std::int32_t id : {3, 7, 9})
        {
            auto projectile = std::make_shared<Data::ProjectileShooterData>();
            projectile->ID = id;
            asset.ProjectileShooterData.Add(id, projectile);
        }
        // The manager is created as a component first, since Instance() is used right after it,
        // and both come before the HUD whose panel reads from it.
        Platform::GameObject::Create("Data").AddComponent<Data::DataManager>();
        Data::DataManager::Instance().ConvertToData(asset);

        Platform::GameObject* hudRoot = Platform::PrefabRegistry::Instantiate("ui/editor/UserLevelEditorUI");
        // A failed assertion ends SetUp, and GoogleTest then skips the test body, so the tests can
        // use the HUD without checking it again.
        ASSERT_NE(hudRoot, nullptr);
        hud = hudRoot->GetComponent<UserLevelEditorUI>();
        ASSERT_NE(hud, nullptr);
        root = hudRoot;
        // The controller is given the HUD to report to, so the theme and the mode set next already
        // reach it. The way back, from the HUD to the controller, is joined by SetController
        // afterwards.
        controller = std::make_unique<UserLevelEditorController>(
            bench.Config, Tests::Editor::EditorTestBench::BenchSettings(), hud);
        controller->SetTheme(Tests::Editor::ShippedTheme("Meadow"));
        controller->SetGameMode(UserEditorGameMode::TimeAttack);
        hud->SetController(controller.get());
        // One frame passes between connecting the HUD and creating the driver, so the driver
        // starts on a HUD that has been updated.
        Step();
        // The driver gets the fixture's own Step, so the frames it runs are the same sixtieth of a
        // second as those run by the tests.
        driver = std::make_unique<Testing::WidgetDriver>(engine, hudRoot->transform(), [this] { Step(); });
    }

    void Step() { engine.Step(1.0f / 60.0f); }

    // Hands a record straight to the panel without placing an object, then runs a frame so that
    // the rows can be read at once.
    void Show(AnyLevelSave* record, std::int32_t cancelLength = 0)
    {
        hud->SetTargetLevelSave(record, cancelLength);
        Step();
    }

    // Returns the visible rows in the order of kRows, not in their order on screen, so an expected
    // list has to follow kRows. A row that is missing from kRows is not reported, even when it
    // shows.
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
    // The toggle is a widget inside the row, addressed by its own object name.
    bool IsOn(const std::string& row, const std::string& toggle) const
    {
        return driver->Get<Platform::Toggle>(PanelPath(row, toggle)).IsOn();
    }

    // A placed object of the kind, selected: its values are the kind's preview record, the panel's record.
    AnyLevelSave* Select(InteractionType type, Platform::Vector2Int cell)
    {
        // The new object first gets a copy of the kind's preview record, and is selected after
        // that, so the panel opens on an object that already has its values.
        InteractionLevelPlacement* placement = controller->CreateInteractionPlacement(type, cell);
        EXPECT_NE(placement, nullptr);
        AnyLevelSave values = *controller->PreviewRecord(type);
        // The record is a variant, and the visit sets the cell in whichever kind it holds. Without
        // this the object would take over the preview's cell. Only the copy changes, and the
        // preview record keeps its own.
        std::visit([&](auto& r) { r.Grid = cell; }, values);
        controller->SetPlacementData(*placement, values);
        placed = placement;
        controller->SelectInteraction(*placement);
        // The caller gets the controller's preview record, not the placed object's data, which is
        // reached through placed. The controller owns it, so the pointer is good no longer than
        // the controller.
        return controller->PreviewRecord(type);
    }

    // Members are destroyed in reverse order, so the engine, declared first, goes last, after the
    // driver, the prefab library and the controller. The raw pointers below own nothing.
    Platform::Engine engine;
    Tests::Editor::EditorTestBench bench;
    std::unique_ptr<UserLevelEditorController> controller;
    Platform::GameObject* root = nullptr;
    std::unique_ptr<Platform::PrefabLibrary> library;
    UserLevelEditorUI* hud = nullptr;
    std::unique_ptr<Testing::WidgetDriver> driver;
    InteractionLevelPlacement* placed = nullptr;
};

} // namespace Vantrel::Engine::UserLevelEditor::HudTesting
